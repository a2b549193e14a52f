/*
 * Opens one set of font bytes with two libraries: HarfBuzz shapes text into glyph ids and
 * positions, and FreeType renders a glyph id to pixels. Decode must set up both before a font
 * exists. Shaping in font units and rendering at a fixed pixel size are both divided down to ems.
 * ImageOf makes a field on the first request and then answers from its map.
 */
#include "engine/text/font.h"

#include <freetype/freetype.h>
#include <freetype/tttables.h>
#include <hb.h>

#include <algorithm>
#include <unordered_map>

#include "engine/text/glyph_atlas.h"

namespace hexwatch {
namespace {

template <auto Release>
struct ReleasedBy {
  void operator()(auto* object) const { Release(object); }
};

GreyBitmap CopyBitmap(const FT_Bitmap& source) {
  GreyBitmap copy{static_cast<int>(source.width), static_cast<int>(source.rows), {}};
  copy.pixels.resize(static_cast<size_t>(copy.width) * copy.height);
  for (int y = 0; y < copy.height; ++y) {
    std::copy_n(source.buffer + y * source.pitch, copy.width, &copy.pixels[y * copy.width]);
  }
  return copy;
}

// The blob points into the string without copying it, so the string must outlive the shaper
// unchanged. The font keeps the face alive and the face the blob, so both references are dropped
// here.
hb_font_t* CreateShaper(const std::string& bytes) {
  hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
  hb_face_t* face = hb_face_create(blob, 0);
  hb_font_t* shaper = hb_font_create(face);
  hb_face_destroy(face);
  hb_blob_destroy(blob);
  return shaper;
}

// The typographic box, not the much taller one that has room for every accent.
float ReadAscent(FT_Face outlines) {
  const auto* table = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(outlines, FT_SFNT_OS2));
  const float above = table ? table->sTypoAscender : outlines->ascender;
  // Descenders are negative, hence the sign: 880 above and -120 below give 880 / 1000 = 0.88.
  const float below = -(table ? table->sTypoDescender : outlines->descender);
  return above + below > 0 ? above / (above + below) : 1;
}

}  // namespace

// Members are destroyed from last to first: the outlines must go before their library, and the
// bytes after everything that reads them.
struct Font::Face {
  std::string bytes;  // Both libraries read it in place.
  std::unique_ptr<FT_LibraryRec_, ReleasedBy<FT_Done_FreeType>> library;
  std::unique_ptr<FT_FaceRec_, ReleasedBy<FT_Done_Face>> outlines;
  std::unique_ptr<hb_font_t, ReleasedBy<hb_font_destroy>> shaper;
  float ascent = 1;
  GlyphAtlas atlas;
  std::unordered_map<GlyphId, GlyphImage> images;
};

Font::Font(std::unique_ptr<Face> face) : face_(std::move(face)) {}

Font::~Font() = default;

std::shared_ptr<Font> Font::Decode(std::string bytes, std::string_view /*name*/) {
  auto face = std::make_unique<Face>();
  face->bytes = std::move(bytes);

  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) return nullptr;
  face->library.reset(library);

  FT_Face outlines = nullptr;
  const auto* data = reinterpret_cast<const FT_Byte*>(face->bytes.data());
  if (FT_New_Memory_Face(library, data, static_cast<FT_Long>(face->bytes.size()), 0, &outlines) != 0) return nullptr;
  face->outlines.reset(outlines);
  if (!FT_IS_SCALABLE(outlines) || FT_Set_Pixel_Sizes(outlines, 0, kFieldPixelsPerEm) != 0) return nullptr;

  face->shaper.reset(CreateShaper(face->bytes));
  face->ascent = ReadAscent(outlines);
  return std::shared_ptr<Font>(new Font(std::move(face)));
}

bool Font::HasGlyph(char32_t character) const {
  hb_codepoint_t glyph = 0;
  return hb_font_get_nominal_glyph(face_->shaper.get(), character, &glyph);
}

float Font::Ascent() const { return face_->ascent; }

std::vector<ShapedGlyph> Font::Shape(std::u32string_view text) const {
  const std::unique_ptr<hb_buffer_t, ReleasedBy<hb_buffer_destroy>> buffer(hb_buffer_create());
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The index goes in as the cluster, which comes back with each glyph as its character.
  for (size_t i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  // The face alone decides the regional forms; left open, the language would come from the machine's locale.
  hb_buffer_set_language(buffer.get(), hb_language_from_string("und", -1));
  hb_buffer_guess_segment_properties(buffer.get());

  // A ligature could be neither revealed letter by letter nor entered by a caret.
  const hb_feature_t no_ligatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
  hb_shape(face_->shaper.get(), buffer.get(), &no_ligatures, 1);

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
  // The shaper keeps its default scale of font units, so an advance of 500 in an em of 1000
  // becomes 0.5.
  const float em = face_->outlines->units_per_EM;
  std::vector<ShapedGlyph> glyphs(count);
  for (unsigned i = 0; i < count; ++i) {
    glyphs[i] = {.id = infos[i].codepoint,
                 .character = static_cast<int>(infos[i].cluster),
                 .advance = static_cast<float>(positions[i].x_advance) / em,
                 .offset = Vec2(positions[i].x_offset, positions[i].y_offset) / em};
  }
  return glyphs;
}

GlyphField Font::MakeField(GlyphId glyph) const {
  FT_Face outlines = face_->outlines.get();
  // Hinting would bend the outline to this one pixel size. Each load overwrites the face's only
  // glyph slot, so calls on one font must not overlap, although the method is const.
  if (FT_Load_Glyph(outlines, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP | FT_LOAD_RENDER) != 0) return {};
  const FT_GlyphSlotRec& slot = *outlines->glyph;
  if (slot.bitmap.width == 0 || slot.bitmap.rows == 0) return {};

  GreyBitmap bitmap = MakeDistanceField(CopyBitmap(slot.bitmap), kFieldSpread);
  const auto ems = [](int pixels) { return static_cast<float>(pixels) / kFieldPixelsPerEm; };
  // The field's height already includes the spread on both sides. With a top of 34 and 34 rows it
  // is 50 high, and its lower edge lies at (34 + 8 - 50) / 48, about -0.17 em.
  const Vec2 corner{ems(slot.bitmap_left - kFieldSpread), ems(slot.bitmap_top + kFieldSpread - bitmap.height)};
  const Rect bounds = Rect::FromSize(corner, {ems(bitmap.width), ems(bitmap.height)});
  return {std::move(bitmap), bounds};
}

const GlyphImage& Font::ImageOf(GlyphId glyph) {
  const auto [entry, is_new] = face_->images.try_emplace(glyph);
  // A glyph without ink, or one that fails to load, is stored with an empty image and not tried
  // again.
  if (is_new) entry->second = face_->atlas.Add(MakeField(glyph));
  return entry->second;
}

}  // namespace hexwatch
