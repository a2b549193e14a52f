#!/usr/bin/env bash
# Builds two small sources with statics of every kind, mutable and constant, in odd layouts, and expects
# scripts/check_statics.sh to name exactly the mutable ones: tests/scripts/check_statics_test.sh COMPILER.
# A const local or a member of another class with the same name must neither hide a mutable static nor stand for
# it, and the one allowed static, `current`, passes only in the source of `Instances`.
set -euo pipefail
compiler=${1:-c++}
check=$(cd "$(dirname "$0")/../.." && pwd)/scripts/check_statics.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/src/game" "$scratch/src/engine/core" "$scratch/build/CMakeFiles/game.dir/src/game" \
  "$scratch/build/CMakeFiles/game.dir/src/engine/core"

cat >"$scratch/src/game/cache.h" <<'SOURCE'
#pragma once
#include <string>
namespace hexwatch {
struct Cache {
  static inline const std::string kNone;
  static inline std::string last;
  static int hits;
};
struct Tally {
  static inline int total = 0;
  static inline const std::string label = "tally";
};
struct Button {
  std::string label;
};
}  // namespace hexwatch
SOURCE

cat >"$scratch/src/game/statics.cpp" <<'SOURCE'
#include <array>
#include <map>
#include <string>
#include <vector>

#include "game/cache.h"

namespace hexwatch {

int counter = 0;
const char* kGreeting = "hello";
const char* const kFarewell = "bye";
const std::string kName = "fixture";
thread_local int depth = 0;
int Cache::hits = 0;

namespace {
int* current = nullptr;
std::vector<int> seen;
const std::map<int, int> kTable = {{1, 2}};
}  // namespace

struct Words {
  static constexpr std::array<const char*, 2> kAll = {"a", "b"};
};

int& Count() {
  static int count = 0;
  return count;
}

int& Twisted() {
  static  // const
      int
          twisted
      {3};
  return twisted;
}

void Add() {
  const int total = 2;
  Tally::total += total;
}

const std::string& Table() {
  static const std::string kSaid = std::string(kName) + "!";
  return kSaid;
}

std::vector<const void*> Everything() {
  return {&counter, &kGreeting, &kFarewell, &kName,  &depth,     &Cache::hits, &seen,         &kTable,
          &Words::kAll, &Count(),  &Twisted(), &Table(), &Cache::kNone, &Cache::last, &Tally::label, &current};
}

}  // namespace hexwatch
SOURCE

cat >"$scratch/src/engine/core/instances.cpp" <<'SOURCE'
namespace hexwatch {
namespace {
int* current = nullptr;
}  // namespace
int** Current() { return &current; }
}  // namespace hexwatch
SOURCE

entries=()
for source in game/statics.cpp engine/core/instances.cpp; do
  object=CMakeFiles/game.dir/src/$source.o
  "$compiler" -std=c++20 -O2 -I"$scratch/src" -c "$scratch/src/$source" -o "$scratch/build/$object"
  entries+=("$(printf '{"directory": "%s", "command": "c++ -o %s -c %s", "file": "%s"}' "$scratch/build" "$object" \
    "$scratch/src/$source" "$scratch/src/$source")")
done
(IFS=,; echo "[${entries[*]}]") >"$scratch/build/compile_commands.json"

if "$check" "$scratch/build" "$scratch" 2>"$scratch/found"; then
  echo "The check passed a source with mutable statics." >&2
  exit 1
fi
found=$(sed -n 's/^A mutable static: \(.*\) in CMakeFiles.*/\1/p' "$scratch/found" | sort)
expected=$(sort <<'NAMES'
hexwatch::(anonymous namespace)::current
hexwatch::(anonymous namespace)::seen
hexwatch::Cache::hits
hexwatch::Cache::last[abi:cxx11]
hexwatch::Count()::count
hexwatch::Tally::total
hexwatch::Twisted()::twisted
hexwatch::counter
hexwatch::depth
hexwatch::kGreeting
NAMES
)
if [ "$found" != "$expected" ]; then
  echo "Expected the check to name" >&2
  echo "$expected" >&2
  echo "but it said" >&2
  cat "$scratch/found" >&2
  exit 1
fi
echo "The check names the ten mutable statics and none of the constants."
