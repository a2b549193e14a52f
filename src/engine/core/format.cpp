/*
 * Writes numbers by working on their decimal digits instead of their binary values.
 * FormatArgument::Format turns a number into a Decimal, ParseStyle reads the format into a Style,
 * and Write rounds the digits and lays them out; a real without a format goes through
 * WriteGeneral, which picks plain or exponent form. FormatTextWith walks a pattern and hands each
 * place to FillPlace, which formats and pads the argument. A place that FillPlace turns down is
 * copied as plain text.
 */
#include "engine/core/format.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/string_utils.h"
#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

constexpr int kWidestPlace = 99;

// A number as decimal digits, so that rounding sees what a reader sees: 2.675f is 2.675, not 2.67499995.
struct Decimal {
  // The value is 0.digits times ten to the power of point: "2675" with point 1 is 2.675, and "5"
  // with point -1 is 0.05.
  bool negative = false;
  std::string digits;
  int point = 0;  // How many digits stand before the point; it may lie outside them.

  char DigitAt(int index) const { return index >= 0 && index < std::ssize(digits) ? digits[index] : '0'; }
  bool IsZero() const { return digits.find_first_not_of('0') == std::string::npos; }

  // Looks only at the first dropped digit. 2.675 to two decimals keeps "267", sees the 5 and
  // becomes "268". 9.99 to one decimal carries through both nines, so a 1 goes in front and point
  // moves from 1 to 2. When kept is negative, no digit is left and the number becomes zero.
  void RoundTo(int decimals) {
    const int kept = point + decimals;
    const bool up = DigitAt(kept) >= '5';
    digits.resize(std::max(kept, 0), '0');
    if (!up) return;
    int at = kept - 1;
    while (at >= 0 && digits[at] == '9') digits[at--] = '0';
    if (at >= 0) {
      ++digits[at];
    } else {
      digits.insert(0, 1, '1');
      ++point;
    }
  }
};

Decimal FromWhole(std::int64_t value) {
  // Cuts the sign off the text instead of negating, since the lowest 64-bit value has no positive
  // counterpart.
  std::string digits = std::to_string(value).substr(value < 0 ? 1 : 0);
  const int point = static_cast<int>(digits.size());
  return {value < 0, std::move(digits), point};
}

Decimal FromReal(double value, int significant_digits) {
  constexpr int kSpareDigits = 10;
  // The spare digits keep fmt's own rounding well behind the place where RoundTo cuts. For 2.675f
  // the text begins 2.67499995, and seven significant digits make that 2.675000.
  const std::string text = fmt::format("{:.{}e}", std::abs(value), significant_digits + kSpareDigits);
  const std::size_t exponent = text.find('e');
  Decimal decimal{value < 0, text[0] + text.substr(2, exponent - 2), *ParseInt(text.substr(exponent + 1)) + 1};
  decimal.RoundTo(significant_digits - decimal.point);
  return decimal;
}

struct Style {
  int min_whole_digits = 1;
  int min_decimals = 0;
  int max_decimals = 0;
  bool grouped = false;
  std::string_view prefix;
  std::string_view suffix;
};

// The format must not be empty, or substr(1) would throw; Format handles that case before it calls
// this.
Style ParseStyle(std::string_view format) {
  if (const std::optional<int> count = format.size() == 1 ? -1 : ParseInt(format.substr(1));
      count && *count <= kWidestPlace) {
    // A bare letter arrives as -1: "F" and "N" then take two decimals, and "D" takes one digit.
    const int decimals = *count < 0 ? 2 : *count;
    switch (ToUpper(format)[0]) {
      case 'F':
        return {.min_decimals = decimals, .max_decimals = decimals};
      case 'N':
        return {.min_decimals = decimals, .max_decimals = decimals, .grouped = true};
      case 'D':
        return {.min_whole_digits = std::max(*count, 1)};
      default:
        break;
    }
  }
  // Any other format is a picture. In "#,0.##%" the body is "#,0.##": at least one whole digit,
  // grouping and up to two decimals, with "%" as the suffix.
  const std::size_t first = std::min(format.find_first_of("0#"), format.size());
  const std::size_t end = std::min(format.find_first_not_of("0#,.", first), format.size());
  const std::string_view body = format.substr(first, end - first);
  const std::string_view whole = body.substr(0, body.find('.'));
  const std::string_view fraction = body.substr(std::min(whole.size() + 1, body.size()));
  return {.min_whole_digits = static_cast<int>(std::ranges::count(whole, '0')),
          .min_decimals = static_cast<int>(std::ranges::count(fraction, '0')),
          .max_decimals = static_cast<int>(fraction.size()),
          .grouped = Contains(whole, ","),
          .prefix = format.substr(0, first),
          .suffix = format.substr(end)};
}

