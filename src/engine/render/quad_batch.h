// Collects everything flat or see-through that one camera, or the overlay, shows: sprites, widgets, glyphs, lines and
// particles. What is added later covers what was added earlier. Within that promise the batch regroups shapes that do
// not overlap, so that a pass takes few draw calls, and drops what is transparent, clipped away or off the screen.
//
// It makes no GL calls, so a test can fill one and look at it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/render/sprite.h"

namespace hexwatch {

enum class Blend {
  Alpha,
  Additive,
  Doubled,  // Like Alpha with the tint counted twice: mid grey shows the picture as it is, white burns it out.
  Multiply,
};

// How a single-channel distance field becomes a shape. Values above 0.5 lie inside; all widths are in the field's own
// units, so 0.5 reaches the end of its spread.
struct DistanceField {
  float dilation = 0;               // Moves the edge outwards.
  float softness = 0;               // Blurs the outer edge over this width.
  float outline_width = 0;          // Lies outside the edge.
  Color outline_color{0, 0, 0, 1};  // Its opacity is multiplied by the vertex's.
};

struct Paint {
  const Texture* texture = nullptr;  // None draws the plain vertex colour. It must outlive the frame.
  Blend blend = Blend::Alpha;
  const DistanceField* field = nullptr;  // Set to read the texture as a distance field; copied by the call.
  // Without a texture, shows the disc that fits the uv square from (0, 0) to (1, 1): in the full colour out to this
  // part of its radius, fading to nothing at the rim. The shader works it out, which costs far less than a picture.
  std::optional<float> disc;
  // With `disc`, the radius of the shape's corners as parts of its width and height: below a half, it is a rectangle
  // with round corners, whose rim fades over `disc` of the corners' radius, or over a pixel where that is less.
  Vec2 corner{0.5f, 0.5f};
};

struct Vertex {
  Vec3 position;
  Vec2 uv;
  Color color{1, 1, 1, 1};
};

// What a pass looks through. The overlay's space is the screen: pixels from its bottom left.
struct View {
  static View Overlay(Vec2 size);

  // How long a pixel is, in world units, at a point of the world.
  float PixelLength(Vec3 at) const;
  Vec3 TowardViewer(Vec3 from) const { return perspective ? Normalized(position - from) : -forward; }

  Mat4 world_to_clip;
  Vec2 size;  // Of the screen or the target, in pixels.
  Vec3 position;
  Vec3 right{1, 0, 0};
  Vec3 up{0, 1, 0};
  Vec3 forward{0, 0, 1};
  bool perspective = false;
};

// A vertex as the GPU takes it. Its colours are multiplied by their opacity, so an additive vertex is simply one with
// no opacity, and additive and blended shapes can share a draw call.
struct BatchVertex {
  Vec4 clip_position;
  Vec2 uv;
  Color color;
  Color outline_color;
  Vec3 field;  // Dilation, outline width, softness; for a disc, the part of its radius in the full colour and its
               // corner.
};

// The shapes of one draw call.
struct ShapeGroup {
  struct State {
    const Texture* texture = nullptr;
    bool is_field = false;
    bool is_disc = false;
    bool multiplies = false;
    bool depth_test = false;
    std::optional<PixelRect> clip;  // Counted from the bottom left, as GL does.

    bool operator==(const State&) const = default;
  };

  State state;
  std::vector<std::uint32_t> indices;
  bool minified = false;    // Some shape shows its texture at less than half its size.
  bool solid = true;        // No vertex is see-through.
  bool fills_view = false;  // The group is one rectangle over the whole view.
  PixelRect bounds;         // Holds every pixel that its shapes may cover, counted from the bottom left.
};

class QuadBatch {
 public:
  // Empties the batch and starts a pass.
  void Begin(const View& view);
  const View& GetView() const { return view_; }

  // Positions given from now on are in this space. Every drawable starts with the identity.
  void SetTransform(const Mat4& local_to_world);
  void ResetTransform() { local_to_clip_ = view_.world_to_clip; }
  // Whether what follows is hidden by lit meshes in front of it. Every drawable starts with its own `depth_test`.
  void SetDepthTest(bool on);
  // Until the matching pop, only what lies inside `area` (in the current space) and inside earlier clips is drawn.
  // A turned area clips to its bounds on the screen.
  void PushClip(const Rect& area);
  void PopClip();
  // Shapes added from now on never join a group made before, so that a part that stays as it is, such as what lies
  // under a scrolling list, keeps the same groups from frame to frame while what follows changes.
  void KeepApart() { floor_ = static_cast<std::uint32_t>(groups_.size()); }

  // False when all of `area` is clipped away or off the screen.
  bool MayShow(const Rect& area) const { return !ClippedBounds(area).IsEmpty(); }

  // The corners go round the quad, in either direction.
  void AddQuad(const Paint& paint, const std::array<Vertex, 4>& corners);
  void AddRect(const Paint& paint, const Rect& place, Color color, const UvRect& uv = {});
  // Three indices make a triangle.
  void AddTriangles(const Paint& paint, std::span<const Vertex> vertices, std::span<const std::uint32_t> indices);
  // Stretches the sprite's whole picture over `place`.
  void AddSprite(const Sprite& sprite, const Rect& place, Color color, Blend blend = Blend::Alpha);
  // Stretches only the middle. A pixel of the border is `border_scale` long, or less if `place` is too small for that.
  void AddSlicedSprite(const Sprite& sprite, const Rect& place, Color color, float border_scale = 1,
                       bool fill_center = true, Blend blend = Blend::Alpha);

  // In drawing order.
  const std::vector<ShapeGroup>& Groups() const { return groups_; }
  const std::vector<BatchVertex>& Vertices() const { return vertices_; }

 private:
  PixelRect WholeView() const;
  PixelRect ClippedBounds(const Rect& area) const;
  PixelRect ScreenBounds(std::span<const BatchVertex> vertices) const;
  bool IsMinified(const Texture& texture, std::span<const BatchVertex> shape,
                  std::span<const std::uint32_t> indices) const;
  ShapeGroup& GroupFor(const ShapeGroup::State& state, const PixelRect& bounds, bool fills_view);

  View view_;
  Mat4 local_to_clip_;
  bool depth_test_ = false;
  std::vector<PixelRect> clips_;
  std::vector<BatchVertex> vertices_;
  std::vector<ShapeGroup> groups_;
  // For each tile of the view, the last group that touches it: a new shape there may join that group or a later one.
  std::vector<std::uint32_t> top_group_;
  int tile_columns_ = 0;
  std::uint32_t floor_ = 0;  // The first group that a new shape may join.
};

}  // namespace hexwatch
