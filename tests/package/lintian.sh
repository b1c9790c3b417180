#!/usr/bin/env bash
# Debian's package checker on a built .deb: any error or warning fails, and the informational and
# pedantic notes it still has are shown.
# Usage: lintian.sh DEB
set -euo pipefail
source "$(dirname "$0")/common.sh"
need lintian

deb=$1
[ -f "$deb" ] || fail "no package at $deb"
rc=0
out=$(lintian --display-info --pedantic --display-experimental --show-overrides --fail-on error,warning "$deb" 2>&1) || rc=$?
# Lintian would rather not run as root, as CI does; that notice is no finding about the package.
out=$(grep -vxF 'running with root privileges is not recommended!' <<<"$out" || true)
if [ "$rc" -ne 0 ] || grep -Eq '^[EW]: ' <<<"$out"; then
  fail "lintian (exit $rc) on $(basename "$deb"):
$out"
fi
[ -z "$out" ] || echo "$out"
