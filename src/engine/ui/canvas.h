// The root of a tree of widgets, which it draws and finds the pointer in.
//
// Overlay and camera canvases cover the screen and keep their own transform to that end; an overlay's world space is
// the screen, in pixels. A world canvas stays where it is put, and is how a text or a picture is shown among 3D things.
// Canvases of all scenes are drawn, and hit, in one order: those of cameras and then the overlays, each by
// `sorting_order`, with the canvas of a camera `in_overlay` after the overlays of that camera's order. A canvas inside
// another only gives its part of the tree a sorting order of its own, unless it is a camera canvas: that is a root.
#pragma once

#include <optional>

#include "engine/platform/screen.h"
#include "engine/render/drawable.h"

namespace hexwatch {

enum class CanvasMode { Overlay, Camera, World };

class Canvas : public Drawable {
 public:
  Canvas();

  // The nearest canvas at or above the object, or null.
  static Canvas* Of(const GameObject& object) { return object.GetComponentInParent<Canvas>(); }
  // The outermost canvas at or above this one; its mode and camera hold for all inside it.
  const Canvas& Root() const;

  // Screen pixels to a unit of the canvas.
  float ScaleFactor() const;
  // Where a point of the screen falls on the plane of `target`, in its local space. Nothing without a needed camera, or
  // when the plane is seen edge on or lies behind.
  std::optional<Vec2> ScreenToLocal(const Transform& target, Vec2 screen_point) const;
  std::optional<Vec2> WorldToScreen(Vec3 world_point) const;
  // The topmost object of this canvas that catches the pointer there, or null.
  GameObject* HitAt(Vec2 screen_point) const;
  bool IsDrawnBefore(const Canvas& other) const;

  // Follows the screen and the camera. The engine calls it at the end of each step.
  void FitToScreen();

  void OnEnable() override { FitToScreen(); }
  bool IsDrawnBy(const Camera* viewer) const override;
  void Draw(QuadBatch& batch) const override;

  CanvasMode mode = CanvasMode::Overlay;
  OptionalHandle<Camera> camera;  // A world canvas needs it only to be hit.
  float plane_distance = 10;      // From the camera of a camera canvas.
  DERIVED_FIELDS(Drawable, mode, camera, plane_distance)

 private:
  // Of the screen, or of the camera's target.
  Vec2 PixelSize() const;
};

// Decides how large a canvas's units are. Without one, a unit is a pixel.
class CanvasScaler : public Component {
 public:
  enum class Mode {
    FitReference,  // As large as leaves room for all of `reference_size`.
    ConstantPixelSize,
  };

  float FactorFor(Vec2 screen_size) const;

  Mode mode = Mode::FitReference;
  Vec2 reference_size{kReferenceWidth, kReferenceHeight};
  float scale_factor = 1;  // With a constant pixel size.
  FIELDS(mode, reference_size, scale_factor)
};

}  // namespace hexwatch
