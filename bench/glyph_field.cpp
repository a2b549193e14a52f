// What a kanji costs the first time it is shown: our distance field, against FreeType's own renderer for it.

#include <benchmark/benchmark.h>
#include <freetype/freetype.h>
#include <freetype/ftmodapi.h>

#include "engine/text/glyph_atlas.h"
#include "support/fonts.h"

namespace hexwatch {
namespace {

constexpr std::u32string_view kKanji = U"戦闘開始勝利敗北編成強化召喚物語報酬獲得守護騎士魔法回復";

void GlyphField(benchmark::State& state) {
  const std::shared_ptr<Font> font = InstalledFont();
  const std::vector<ShapedGlyph> glyphs = font->Shape(kKanji);
  size_t next = 0;
  for (auto _ : state) benchmark::DoNotOptimize(font->MakeField(glyphs[next++ % glyphs.size()].id));
}
BENCHMARK(GlyphField)->Unit(benchmark::kMicrosecond);

void GlyphFieldFreeType(benchmark::State& state) {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  const FT_Int spread = Font::kFieldSpread;
  const bool ready = FT_Init_FreeType(&library) == 0 && FT_Property_Set(library, "bsdf", "spread", &spread) == 0 &&
                     FT_New_Face(library, InstalledFontFile().c_str(), 0, &face) == 0 &&
                     FT_Set_Pixel_Sizes(face, 0, Font::kFieldPixelsPerEm) == 0;
  if (!ready) state.SkipWithError("FreeType could not be set up");

  size_t next = 0;
  for (auto _ : state) {
    // A glyph that is already a bitmap goes to the bitmap renderer, which is the faster of FreeType's two.
    if (FT_Load_Char(face, kKanji[next++ % kKanji.size()], FT_LOAD_NO_HINTING | FT_LOAD_RENDER) != 0 ||
        FT_Render_Glyph(face->glyph, FT_RENDER_MODE_SDF) != 0) {
      state.SkipWithError("FreeType made no field");
      break;
    }
  }
  FT_Done_FreeType(library);
}
BENCHMARK(GlyphFieldFreeType)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexwatch
