/*
 * Turns an image's settings into quads and triangles in the local space of its transform. Draw
 * picks the sprite, then hands one with a border to DrawSliced and everything else to DrawPlain.
 * DrawPlain narrows the picture's whole place to what lies in the rectangle and then to the filled
 * part. A result that is still a rectangle goes to DrawPart; bevels and radial fills go through
 * ConvexShape. Both take texture coordinates from the whole place, so cutting a picture down does
 * not stretch it.
 */
#include "engine/ui/image.h"

#include <numbers>

#include "engine/ui/base/selectable.h"

namespace hexwatch {
namespace {

// A rectangle with pieces cut off along straight lines.
class ConvexShape {
 public:
  explicit ConvexShape(const Rect& rect)
      : points_{rect.min, {rect.max.x, rect.min.y}, rect.max, {rect.min.x, rect.max.y}} {}

  // Keeps the side of the line through `point` that `inward` points to.
  void Cut(Vec2 point, Vec2 inward) {
    // Walks the edges once, keeping corners at depth 0 or more and adding a point where an edge
    // crosses the line. Depths 3 and -1 put that point 3 / (3 + 1) = 0.75 of the way along. A
    // corner exactly on the line makes the product 0, so it is not added twice.
    std::vector<Vec2> kept;
    for (size_t i = 0; i < points_.size(); ++i) {
      const Vec2 from = points_[i];
      const Vec2 to = points_[(i + 1) % points_.size()];
      const float from_depth = glm::dot(from - point, inward);
      const float to_depth = glm::dot(to - point, inward);
      if (from_depth >= 0) kept.push_back(from);
      if (from_depth * to_depth < 0) kept.push_back(Lerp(from, to, from_depth / (from_depth - to_depth)));
    }
    points_ = std::move(kept);
  }

  void CutCorners(const Rect& rect, float length) {
    // `length` is measured along the sides: in a 100 by 60 rectangle with length 10, the upper
    // right cut passes (45, 25) from the centre and meets the edges at (40, 30) and (50, 20).
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(1, 1), Vec2(-1, 1)}) {
      Cut(rect.Center() + corner * (rect.Size() - length) / 2.0f, -corner);
    }
  }

  // Keeps the sector between two angles, given in turns clockwise from the top and at most half a turn apart.
  void KeepSector(Vec2 center, float from, float to) {
    // Gives the normal of the ray at that angle, on its clockwise side: (1, 0) for the top, (0,
    // -1) for a quarter turn.
    const auto clockwise_at = [](float turns) {
      const float angle = turns * 2 * std::numbers::pi_v<float>;
      return Vec2(std::cos(angle), -std::sin(angle));
    };
    Cut(center, clockwise_at(from));
    Cut(center, -clockwise_at(to));
  }

  // The sprite, if there is one, lies stretched over `place`.
  void Draw(QuadBatch& batch, const Sprite* sprite, const Rect& place, Color color, Blend blend) const {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    for (const Vec2& point : points_) {
      const auto index = static_cast<std::uint32_t>(vertices.size());
      // A fan around the first point, which is right only because the shape is convex. Fewer than
      // three points give no indices, so nothing is drawn.
      if (index >= 2) indices.insert(indices.end(), {0, index - 1, index});
      const Vec2 uv = sprite ? sprite->UvAt((point - place.min) / place.Size() * sprite->size) : Vec2();
      vertices.push_back({{point, 0}, uv, color});
    }
    if (!indices.empty()) batch.AddTriangles({sprite ? sprite->texture.get() : nullptr, blend}, vertices, indices);
  }

 private:
  std::vector<Vec2> points_;
};

}  // namespace

void Image::SetSprite(std::shared_ptr<Sprite> sprite) {
  sprite_ = std::move(sprite);
  sprite_set_ = true;
  hide_when_empty = true;
}

void Image::ClearSprite() {
  SetSprite(nullptr);
  // Has to follow SetSprite, which sets the flag. `hide_when_empty` stays true, so no block of
  // colour appears.
  sprite_set_ = false;
}

void Image::SetNativeSize() {
  if (sprite_) transform().SetSize(sprite_->size);
}

void Image::ShowStateOf(const Selectable& control) { control_ = &control; }

