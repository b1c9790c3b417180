#!/usr/bin/env bash
# The program's --check from a console with no display at all: the lines editors turn into links, and
# the exit codes 0 (clean), 1 (an error) and 2 (a file that cannot be read), and a walk that goes on past
# a folder it may not open.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/maps/mp"
printf 'main()\r\n{\r\n\tmaps\\mp\\_load::main();\r\n}\r\n' >"$work/maps/mp/mp_clean.gsc"
printf 'main()\n{\n\tambientPlay("ambient_mp_harbor")\n}\n' >"$work/maps/mp/mp_broken.gsc"

check() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --check "$@"
}

fail() { echo "FAIL: $*" >&2; exit 1; }

out=$(check "$work/maps/mp/mp_clean.gsc") || fail "a clean file exits $?"
[ "$out" = "checked for any game, as nothing in it tells CoD, UO and CoD2 apart
1 file, 0 errors, 0 warnings" ] || fail "clean: $out"
out=$(check --game cod2 "$work/maps/mp/mp_clean.gsc") || fail "a clean file checked for CoD2 exits $?"
[ "$out" = "checked for CoD2, as --game chose
1 file, 0 errors, 0 warnings" ] || fail "clean for CoD2: $out"
set +e
err=$(check --game quake "$work/maps/mp/mp_clean.gsc" 2>&1 >/dev/null); code=$?
set -e
[ "$code" -eq 2 ] && grep -q -- "--game needs cod, uo or cod2" <<<"$err" || fail "an unknown game exits $code: $err"

set +e
out=$(check "$work/maps"); code=$?
set -e
[ "$code" -eq 1 ] || fail "a folder with a broken file exits $code"
grep -q "^$work/maps/mp/mp_broken.gsc:3:34: error: " <<<"$out" || fail "no compiler-style line: $out"
grep -q "^2 files, 1 error, 0 warnings$" <<<"$out" || fail "summary: $out"

set +e
check "$work/missing.gsc" >/dev/null 2>&1; code=$?
set -e
[ "$code" -eq 2 ] || fail "a missing file exits $code"
# A folder the checking user may not open; root opens any, so root checks as the unprivileged nobody.
mkdir -p "$work/mod/a" "$work/mod/b/locked" "$work/mod/c"
for folder in a b/locked c; do cp "$work/maps/mp/mp_clean.gsc" "$work/mod/$folder/mp_clean.gsc"; done
chmod 000 "$work/mod/b/locked"
chmod 755 "$work"
as_checker() {
  if [ "$(id -u)" -eq 0 ]; then setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; else "$@"; fi
}
! as_checker ls "$work/mod/b/locked" >/dev/null 2>&1 || fail "the locked folder can be opened, so this shows nothing"
set +e
err=$(as_checker env -u DISPLAY -u WAYLAND_DISPLAY "$program" --check "$work/mod" 2>&1 >"$work/out"); code=$?
set -e
out=$(cat "$work/out")
[ "$code" -eq 2 ] || fail "a folder with a locked subfolder exits $code"
[ "$err" = "$work/mod/b/locked: error: cannot read: this folder cannot be opened (Permission denied), so the scripts in it are not checked" ] \
  || fail "the locked folder is not named: $err"
[ "$(tail -n 1 <<<"$out")" = "2 files, 0 errors, 0 warnings" ] || fail "the folders beside the locked one are not all checked: $out"
chmod 755 "$work/mod/b/locked"
echo "ok"
