#!/usr/bin/env bash
# The menu entry and the listing as the desktop's own validators see them, the listing's screenshots
# and release against the repository, and the package's changelog against the listing's release.
# Usage: validate_test.sh SOURCE_DIR APP_ID VERSION
set -euo pipefail
source "$(dirname "$0")/common.sh"
need desktop-file-validate appstreamcli dpkg-parsechangelog

source_dir=$1 app_id=$2 version=$3
desktop=$source_dir/packaging/$app_id.desktop
metainfo=$source_dir/packaging/$app_id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry at $desktop"
[ -f "$metainfo" ] || fail "no metainfo at $metainfo"

# Hints count too: they name entries a menu would show twice or not at all.
if ! out=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$out" ]; then
  fail "desktop-file-validate: $out"
fi

if ! out=$(appstreamcli validate --no-net "$metainfo" 2>&1) || grep -q '^[EW]:' <<<"$out"; then
  fail "appstreamcli validate: $out"
fi

# Every window's screenshot in docs/ is listed, with a caption, and nothing else is.
listed=$(grep -o '<image>[^<]*</image>' "$metainfo" | sed 's|</image>$||; s|.*/||' | sort)
present=$(cd "$source_dir/docs/screenshots" && ls -1 ./*.png | sed 's|^\./||' | sort)
[ -n "$present" ] || fail "no screenshots in docs/screenshots"
[ "$listed" = "$present" ] || fail "metainfo lists screenshots [$(echo $listed)], docs/screenshots has [$(echo $present)]"
shots=$(grep -c '<screenshot[ >]' "$metainfo")
captions=$(grep -c '<caption>[^<][^<]*</caption>' "$metainfo")
[ "$shots" -eq "$captions" ] || fail "$shots screenshots but $captions captions"

newest=$(grep -o '<release [^>]*version="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*version="//; s/"$//')
[ "$newest" = "$version" ] || fail "newest release in the metainfo is '$newest', the program is $version"

# A release noted in one place and not the other tells a Debian user and a software centre different
# stories.
changelog=$source_dir/packaging/changelog
logged=$(dpkg-parsechangelog -l "$changelog" -S Version) || fail "dpkg-parsechangelog cannot read $changelog"
[ "$logged" = "$version" ] || fail "newest changelog entry is '$logged', the program is $version"
released=$(grep -o '<release [^>]*date="[^"]*"' "$metainfo" | head -n 1 | sed 's/.*date="//; s/"$//')
logged_on=$(date -u -d "$(dpkg-parsechangelog -l "$changelog" -S Date)" +%F)
[ "$logged_on" = "$released" ] || fail "changelog dates $version $logged_on, the metainfo $released"

grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
echo "desktop entry and metainfo validate"
