// Numbers as players read them, and texts with numbered places, as the localisation tables hold them. Halves round
// away from zero. For the log and other texts of our own, use fmt.
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace hexwatch {

// A number or a text on its way into a pattern. It does not own a text.
class FormatArgument {
 public:
  FormatArgument(std::string_view text) : text_(text) {}
  FormatArgument(const std::string& text) : text_(text) {}
  FormatArgument(const char* text) : text_(text) {}
  FormatArgument(float value) : kind_(Kind::Real), real_(value), significant_digits_(7) {}
  FormatArgument(double value) : kind_(Kind::Real), real_(value), significant_digits_(15) {}
  template <class T>
  requires(std::integral<T> || std::is_enum_v<T>) FormatArgument(T value)
      : kind_(Kind::Whole), whole_(static_cast<std::int64_t>(value)) {}

  std::string Format(std::string_view format) const;

 private:
  enum class Kind { Text, Whole, Real };

  Kind kind_ = Kind::Text;
  std::string_view text_;
  std::int64_t whole_ = 0;
  double real_ = 0;
  int significant_digits_ = 0;
};

// The formats:
//   ""             a whole number as it is, a float with up to 7 significant digits
//   "F2"  "N0"     fixed decimals; N also groups thousands
//   "D3"           at least that many digits
//   "000"  "0.##"  "#,0"  "0%"    0 is a digit, # a digit if needed; other characters stand before or after the number
inline std::string FormatNumber(FormatArgument number, std::string_view format = {}) { return number.Format(format); }

std::string FormatTextWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments);

// Fills the places "{0}", "{1:00}" and "{0,4}" (padded to a width; to the right when negative). "{{" and "}}" are
// braces. A place that is malformed or has no argument stays as it is written.
template <class... Arguments>
std::string FormatText(std::string_view pattern, const Arguments&... arguments) {
  return FormatTextWith(pattern, {FormatArgument(arguments)...});
}

}  // namespace hexwatch
