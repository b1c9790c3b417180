#!/usr/bin/env bash
# Packages the VS Code extension (editors/vscode) with the npm registry's @vscode/vsce, in a copy inside
# the given build folder, so that the source tree gets no node_modules; prints the .vsix's path last.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
mkdir -p "$1"
build="$(cd "$1" && pwd)"
if ! command -v npm >/dev/null; then
  bash "$here/scripts/install-missing.sh" nodejs npm
fi
work="$build/vscode-extension"
rm -rf "$work"
mkdir -p "$work"
(cd "$here/editors/vscode" && tar --exclude=node_modules --exclude='*.vsix' -cf - .) | tar -xf - -C "$work"
cd "$work"
# The lock file's versions, as the repository holds them.
npm ci --no-audit --no-fund --loglevel=error >/dev/null
version=$(node -p 'require("./package.json").version')
npx --no-install vsce package --out "$build/tavrik-gsc-$version.vsix" >/dev/null
echo "$build/tavrik-gsc-$version.vsix"