void Image::Draw(QuadBatch& batch, Color tint) const {
  const Sprite* state_sprite = control_ ? control_->StateSprite() : nullptr;
  const Sprite* sprite = state_sprite ? state_sprite : sprite_.get();
  const Color color = GetColor() * tint;
  if ((!sprite && hide_when_empty) || color.a <= 0 || transform().LocalRect().IsEmpty()) return;
  if (sprite && !sprite->border.IsEmpty()) {
    DrawSliced(batch, *sprite, color);
  } else {
    DrawPlain(batch, sprite, color);
  }
}

Rect Image::PlaceOf(const Sprite* sprite) const {
  if (!sprite || fit == ImageFit::Stretch) return transform().LocalRect();
  // A 200 by 100 sprite in a 100 by 100 rectangle has ratios 0.5 and 1: Contain gives 100 by 50,
  // Cover 200 by 100.
  const Vec2 ratio = transform().Size() / sprite->size;
  const Vec2 size = sprite->size * (fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y));
  return Rect::FromSize(-size * transform().Pivot(), size);
}

Rect Image::FilledPart(Rect whole) const {
  if (fill != FillMethod::Horizontal && fill != FillMethod::Vertical) return whole;
  const int axis = fill == FillMethod::Horizontal ? 0 : 1;
  // At a width of 200 and an amount of 0.25, 150 is taken off the right, or off the left when
  // reversed.
  const float empty = whole.Size()[axis] * (1 - Clamp01(fill_amount_));
  if (fill_reversed) {
    whole.min[axis] += empty;
  } else {
    whole.max[axis] -= empty;
  }
  return whole;
}

void Image::DrawSliced(QuadBatch& batch, const Sprite& sprite, Color color) const {
  const Rect rect = transform().LocalRect();
  const Rect filled = FilledPart(rect);
  const bool has_only_ends = sprite.border.top <= 0 && sprite.border.bottom <= 0;
  const float scale = has_only_ends ? rect.Height() / sprite.size.y : 1;
  // The fill clips the sliced sprite instead of narrowing its rectangle, so the borders stay where
  // they are as the amount changes.
  if (filled != rect) batch.PushClip(filled);
  batch.AddSlicedSprite(sprite, rect, color, scale * border_scale, true, blend);
  if (filled != rect) batch.PopClip();
}

void Image::DrawPart(QuadBatch& batch, const Sprite* sprite, const Rect& shown, Color color) const {
  const Rect place = PlaceOf(sprite);
  const auto uv_at = [&](Vec2 point) { return sprite->UvAt((point - place.min) / place.Size() * sprite->size); };
  const UvRect uv = sprite ? UvRect{uv_at(shown.min), uv_at(shown.max)} : UvRect{};
  batch.AddRect({sprite ? sprite->texture.get() : nullptr, blend}, shown, color, uv);
}

void Image::DrawPlain(QuadBatch& batch, const Sprite* sprite, Color color) const {
  const Rect place = PlaceOf(sprite);
  // The fill is a share of this frame, not of the whole rectangle, so half of a contained picture
  // is half of what it covers.
  const Rect frame = place.Intersection(transform().LocalRect());
  const Rect shown = FilledPart(frame).Intersection(sprite ? sprite->VisiblePart(place) : place);
  if (shown.IsEmpty()) return;

  const bool is_sector = fill == FillMethod::Radial && fill_amount_ < 1;
  if (!is_sector && corner_cut <= 0) return DrawPart(batch, sprite, shown, color);

  ConvexShape shape(shown);
  if (corner_cut > 0) shape.CutCorners(frame, corner_cut);
  if (!is_sector) return shape.Draw(batch, sprite, place, color, blend);

  // More than half a turn is not convex, so the sector is drawn in two halves.
  if (fill_amount_ <= 0) return;
  // An amount of 0.75 gives sectors from 0 to 0.375 and on to 0.75. Reversed, they run from 0.25
  // to 1, so the fill ends at the top and grows anticlockwise.
  const float start = fill_reversed ? 1 - fill_amount_ : 0;
  const float half = fill_amount_ / 2;
  for (const float from : {start, start + half}) {
    ConvexShape sector = shape;
    sector.KeepSector(frame.Center(), from, from + half);
    sector.Draw(batch, sprite, place, color, blend);
  }
}

}  // namespace hexwatch
