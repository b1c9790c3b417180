#!/usr/bin/env bash
# Runs every text maker's fuzzer side by side for the given seconds, each over a scratch copy of its seed corpus.
set -uo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 <build dir> <seconds>" >&2
  exit 2
fi
build=$1
seconds=$2
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
targets=(mymapgsc arena effects worldspawn mapscript_reader arena_reader arena_file_reader gsc_reader script_import lsp_messages fx_script)

# The fuzzers add what they find to their corpus; that stays in the build tree, never among the seeds.
work=$build/fuzz-runs
rm -rf "$work"
for t in "${targets[@]}"; do
  mkdir -p "$work/$t/corpus" "$work/$t/crashes"
  cp "$seeds/$t"/* "$work/$t/corpus/"
done

# A long run also tries inputs up to 1 MiB, where a reader that goes back over its text shows;
# a short one keeps small inputs, to try as many as it can. -len_control=0 tries long inputs from the
# start: left to itself, libFuzzer grows them so slowly that after 20 minutes they reach only 1-2 KB.
max_len=4096
if [ "$seconds" -ge 60 ]; then
  max_len=1048576
fi

export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
pids=()
for t in "${targets[@]}"; do
  "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -rss_limit_mb=2048 -max_len="$max_len" -len_control=0 -print_final_stats=1 \
    -artifact_prefix="$work/$t/crashes/" "$work/$t/corpus" >"$work/$t/log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  wait "${pids[$i]}"
  rc=$?
  log=$work/$t/log
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log")
  if [ "$rc" -eq 0 ]; then
    echo "fuzz_$t: ok, ${runs:-?} runs in ${seconds}s, corpus $(ls "$work/$t/corpus" | wc -l) inputs"
  else
    failed=1
    crash=$(ls "$work/$t/crashes" 2>/dev/null | head -n 1)
    why=$(grep -m 1 -E 'invariant broken|ERROR: (AddressSanitizer|LeakSanitizer|libFuzzer)|runtime error' "$log")
    echo "fuzz_$t: FAILED (exit $rc): ${why:-see $log}${crash:+; input $work/$t/crashes/$crash}"
  fi
done
exit $failed
