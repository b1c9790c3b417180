#!/usr/bin/env bash
# Unpacks Debian's qt6-base source package, of exactly the host Qt's version (its moc, rcc and uic build
# the program), into the given folder. The source entries are the system's own package entries turned
# into deb-src, kept in a private apt state under the cache, so the system's apt setup is not touched.
set -euo pipefail
source "$(dirname "$0")/common.sh"
dest="$1"

apt_dir="$cache_root/apt"
mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"

# deb822 files: a "deb" type becomes "deb-src"; one-line files: a "deb" line becomes "deb-src".
for f in /etc/apt/sources.list.d/*.sources; do
  [ -e "$f" ] || continue
  sed -E 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
done
: >"$apt_dir/sources.list"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -e "$f" ] || continue
  sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' "$f" >>"$apt_dir/sources.list"
done

apt_opts=(
  -o Dir::Etc::SourceList="$apt_dir/sources.list"
  -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
  -o Dir::State::Lists="$apt_dir/lists"
  -o Dir::Cache="$apt_dir/cache"
  -o APT::Sandbox::User="$(id -un)"
)
# A source entry of some other repository may fail to update; the one that matters is checked below.
apt-get "${apt_opts[@]}" -qq update || true

download="$(mktemp -d "$cache_root/download.XXXXXX")"
trap 'rm -rf "$download"' EXIT
(cd "$download" && apt-get "${apt_opts[@]}" -qq source --download-only "qt6-base=$qt_version")
rm -rf "$dest"
# apt has checked the files against the signed source index; the .dsc's own signature would need
# Debian's developer keyrings, which a build machine has no reason to carry.
dpkg-source --no-check -x "$download"/qt6-base_*.dsc "$dest" >/dev/null
