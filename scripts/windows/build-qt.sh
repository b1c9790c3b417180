#!/usr/bin/env bash
# Builds, once, a static Qt for 64-bit Windows (Core, Gui, Widgets, Test and the windows platform
# plugin) from Debian's qt6-base source, into the cache; a later run finds it and returns at once.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
jobs="${1:-$(nproc)}"

# One build at a time: a second run on the same machine waits, then finds the first one's Qt.
mkdir -p "$cache_root"
exec 9>"$cache_root/.qt.lock"
flock 9

if [ -e "$qt_prefix/.complete" ]; then
  step "Qt $qt_version for Windows: cached in $qt_prefix"
  exit 0
fi

work="$cache_root/work/$(basename "$qt_prefix")"
rm -rf "$work" "$qt_prefix"
mkdir -p "$work" "$qt_prefix"
step "Qt $qt_version for Windows is not in the cache: building it once (about 5 min on 15 cores, 17 on 2)"

step "Fetching Debian's qt6-base $qt_version source"
run_logged "$work/fetch.log" bash "$here/fetch-qt-source.sh" "$work/src"

# The toolchain file goes with the Qt it built, so the cached Qt never points into a checkout.
cp "$here/../../cmake/windows/mingw-w64-x86_64.cmake" "$qt_prefix/toolchain.cmake"

# The options: Core, Gui, Widgets, Test and the windows platform plugin, static, with the bundled
# libraries and nothing the program does not use. The windows plugin needs the tablet API that the
# dfsg source drops, hence no tablet events; Direct2D is off, and with it DirectWrite 3, whose font
# database Qt builds only beside Direct2D. The host's moc, rcc and uic are used: Debian keeps their
# CMake packages under the multiarch folder.
step "Configuring Qt (about a minute)"
mkdir -p "$work/build"
read -r -d '' -a options <"$here/qt-configure-options" || true
run_logged "$work/configure.log" bash -c 'cd "$1" && shift && "$@"' _ "$work/build" \
  "$work/src/configure" -prefix "$qt_prefix" -xplatform win32-g++ -qt-host-path /usr "${options[@]}" \
  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/toolchain.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake

step "Building Qt with $jobs jobs"
run_logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"

step "Installing Qt into the cache"
run_logged "$work/install.log" cmake --install "$work/build"
cp "$work"/*.log "$qt_prefix/"
touch "$qt_prefix/.complete"
rm -rf "$work"
step "Qt for Windows is ready: $(du -sh "$qt_prefix" | cut -f1) in $qt_prefix"
