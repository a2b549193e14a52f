/*
 * Draws unlit meshes through the batch. A lit one reports that no camera draws it here, and the
 * renderer finds it through the roster instead.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/roster.h"

namespace hexwatch {

MeshRenderer::MeshRenderer() {
  depth_test = true;
  Roster<MeshRenderer>::Join(this);
}

bool MeshRenderer::IsDrawnBy(const Camera* camera) const { return !material.lit && Drawable::IsDrawnBy(camera); }

void MeshRenderer::Draw(QuadBatch& batch) const {
  if (!mesh) return;
  std::vector<Vertex> vertices;
  vertices.reserve(mesh->vertices.size());
  for (const MeshVertex& vertex : mesh->vertices)
    vertices.push_back({vertex.position, {}, vertex.color * material.color});
  // Lets the vertices above stay in the mesh's own space.
  batch.SetTransform(transform().WorldMatrix());
  batch.AddTriangles({.blend = material.blend}, vertices, mesh->indices);
}

}  // namespace hexwatch
