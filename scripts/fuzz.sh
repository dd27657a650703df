#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (the fuzz preset) and runs each for SECONDS on its
# corpus in tests/fuzz/corpus/NAME. New inputs go to build/fuzz/corpus/NAME, so the
# checked-in corpus only changes by hand; a crash leaves its input in build/fuzz/.
# Usage: scripts/fuzz.sh [SECONDS [NAME ...]]   (default 300 s each; names: scenario_reader
# store_loader date_time level_file)
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-300}
[ $# -gt 0 ] && shift
names=("$@")
[ ${#names[@]} -eq 0 ] && names=(scenario_reader store_loader date_time level_file)

scripts/deps.sh clang libclang-rt-14-dev
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

# A store file is larger than a line of text.
declare -A max_len=([scenario_reader]=4096 [store_loader]=65536 [date_time]=64 [level_file]=8192)
status=0
for name in "${names[@]}"; do
  work=build/fuzz/corpus/$name
  mkdir -p "$work"
  echo "== fuzz $name for ${seconds}s"
  if ! "build/fuzz/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
      -max_len="${max_len[$name]:-4096}" -print_final_stats=1 \
      -artifact_prefix="build/fuzz/crash-$name-" "$work" "tests/fuzz/corpus/$name" \
      2> "build/fuzz/$name.log"; then
    tail -n 60 "build/fuzz/$name.log" >&2
    status=1
  fi
  grep -E "^stat::number_of_executed_units|^Done " "build/fuzz/$name.log" || true
done
exit $status
