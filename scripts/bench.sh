#!/usr/bin/env bash
# Builds in Release into build-bench/ (or $SELVARIN_BUILD_DIR) and prints
# every speed figure beside its reference, as ratios: the trick search beside
# the double-dummy solver and the 20 ms limit of a defender's decision; one
# step back beside the 1 ms limit and the replay from the text's start, and
# the walk back through every page; a paint of a 100,000-byte page and of a
# page with four diagrams beside the 10 ms limit and a frame of 16.7 ms; the
# count a claim makes at trick 6 beside the solver. Times are the processor
# time of the measuring thread (the machine may be shared), wall times beside
# them.
# usage: scripts/bench.sh
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SELVARIN_BUILD_DIR:-$top/build-bench}
"$top/scripts/install-deps.sh"
# GCC 12 at -O3 warns falsely inside the standard library's headers; the
# checked builds (tests, CI) keep warnings as errors.
mkdir -p "$build"
SELVARIN_BUILD_DIR=$build "$top/scripts/build.sh" -DCMAKE_BUILD_TYPE=Release -DSELVARIN_WERROR=OFF >"$build/bench-build.log" ||
  { tail -30 "$build/bench-build.log"; exit 1; }
export QT_QPA_PLATFORM=offscreen
echo "== trick search (200 seeded random deals)"
"$build/tests/play/bench_play" --figures
# The defender's worst and median decision, per search mode, beside the 20 ms
# limit; the trick search above is put beside the solver on the same question
# (our counting mode beside its target mode).
defender_decisions() {
  echo "== the defender's decisions through the play loop (5,000 seeded deals, every trick)"
  "$build/tests/play/bench_defence" 5000
}
defender_decisions
echo "== step back"
"$build/tests/script/bench_stepping"
echo "== lesson pages: 100,000 bytes of text, and four diagrams"
"$build/tests/lessons/bench_lessons" --figures
