/*
 * Checks number and text formatting, dates and UTF-8 decoding, mostly through tables of edge
 * cases.
 */
#include <gtest/gtest.h>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

TEST(Format, Numbers) {
  // Halves round away from zero, based on the short decimal form: 2.675f is really slightly below
  // 2.675 but still gives 2.68. A negative number that rounds to zero loses its sign. INT64_MIN
  // has no positive counterpart in 64 bits.
  const struct {
    FormatArgument number;
    const char* format;
    const char* text;
  } cases[] = {
      {0.1f, "", "0.1"},
      {1.0f / 3, "", "0.3333333"},
      {100.0f, "", "100"},
      {0.0f, "", "0"},
      {1.5e7f, "", "1.5E+07"},
      {0.00001f, "", "1E-05"},
      {2.675f, "F2", "2.68"},
      {0.125f, "F2", "0.13"},
      {-2.5f, "F0", "-3"},
      {-0.001f, "F2", "0.00"},
      {0.005f, "F2", "0.01"},
      {99.99f, "F1", "100.0"},
      {7, "000", "007"},
      {-7, "00", "-07"},
      {1234, "00", "1234"},
      {1234567, "N0", "1,234,567"},
      {-123456, "#,0", "-123,456"},
      {5, "D3", "005"},
      {1.5f, "0.##", "1.5"},
      {0.256f, "0%", "26%"},
      {0, "0", "0"},
      {INT64_MIN, "0", "-9223372036854775808"},
  };
  for (const auto& [number, format, text] : cases) EXPECT_EQ(FormatNumber(number, format), text) << format;
}

TEST(Format, Places) {
  EXPECT_EQ(FormatText("{1}:{0:00} {{x}}", 5, "a"), "a:05 {x}");
  // Width counts characters: this one has three bytes but gets two spaces.
  EXPECT_EQ(FormatText("[{0,3}][{0,-3}]", "漢"), "[  漢][漢  ]");
  // Places that have no argument, no number or no closing brace stay as written.
  EXPECT_EQ(FormatText("{1} {x} {0", 5), "{1} {x} {0");
  // Inserted text is not scanned again, or this would give 22.
  EXPECT_EQ(FormatText("{0}{1}", "{1}", 2), "{1}2");
}

TEST(Dates, ParseAndFormat) {
  // The date is read as UTC.
  EXPECT_EQ(ToUnixMilliseconds(*ParseDate("2024-02-29 23:59:58")), 1709251198000);
  EXPECT_EQ(FormatDate(*ParseDate("2024/5/1")), "2024-05-01 00:00:00");
  EXPECT_EQ(FormatDate(*ParseDate("2024-05-01T04:07"), "yy年M月d日 H:mm"), "24年5月1日 4:07");
  for (const char* text :
       {"", "0000-00-00 00:00:00", "2023-02-29", "2024-05-01 24:00:00", "2024-05-01 1", "2024-05-01x"}) {
    EXPECT_FALSE(ParseDate(text)) << text;
  }
}

TEST(Utf8, CountsCharactersAndSurvivesBadBytes) {
  EXPECT_EQ(EncodeUtf8(DecodeUtf8("aé漢😀")), "aé漢😀");
  EXPECT_EQ(FirstCharacters("aé漢😀", 3), "aé漢");
  for (const char* bad : {"\xff", "\xe6\xbc", "\xc0\xaf", "\xed\xa0\x80"}) {
    // Each bad byte becomes one replacement character, so the three-byte surrogate gives three.
    EXPECT_EQ(DecodeUtf8(bad), std::u32string(std::string_view(bad).size(), kReplacementCharacter));
  }
}

}  // namespace
}  // namespace hexwatch
