#!/usr/bin/env bash
# Runs the cross-built suite under Wine on the windows platform, headless on a private Xvfb display,
# in a Wine prefix of the build's own.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
build="$(cd "$1" && pwd)" jobs="${2:-$(nproc)}"

export WINEPREFIX="$build/wine-prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# A Wine server left from an earlier run would keep its desktop on that run's display, now gone.
wineserver -k 2>/dev/null || true

# The prefix is made afresh whenever the way it is made (this script) changes.
ready="$WINEPREFIX/.made-by-$(sha256sum "$0" | cut -c1-8)"
if [ ! -e "$ready" ]; then
  step "Making the Wine prefix for the tests"
  rm -rf "$WINEPREFIX"
  wineboot -i >/dev/null 2>&1
  # Windows's fonts as Wine has them: its own (Tahoma, the dialogs' font), which a 64-bit-only prefix
  # of Debian's Wine does not load from Wine's data folder, and Arial, whose metric twin Liberation
  # Sans (fonts-liberation2) takes its name, so the caption checks measure the font Windows draws.
  cp /usr/share/wine/fonts/*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
  wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d "Liberation Sans" /f >/dev/null 2>&1
  # One virtual desktop holds the windows: without a window manager Wine activates no window of its
  # own, and key presses and shortcuts go only to the active window.
  wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Tests /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Tests /d 2560x1600 /f >/dev/null 2>&1
  wineserver -w
  touch "$ready"
fi

step "Running the Windows suite under Wine"
# Room for the largest window at 200 %.
xvfb-run -a -s "-screen 0 2560x1600x24 -nolisten tcp" bash -c '
  wineserver -p
  trap "wineserver -k" EXIT
  # The session'"'"'s own processes (services, the desktop) start here, away from the output pipes of
  # the tests: ctest would wait for those pipes to close, which the session'"'"'s processes never do.
  wineboot </dev/null >/dev/null 2>&1
  # Now and then one of the many Wine processes started at once exits before the test begins, with no
  # output at all (once in several runs, on a fresh prefix); a failed test is run once more, so that only
  # a test that fails twice fails the suite.
  ctest --test-dir "$1" --output-on-failure -j "$2" --repeat until-pass:2
' _ "$build" "$jobs"
step "Windows suite done"
