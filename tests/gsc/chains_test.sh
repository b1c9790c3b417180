#!/usr/bin/env bash
# --check of the six kinds of left-to-right chain at 300,000 links, on the 1 MiB stack Windows gives its
# main thread: each file is read to its end (exit 0), none overflows the stack.
set -euo pipefail
program=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

links() { awk -v link="$1" -v n="$2" 'BEGIN { for (i = 0; i < n; i++) printf "%s", link }'; }
chain() { # name first link
  { printf 'main()\n{\n\tx = %s' "$2"; links "$3" 299999; printf ';\n}\n'; } >"$work/$1.gsc"
}
chain sums 1 +1
chain fields a .b
chain indexes a '[0]'
chain conditions a '&&a'
chain strings '"a"' '+"a"'
{ printf 'main()\n{\n\ta'; links ' f()' 300000; printf ';\n}\nf()\n{\n}\n'; } >"$work/calls.gsc"

fail() { echo "FAIL: $*" >&2; exit 1; }
for file in "$work"/*.gsc; do
  set +e
  out=$(ulimit -s 1024; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$program" --check "$file" 2>&1); code=$?
  set -e
  [ "$code" -eq 0 ] || fail "$(basename "$file") exits $code: ${out:0:200}"
  [ "$(tail -n 1 <<<"$out")" = "1 file, 0 errors, 0 warnings" ] || fail "$(basename "$file"): ${out:0:200}"
done
echo "ok"
