# Shared by the packaging tests: loud failures, the tools they cannot do without, and a scratch folder.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A missing tool is a broken machine, not a reason to pass: scripts/install-deps.sh installs them all.
need() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || fail "$tool is missing; run scripts/install-deps.sh"
  done
}

# Sets $scratch to a new folder that goes away when the test ends.
make_scratch() {
  scratch=$(mktemp -d "${TMPDIR:-/tmp}/tavrik-package-test.XXXXXX")
  trap 'rm -rf "$scratch"' EXIT
}

# The value of KEY in the [Desktop Entry] group of a desktop file.
desktop_value() {
  sed -n "/^\[Desktop Entry\]/,/^\[/s/^$2=//p" "$1" | head -n 1
}
