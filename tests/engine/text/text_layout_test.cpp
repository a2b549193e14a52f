#include "engine/text/text_layout.h"

#include <gmock/gmock.h>

#include "engine/core/utf8.h"
#include "engine/text/distance_field.h"
#include "support/fonts.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

std::string Plain(std::string_view markup) { return EncodeUtf8(ParseMarkup(markup).characters); }

TEST(MarkupTest, WhatIsNotUnderstoodIsShown) {
  const std::pair<std::string_view, std::string_view> kCases[] = {
      {"a<br>b", "a\nb"},
      {"<color=\"red\">a</color></color></size>b", "ab"},
      {"1 < 2 <color=#fff>x", "1 < 2 x"},
      {"<b>a<color=nope>b<size=big>c<alpha=#G0>", "<b>a<color=nope>b<size=big>c<alpha=#G0>"},
      {"<size=nan><size=1e30><><color=red", "<size=nan><size=1e30><><color=red"},
      {"a\xFF<br>\xE3\x81", "a\uFFFD\n\uFFFD\uFFFD"},
  };
  for (const auto& [markup, plain] : kCases) EXPECT_EQ(Plain(markup), plain);
  EXPECT_EQ(Plain(EscapeMarkup("<size=900%>x<lt>")), "<size=900%>x<lt>");
  EXPECT_EQ(LiteralText("<br>").characters, U"<br>");
}

