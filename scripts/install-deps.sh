#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail
# clang and libclang-rt-14-dev (libFuzzer, the sanitizer runtimes) serve the
# clang, sanitizer and fuzz builds of CI and scripts/fuzz.sh.
packages=(cmake ninja-build g++ clang lld libclang-rt-14-dev pkg-config qt6-base-dev qt6-multimedia-dev
  libgtest-dev libgmock-dev libbenchmark-dev libdds-dev
  fonts-liberation2 fonts-dejavu-core fonts-ipafont-gothic xvfb xauth)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
