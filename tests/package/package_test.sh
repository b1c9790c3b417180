#!/usr/bin/env bash
# The Debian package built from this tree: its name, version and dependencies, lintian's verdict, its
# section against its menu entry, then its program, unpacked, started on a headless X server, showing
# the welcome window and staying up.
# Usage: package_test.sh BUILD_DIR APP_ID PROGRAM VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"

title="Tavrik Gaming Tools"
package=tavrik-gaming-tools

# Runs inside xvfb-run: starts the unpacked program and watches its windows.
headless() {
  local exe=$1 wm_class=$2 log=$3 id="" state="" i
  unset QT_QPA_PLATFORM
  "$exe" >"$log" 2>&1 &
  pid=$!
  trap 'kill "$pid" 2>/dev/null || true' EXIT
  for ((i = 0; i < 100; i++)); do
    kill -0 "$pid" 2>/dev/null || fail "the program ended before showing a window: $(cat "$log")"
    id=$(xwininfo -root -tree | grep -F " \"$title\": " | awk '{ print $1; exit }' || true)
    if [ -n "$id" ]; then
      state=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p' || true)
      [ "$state" = IsViewable ] && break
    fi
    sleep 0.2
  done
  [ "$state" = IsViewable ] || fail "no visible window titled '$title' after 20 s: $(xwininfo -root -tree)"

  sleep 2
  kill -0 "$pid" 2>/dev/null || fail "the program ended 2 s after showing its welcome window: $(cat "$log")"
  state=$(xwininfo -id "$id" 2>/dev/null | sed -n 's/^ *Map State: //p' || true)
  [ "$state" = IsViewable ] || fail "the welcome window went away"

  # The desktop ties the window to its menu entry by class, and shows the icon the window carries.
  local class
  class=$(xprop -id "$id" WM_CLASS | sed -n 's/.*= "[^"]*", "\([^"]*\)"$/\1/p')
  [ "$class" = "$wm_class" ] || fail "window class '$class', menu entry expects '$wm_class'"
  local icons
  icons=$(xprop -id "$id" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | tr '\n' ' ' || true)
  for size in 16 32 48 64; do
    grep -q "Icon ($size x $size)" <<<"$icons" || fail "window icon lacks the $size px size: [$icons]"
  done

  kill "$pid"
  wait "$pid" 2>/dev/null || true
  trap - EXIT
  echo "welcome window shown and still up after 2 s; class $class; icons $icons"
}

if [ "${1-}" = --headless ]; then
  shift
  headless "$@"
  exit
fi

need cpack dpkg-deb dpkg-shlibdeps lintian xvfb-run xauth xwininfo xprop
build_dir=$1 app_id=$2 program=$3 version=$4
make_scratch

cpack --config "$build_dir/CPackConfig.cmake" -B "$scratch/out" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$scratch/cpack.log")"
debs=("$scratch"/out/*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "cpack made [${debs[*]}], not one .deb"
deb=${debs[0]}

[ "$(dpkg-deb -f "$deb" Package)" = "$package" ] || fail "package is named '$(dpkg-deb -f "$deb" Package)'"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version is '$(dpkg-deb -f "$deb" Version)'"
depends=$(dpkg-deb -f "$deb" Depends)
for dep in libqt6widgets6 fonts-liberation2; do
  grep -Eq "(^|, )$dep( |,|$)" <<<"$depends" || fail "Depends lacks $dep: $depends"
done

bash "$(dirname "$0")/lintian.sh" "$deb"

dpkg-deb -x "$deb" "$scratch/root"
exe=$scratch/root/usr/bin/$program
[ -x "$exe" ] || fail "the package has no usr/bin/$program"
desktop=$scratch/root/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "the package has no menu entry"
wm_class=$(desktop_value "$desktop" StartupWMClass)

# A package manager and the desktop's menu should file the tool in the same place.
section=$(dpkg-deb -f "$deb" Section)
case $section in
  devel) category=Development ;;
  games) category=Game ;;
  *) fail "section '$section' has no menu category to agree with" ;;
esac
categories=$(desktop_value "$desktop" Categories)
[ "${categories%%;*}" = "$category" ] || fail "section $section, but the menu entry's categories are '$categories'"

xvfb-run -a -s "-screen 0 1280x1024x24" bash "$0" --headless "$exe" "$wm_class" "$scratch/app.log"
