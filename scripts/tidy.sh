#!/usr/bin/env bash
# Runs clang-tidy over src/ with the release build's compile commands: scripts/tidy.sh [JOBS] [FILE PATTERN ...].
# ./check --tidy installs clang-tidy-16 and configures the build first.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${1:-3}
shift || true
[ $# -gt 0 ] || set -- "$PWD/src/"

# clang reads neither GCC's precompiled header nor some of its warning options.
mkdir -p build/release/tidy
sed -e 's| -include [^ ]*cmake_pch\.hxx||g' -e 's/ -fpch-preprocess//g' -e 's/ -Winvalid-pch//g' \
  build/release/compile_commands.json >build/release/tidy/compile_commands.json
run-clang-tidy-16 -p build/release/tidy -quiet -j "$jobs" -extra-arg=-Wno-unknown-warning-option "$@"
