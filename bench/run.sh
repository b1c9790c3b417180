#!/usr/bin/env bash
# Prints the text makers' times, the script reader beside a plain tokenizer, then start-up beside the same welcome window made with plain Qt, for one build.
set -euo pipefail

build=${1:?usage: bench/run.sh BUILD_DIR}
# Enough rounds that the medians hold steady on a machine busy with other work.
rounds=${ROUNDS:-61}
bin="$build/bench"

cpu=$(sed -n 's/^model name[[:space:]]*: //p' /proc/cpuinfo 2>/dev/null | head -n 1)
[ -n "$cpu" ] || cpu=$(lscpu 2>/dev/null | sed -n 's/^Model name:[[:space:]]*//p' | head -n 1)
echo "date: $(date '+%Y-%m-%d %H:%M %Z')"
echo "cpu: $(nproc) x ${cpu:-unknown}"
echo

status=0
# Repetitions interleave at random, so that the makers share whatever else the machine is doing.
"$bin/text-makers-bench" --benchmark_min_time=0.1 --benchmark_repetitions=9 \
  --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true || status=$?
echo

# The script reader and --check beside a plain tokenizer on 16 MiB inputs, in one run.
"$bin/gsc-reader-bench" || status=$?
echo

# The language server where an editor waits on it.
"$bin/lsp-bench" || status=$?
echo

if [ -x "$bin/probe-plain-welcome-window" ]; then
  # Headless unless the caller picks a platform; every probe runs on the same one.
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} \
    "$bin/startup-runner" "$rounds" "$bin/probe-plain-welcome-window" "$bin/probe-welcome-window" \
    "$bin/probe-all-windows" "$bin/probe-plain-welcome-process" "$bin/probe-program" || status=$?
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/actions-bench" || status=$?
  echo
  QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen} "$bin/level-effects-bench" || status=$?
else
  echo "start-up probes not built (the windows are off in this build)"
fi
exit "$status"
