#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, and only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make
  locales
  libgtest-dev libbenchmark-dev
  qt6-base-dev
  fonts-liberation2
  clang libclang-rt-dev clang-format lld
  desktop-file-utils appstream dpkg-dev file lintian
  xvfb xauth x11-utils
  nlohmann-json3-dev neovim
)

exec bash "$(dirname "$0")/install-missing.sh" "${packages[@]}"
