// Draws the lit meshes of one camera, with the shadows of its strongest directional light.
//
// A software renderer pays about half a microsecond for every triangle, and scenery rarely moves. So the meshes are
// merged into one buffer, and while neither they, the lights nor the camera change, the pass keeps a finely drawn
// picture of them (smooth edges, soft shadows) and only copies that. While something moves it draws them plainly.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/lighting.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace hexwatch {

struct PlacedMesh {
  std::shared_ptr<const Mesh> mesh;
  Mat4 placement;
  Color tint;
  bool casts_shadow = true;

  bool operator==(const PlacedMesh&) const = default;
};

struct PlacedLight {
  LightType type = LightType::Directional;
  Vec3 position;
  Vec3 direction;
  Vec3 color;  // Times the intensity.
  float range = 0;
  float spot_angle = 0;
  LightShadows shadows = LightShadows::None;
  float shadow_strength = 0;

  bool operator==(const PlacedLight&) const = default;
};

// Everything but the meshes that decides how they look.
struct MeshLook {
  Mat4 world_to_clip;
  Vec3 eye;
  ImageSize size;
  std::optional<Color> background;  // Empty when the camera draws over what is there.
  Air air;
  std::vector<PlacedLight> lights;

  bool operator==(const MeshLook&) const = default;
};

class MeshPass {
 public:
  struct Wishes {
    bool depth = false;   // Leave the meshes' depth in the target.
    bool finest = false;  // Draw finely even if something has just moved.
  };

  explicit MeshPass(Gpu& gpu);
  ~MeshPass();

  void Draw(std::vector<PlacedMesh> meshes, MeshLook look, const Texture* target, Wishes wishes);

 private:
  class ShadowMap;

  void Merge();
  void DrawShadows();
  void DrawLit(bool fine);
  void DrawStill();
  void ShowStill(const Texture* target, bool with_depth);

  Gpu& gpu_;
  std::vector<PlacedMesh> meshes_;
  MeshLook look_;
  GeometryBuffer geometry_;
  std::size_t index_count_ = 0;
  std::size_t caster_index_count_ = 0;  // The meshes that cast shadows come first.
  std::vector<Vec3> caster_points_;
  std::unique_ptr<ShadowMap> shadow_map_;
  std::shared_ptr<Texture> still_;
  bool still_is_current_ = false;
  int unchanged_frames_ = 0;
};

}  // namespace hexwatch
