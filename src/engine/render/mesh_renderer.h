// Shows a mesh. A lit one is solid, takes light and shadow, and is cheap as long as it stands still. An unlit one is
// blended in among the sprites, and is meant for a few triangles that change often, such as a highlight on the ground.
#pragma once

#include <memory>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

struct Material {
  Color color;  // Multiplies the colours of the mesh.
  bool lit = true;
  Blend blend = Blend::Alpha;  // Of an unlit mesh.
  FIELDS(color, lit, blend)
};

class MeshRenderer : public Drawable {
 public:
  MeshRenderer();

  bool IsDrawnBy(const Camera* camera) const override;
  void Draw(QuadBatch& batch) const override;

  std::shared_ptr<Mesh> mesh;
  Material material;
  bool casts_shadow = true;
  DERIVED_FIELDS(Drawable, mesh, material, casts_shadow)
};

}  // namespace hexwatch
