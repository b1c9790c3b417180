#!/usr/bin/env bash
# Builds, once, a static GoogleTest for 64-bit Windows from Debian's googletest source, into the cache.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/common.sh"
jobs="${1:-$(nproc)}"

mkdir -p "$cache_root"
exec 9>"$cache_root/.googletest.lock"
flock 9

if [ -e "$gtest_prefix/.complete" ]; then
  step "GoogleTest $gtest_version for Windows: cached in $gtest_prefix"
  exit 0
fi

work="$cache_root/work/$(basename "$gtest_prefix")"
rm -rf "$work" "$gtest_prefix"
mkdir -p "$work"
step "Building GoogleTest $gtest_version for Windows"
run_logged "$work/configure.log" cmake -S /usr/src/googletest -B "$work/build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$here/../../cmake/windows/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$gtest_prefix" -DBUILD_GMOCK=OFF
run_logged "$work/build.log" cmake --build "$work/build" --parallel "$jobs"
run_logged "$work/install.log" cmake --install "$work/build"
touch "$gtest_prefix/.complete"
rm -rf "$work"
