// A set of characters written as a string, sorted when the program is compiled, so that a look-up takes a few steps
// rather than a walk along the string.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace hexwatch {

template <std::size_t N>
class CharacterSet {
 public:
  // From a string literal, whose closing null is left out.
  constexpr explicit CharacterSet(const char32_t (&characters)[N]) {
    std::copy(characters, characters + N - 1, sorted_.begin());
    std::ranges::sort(sorted_);
  }

  constexpr bool Has(char32_t c) const { return std::ranges::binary_search(sorted_, c); }

 private:
  std::array<char32_t, N - 1> sorted_{};
};

}  // namespace hexwatch
