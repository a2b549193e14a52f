/*
 * Draws trees of objects, finds the object under a screen point, and fits screen canvases to their
 * screen or camera. Drawing goes from parent to children in order, and hit testing walks the same
 * tree backwards, so what is drawn last is hit first. Both work out each object's Influence on the
 * way down and stop at a child with a canvas of its own, which is handled as a separate tree.
 * Screen points become rays through the root canvas, and crossing a ray with an object's plane
 * gives local coordinates.
 */
#include "engine/ui/canvas.h"

#include <glm/gtc/matrix_transform.hpp>
#include <tuple>

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/scene/roster.h"
#include "engine/ui/base/widget.h"

namespace hexwatch {
namespace {

bool HasOwnCanvas(const GameObject& object) { return object.GetComponent<Canvas>() != nullptr; }

// Solves origin + x * right + y * up = ray for x and y. The third axis plays no part, so its scale may be 0.
std::optional<Vec2> CrossPlane(const Ray& ray, const Mat4& plane) {
  // The third unknown is how far along the ray the crossing lies, hence the negated direction as
  // third column.
  const glm::mat3 axes{Vec3(plane[0]), Vec3(plane[1]), -ray.direction};
  // The determinant is zero when the ray runs along the plane or an axis has no length; subnormal,
  // infinite and NaN values are refused too, before the inverse divides by them.
  if (!std::isnormal(glm::determinant(axes))) return std::nullopt;
  const Vec3 solution = glm::inverse(axes) * (ray.origin - Vec3(plane[3]));
  return solution.z >= 0 ? std::optional(Vec2(solution)) : std::nullopt;
}

// Scales the world about the centre of an object's rectangle.
Mat4 ScaleAbout(const Transform& transform, float scale) {
  // With the centre at x = 100 and a scale of 2, a point at 110 goes to 120 and the centre stays.
  const Vec3 center = transform.LocalToWorld({transform.LocalRect().Center(), 0});
  return glm::translate(glm::scale(glm::translate(Mat4(1), center), Vec3(scale)), -center);
}

// With `culled`, the object draws only inside its rectangle, and is skipped whole where that is hidden.
void DrawTree(const GameObject& object, QuadBatch& batch, Color tint, std::optional<Mat4> warp, bool culled) {
  const Influence influence = InfluenceOf(object);
  tint = tint * influence.tint;
  if (tint.a <= 0) return;
  const Transform& transform = object.transform();
  // The warp works on world positions. The inner scale is applied first, about a centre not yet
  // warped, and the outer warps then carry its result along.
  if (influence.scale != 1) warp = warp.value_or(Mat4(1)) * ScaleAbout(transform, influence.scale);
  const Mat4 matrix = warp ? *warp * transform.WorldMatrix() : transform.WorldMatrix();
  if (culled) {
    batch.SetTransform(matrix);
    // Leaving here skips the children as well, and comes before any clip is pushed, so pushes and
    // pops stay paired.
    if (!batch.MayShow(transform.LocalRect())) return;
  }

  VisitWidgets(object, [&](const Widget& widget) {
    batch.SetTransform(matrix);
    widget.Draw(batch, tint);
  });
  // The clip goes on after the object's own widgets, so it cuts only the children. The matrix is
  // set again because an object without widgets may not have set it yet.
  if (influence.clips) {
    batch.SetTransform(matrix);
    batch.PushClip(transform.LocalRect());
  }
  for (const auto& child : object.children()) {
    if (child->IsActive() && !HasOwnCanvas(*child)) DrawTree(*child, batch, tint, warp, influence.culls_children);
  }
  if (influence.clips) batch.PopClip();
}

// `reach` widens the rectangle on all sides in local units: 0 to 10 with a reach of 2 catches -2
// to 12.
bool IsUnderRay(const GameObject& object, const Ray& ray, float reach) {
  const std::optional<Vec2> point = CrossPlane(ray, object.transform().WorldMatrix());
  const Rect rect = object.transform().LocalRect();
  return point && Rect{rect.min - reach, rect.max + reach}.Contains(*point);
}

// With `culled`, the object catches the pointer only inside its rectangle.
GameObject* HitTree(GameObject& object, const Ray& ray, bool culled) {
  // The rectangle is tested where the transform puts it; an influence's scale affects drawing
  // alone.
  if (culled && !IsUnderRay(object, ray, 0)) return nullptr;
  const Influence influence = InfluenceOf(object);
  if (influence.lets_pointer_through) return nullptr;
  // Without a clip, children that stick out of this rectangle can still be hit, so they are
  // searched even when the ray misses the parent.
  if (!influence.clips || IsUnderRay(object, ray, 0)) {
    for (auto child = object.children().rbegin(); child != object.children().rend(); ++child) {
      GameObject* hit =
          (*child)->IsActive() && !HasOwnCanvas(**child) ? HitTree(**child, ray, influence.culls_children) : nullptr;
      if (hit) return hit;
    }
  }
  // Empty means that no widget here catches the pointer, which differs from a reach of 0. Of
  // several catching widgets the widest counts: 4 and 10 give 10.
  std::optional<float> reach;
  VisitWidgets(object, [&](const Widget& widget) {
    if (widget.CatchesPointer()) reach = std::max(reach.value_or(0), widget.Reach());
  });
  return reach && IsUnderRay(object, ray, *reach) ? &object : nullptr;
}

// What the groups above a canvas do to it.
Influence InheritedInfluence(const GameObject& object) {
  // A nested canvas is left out of the walk from above, so what its ancestors exert is gathered
  // here. Two groups with an alpha of 0.5 each leave a tint alpha of 0.25.
  Influence influence;
  for (const GameObject* above = object.parent(); above; above = above->parent()) {
    VisitWidgets(*above, [&](const Widget& widget) { widget.Exert(influence); });
  }
  return influence;
}

std::optional<Ray> RayThrough(const Canvas& root, Vec2 screen_point) {
  // The start lies well off the plane of the screen, so that parts of an overlay with some depth
  // or tilt are not taken to be behind the ray.
  constexpr float kFarInFront = -1e4f;
  if (root.mode == CanvasMode::Overlay) return Ray{{screen_point, kFarInFront}};
  if (!root.camera) return std::nullopt;
  return root.camera->ScreenPointToRay(screen_point);
}

}  // namespace

Canvas::Canvas() { Roster<Canvas>::Join(this); }

const Canvas& Canvas::Root() const {
  if (mode == CanvasMode::Camera) return *this;
  // The search starts at the parent because Of counts the object itself and would find this canvas
  // again.
  const Canvas* outer = object().parent() ? Of(*object().parent()) : nullptr;
  return outer ? outer->Root() : *this;
}

Vec2 Canvas::PixelSize() const { return mode != CanvasMode::Overlay && camera ? camera->PixelSize() : Screen::Size(); }

float Canvas::ScaleFactor() const {
  const Canvas& root = Root();
  const CanvasScaler* scaler = root.GetComponent<CanvasScaler>();
  const float factor = scaler && scaler->IsEnabled() ? scaler->FactorFor(root.PixelSize()) : 1;
  // A screen without width or height would give 0, and FitToScreen divides by this.
  return factor > 0 ? factor : 1;
}

std::optional<Vec2> Canvas::ScreenToLocal(const Transform& target, Vec2 screen_point) const {
  const std::optional<Ray> ray = RayThrough(Root(), screen_point);
  return ray ? CrossPlane(*ray, target.WorldMatrix()) : std::nullopt;
}

std::optional<Vec2> Canvas::WorldToScreen(Vec3 world_point) const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::Overlay) return Vec2(world_point);
  if (!root.camera) return std::nullopt;
  const Vec3 point = root.camera->WorldToScreenPoint(world_point);
  return point.z > 0 ? std::optional(Vec2(point)) : std::nullopt;
}

