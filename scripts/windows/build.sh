#!/usr/bin/env bash
# Cross-builds the Windows program and its zip (or, with "all", the test suite too) in the given build
# folder, after making sure the static Qt and GoogleTest are in the cache.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
build="$1" target="${2:-windows-zip}" jobs="${3:-$(nproc)}"

# The program alone needs no GoogleTest; the suite does.
testing=OFF
bash "$here/build-qt.sh" "$jobs"
if [ "$target" != windows-zip ]; then
  testing=ON
  bash "$here/build-googletest.sh" "$jobs"
fi

step "Configuring the Windows build in $build"
cmake -S "$here/../.." -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=$testing \
  -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_PREFIX_PATH="$qt_prefix;$gtest_prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DCMAKE_CROSSCOMPILING_EMULATOR="$here/wine-run.sh" >/dev/null
step "Building $target"
cmake --build "$build" --target "$target" --parallel "$jobs"
step "Built"
