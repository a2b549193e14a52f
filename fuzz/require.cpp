/*
 * Prints the broken property to stderr and aborts, which libFuzzer reports as a crash.
 */
#include <cstdio>
#include <cstdlib>

#include "fuzz/targets.h"

namespace hexwatch::fuzz {

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "Does not hold: %s\n", property);
  std::abort();
}

}  // namespace hexwatch::fuzz