GameObject* Canvas::HitAt(Vec2 screen_point) const {
  const Canvas& root = Root();
  const Camera* viewer = root.mode == CanvasMode::Overlay ? nullptr : root.camera.get();
  // A camera that draws into a target does not put its canvas at this place on the screen, and one
  // that is off shows nothing.
  if (viewer && (viewer->target || !viewer->IsActiveAndEnabled())) return nullptr;
  const std::optional<Ray> ray = RayThrough(root, screen_point);
  return ray && !InheritedInfluence(object()).lets_pointer_through ? HitTree(object(), *ray, false) : nullptr;
}

bool Canvas::IsDrawnBefore(const Canvas& other) const {
  // Ranks compare from left to right: overlay layer, then order or depth, then camera after
  // canvas, then the canvas's own order. An overlay of order 3 gives (true, 3, 0, 0) and comes
  // before a camera `in_overlay` of order 3 with (true, 3, 1, ...).
  const auto rank = [](const Canvas& canvas) {
    const Canvas& root = canvas.Root();
    const Camera* camera = root.mode == CanvasMode::Overlay ? nullptr : root.camera.get();
    // A camera among the overlay's drawables comes after those of its sorting order.
    if (camera && camera->in_overlay && !camera->target)
      return std::tuple(true, static_cast<float>(camera->sorting_order), 1, canvas.sorting_order);
    if (root.mode == CanvasMode::Overlay) return std::tuple(true, static_cast<float>(canvas.sorting_order), 0, 0);
    return std::tuple(false, camera ? camera->depth : 0.0f, 0, canvas.sorting_order);
  };
  return rank(*this) < rank(other);
}

