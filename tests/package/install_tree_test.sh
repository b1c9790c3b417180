#!/usr/bin/env bash
# `cmake --install` into a scratch root: exactly the program, its menu entry, its icons, its listing,
# its manual page, its copyright and its changelog, each where the desktop or Debian looks for it.
# Usage: install_tree_test.sh BUILD_DIR APP_ID PROGRAM
set -euo pipefail
source "$(dirname "$0")/common.sh"
need cmake file appstreamcli

build_dir=$1 app_id=$2 program=$3
make_scratch
DESTDIR=$scratch/root cmake --install "$build_dir" --prefix /usr >"$scratch/install.log" 2>&1 ||
  fail "cmake --install: $(cat "$scratch/install.log")"
usr=$scratch/root/usr

sizes=(16 32 48 64 128 256)
expected=(
  "bin/$program"
  "share/applications/$app_id.desktop"
  "share/metainfo/$app_id.metainfo.xml"
  "share/mime/packages/$app_id.xml"
  "share/icons/hicolor/scalable/apps/$app_id.svg"
  "share/man/man1/$program.1.gz"
  "share/doc/$program/copyright"
  "share/doc/$program/changelog.gz"
)
for size in "${sizes[@]}"; do
  expected+=("share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
want=$(printf 'usr/%s\n' "${expected[@]}" | sort)
got=$(cd "$scratch/root" && find . ! -type d | sed 's|^\./||' | sort)
[ "$got" = "$want" ] || fail "installed tree differs from the expected one:
$(diff <(echo "$want") <(echo "$got") || true)"

[ -x "$usr/bin/$program" ] || fail "bin/$program is not executable"
file -b "$usr/bin/$program" | grep -q '^ELF' || fail "bin/$program is not a program: $(file -b "$usr/bin/$program")"

# A PNG of the wrong size in a size folder is shown blurred or skipped by the theme.
for size in "${sizes[@]}"; do
  png=$usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png
  file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png: $(file -b "$png")"
done
svg=$usr/share/icons/hicolor/scalable/apps/$app_id.svg
file -b "$svg" | grep -q 'SVG' || fail "$svg: $(file -b "$svg")"

desktop=$usr/share/applications/$app_id.desktop
[ "$(desktop_value "$desktop" Exec)" = "$program %F" ] || fail "menu entry starts '$(desktop_value "$desktop" Exec)'"
# Each file type the menu entry opens is one the package declares.
for type in $(desktop_value "$desktop" MimeType | tr ';' ' '); do
  grep -q "<mime-type type=\"$type\">" "$usr/share/mime/packages/$app_id.xml" || fail "$type is not declared"
done
[ "$(desktop_value "$desktop" Icon)" = "$app_id" ] || fail "menu entry shows icon '$(desktop_value "$desktop" Icon)'"

# The listing against the tree: it finds its menu entry there.
if ! out=$(appstreamcli validate-tree --no-net "$scratch/root" 2>&1) || grep -q '^ *[EW]:' <<<"$out"; then
  fail "appstreamcli validate-tree: $out"
fi
echo "install tree holds the ${#expected[@]} expected files"
