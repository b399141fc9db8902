#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program on its default book.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
exec "${SELVARIN_BUILD_DIR:-$top/build}/selvarin"
