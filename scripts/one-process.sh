#!/usr/bin/env bash
# Runs each test binary once as one process (every test in one run, as under
# a debugger), so that a test leaning on state another test left fails here.
# Builds first; the build folder is build/ or $SELVARIN_BUILD_DIR.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SELVARIN_BUILD_DIR:-$top/build}
"$top/scripts/build.sh" || exit 1
failed=0
for b in "$build"/tests/tests_*; do
  [ -f "$b" ] && [ -x "$b" ] || continue
  echo "-- $(basename "$b")"
  (cd "$build/tests" && QT_QPA_PLATFORM=offscreen "$b" --gtest_brief=1) || { echo "FAILED as one process: $(basename "$b")"; failed=1; }
done
exit $failed