void Canvas::FitToScreen() {
  // World canvases, camera canvases without a camera and canvases under another root keep the
  // transform they have.
  if (mode == CanvasMode::World || (mode == CanvasMode::Camera && !camera) || &Root() != this) return;
  const Vec2 pixels = PixelSize();
  Vec3 center{pixels / 2.0f, 0};
  float pixel_length = 1;
  Transform& own = transform();
  if (mode == CanvasMode::Camera) {
    center = camera->ScreenToWorldPoint(pixels / 2.0f, plane_distance);
    const Vec3 top = camera->ScreenToWorldPoint({pixels.x / 2, pixels.y}, plane_distance);
    // World length of one pixel at the plane's distance. Centre to top is half the height: 5 units
    // on a screen of 1000 pixels give 2 * 5 / 1000 = 0.01.
    pixel_length = 2 * glm::distance(center, top) / std::max(pixels.y, 1.0f);
    own.SetWorldRotation(camera->transform().WorldRotation());
  }
  // The factor divides the size and multiplies the scale, so the covered area stays the same while
  // the units grow. At 1920 pixels and a factor of 1.5 the canvas is 1280 units wide.
  const float factor = ScaleFactor();
  own.SetAnchors(Vec2(0.5f), Vec2(0.5f));
  own.SetPivot(Vec2(0.5f));
  own.SetSize(pixels / factor);
  // A camera's canvas may lie inside a scaled overlay: its own scale undoes the one above it.
  const GameObject* above = object().parent();
  const Vec3 outer = above ? above->transform().WorldScale() : Vec3(1);
  // A zero in the outer scale is replaced by 1, as dividing by it would give an infinite scale.
  own.SetScale(factor * pixel_length / glm::mix(outer, Vec3(1), glm::equal(outer, Vec3(0))));
  own.SetWorldPosition(center);
}

bool Canvas::IsDrawnBy(const Camera* viewer) const {
  const Canvas& root = Root();
  if (root.mode == CanvasMode::World) return Drawable::IsDrawnBy(viewer);
  // A null viewer stands for the overlay pass. A camera canvas without a camera matches neither
  // case and is not drawn.
  return root.mode == CanvasMode::Overlay ? !viewer : viewer && viewer == root.camera;
}

// Of what lies above, only the tint is passed on to the tree.
void Canvas::Draw(QuadBatch& batch) const { DrawTree(object(), batch, InheritedInfluence(object()).tint, {}, false); }

float CanvasScaler::FactorFor(Vec2 screen_size) const {
  if (mode == Mode::ConstantPixelSize) return scale_factor;
  // The smaller ratio keeps the whole reference in view. A reference of 1280 x 720 on 1920 x 1200
  // gives min(1.5, 1.67) = 1.5, with height to spare.
  return std::min(screen_size.x / reference_size.x, screen_size.y / reference_size.y);
}

}  // namespace hexwatch
