/*
 * Draws tiny SVG files with BuildPictures and reads single pixels, sprite data or problems back
 * from the output. Svg and Filled write the drawings, mostly a canvas of 8 by 4 under one full
 * rectangle, so that a single pixel tells the colour of the whole. The tests cover atlases, shared
 * art, pictures per language, transparency and faulty drawings.
 */
#include <fmt/core.h>

#include "builder/pictures/contact_sheets.h"
#include "builder/pictures/picture_step.h"
#include "builder_test.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

std::string Svg(std::string_view inner, std::string_view attributes = "") {
  return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="4" {}>{}</svg>)", attributes, inner);
}

// Without a fill among the attributes the rectangle is black, as SVG has it, which is enough where
// a test looks at sizes alone.
std::string Filled(std::string_view attributes) {
  return fmt::format(R"(<rect width="8" height="4" {}/>)", attributes);
}

class PicturesTest : public BuilderTest {
 protected:
  Pixel ColourAt(const std::string& address) { return DecodeImage(Download(address)).value().At(1, 1); }
};

TEST_F(PicturesTest, AFolderBecomesAnAtlasWithBordersAndPivots) {
  // The third number of data-border is the right border and the fourth the top one. The sprite
  // takes its name from the file.
  Source("art/atlases/kit/panel.svg", Svg(Filled(""), R"(data-border="1 0 3 2")"));
  // A sheet holds several sprites, each an inner <svg> named by data-name, and makes no sprite of
  // its own. The <svg> inside the XML comment must not count, or the atlas would have more than
  // two sprites.
  Source("art/atlases/kit/more.svg",
         Svg(R"(<!-- <svg> --><svg data-name="pin" x="20" width="6" height="6" data-pivot="0.5 0">)" + Filled("") +
                 "</svg>",
             R"(data-sheet="")"));
  options_.sheets = folder_.path() / "sheets";
  // The contact sheets are written in a step of their own after BuildPictures, which has to
  // collect them first.
  ASSERT_THAT(Run({BuildPictures, [](Build& build) { build.Sheets().Write(build); }}), IsEmpty());

  const auto atlas = SpriteAtlas::Decode(Output("resources/kit" + std::string(SpriteAtlas::kExtension)).value(), "kit");
  ASSERT_EQ(atlas->Sprites().size(), 2u);
  EXPECT_EQ(atlas->GetSprite("panel")->border.right, 3);
  EXPECT_EQ(atlas->GetSprite("panel")->border.top, 2);
  EXPECT_EQ(atlas->GetSprite("pin")->pivot, Vec2(0.5f, 0));
  EXPECT_EQ(atlas->GetSprite("pin")->size, Vec2(6, 6));
  EXPECT_TRUE(exists(options_.sheets / "kit.png"));
}

// A embeds swatch, which uses the shape "box" from the shared file. Between the two passes only
// that shared file changes, so A turns blue only if a change two steps away makes it be drawn
// anew.
TEST_F(PicturesTest, FollowsChangesInSharedAndEmbeddedArt) {
  Source("art/parts/swatch.svg", Svg(R"(<use href="#{shape}"/>)"));
  Source("art/catalogue/A.svg", Svg(R"(<image href="art:parts/swatch?shape=box" width="8" height="4"/>)"));
  for (const auto& [name, colour] : {std::pair("red", kRed), std::pair("blue", kBlue)}) {
    // The raw string needs the delimiter x, since url(#paint)" holds the very characters that
    // would end a plain one. A gradient with a single stop paints one solid colour.
    Source("art/shared/s.svg",
           Svg(Filled(R"x(id="box" fill="url(#paint)")x") +
               fmt::format(R"(<linearGradient id="paint"><stop stop-color="{}"/></linearGradient>)", name)));
    ASSERT_THAT(Run({BuildPictures}), IsEmpty());
    EXPECT_EQ(ColourAt("A"), colour);
  }
}

TEST_F(PicturesTest, AManifestMakesOnePicturePerLanguage) {
  // The second rectangle is drawn for zh alone and covers the first. So the Chinese picture is
  // lime although its `colour` is red, while the other two show their own colour.
  Source("art/banners/sale.svg", Svg(Filled(R"(fill="{colour}")") + Filled(R"(data-lang="zh" fill="lime")")));
  Source("art/banners/pictures.yaml", R"(
- address: "{name}_{lang}.png"
  languages: {ja: JP, en: EN, zh: TC}
  with: {colour: {ja: red, en: blue, zh: red}}
  scale: 2)");
  ASSERT_THAT(Run({BuildPictures}), IsEmpty());
  EXPECT_EQ(ColourAt("sale_JP.png"), kRed);
  EXPECT_EQ(ColourAt("sale_EN.png"), kBlue);
  EXPECT_EQ(ColourAt("sale_TC.png"), (Pixel{0, 255, 0, 255}));
  // At scale 2 the canvas of 8 by 4 becomes 16 by 8, and (15, 7) is its last pixel.
  EXPECT_EQ(DecodeImage(Download("sale_EN.png"))->At(15, 7), kBlue);
}

TEST_F(PicturesTest, TranslucentColoursKeepTheirBrightness) {
  Source("art/catalogue/A.svg", Svg(Filled(R"(fill="red" opacity="0.2")")));
  Run({BuildPictures});
  // An opacity of 0.2 gives an alpha of 0.2 * 255 = 51. Red stays 255, whereas a colour left
  // multiplied by its alpha would come out as 51.
  EXPECT_EQ(ColourAt("A"), (Pixel{255, 0, 0, 51}));
}

TEST_F(PicturesTest, RefusesFaultyDrawings) {
  const std::pair<std::string, std::string> cases[] = {
      {Svg(R"(<use href="#gone"/>)"), ": nothing has the id \"gone\""},
      {Svg(R"(<image href="art:gone"/>)"), ": there is no drawing gone"},
      {Svg(R"(<image href="art:pictures/a"/>)"), ": the drawing embeds itself"},
      {Svg("", R"(data-border="1 2")"), ": data-border needs 4 numbers"},
      {Svg("<g>"), ": a: XML parse error"},
      {Svg("\n\n<g/>", R"(data-sheet="")"), ":3: a sheet holds nothing but"},
      {"<svg></svg>", ": a: <svg> needs a width"},
  };
  for (const auto& [svg, problem] : cases) {
    Source("art/pictures/a.svg", svg);
    EXPECT_THAT(Run({BuildPictures}), ElementsAre(StartsWith("art/pictures/a.svg" + problem)));
  }
}

}  // namespace
}  // namespace hexwatch