std::string Write(Decimal number, const Style& style) {
  // The shift must come before the rounding: 0.256 under "0%" becomes 25.6 and then "26%".
  if (Contains(style.suffix, "%")) number.point += 2;
  number.RoundTo(style.max_decimals);

  std::string whole;
  for (int i = 0; i < number.point; ++i) {
    if (!whole.empty() || number.DigitAt(i) != '0') whole += number.DigitAt(i);
  }
  whole.insert(0, std::max<std::ptrdiff_t>(style.min_whole_digits - std::ssize(whole), 0), '0');
  // Works from right to left, so a new comma does not move the places still to come: 1234567
  // becomes 1234,567 and then 1,234,567.
  for (auto at = std::ssize(whole) - 3; style.grouped && at > 0; at -= 3) whole.insert(at, 1, ',');

  std::string fraction;
  for (int i = 0; i < style.max_decimals; ++i) fraction += number.DigitAt(number.point + i);
  while (std::ssize(fraction) > style.min_decimals && fraction.back() == '0') fraction.pop_back();

  // Zero is tested after the rounding, so -0.004 under "F2" gives "0.00" without a sign.
  return fmt::format("{}{}{}{}{}{}", number.negative && !number.IsZero() ? "-" : "", style.prefix, whole,
                     fraction.empty() ? "" : ".", fraction, style.suffix);
}

// Very large and very small reals take an exponent: "1.5E+07".
std::string WriteGeneral(Decimal number, int significant_digits) {
  constexpr int kSmallestPlainExponent = -4;
  const int exponent = number.point - 1;
  // With seven significant digits, 1500000 has exponent 6 and stays plain, while 15000000 has
  // exponent 7 and becomes "1.5E+07".
  if (number.IsZero() || (exponent >= kSmallestPlainExponent && exponent < significant_digits)) {
    const int decimals = significant_digits - number.point;
    return Write(std::move(number), {.max_decimals = decimals});
  }
  number.point = 1;
  return fmt::format("{}E{:+03}", Write(std::move(number), {.max_decimals = significant_digits}), exponent);
}

// `place` is what stands between the braces.
std::optional<std::string> FillPlace(std::string_view place, std::initializer_list<FormatArgument> arguments) {
  const std::string_view head = place.substr(0, place.find(':'));
  const std::size_t comma = head.find(',');
  const std::optional<int> index = ParseInt(head.substr(0, comma));
  const std::optional<int> width = comma == std::string_view::npos ? 0 : ParseInt(head.substr(comma + 1));
  if (!index || *index < 0 || *index >= std::ssize(arguments)) return std::nullopt;
  if (!width || *width < -kWidestPlace || *width > kWidestPlace) return std::nullopt;

  const std::string text = arguments.begin()[*index].Format(place.substr(std::min(head.size() + 1, place.size())));
  const std::string padding(std::max(std::abs(*width) - CountCharacters(text), 0), ' ');
  return *width < 0 ? text + padding : padding + text;
}

}  // namespace

std::string FormatArgument::Format(std::string_view format) const {
  if (kind_ == Kind::Text) return std::string(text_);
  if (kind_ == Kind::Whole)
    return format.empty() ? std::to_string(whole_) : Write(FromWhole(whole_), ParseStyle(format));
  // NaN and infinity have no digits or exponent for FromReal to take apart, so they must leave
  // before it.
  if (std::isnan(real_)) return "NaN";
  if (std::isinf(real_)) return real_ < 0 ? "-Infinity" : "Infinity";
  Decimal number = FromReal(real_, significant_digits_);
  return format.empty() ? WriteGeneral(std::move(number), significant_digits_)
                        : Write(std::move(number), ParseStyle(format));
}

std::string FormatTextWith(std::string_view pattern, std::initializer_list<FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern.starts_with('{') ? pattern.find('}') : std::string_view::npos;
    std::optional<std::string> filled;
    if (close != std::string_view::npos) filled = FillPlace(pattern.substr(1, close - 1), arguments);
    if (filled) {
      // The filled text is not scanned again, so braces inside an argument stay as they are.
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      text += pattern.front();
      pattern.remove_prefix(pattern.starts_with("{{") || pattern.starts_with("}}") ? 2 : 1);
    }
  }
  return text;
}

}  // namespace hexwatch
