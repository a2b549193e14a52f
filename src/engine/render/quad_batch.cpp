/*
 * Turns shapes into clip-space vertices and gathers them into groups, one for each draw call. The
 * other Add methods end in AddTriangles, which drops what cannot be seen, transforms and measures
 * the rest, and asks GroupFor where it may go without upsetting the drawing order. Begin must come
 * first, as it sets up the clip stack and the tile grid that the others rely on. The transform,
 * depth test and clip in force when a shape is added are the ones it gets.
 */
#include "engine/render/quad_batch.h"

#include <algorithm>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>

namespace hexwatch {
namespace {

// Overlap is judged by whole tiles of this many pixels. Two shapes that merely share a tile count
// as touching, which may cost a draw call but keeps their order.
constexpr int kTileSide = 16;
// Half a step of an 8-bit channel; anything less rounds to nothing.
constexpr float kLeastVisibleOpacity = 0.5f / UINT8_MAX;
// Plain filtering stays smooth down to half size.
constexpr float kMostTexelsPerPixel = 2;
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};

// Rectangles that lie apart give a negative size: 0 to 10 and 20 to 30 give x 20 and width -10.
PixelRect Intersection(const PixelRect& a, const PixelRect& b) {
  const int x = std::max(a.x, b.x);
  const int y = std::max(a.y, b.y);
  return {x, y, std::min(a.x + a.width, b.x + b.width) - x, std::min(a.y + a.height, b.y + b.height) - y};
}

// Maps -w to w onto 0 to the size, so x = 0.5 w on a view 800 wide is pixel 600. Only meaningful
// for a positive w.
Vec2 ToScreen(const Vec4& clip, Vec2 size) { return (Vec2(clip) / clip.w + 1.0f) / 2.0f * size; }

Color Premultiplied(Color color, Blend blend) {
  const float opacity = std::clamp(color.a, 0.0f, 1.0f);
  // At full opacity Doubled turns mid grey, 0.5, into 1, which leaves the picture as it is.
  const float gain = blend == Blend::Doubled ? 2 * opacity : opacity;
  return {color.r * gain, color.g * gain, color.b * gain, blend == Blend::Additive ? 0 : opacity};
}

BatchVertex Painted(const Vertex& vertex, const Paint& paint, const Mat4& to_clip) {
  BatchVertex result{};
  result.clip_position = to_clip * Vec4(vertex.position, 1);
  result.uv = vertex.uv;
  // A target lies with its bottom row first.
  if (paint.texture != nullptr && paint.texture->GetKind() == Texture::Kind::Target) result.uv.y = 1 - result.uv.y;
  result.color = Premultiplied(vertex.color, paint.blend);
  // These settings travel in the vertices, not in the group's state, so shapes with different
  // outlines or softness can still share a draw call.
  if (const DistanceField* field = paint.field) {
    Color outline = field->outline_color;
    outline.a *= vertex.color.a;
    result.outline_color = field->outline_width > 0 ? Premultiplied(outline, paint.blend) : result.color;
    result.field = {field->dilation, field->outline_width, field->softness};
  } else if (paint.disc && paint.texture == nullptr) {
    result.field = {*paint.disc, paint.corner.x, paint.corner.y};
  }
  return result;
}

// True for a quad with a corner at or beyond each corner of the view.
bool FillsView(std::span<const BatchVertex> shape) {
  constexpr float kEdge = 0.9999f;
  constexpr unsigned kAllCorners = 0b1111;
  if (shape.size() != 4) return false;
  unsigned corners = 0;
  for (const BatchVertex& vertex : shape) {
    const Vec4& at = vertex.clip_position;
    // The tolerance allows for rounding in the transform. A corner outside the depth range is
    // refused too, as part of the quad would be cut away.
    if (std::abs(at.z) > at.w || std::min(std::abs(at.x), std::abs(at.y)) < at.w * kEdge) return false;
    // Each quarter of the view has its own bit, so four vertices set all the bits only if no two
    // lie in the same quarter.
    corners |= 1U << ((at.x > 0 ? 1 : 0) + (at.y > 0 ? 2 : 0));
  }
  return corners == kAllCorners;
}

// Where the three slices along one axis begin and end.
struct Slices {
  std::array<float, 4> place;
  std::array<float, 4> pixel;
};

// With start 100, length 200, a picture 64 long, borders of 16 and scale 1, the places are 100,
// 116, 284, 300 and the pixels 0, 16, 48, 64.
Slices Slice(float start, float length, float picture_length, float near_border, float far_border, float scale) {
  return {{start, start + near_border * scale, start + length - far_border * scale, start + length},
          {0, near_border, picture_length - far_border, picture_length}};
}

// The scale at which both borders just fit into `length`.
float FittingScale(float length, float borders, float wanted) {
  // Borders of 40 in a length of 20 give 0.5. The test for zero avoids a division by nothing.
  return borders > 0 ? std::min(wanted, std::abs(length) / borders) : wanted;
}

}  // namespace

