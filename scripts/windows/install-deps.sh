#!/usr/bin/env bash
# Installs the Debian packages the Windows build and its tests need, and only those that are missing.
set -euo pipefail

packages=(
  cmake ninja-build make perl
  qt6-base-dev qt6-base-dev-tools
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64
  dpkg-dev xz-utils googletest
  icoutils unzip
  wine wine64 fonts-wine fonts-liberation2
  libxrender1 libxrandr2 libxi6 libxcursor1 libxinerama1 libxcomposite1 libxfixes3 libxxf86vm1
  xvfb xauth xdotool x11-utils
)

exec bash "$(dirname "$0")/../install-missing.sh" "${packages[@]}"