TEST(MarkupTest, ClosingTagsGoBackOneLevel) {
  const StyledText text =
      ParseMarkup("<size=150%>a<size=+4><color=#00FF0080>b</size>c</color></size><alpha=#00><link=x>d");
  EXPECT_EQ(text.StyleAt(0).size.Of(20), 30);
  EXPECT_EQ(text.StyleAt(1).size.Of(20), 24);
  EXPECT_EQ(text.StyleAt(2).size.Of(20), 30);
  EXPECT_EQ(text.StyleAt(2).color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_EQ(text.StyleAt(3).color, std::nullopt);
  EXPECT_EQ(text.StyleAt(3).alpha, 0);
  EXPECT_EQ(text.links.at(text.StyleAt(3).link), "x");
}

TEST(DistanceFieldTest, ADiscGivesTheDistanceToItsRim) {
  constexpr int kSide = 40;
  constexpr int kSpread = 8;
  const auto inside = [](int x, int y) { return 15 - glm::distance(Vec2(x, y), Vec2(19.3f, 20.1f)); };
  GreyBitmap disc{kSide, kSide, {}};
  for (int i = 0; i < kSide * kSide; ++i) {
    disc.pixels.push_back(static_cast<uint8_t>(std::clamp(inside(i % kSide, i / kSide) + 0.5f, 0.0f, 1.0f) * 255));
  }
  const GreyBitmap field = MakeDistanceField(disc, kSpread);
  ASSERT_EQ(field.width, kSide + 2 * kSpread);
  for (int i = 0; i < field.width * field.height; ++i) {
    const float exact =
        std::clamp<float>(inside(i % field.width - kSpread, i / field.width - kSpread), -kSpread, kSpread);
    ASSERT_NEAR((field.pixels[i] / 255.0f - 0.5f) * 2 * kSpread, exact, std::abs(exact) < 0.45f ? 0.1f : 0.75f) << i;
  }
}

class TextLayoutTest : public testing::Test {
 protected:
  ShapedText Shape(std::string_view markup) const { return ShapeText(ParseMarkup(markup), font, nullptr); }

  // At size 10, where a kanji is 10 wide.
  std::vector<std::string> Lines(std::string_view markup, float width) const {
    const ShapedText text = Shape(markup);
    std::vector<std::string> lines;
    for (const TextLine& line : LayOutText(text, {.size = 10}, {width, 100}).lines) {
      lines.push_back(EncodeUtf8(text.source.characters.substr(line.begin, line.end - line.begin)));
    }
    return lines;
  }

  std::shared_ptr<Font> font = InstalledFont();
};

TEST_F(TextLayoutTest, LinesBreakWhereEachLanguageAllows) {
  EXPECT_THAT(Lines("hold the road", 45), ElementsAre("hold the ", "road"));
  EXPECT_THAT(Lines("あいう。え", 30), ElementsAre("あい", "う。え"));
  EXPECT_THAT(Lines("守住「道路」", 30), ElementsAre("守住", "「道", "路」"));
  EXPECT_THAT(Lines("a don’t", 32), ElementsAre("a ", "don’t"));
  EXPECT_THAT(Lines("mmm", 1), ElementsAre("m", "m", "m"));
  EXPECT_THAT(Lines("a\r\n\nb\n", 100), ElementsAre("a\r\n", "\n", "b\n", ""));
}

// Japanese and Chinese by the strict rules: no line starts with a small kana, the prolonged sound mark, an iteration
// mark or closing punctuation, and none ends with opening punctuation. Each text is one character too wide for its
// box, so that the library's own rules would end the first line before the last character.
TEST_F(TextLayoutTest, JapaneseAndChineseLinesKeepTheirRules) {
  const std::pair<std::string_view, std::vector<std::string>> kCases[] = {
      {"あいうえきゃ", {"あいうえ", "きゃ"}},     {"あいうえまっ", {"あいうえ", "まっ"}},
      {"あいうえまぁ", {"あいうえ", "まぁ"}},     {"あいうえ三ヶ", {"あいうえ", "三ヶ"}},
      {"あいうえおー", {"あいうえ", "おー"}},     {"あいうえ人々", {"あいうえ", "人々"}},
      {"あいうえいゝ", {"あいうえ", "いゝ"}},     {"あいうえお。", {"あいうえ", "お。"}},
      {"あいうえ「お」", {"あいうえ", "「お」"}}, {"あいうえ「お", {"あいうえ", "「お"}},
      {"あいうえ……", {"あいう", "え……"}},         {"あいうえお・", {"あいうえ", "お・"}},
      {"你好世界啊，", {"你好世界", "啊，"}},     {"你好世界啊！", {"你好世界", "啊！"}},
      {"你好世（啊）", {"你好世", "（啊）"}},     {"あいうえおｯ", {"あいうえ", "おｯ"}},
      {"あいうえおｰ", {"あいうえ", "おｰ"}},       {"你好世界啊·", {"你好世界", "啊·"}},
  };
  for (const auto& [text, lines] : kCases) {
    const float width = text.find("ｯ") != std::string_view::npos || text.find("ｰ") != std::string_view::npos ? 54 : 50;
    EXPECT_THAT(Lines(text, width), testing::ElementsAreArray(lines)) << text;
  }
}

// Of the places that fit, a line ends where a reader would: not inside a word of katakana, a short note in brackets,
// or a count with its sign, when an earlier place fits; and still inside one where no other place fits.
TEST_F(TextLayoutTest, LinesEndWhereAReaderWould) {
  const struct {
    std::string_view text;
    float width;
    std::vector<std::string> lines;
  } kCases[] = {
      {"群れの頭、ロゼッタだ！", 70, {"群れの頭、", "ロゼッタだ！"}},
      {"あいうカメラ", 50, {"あいう", "カメラ"}},
      {"クレジットカード", 50, {"クレジット", "カード"}},
      {"ロゼッタ・ノワール", 70, {"ロゼッタ・", "ノワール"}},
      {"攻撃力が上がる（SP 14・自動）", 120, {"攻撃力が上がる", "（SP 14・自動）"}},
      {"攻撃力が上がる（とても長い注釈がここに入ります）",
       120,
       {"攻撃力が上がる（とても長", "い注釈がここに入ります）"}},
      {"（とても短い）あ", 50, {"（とても短", "い）あ"}},
      // A note too wide for a line of its own is cut wherever it goes, and moving it would only cost a line.
      {"あいう（かきくけ）", 50, {"あいう（か", "きくけ）"}},
      {"受け取り：ジェム×20", 90, {"受け取り：", "ジェム×20"}},
      {"受け取り：ジェム × 20", 100, {"受け取り：", "ジェム × 20"}},
      {"获得：宝石×2000、金币×2", 80, {"获得：", "宝石×2000、", "金币×2"}},
      {"获得：宝石x2", 60, {"获得：", "宝石x2"}},
      {"受け取り：毎日のジェム(30日間) ×2", 150, {"受け取り：", "毎日のジェム(30日間) ×2"}},
      {"获得：每日宝石(持续30天) ×2", 130, {"获得：", "每日宝石(持续30天) ×2"}},
      {"宝石宝石宝石宝石×2", 95, {"宝石宝石宝石宝石", "×2"}},
      {"hold the road", 45, {"hold the ", "road"}},
  };
  for (const auto& [text, width, lines] : kCases) {
    EXPECT_THAT(Lines(text, width), testing::ElementsAreArray(lines)) << text;
  }
}

// Those places give way where the text fits its box only without them: a run of katakana is cut rather than the text
// overflow, or shrink below its smallest size while it fits at its full size without them. Two lines fit the box, and
// three do not even at size 9.
TEST_F(TextLayoutTest, AReadersPlacesGiveWayToFitting) {
  const ShapedText text = Shape("あいうカタカナえおか");
  const auto lines = [&](const TextFormat& format) {
    const TextLayout layout = LayOutText(text, format, {50, 30});
    std::vector<std::string> found;
    for (const TextLine& line : layout.lines)
      found.push_back(EncodeUtf8(text.source.characters.substr(line.begin, line.end - line.begin)));
    EXPECT_FALSE(layout.overflows) << format.min_size;
    EXPECT_EQ(layout.size, 10) << format.min_size;
    return found;
  };
  EXPECT_THAT(lines({.size = 10}), ElementsAre("あいうカタ", "カナえおか"));
  EXPECT_THAT(lines({.size = 10, .min_size = 9}), ElementsAre("あいうカタ", "カナえおか"));
  EXPECT_THAT(Lines("あいうカタカナえおか", 50), ElementsAre("あいう", "カタカナえ", "おか")) << "where it fits";
}

TEST_F(TextLayoutTest, AlignsIndentsAndSizesLines) {
  const TextLayout centered =
      LayOutText(Shape("漢字 "), {.size = 10, .line_height = 2, .alignment = {0.5f, 0.5f}}, {100, 60});
  EXPECT_EQ(centered.lines[0].bounds, (Rect{{40, -40}, {60, -20}}));

  const TextLayout indented = LayOutText(Shape("攻<indent=50%>一二三</indent><br>防"), {.size = 10}, {40, 100});
  EXPECT_EQ(indented.glyphs[1].pen.x, 20);
  EXPECT_EQ(indented.glyphs[3].pen.x, 20);
  EXPECT_EQ(indented.glyphs[3].line, 1);
  EXPECT_EQ(indented.glyphs[5].pen.x, 0);

  EXPECT_EQ(MeasureText(Shape("一<size=300%>二</size><br>三"), {.size = 10, .line_height = 1}, 100), Vec2(40, 40));
  EXPECT_EQ(MeasureText(Shape(""), {}, 100), Vec2(0));
}

TEST_F(TextLayoutTest, ShrinksToFitAndSaysWhenItCannot) {
  const ShapedText text = Shape("一二三四五");
  const TextFormat format{.size = 40, .min_size = 10, .wrap = false};
  EXPECT_EQ(LayOutText(text, format, {200, 40}).size, 40);
  EXPECT_NEAR(LayOutText(text, format, {100, 40}).size, 20, 0.5f);
  EXPECT_FALSE(LayOutText(text, format, {100, 40}).overflows);
  EXPECT_TRUE(LayOutText(text, format, {40, 40}).overflows);
  // Rather smaller than split in the middle of a word.
  EXPECT_EQ(LayOutText(Shape("Watchtower"), {.size = 40, .min_size = 10}, {150, 400}).lines.size(), 1);
}

// A name keeps its words whole: it wraps only at spaces, shrinks rather than break a word, and sticks out, for the
// overflow check to see, where even that is not enough.
TEST_F(TextLayoutTest, KeptWordsBreakOnlyAtSpaces) {
  const auto lines = [&](std::string_view markup, float width, float min_size) {
    const ShapedText text = Shape(markup);
    const TextLayout layout = LayOutText(text, {.size = 10, .min_size = min_size, .keep_words = true}, {width, 100});
    std::vector<std::string> found;
    for (const TextLine& line : layout.lines) {
      found.push_back(EncodeUtf8(text.source.characters.substr(line.begin, line.end - line.begin)));
    }
    return std::pair(found, layout);
  };
  EXPECT_THAT(lines("hold the road", 45, 0).first, ElementsAre("hold the ", "road"));
  EXPECT_THAT(lines("見張り 守る", 45, 0).first, ElementsAre("見張り ", "守る"));
  EXPECT_THAT(lines("ムッシュ・ノワール", 60, 0).first, ElementsAre("ムッシュ・", "ノワール"));

  const auto [shrunk, shrunk_layout] = lines("ショコラのミント", 60, 5);
  EXPECT_THAT(shrunk, ElementsAre("ショコラのミント"));
  EXPECT_NEAR(shrunk_layout.size, 7.5f, 0.5f);
  EXPECT_FALSE(shrunk_layout.overflows);

  const auto [whole, whole_layout] = lines("ショコラのミント", 60, 0);
  EXPECT_THAT(whole, ElementsAre("ショコラのミント"));
  EXPECT_TRUE(whole_layout.overflows);
  EXPECT_THAT(Lines("ショコラのミント", 60), ElementsAre("ショコラの", "ミント")) << "other texts break between words";
}

TEST_F(TextLayoutTest, BadFontsAndMissingGlyphsAreNotFatal) {
  EXPECT_EQ(Font::Decode("not a font", "bad"), nullptr);
  EXPECT_FALSE(Shape("Aあ简\n").lacks_glyph);
  EXPECT_TRUE(Shape("\U0010FFFD").lacks_glyph);
  EXPECT_EQ(ShapeText(LiteralText("a"), nullptr, font).glyphs.size(), 1);
  EXPECT_EQ(LayOutText(ShapeText(LiteralText("a"), nullptr, nullptr), {}, {10, 10}).lines.size(), 1);
}

}  // namespace
}  // namespace hexwatch