View View::Overlay(Vec2 size) {
  View view;
  view.size = size;
  // Pixel 600 of 800 becomes 600 * 2 / 800 - 1 = 0.5. The zero scale flattens z, so depth has no
  // say in the overlay.
  view.world_to_clip = glm::scale(glm::translate(Mat4(1), {-1, -1, 0}), Vec3(2.0f / size, 0));
  return view;
}

// One world unit along `up` moves a point by step.y / w * size.y / 2 pixels, and this is the
// inverse. In the overlay w is 1 and step.y is 2 / size.y, so the result is 1.
float View::PixelLength(Vec3 at) const {
  const Vec4 here = world_to_clip * Vec4(at, 1);
  const Vec4 step = world_to_clip * Vec4(up, 0);
  return 2 * here.w / (step.y * size.y);
}

void QuadBatch::Begin(const View& view) {
  view_ = view;
  local_to_clip_ = view.world_to_clip;
  depth_test_ = false;
  // The whole view lies at the bottom of the stack and PopClip leaves it there, so `clips_.back()`
  // stays valid even after a pop too many.
  clips_.assign(1, WholeView());
  vertices_.clear();
  groups_.clear();
  floor_ = 0;
  // One more than the division gives, for the part of a tile left at the edge.
  tile_columns_ = WholeView().width / kTileSide + 1;
  top_group_.assign(static_cast<std::size_t>(tile_columns_) * (WholeView().height / kTileSide + 1), 0);
}

void QuadBatch::SetTransform(const Mat4& local_to_world) { local_to_clip_ = view_.world_to_clip * local_to_world; }

void QuadBatch::SetDepthTest(bool on) { depth_test_ = on; }

PixelRect QuadBatch::ClippedBounds(const Rect& area) const {
  std::array<BatchVertex, 4> corners{};
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const Vec4 corner{i % 2 == 0 ? area.min.x : area.max.x, i < 2 ? area.min.y : area.max.y, 0, 1};
    corners[i].clip_position = local_to_clip_ * corner;
  }
  return Intersection(clips_.back(), ScreenBounds(corners));
}

// Each entry is already cut by the one below it, so looking at the top entry is enough.
void QuadBatch::PushClip(const Rect& area) { clips_.push_back(ClippedBounds(area)); }

void QuadBatch::PopClip() {
  if (clips_.size() > 1) clips_.pop_back();
}

void QuadBatch::AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners) {
  AddTriangles(paint, corners, kQuadIndices);
}

void QuadBatch::AddRect(const Paint& paint, const Rect& place, Color color, const UvRect& uv) {
  AddQuad(paint, {Vertex{{place.min, 0}, uv.bottom_left, color},
                  Vertex{{place.min.x, place.max.y, 0}, {uv.bottom_left.x, uv.top_right.y}, color},
                  Vertex{{place.max, 0}, uv.top_right, color},
                  Vertex{{place.max.x, place.min.y, 0}, {uv.top_right.x, uv.bottom_left.y}, color}});
}

void QuadBatch::AddSprite(const Sprite& sprite, const Rect& place, Color color, Blend blend) {
  if (sprite.region.IsEmpty()) return;
  AddRect({sprite.texture.get(), blend}, sprite.VisiblePart(place), color, sprite.Uv());
}

