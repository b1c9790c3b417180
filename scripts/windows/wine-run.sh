#!/usr/bin/env bash
# Runs a Windows program under Wine in the build's own 64-bit prefix, quietly; ctest runs the tests through it.
set -euo pipefail
export WINEPREFIX="${WINEPREFIX:?the Wine prefix to use}" WINEARCH=win64 WINEDEBUG="${WINEDEBUG:--all}"
# No offers to download Wine's .NET and browser engines: the program needs neither.
export WINEDLLOVERRIDES="mscoree,mshtml="
exec wine "$@"
