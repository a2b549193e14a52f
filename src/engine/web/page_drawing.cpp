/*
 * Turns the marks of a laid-out page into quads. PageDrawing::Draw passes over marks outside the
 * wanted rows, sets a mark's clip and hands its look to a MarkPainter, which has one overload for
 * each kind of look. Fills and borders share RoundedOutline, whose fixed number of points lets two
 * outlines be joined point by point. Page rows grow downwards and drawing space upwards, so y is
 * negated on the way.
 */
#include "engine/web/page_drawing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/render/quad_batch.h"
#include "engine/text/glyph_atlas.h"

namespace hexwatch {
namespace {

// Both ends of a corner's arc are among its points, so eight points make seven steps of a quarter
// turn.
constexpr int kPointsPerCorner = 8;
constexpr int kOutlinePoints = 4 * kPointsPerCorner;
// The game's faces are bold, so regular text is thinned out of them.
constexpr float kRegularDilation = -0.035f;
// Sideways shift per unit of height: a point 0.5 em above the baseline moves 0.1 em to the right.
constexpr float kItalicSlant = 0.2f;

using Outline = std::array<Vec3, kOutlinePoints>;

// A place at y 10 with height 20 spans -30 to -10 here, so its bottom edge becomes the rectangle's
// lower corner.
Rect ToDrawingSpace(const PixelRect& place) {
  return Rect::FromSize({place.x, -place.y - place.height}, {place.width, place.height});
}

// Clockwise from the left end of the top left corner.
Outline RoundedOutline(const PixelRect& place, const CornerRadii& radii) {
  constexpr float kQuarterTurn = std::numbers::pi_v<float> / 2;
  const std::array<Vec2, 4> outwards{{{-1, 1}, {1, 1}, {1, -1}, {-1, -1}}};
  const Rect box = ToDrawingSpace(place);
  // Half the shorter side is the most that two neighbouring corners can share. The lower bound of
  // 0 covers a box of negative size, which a border wider than its place produces, and keeps the
  // clamp's limits in order.
  const float largest_radius = std::max(0.0f, std::min(box.Width(), box.Height()) / 2);

  Outline outline;
  for (int point = 0; point < kOutlinePoints; ++point) {
    const int corner = point / kPointsPerCorner;
    const float radius = std::clamp(static_cast<float>(radii[corner]), 0.0f, largest_radius);
    // Counted in quarter turns from the left: corner 1 runs from 1 at its first point to 2 at its
    // last, which is from the top to the right.
    const float turns = corner + static_cast<float>(point % kPointsPerCorner) / (kPointsPerCorner - 1);
    // The centre of the corner's arc. In a box of 100 by 40 with radius 10, the top left one lies
    // 40 left of the middle and 10 above it.
    const Vec2 pivot = box.Center() + outwards[corner] * (box.Size() / 2.0f - radius);
    outline[point] = {pivot.x - radius * std::cos(turns * kQuarterTurn),
                      pivot.y + radius * std::sin(turns * kQuarterTurn), 0};
  }
  return outline;
}

// A visitor for the look of a single mark. It keeps a reference to the batch, so it must not
// outlive it.
class MarkPainter {
 public:
  MarkPainter(QuadBatch& batch, const PixelRect& place, float opacity)
      : batch_(batch), place_(place), opacity_(opacity) {}

  void operator()(const PageFill& fill) const {
    if (fill.radii == CornerRadii{}) return batch_.AddRect({}, ToDrawingSpace(place_), Faded(fill.color));
    const Outline outline = RoundedOutline(place_, fill.radii);
    // The outline is convex, so strips between mirrored points cover it: points 0 and 1 pair with
    // 31 and 30, and the fifteenth strip joins 14 and 15 to 17 and 16.
    for (int point = 0; point < kOutlinePoints / 2 - 1; ++point) {
      const int opposite = kOutlinePoints - 1 - point;
      AddFlatQuad({outline[point], outline[point + 1], outline[opposite - 1], outline[opposite]}, fill.color);
    }
  }

