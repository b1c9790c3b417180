# Shared by the Windows build scripts: where the cached toolchain pieces live, and progress lines with the
# elapsed time, so that a first build of a quarter of an hour says what it is doing.

cache_root="${XDG_CACHE_HOME:-$HOME/.cache}/tavrik-gaming-tools"

# The pieces are keyed by their own version and by the compiler's, so an upgrade of either builds
# afresh; Qt also by its configure options, so a changed choice of features does too.
qt_version="$(dpkg-query -W -f='${Version}' qt6-base-dev)"
compiler_version="$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)"
gtest_version="$(dpkg-query -W -f='${Version}' googletest)"
qt_options_key="$(sha256sum "$(dirname "${BASH_SOURCE[0]}")/qt-configure-options" | cut -c1-8)"
qt_prefix="$cache_root/qt-$qt_version-win64-gcc-$compiler_version-$qt_options_key"
gtest_prefix="$cache_root/googletest-$gtest_version-win64-gcc-$compiler_version"

export TAVRIK_WINDOWS_T0="${TAVRIK_WINDOWS_T0:-$(date +%s)}"

elapsed() {
  local s=$(( $(date +%s) - TAVRIK_WINDOWS_T0 ))
  printf '%dm%02ds' $((s / 60)) $((s % 60))
}

step() {
  printf '[windows %7s] %s\n' "$(elapsed)" "$*" >&2
}

# Runs a long command with its output in a log, printing a line with the elapsed time every minute
# (with the build tool's last progress line, where it has one); shows the log's end if it fails.
run_logged() {
  local log="$1"; shift
  "$@" >"$log" 2>&1 &
  local pid=$! last
  while ! wait_for "$pid" 60; do
    last="$(grep -o '^\[[0-9]*/[0-9]*\]' "$log" | tail -n 1 || true)"
    step "  ... still working ${last:+($last) }- log: $log"
  done
  if ! wait "$pid"; then
    tail -n 40 "$log" >&2
    step "FAILED - the whole log is $log"
    return 1
  fi
}

# True once the process has ended, false if it is still running after the given seconds.
wait_for() {
  local pid="$1" seconds="$2" i
  for ((i = 0; i < seconds; i++)); do
    kill -0 "$pid" 2>/dev/null || return 0
    sleep 1
  done
  ! kill -0 "$pid" 2>/dev/null
}
