#!/usr/bin/env bash
# Fails when a C++ file of the project is not in the style .clang-format describes; prints how to fix it.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.cpp' '*.h' | grep -E '^(src|tests|bench|fuzz|tools)/')
if ! clang-format --dry-run -Werror "${files[@]}" 2>/tmp/tavrik-format.$$; then
  grep -E 'error:' /tmp/tavrik-format.$$ | sed 's/ \[-Wclang-format-violations\]//' | head -n 20 >&2
  rm -f /tmp/tavrik-format.$$
  echo "Not in the project's style; run: clang-format -i <file>" >&2
  exit 1
fi
rm -f /tmp/tavrik-format.$$
echo "${#files[@]} files in the project's style"