  void operator()(const PageBorder& border) const {
    const auto& [top, right, bottom, left] = border.sides;
    const PixelRect inside{place_.x + left.width, place_.y + top.width, place_.width - left.width - right.width,
                           place_.height - top.width - bottom.width};
    CornerRadii inner_radii = border.radii;
    // A corner and the side of the same index go together, so the top left radius shrinks by the
    // top width. A radius of 4 within a width of 6 becomes -2, which RoundedOutline turns into a
    // sharp corner.
    for (size_t corner = 0; corner < inner_radii.size(); ++corner) inner_radii[corner] -= border.sides[corner].width;

    const Outline outer = RoundedOutline(place_, border.radii);
    const Outline inner = RoundedOutline(inside, inner_radii);
    // Shifting by half a corner makes the colours meet at the corners' middles: points 0 to 3
    // belong to the left side, 4 to 11 to the top, and 28 to 31 to the left again.
    for (int point = 0; point < kOutlinePoints; ++point) {
      // A side runs from the middle of one corner to the middle of the next.
      const auto& side = border.sides[(point + kOutlinePoints - kPointsPerCorner / 2) / kPointsPerCorner % 4];
      // Wraps from the last point to the first, which closes the ring.
      const int next = (point + 1) % kOutlinePoints;
      if (side.width > 0) AddFlatQuad({outer[point], outer[next], inner[next], inner[point]}, side.color);
    }
  }

  void operator()(const PagePicture& picture) const {
    batch_.AddRect({.texture = picture.texture.get()}, ToDrawingSpace(place_), Faded(Color::White()));
  }

  void operator()(const PageWords& words) const {
    const auto size = static_cast<float>(words.size);
    // The pen sits on the baseline: a place at y 100 with an ascent of 17 puts it at -117.
    Vec2 pen{static_cast<float>(place_.x), static_cast<float>(-place_.y - words.ascent)};
    for (const TextGlyph& glyph : words.text.glyphs) {
      // A glyph without a font draws nothing but still moves the pen, so the text after it stays
      // in place.
      if (glyph.font != nullptr) AddGlyph(words, glyph.font->ImageOf(glyph.id), pen + glyph.offset * size);
      pen.x += glyph.advance * size;
    }
  }

 private:
  // Multiplies rather than replaces, so a half transparent colour at opacity 0.5 ends at a
  // quarter.
  Color Faded(Color color) const { return color.WithAlpha(color.a * opacity_); }

  void AddFlatQuad(const std::array<Vec3, 4>& corners, Color color) const {
    const auto vertex = [&](int corner) { return Vertex{corners[corner], {}, Faded(color)}; };
    batch_.AddQuad({}, {vertex(0), vertex(1), vertex(2), vertex(3)});
  }

  void AddGlyph(const PageWords& words, const GlyphImage& image, Vec2 pen) const {
    if (!image.page) return;
    // `across` and `up` are 0 or 1 and choose the same corner in the glyph's bounds and in its
    // atlas image, so the two stay matched.
    const auto vertex = [&](float across, float up) {
      Vec2 ems = image.bounds.min + Vec2(across, up) * image.bounds.Size();
      // Heights count from the baseline, so points on it stay put while those below it lean left.
      if (words.italic) ems.x += ems.y * kItalicSlant;
      const Vec2 at = pen + ems * static_cast<float>(words.size);
      const Vec2 uv = glm::mix(image.uv.bottom_left, image.uv.top_right, Vec2(across, up));
      return Vertex{{at.x, at.y, 0}, uv, Faded(words.color)};
    };
    const DistanceField field{.dilation = words.bold ? 0 : kRegularDilation};
    batch_.AddQuad({.texture = image.page.get(), .field = &field},
                   {vertex(0, 0), vertex(0, 1), vertex(1, 1), vertex(1, 0)});
  }

  QuadBatch& batch_;
  PixelRect place_;
  float opacity_;
};

}  // namespace

void PageDrawing::Draw(QuadBatch& batch, float top, float bottom, float opacity) const {
  for (const PageMark& mark : marks) {
    // Compares both edges, so a tall background that starts above `top` and ends below `bottom` is
    // still drawn. Marks keep their list order, which lets later ones cover earlier ones.
    if (mark.place.y > bottom || mark.place.y + mark.place.height < top) continue;
    if (mark.clip) batch.PushClip(ToDrawingSpace(*mark.clip));
    std::visit(MarkPainter(batch, mark.place, opacity), mark.look);
    if (mark.clip) batch.PopClip();
  }
}

}  // namespace hexwatch
