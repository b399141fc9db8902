#!/usr/bin/env bash
# Configures and builds into build/ (or $SELVARIN_BUILD_DIR), warnings as
# errors. Further arguments go to cmake (for example -DCMAKE_BUILD_TYPE=Release,
# -DCMAKE_CXX_COMPILER=clang++, -DSELVARIN_SANITIZE=ON).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${SELVARIN_BUILD_DIR:-$top/build}
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSELVARIN_WERROR=ON "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