void QuadBatch::AddSlicedSprite(const Sprite& sprite, const Rect& place, Color color, float border_scale,
                                bool fill_center, Blend blend) {
  const SpriteBorder& border = sprite.border;
  if (border.IsEmpty()) return AddSprite(sprite, place, color, blend);
  // One scale for both axes, so that a round corner stays round in a small place.
  const float scale = FittingScale(place.Height(), border.bottom + border.top,
                                   FittingScale(place.Width(), border.left + border.right, border_scale));
  const Slices x = Slice(place.min.x, place.Width(), sprite.size.x, border.left, border.right, scale);
  const Slices y = Slice(place.min.y, place.Height(), sprite.size.y, border.bottom, border.top, scale);
  for (std::size_t row = 0; row < 3; ++row) {
    for (std::size_t column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fill_center) continue;
      AddRect({sprite.texture.get(), blend}, {{x.place[column], y.place[row]}, {x.place[column + 1], y.place[row + 1]}},
              color,
              {sprite.UvAt({x.pixel[column], y.pixel[row]}), sprite.UvAt({x.pixel[column + 1], y.pixel[row + 1]})});
    }
  }
}

void QuadBatch::AddTriangles(const Paint& paint, std::span<const Vertex> vertices,
                             std::span<const std::uint32_t> indices) {
  const auto is_visible = [](const Vertex& vertex) { return vertex.color.a >= kLeastVisibleOpacity; };
  // One visible vertex is enough to keep the shape, since it may fade across its area.
  if (indices.size() < 3 || std::ranges::none_of(vertices, is_visible)) return;

  const auto first = static_cast<std::uint32_t>(vertices_.size());
  for (const Vertex& vertex : vertices) vertices_.push_back(Painted(vertex, paint, local_to_clip_));
  const std::span<const BatchVertex> shape = std::span(vertices_).subspan(first);
  const PixelRect bounds = ScreenBounds(shape);
  const PixelRect shown = Intersection(bounds, clips_.back());
  // The vertices were stored before measuring, so a shape that does not show has to take them back
  // out.
  if (shown.IsEmpty()) return vertices_.resize(first);

  const bool is_disc = paint.disc.has_value() && paint.texture == nullptr;
  ShapeGroup::State state{paint.texture, paint.field != nullptr && paint.texture != nullptr,
                          is_disc,       paint.blend == Blend::Multiply,
                          depth_test_,   std::nullopt};
  // The clip enters the state only when it really cuts the shape. Items wholly inside a scrolling
  // area can therefore share groups with shapes outside it.
  if (shown != bounds) state.clip = clips_.back();
  ShapeGroup& group = GroupFor(state, shown, !state.clip && FillsView(shape));
  for (const std::uint32_t index : indices) group.indices.push_back(first + index);
  group.bounds = Union(group.bounds, shown);
  group.solid =
      group.solid && !is_disc && std::ranges::all_of(shape, [](const BatchVertex& v) { return v.color.a >= 1; });
  group.minified =
      group.minified || (paint.texture != nullptr && !state.is_field && IsMinified(*paint.texture, shape, indices));
}

PixelRect QuadBatch::WholeView() const {
  return {0, 0, static_cast<int>(view_.size.x), static_cast<int>(view_.size.y)};
}

