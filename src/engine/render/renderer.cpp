/*
 * Draws a frame in two steps. PlanPasses sorts the cameras and fills a batch for each of them and
 * for each stretch of the overlay between them. DrawFrame then draws the passes in that order:
 * first those that go to a target, then those on the screen, starting at the topmost one that
 * hides everything below it. Within a camera's pass lit meshes come first, then the batch, then
 * the image effects, which work on the finished picture.
 */
#include "engine/render/renderer.h"

#include <algorithm>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/image_effect.h"
#include "engine/render/gpu/mesh_pass.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

namespace hexwatch {
namespace {

// A camera with a target is handled as an ordinary one, even if it is marked for the overlay.
bool InOverlay(const Camera* camera) { return camera->in_overlay && !camera->target; }

// No camera means the overlay. `after` is exclusive and `up_to` inclusive, so neighbouring
// stretches neither share nor miss a drawable.
void Fill(QuadBatch& batch, const Camera* camera, const std::vector<Drawable*>& drawables, std::optional<int> after,
          std::optional<int> up_to) {
  struct Entry {
    const Drawable* drawable;
    int order;
    float nearness;
  };
  batch.Begin(camera ? camera->GetView() : View::Overlay(Screen::Size()));
  const View& view = batch.GetView();
  std::vector<Entry> entries;
  for (const Drawable* drawable : drawables) {
    if (!drawable->IsDrawnBy(camera)) continue;
    if ((after && drawable->sorting_order <= *after) || (up_to && drawable->sorting_order > *up_to)) continue;
    // Distances of 10 and 3 ahead of the camera give -10 and -3, so the farther one sorts first
    // and is covered by the nearer.
    const float nearness = camera ? -glm::dot(drawable->transform().WorldPosition(), view.forward) : 0;
    // A NaN would break the ordering that the sort relies on.
    entries.push_back({drawable, drawable->sorting_order, std::isnan(nearness) ? 0 : nearness});
  }
  std::ranges::stable_sort(entries, [](const Entry& a, const Entry& b) {
    return a.order != b.order ? a.order < b.order : a.nearness < b.nearness;
  });
  for (const Entry& entry : entries) {
    // Keeps one drawable's transform from reaching the next. Clips are not reset, so each Draw
    // must pop what it pushes.
    batch.ResetTransform();
    batch.SetDepthTest(entry.drawable->depth_test);
    entry.drawable->Draw(batch);
  }
}

std::vector<PlacedMesh> MeshesSeenBy(const Camera& camera) {
  std::vector<PlacedMesh> meshes;
  for (const MeshRenderer* shown : Roster<MeshRenderer>::Live()) {
    if (!shown->mesh || shown->mesh->vertices.empty() || !shown->material.lit ||
        !camera.SeesLayer(shown->object().layer()))
      continue;
    meshes.push_back({shown->mesh, shown->transform().WorldMatrix(), shown->material.color, shown->casts_shadow});
  }
  return meshes;
}

MeshLook LookThrough(const Camera& camera, const View& view, ImageSize size) {
  MeshLook look{.world_to_clip = view.world_to_clip, .eye = view.position, .size = size};
  if (camera.clears) look.background = camera.background;
  // With several atmospheres the last one in the roster wins.
  for (const Atmosphere* atmosphere : Roster<Atmosphere>::Live()) look.air = *atmosphere;
  for (const Light* light : Roster<Light>::Live()) {
    look.lights.push_back({light->type, light->transform().WorldPosition(), light->transform().Forward(),
                           Vec3(light->color.ToVec4()) * light->intensity, light->range, light->spot_angle,
                           light->shadows, Clamp01(light->shadow_strength)});
  }
  return look;
}

}  // namespace

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

Bitmap Renderer::Capture() {
  DrawFrame(true);
  return gpu_.Read(nullptr);
}

bool Renderer::SaveScreenshot(const Path& png_file) { return WriteFile(png_file, EncodePng(Capture())); }

void Renderer::DropUnusedTextures() { gpu_.DropUnused(Time::FrameCount()); }

void Renderer::DrawFrame(bool finest) {
  gpu_.BeginFrame({Screen::Width(), Screen::Height()}, Time::FrameCount());
  PlanPasses();

  // The search finds a pass because the plan ends with one for the overlay. The sorting puts all
  // cameras with a target before this point.
  const auto on_screen =
      std::ranges::find_if(passes_, [](const Pass& pass) { return !pass.camera || !pass.camera->target; });
  std::for_each(passes_.begin(), on_screen, [&](const Pass& pass) { DrawCamera(pass, finest); });

  // Walks down from the top, so a solid picture over the whole screen saves drawing the cameras
  // beneath it. Passes to a target are outside this search, as their pictures may be used
  // elsewhere.
  auto first_seen = passes_.end() - 1;
  while (first_seen != on_screen && !HidesWhatLiesUnder(*first_seen)) --first_seen;
  if (!HidesWhatLiesUnder(*first_seen)) gpu_.Clear(nullptr, Color::Black());
  if (first_seen->camera) quads_.ForgetStill();
  std::for_each(first_seen, passes_.end(), [&](const Pass& pass) {
    if (pass.camera) {
      DrawCamera(pass, finest);
    } else if (&pass == &*first_seen) {
      quads_.DrawOnScreenFromNothing(pass.batch);
    } else {
      quads_.Draw(pass.batch, nullptr, false);
    }
  });
}

// Cameras with a target come first, since the others may show their pictures. The overlay is last, split by the
// cameras among its drawables.
void Renderer::PlanPasses() {
  std::vector<Camera*> cameras = Roster<Camera>::Live();
  // The entries are keyed by address, which a later camera could be given again.
  std::erase_if(mesh_passes_, [&](const auto& entry) { return std::ranges::count(cameras, entry.first) == 0; });
  std::ranges::stable_sort(cameras, {}, [](const Camera* camera) {
    return std::tuple(InOverlay(camera), InOverlay(camera) ? camera->sorting_order : 0, !camera->target, camera->depth);
  });

  const std::vector<Drawable*> drawables = Roster<Drawable>::Live();
  std::size_t count = 0;
  const auto add = [&](Camera* camera, std::optional<int> after, std::optional<int> up_to) {
    // Passes are reused from frame to frame, so their batches can keep their memory. Growing the
    // list may move them, so `pass` holds only until the next call.
    if (passes_.size() <= count) passes_.resize(count + 1);
    Pass& pass = passes_[count++];
    pass.camera = camera;
    pass.after = after;
    pass.up_to = up_to;
    Fill(pass.batch, camera, drawables, after, up_to);
  };
  // Overlay cameras of order 10 and 20 give five passes: drawables up to 10, the first camera,
  // those from 11 to 20, the second camera, and the rest.
  std::optional<int> after;
  for (Camera* camera : cameras) {
    if (InOverlay(camera)) {
      add(nullptr, after, camera->sorting_order);
      after = camera->sorting_order;
    }
    add(camera, std::nullopt, std::nullopt);
  }
  add(nullptr, after, std::nullopt);
  passes_.resize(count);
}

bool Renderer::HidesWhatLiesUnder(const Pass& pass) {
  return (pass.camera && pass.camera->clears) || quads_.HidesWhatLiesUnder(pass.batch);
}

void Renderer::DrawCamera(const Pass& pass, bool finest) {
  const Camera& camera = *pass.camera;
  bool has_meshes = false;
  // A batch that covers the whole view makes both the meshes and the clearing needless.
  if (!quads_.HidesWhatLiesUnder(pass.batch)) {
    has_meshes = DrawMeshes(pass, finest);
    // When there are meshes, their pass gets the background through LookThrough instead.
    if (!has_meshes && camera.clears) gpu_.Clear(camera.target.get(), camera.background);
  }
  quads_.Draw(pass.batch, camera.target.get(), has_meshes);
  ApplyEffects(camera);
}

bool Renderer::DrawMeshes(const Pass& pass, bool finest) {
  const Camera& camera = *pass.camera;
  std::vector<PlacedMesh> meshes = MeshesSeenBy(camera);
  if (meshes.empty()) {
    mesh_passes_.erase(&camera);
    return false;
  }
  std::unique_ptr<MeshPass>& mesh_pass = mesh_passes_[&camera];
  if (!mesh_pass) mesh_pass = std::make_unique<MeshPass>(gpu_);
  const Texture* target = camera.target.get();
  // Only what is drawn with a depth test reads the depth.
  PixelRect depth_area;
  // The area stays empty when no group tests depth.
  for (const ShapeGroup& group : pass.batch.Groups()) {
    if (group.state.depth_test) depth_area = Union(depth_area, group.bounds);
  }
  mesh_pass->Draw(std::move(meshes), LookThrough(camera, pass.batch.GetView(), gpu_.SizeOf(target)), target,
                  {.depth_area = depth_area, .finest = finest});
  return true;
}

// Effects run in the order of the components. Each gets a fresh copy of the picture to read while
// it writes to the target, so it builds on the result of the one before.
void Renderer::ApplyEffects(const Camera& camera) {
  const Texture* target = camera.target.get();
  for (const auto& component : camera.object().components()) {
    auto* effect = dynamic_cast<ImageEffect*>(component.get());
    if (!effect || !effect->IsEnabled() || !effect->HasEffect()) continue;
    const Texture& source = FitTarget(effect_source_, gpu_.SizeOf(target));
    gpu_.Blit(target, &source);
    effect->Apply(gpu_, source, target);
  }
}

}  // namespace hexwatch
