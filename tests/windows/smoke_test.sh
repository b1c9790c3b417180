#!/usr/bin/env bash
# The zip as a user gets it, in a fresh Wine prefix: the program starts, its welcome window appears,
# OK leads to the main window (the welcome window goes), and the program is ended.
# Needs an X display of its own (the suite gives it an Xvfb). Usage: smoke_test.sh ZIP
set -euo pipefail
zip="$1"
: "${DISPLAY:?an X display}"

dir="$(mktemp -d)"
export WINEPREFIX="$dir/prefix" WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cleanup() { wineserver -k 2>/dev/null || true; rm -rf "$dir"; }
trap cleanup EXIT

wineboot -i >/dev/null 2>&1
mkdir -p "$WINEPREFIX/drive_c/Tavrik"
unzip -q "$zip" -d "$WINEPREFIX/drive_c/Tavrik"
# The zip holds one folder, named as the zip without its platform: tavrik-gaming-tools-<version>.
folder="$(basename "$zip" -windows-x64.zip)"
wine "C:\\Tavrik\\$folder\\tavrik-gaming-tools.exe" >"$dir/program.log" 2>&1 &
program=$!

# The visible X window with exactly this title, waiting up to 30 s.
window() {
  local i id
  for ((i = 0; i < 60; i++)); do
    for id in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
      [ "$(xdotool getwindowname "$id")" = "$2" ] && { echo "$id"; return 0; }
    done
    sleep 0.5
  done
  return 1
}

welcome="$(window '^Tavrik Gaming Tools$' 'Tavrik Gaming Tools')" || { echo "FAILED: no welcome window"; exit 1; }
echo "ok: the welcome window appears"

# Wine draws the title bar and border inside the X window: the client area (402 x 213 px at 96 DPI,
# 6030 x 3195 twips) sits at the bottom, centred across. OK is at 4680, 120 twips, 1215 x 375 big.
eval "$(xdotool getwindowgeometry --shell "$welcome")"
border=$(( (WIDTH - 402) / 2 ))
client_x=$(( X + border )) client_y=$(( Y + HEIGHT - border - 213 ))
xdotool mousemove $(( client_x + (4680 + 1215 / 2) / 15 )) $(( client_y + (120 + 375 / 2) / 15 )) click 1

main="$(window '^Tavrik COD & COD2 Gaming Tools' 'Tavrik COD & COD2 Gaming Tools (Alpha 1.5)')" \
  || { echo "FAILED: OK did not open the main window"; exit 1; }
echo "ok: OK opens the main window"
gone=
for ((i = 0; i < 20; i++)); do
  xdotool search --onlyvisible --name '^Tavrik Gaming Tools$' >/dev/null 2>&1 || { gone=yes; break; }
  sleep 0.5
done
[ -n "$gone" ] || { echo "FAILED: the welcome window is still shown"; exit 1; }
echo "ok: the welcome window is hidden"

kill -0 "$program" 2>/dev/null || { echo "FAILED: the program has ended by itself"; exit 1; }
wineserver -k
wait "$program" || true
echo "ok: the program is ended"