// The pixels of the view whose centres the shape may cover.
PixelRect QuadBatch::ScreenBounds(std::span<const BatchVertex> vertices) const {
  // Starting from the opposite corners makes an empty or wholly outside shape come out without any
  // area.
  Vec2 low = view_.size;
  Vec2 high{0, 0};
  std::size_t behind = 0;
  for (const BatchVertex& vertex : vertices) {
    if (!(vertex.clip_position.w > 0)) {
      ++behind;
      continue;
    }
    const Vec2 at = ToScreen(vertex.clip_position, view_.size);
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  // A vertex at or behind the eye has no place on the screen. If only some are there, the shape
  // may reach anywhere, so the whole view is assumed.
  if (behind > 0) return behind < vertices.size() ? WholeView() : PixelRect{};
  // A little under half a pixel, so that rounding errors widen the bounds rather than lose a
  // pixel. A shape from 10.2 to 20.7 covers pixels 10 to 20: the first is 10 and the end 21.
  constexpr float kSlack = 0.49f;
  const auto first_pixel = [](float at) { return static_cast<int>(std::max(at, 0.0f) + kSlack); };
  const auto end_pixel = [](float at, float limit) { return static_cast<int>(std::min(at, limit) + 1 - kSlack); };
  const int x = first_pixel(low.x);
  const int y = first_pixel(low.y);
  return {x, y, end_pixel(high.x, view_.size.x) - x, end_pixel(high.y, view_.size.y) - y};
}

// Judges by two edges of the first triangle: 256 texels over 100 pixels is more than twice as
// many, so the texture counts as shrunk.
bool QuadBatch::IsMinified(const Texture& texture, std::span<const BatchVertex> shape,
                           std::span<const std::uint32_t> indices) const {
  for (std::size_t edge = 0; edge < 2; ++edge) {
    const BatchVertex& from = shape[indices[edge]];
    const BatchVertex& to = shape[indices[edge + 1]];
    const Vec2 texels = (to.uv - from.uv) * texture.Size();
    const Vec2 pixels = ToScreen(to.clip_position, view_.size) - ToScreen(from.clip_position, view_.size);
    if (glm::length(texels) > kMostTexelsPerPixel * glm::length(pixels)) return true;
  }
  return false;
}

// Finds the lowest group that the shape may join. It starts at the highest group in the tiles the
// shape touches, because joining a lower one would put it under something it should cover, and
// looks upwards for an equal state. The bounds must not be empty and must lie within the view.
ShapeGroup& QuadBatch::GroupFor(const ShapeGroup::State& state, const PixelRect& bounds, bool fills_view) {
  const auto for_each_tile_row = [&](const auto& visit) {
    const int first = bounds.x / kTileSide;
    // Counts up to the last covered pixel: x 10 and width 10 end at pixel 19, which makes two
    // tiles.
    const int count = (bounds.x + bounds.width - 1) / kTileSide - first + 1;
    for (int row = bounds.y / kTileSide; row <= (bounds.y + bounds.height - 1) / kTileSide; ++row) {
      std::uint32_t* tiles = top_group_.data() + static_cast<std::ptrdiff_t>(row) * tile_columns_ + first;
      visit(tiles, tiles + count);
    }
  };
  std::uint32_t chosen = 0;
  for_each_tile_row([&](const std::uint32_t* tile, const std::uint32_t* end) {
    for (; tile != end; ++tile) chosen = *tile > chosen ? *tile : chosen;
  });
  const std::uint32_t last_touched_by_shape = chosen;
  chosen = std::max(chosen, floor_);
  // A group that fills the view stays a single rectangle, so nothing joins it and it joins
  // nothing.
  while (chosen < groups_.size() && (fills_view || groups_[chosen].fills_view || groups_[chosen].state != state))
    ++chosen;
  if (chosen == groups_.size()) {
    // A group of a state not seen before in this pass, such as a picture of its own, goes in just above the last group
    // that the shape touches, not at the top: later shapes with the states of the groups above it can still join those,
    // and a row of pictures under shared frames takes a call for each picture and one for the frames. A state that is
    // there already but out of reach goes to the top, where the next shape of that state can still join it.
    const auto size = static_cast<std::uint32_t>(groups_.size());
    const bool seen = std::any_of(groups_.begin() + floor_, groups_.end(),
                                  [&](const ShapeGroup& group) { return group.state == state; });
    // With four groups, the floor at 0 and group 1 the last one touched, an unseen state goes in
    // at 2. Zero in a tile can mean group 0 or no group, so an untouched area counts as touching
    // group 0.
    chosen = seen ? size : std::clamp(last_touched_by_shape + 1, std::min(floor_, size), size);
    if (chosen < groups_.size()) {
      // Groups from this place on move up by one, and the tiles that name them must follow.
      for (std::uint32_t& top : top_group_) top += top >= chosen ? 1 : 0;
    }
    ShapeGroup& added = *groups_.emplace(groups_.begin() + chosen);
    added.state = state;
    added.fills_view = fills_view;
  }
  for_each_tile_row([&](std::uint32_t* tile, std::uint32_t* end) { std::fill(tile, end, chosen); });
  return groups_[chosen];
}

}  // namespace hexwatch
