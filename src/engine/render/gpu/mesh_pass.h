// Draws the lit meshes of one camera, with the shadows of its strongest directional light.
//
// A software renderer pays about half a microsecond for every triangle, and scenery rarely moves. So the meshes are
// merged into one buffer, and while neither they, the lights nor the camera change, the pass keeps a picture of them
// and only copies that. The first few still frames each add a slightly shifted sample to the picture, which smooths its
// edges and softens its shadows without any frame costing much more than a moving one.
#pragma once

#include <functional>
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
    PixelRect depth_area;  // Leave the meshes' depth in the target here, counted from the bottom left.
    bool finest = false;   // Take all samples now.
  };

  explicit MeshPass(Gpu& gpu);
  ~MeshPass();

  void Draw(std::vector<PlacedMesh> meshes, MeshLook look, const Texture* target, Wishes wishes);

 private:
  class ShadowMap;

  // One mesh's share of the merged ones.
  struct Piece {
    std::size_t end_index = 0;
    Vec3 center;
    float radius = 0;
    bool casts_shadow = false;
  };

  void Merge();
  void Select(const std::function<bool(const Piece&)>& wanted);
  void DrawShadows();
  void DrawSample(int number, const Texture* target);
  void RefineStill();
  void ShowStill(const Texture* target, const PixelRect& depth_area);

  Gpu& gpu_;
  std::vector<PlacedMesh> meshes_;
  MeshLook look_;
  GeometryBuffer geometry_;
  std::vector<std::uint32_t> indices_;
  std::vector<Piece> pieces_;
  std::size_t selected_indices_ = 0;
  std::unique_ptr<ShadowMap> shadow_map_;
  std::shared_ptr<Texture> still_;
  std::shared_ptr<Texture> newest_sample_;
  int samples_in_still_ = 0;
};

}  // namespace hexwatch
