#!/usr/bin/env bash
# Runs every fuzz target of a sanitizer build tree for SECONDS each, two at a
# time, from a copy of its seed corpus (tests/fixtures/fuzz_corpus/NAME) with its dictionary
# (fuzz/dict/NAME.dict) when there is one. Prints executions and findings per
# target; fails when any target finds something. Findings are kept in
# BUILD/fuzz-findings/.
#   fuzz/run.sh BUILD SECONDS
set -uo pipefail
build=$(cd "${1:?build tree}" && pwd)
seconds=${2:?seconds per target}
here=$(cd "$(dirname "$0")" && pwd)
out="$build/fuzz-findings"
work="$build/fuzz-work"
mkdir -p "$out" "$work"
# FUZZ_TARGETS="a b" runs only those. FUZZ_SEED=N starts every target's
# mutations from seed N, so a short run walks the same path each time; unset,
# each run picks its own seed and explores further.
targets=(${FUZZ_TARGETS:-fmf_reader save_reader command_line input_script level_compiler score_reader stage
  pack_ini share_code settings_reader records_reader ghost_reader})

run_one() {
  local name=$1 exe="$build/fuzz/fuzz_$1"
  local corpus="$work/$name" log="$work/$name.log"
  mkdir -p "$corpus"
  local dict=()
  [ -f "$here/dict/$name.dict" ] && dict=(-dict="$here/dict/$name.dict")
  local seed=()
  [ -n "${FUZZ_SEED:-}" ] && seed=(-seed="$FUZZ_SEED")
  ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$exe" -max_total_time="$seconds" -timeout=20 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$out/$name-" "${seed[@]}" "${dict[@]}" "$corpus" "$here/../tests/fixtures/fuzz_corpus/$name" >"$log" 2>&1
  local rc=$?
  local execs
  execs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' | tail -1)
  if [ $rc -eq 0 ]; then
    echo "fuzz $name: ${execs:-?} executions in ${seconds} s, 0 findings"
  else
    echo "fuzz $name: FINDING after ${execs:-?} executions (status $rc), see $log and $out"
    # The seed, then the report from its first line (the top of the stack is
    # what tells the fault), then the last lines with the finding's file.
    grep -m1 'INFO: Seed:' "$log"
    local first
    first=$(grep -n -m1 -E '^==[0-9]+==|deadly signal|runtime error|Assertion|terminate called|ALARM|out-of-memory' "$log" | cut -d: -f1)
    [ -n "$first" ] && sed -n "${first},$((first + 45))p" "$log"
    echo "..."
    tail -12 "$log"
  fi
  return $rc
}

failed=0
pids=()
names=()
for name in "${targets[@]}"; do
  run_one "$name" &
  pids+=($!)
  names+=("$name")
  if [ ${#pids[@]} -eq 2 ]; then
    wait "${pids[0]}" || failed=1
    pids=("${pids[1]}")
  fi
done
for pid in "${pids[@]}"; do wait "$pid" || failed=1; done
exit $failed
