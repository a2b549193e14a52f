// Draws the frame, in the order that drawable.h describes, into the current GL context at the size of `Screen`. It is
// made by the first picture, so a game that never draws needs no context; the context must outlive the engine.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/instances.h"
#include "engine/render/gpu/gpu.h"
#include "engine/render/gpu/quad_pass.h"

namespace hexwatch {

class Camera;
class Drawable;
class MeshPass;

class Renderer {
 public:
  static Renderer& Instance() { return Shared<Renderer>(); }
  // Null until something has been drawn.
  static Renderer* IfDrawing() { return FindShared<Renderer>(); }

  Renderer();
  ~Renderer();

  void Draw() { DrawFrame(false); }
  // Draws the frame as finely as it would look after standing still, and reads it back.
  Bitmap Capture();
  [[nodiscard]] bool SaveScreenshot(const Path& png_file);

  // Frees the GPU's copies of textures that are gone, between frames.
  void DropUnusedTextures();

  // Also counts the draw calls of the last frame.
  Gpu& GetGpu() { return gpu_; }

 private:
  // A camera's share of the frame, or without a camera the overlay's: its drawables of sorting orders after `after` and
  // up to `up_to`, where the cameras among the overlay's drawables split it.
  struct Pass {
    Camera* camera = nullptr;
    std::optional<int> after;
    std::optional<int> up_to;
    QuadBatch batch;
  };

  void DrawFrame(bool finest);
  void PlanPasses();
  bool HidesWhatLiesUnder(const Pass& pass);
  void DrawCamera(const Pass& pass, bool finest);
  bool DrawMeshes(const Pass& pass, bool finest);
  void ApplyEffects(const Camera& camera);

  Gpu gpu_;
  QuadPass quads_{gpu_};
  std::vector<Pass> passes_;
  std::map<const Camera*, std::unique_ptr<MeshPass>> mesh_passes_;
  std::shared_ptr<Texture> effect_source_;
};

}  // namespace hexwatch
