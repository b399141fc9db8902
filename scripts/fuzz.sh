#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer and UndefinedBehavior-
# Sanitizer) into build-fuzz/ (or $SELVARIN_BUILD_DIR) and runs each for
# SECONDS (default 5), starting from its seeds in tests/fuzz/corpus/NAME.
# Any report fails the run; the input that caused it is saved in
# BUILD/fuzz-crashes/ (add it to the target's corpus folder: it then runs in
# the ordinary tests). New inputs found are kept in BUILD/fuzz-work/NAME.
# SELVARIN_FUZZ_SEED fixes libFuzzer's seed (CI sets it, so that a report
# there comes back with the same command); without it each run takes a new
# seed.
# usage: scripts/fuzz.sh [SECONDS [NAME...]]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SELVARIN_BUILD_DIR:-$top/build-fuzz}
seconds=${1:-5}
shift || true
"$top/scripts/install-deps.sh"
# Leaks are not checked: fontconfig keeps memory to the end of a program (the
# build runs the picture tools, built with the sanitizers too).
export ASAN_OPTIONS=detect_leaks=0
SELVARIN_BUILD_DIR=$build "$top/scripts/build.sh" -DCMAKE_CXX_COMPILER=clang++ -DSELVARIN_FUZZ=ON
names=("$@")
if [ ${#names[@]} -eq 0 ]; then
  for dir in "$top"/tests/fuzz/corpus/*/; do names+=("$(basename "$dir")"); done
fi
seed=()
if [ -n "${SELVARIN_FUZZ_SEED:-}" ]; then seed=(-seed="$SELVARIN_FUZZ_SEED"); fi
mkdir -p "$build/fuzz-crashes"
failed=()
for name in "${names[@]}"; do
  work=$build/fuzz-work/$name
  mkdir -p "$work"
  log=$build/fuzz-work/$name.log
  if QT_QPA_PLATFORM=offscreen "$build/tests/fuzz/fuzz_$name" \
      -max_total_time="$seconds" -timeout=20 -rss_limit_mb=4096 -print_final_stats=1 "${seed[@]}" \
      -artifact_prefix="$build/fuzz-crashes/$name-" "$work" "$top/tests/fuzz/corpus/$name" >"$log" 2>&1; then
    echo "fuzz $name: $(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$') runs, no report"
  else
    echo "fuzz $name: REPORT (log $log)"
    tail -40 "$log"
    failed+=("$name")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz targets with reports: ${failed[*]}"
  exit 1
fi
