// Draws a filled quad batch.
#pragma once

#include <memory>
#include <optional>
#include <span>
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
  // Draws the pass that the screen starts from, whatever it held. The groups at its bottom that have stayed as they
  // were since the last frame are copied from a picture kept of them, instead of being drawn again: without a GPU, a
  // copy of the screen costs a fraction of a layer blended over it.
  void DrawOnScreenFromNothing(const QuadBatch& batch);
  // Drops the kept picture, for a frame whose bottom is drawn otherwise.
  void ForgetStill();

 private:
  // What a group drew, to tell whether it would draw the same again.
  struct GroupCopy {
    ShapeGroup::State state;
    bool minified = false;
    std::weak_ptr<const Texture> texture;
    std::uint64_t revision = 0;
    TextureFilter filter = TextureFilter::Smooth;
    std::vector<BatchVertex> vertices;  // In the order of the indices.
  };

  bool IsOpaque(const ShapeGroup& group);
  std::optional<std::size_t> LastCover(const QuadBatch& batch);
  void Prepare(const ShapeGroup& group, bool has_depth);
  void DrawGroups(const QuadBatch& batch, std::span<const ShapeGroup> groups, const Texture* target, bool has_depth);
  static bool DrawsAlike(const GroupCopy& copy, const ShapeGroup& group, const QuadBatch& batch);
  static void CopyGroup(GroupCopy& copy, const ShapeGroup& group, const QuadBatch& batch);

  Gpu& gpu_;
  GeometryBuffer geometry_;
  std::vector<std::uint32_t> indices_;
  // The groups of the last frame drawn from nothing, and the picture after the first `kept_` of them.
  std::vector<GroupCopy> last_;
  std::shared_ptr<Texture> still_;
  std::size_t kept_ = 0;
};

}  // namespace hexwatch
