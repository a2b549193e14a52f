// Draws a filled quad batch.
#pragma once

#include <optional>
#include <vector>

#include "engine/render/gpu/geometry_buffer.h"
#include "engine/render/quad_batch.h"

namespace hexwatch {

class QuadPass {
 public:
  explicit QuadPass(Gpu& gpu);

  // True when the batch leaves nothing to be seen of what was drawn before it.
  bool HidesWhatLiesUnder(const QuadBatch& batch) { return LastCover(batch).has_value(); }
  // `has_depth` tells that the target holds the depth of this view's meshes.
  void Draw(const QuadBatch& batch, const Texture* target, bool has_depth);

 private:
  bool IsOpaque(const ShapeGroup& group);
  std::optional<std::size_t> LastCover(const QuadBatch& batch);
  void Prepare(const ShapeGroup& group, bool has_depth);

  Gpu& gpu_;
  GeometryBuffer geometry_;
  std::vector<std::uint32_t> indices_;
};

}  // namespace hexwatch
