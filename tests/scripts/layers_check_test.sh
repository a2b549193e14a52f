#!/usr/bin/env bash
# Lays out two layers, data under framework, with includes right and wrong, and expects cmake/layers_check.sh to name
# exactly the wrong ones: tests/scripts/layers_check_test.sh.
set -euo pipefail
check=$(cd "$(dirname "$0")/../.." && pwd)/cmake/layers_check.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/src/data" "$scratch/src/framework/util" "$scratch/src/net" "$scratch/tests" \
  "$scratch/build/layers/sees"
echo "data" >"$scratch/build/layers/sees/data"
echo "framework data" >"$scratch/build/layers/sees/framework"
echo "data" >"$scratch/build/layers/sees/net"
touch "$scratch/src/framework/util/util.h"

cat >"$scratch/src/data/record.h" <<'SOURCE'
#pragma once
#include <vector>
#include <net/if.h>
#include "data/beside.h"
#include "beside.h"
#include "../framework/util/util.h"
#include <framework/util/util.h>
#  include   "framework/util/util.h"
#include "src/data/beside.h"
SOURCE
cat >"$scratch/src/framework/panel.cpp" <<'SOURCE'
#include <data/record.h>
#include "framework/util/util.h"
SOURCE
cat >"$scratch/tests/record_test.cpp" <<'SOURCE'
#include "data/record.h"
#include "src/data/record.h"
SOURCE

if "$check" "$scratch" "$scratch/build" >"$scratch/found"; then
  echo "The check passed wrong includes." >&2
  exit 1
fi
expected='src/data/record.h:6: climbs out of its folder: ../framework/util/util.h
src/data/record.h:7: src/data does not see framework/: framework/util/util.h
src/data/record.h:8: src/data does not see framework/: framework/util/util.h
src/data/record.h:9: names a header from the project'"'"'s root: src/data/beside.h
tests/record_test.cpp:2: names a header from the project'"'"'s root: src/data/record.h'
if [ "$(sort "$scratch/found")" != "$expected" ]; then
  echo "Expected the check to say" >&2
  echo "$expected" >&2
  echo "but it said" >&2
  cat "$scratch/found" >&2
  exit 1
fi
echo "The check names the five wrong includes and none of the right ones."
