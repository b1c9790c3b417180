#!/usr/bin/env bash
# Installs the Debian packages the build, the tests and the tools need, and only those that are missing.
set -euo pipefail

packages=(
  cmake g++ make
  locales
  libgtest-dev libbenchmark-dev
  qt6-base-dev
  fonts-liberation2
  clang libclang-rt-dev
  desktop-file-utils appstream dpkg-dev file lintian
  xvfb xauth x11-utils
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
