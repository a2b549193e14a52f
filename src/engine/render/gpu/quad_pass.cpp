/*
 * Draws the groups of a batch in order, joining their indices into one buffer and switching GL
 * state between them. Groups below the last one that covers the view opaquely are skipped. For the
 * screen it also compares each frame's groups with copies from the frame before and keeps a
 * picture of the unchanged bottom. The copies, the picture and the kept count describe the same
 * stretch of groups and have to be updated or dropped together.
 */
#include "engine/render/gpu/quad_pass.h"

#include <GLES3/gl3.h>

#include <cstring>

#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

// Positions arrive in clip space already. The field values are flat because they are settings of
// the quad, not something to blend between its corners.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec4 in_position;
layout(location = 1) in vec2 in_uv;
layout(location = 2) in vec4 in_color;
layout(location = 3) in vec4 in_outline_color;
layout(location = 4) in vec3 in_field;
out vec2 uv;
out vec4 color;
out vec4 outline_color;
flat out vec3 field;
void main() {
  gl_Position = in_position;
  uv = in_uv;
  color = in_color;
  outline_color = in_outline_color;
  field = in_field;
})";

constexpr Shader kPlainShader{"plain quads", R"(
in vec4 color;
void main() { out_color = color; })",
                              kVertexShader};

// The bias keeps the full-size picture down to half size, where the batch starts asking for smaller copies.
constexpr Shader kPictureShader{"picture quads", R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
void main() { out_color = texture(picture, uv, -0.5) * color; })",
                                kVertexShader};

constexpr Shader kFieldShader{"distance field quads", R"(
uniform sampler2D picture;
in vec2 uv;
in vec4 color;
in vec4 outline_color;
flat in vec3 field;
void main() {
  float value = texture(picture, uv).r;
  float pixel = max(length(vec2(dFdx(value), dFdy(value))), 0.002);
  float inside = value - 0.5 + field.x;
  float face = clamp(inside / pixel + 0.5, 0.0, 1.0);
  float shape = clamp((inside + field.y) / (pixel + field.z) + 0.5, 0.0, 1.0);
  // However wide the outline, it must have faded where the field ends, or the quad itself would show.
  out_color = mix(outline_color, color, face) * min(shape, value * 24.0);
})",
                              kVertexShader};

// How far out a point lies is counted in radii of the corners, from the rectangle that their centres span.
constexpr Shader kDiscShader{"disc quads", R"(
in vec2 uv;
in vec4 color;
flat in vec3 field;
void main() {
  vec2 corner = field.yz;
  float out_from_middle = length(max(abs(uv - 0.5) - 0.5 + corner, 0.0) / corner);
  float fade = max(1.0 - field.x, length(vec2(dFdx(out_from_middle), dFdy(out_from_middle))));
  out_color = color * clamp((1.0 - out_from_middle) / max(fade, 0.001), 0.0, 1.0);
})",
                             kVertexShader};

// The order decides: a disc ignores its texture, and a field without a texture is drawn plain.
const Shader& ShaderFor(const ShapeGroup::State& state) {
  if (state.is_disc) return kDiscShader;
  if (state.texture == nullptr) return kPlainShader;
  return state.is_field ? kFieldShader : kPictureShader;
}

void Switch(GLenum feature, bool on) { on ? glEnable(feature) : glDisable(feature); }

}  // namespace

// Floats per attribute, in the order of the shader's locations 0 to 4. The assertion checks only
// their total.
QuadPass::QuadPass(Gpu& gpu) : gpu_(gpu), geometry_(gpu, {4, 2, 4, 4, 3}) {
  static_assert(sizeof(BatchVertex) == (4 + 2 + 4 + 4 + 3) * sizeof(float));
}

bool QuadPass::IsOpaque(const ShapeGroup& group) {
  const ShapeGroup::State& state = group.state;
  // Multiplying needs the colours underneath, and a distance field has soft edges, so neither can
  // replace what is there.
  return group.solid && !state.multiplies && !state.is_field &&
         (state.texture == nullptr || gpu_.IsOpaque(*state.texture));
}

std::optional<std::size_t> QuadPass::LastCover(const QuadBatch& batch) {
  // Counts down without letting the unsigned index wrap: three groups are tried as 2, 1, 0.
  for (std::size_t i = batch.Groups().size(); i-- > 0;) {
    const ShapeGroup& group = batch.Groups()[i];
    // A depth-tested group does not count, since meshes in front may keep it from covering the
    // view.
    if (group.fills_view && !group.state.depth_test && IsOpaque(group)) return i;
  }
  return std::nullopt;
}

void QuadPass::Prepare(const ShapeGroup& group, bool has_depth) {
  const ShapeGroup::State& state = group.state;
  gpu_.Use(ShaderFor(state));
  if (state.texture != nullptr) gpu_.BindTexture(*state.texture, group.minified);
  const Compose blended = state.multiplies ? Compose::Multiply : Compose::Over;
  // Where the group is opaque, blending would give the same picture, so it is replaced outright.
  gpu_.SetCompose(IsOpaque(group) ? Compose::Replace : blended);
  Switch(GL_DEPTH_TEST, has_depth && state.depth_test);
  // Set for every group, on or off, because the group before may have left its clip behind.
  Switch(GL_SCISSOR_TEST, state.clip.has_value());
  if (state.clip) glScissor(state.clip->x, state.clip->y, state.clip->width, state.clip->height);
}

void QuadPass::Draw(const QuadBatch& batch, const Texture* target, bool has_depth) {
  // Starts with the covering group itself, or with the first when none covers.
  DrawGroups(batch, std::span(batch.Groups()).subspan(LastCover(batch).value_or(0)), target, has_depth);
}

void QuadPass::DrawGroups(const QuadBatch& batch, std::span<const ShapeGroup> groups, const Texture* target,
                          bool has_depth) {
  if (groups.empty()) return;
  indices_.clear();
  for (const ShapeGroup& group : groups) indices_.insert(indices_.end(), group.indices.begin(), group.indices.end());
  // The indices count from the start of the batch, so all vertices are uploaded even when only
  // some groups are drawn.
  geometry_.SetVertices(std::as_bytes(std::span(batch.Vertices())));
  geometry_.SetIndices(indices_);

  gpu_.BindTarget(target);
  glActiveTexture(GL_TEXTURE0);
  glDepthFunc(GL_LEQUAL);
  // Quads are tested against the meshes' depth but never write their own, so among themselves the
  // drawing order decides.
  glDepthMask(GL_FALSE);
  std::size_t first = 0;
  for (const ShapeGroup& group : groups) {
    Prepare(group, has_depth);
    geometry_.Draw(first, group.indices.size());
    // Offsets count indices: after groups of 6 and 12, the third starts at 18.
    first += group.indices.size();
  }
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_SCISSOR_TEST);
}

bool QuadPass::DrawsAlike(const GroupCopy& copy, const ShapeGroup& group, const QuadBatch& batch) {
  const Texture* texture = group.state.texture;
  // The copy holds one vertex per index, hence the comparison with the index count.
  if (copy.state != group.state || copy.minified != group.minified || copy.vertices.size() != group.indices.size())
    return false;
  if (texture != nullptr) {
    // A target is drawn into behind the batch's back, and another texture may come to live where a dropped one did.
    if (texture->GetKind() == Texture::Kind::Target || copy.texture.lock().get() != texture ||
        copy.revision != texture->Revision() || copy.filter != texture->filter)
      return false;
  }
  const std::vector<BatchVertex>& vertices = batch.Vertices();
  for (std::size_t i = 0; i < group.indices.size(); ++i) {
    // Vertices are compared through the indices, so a group still matches when it has merely moved
    // within the batch's vertex list. Comparing bytes may tell 0 from -0, which at worst causes a
    // redraw.
    if (std::memcmp(&copy.vertices[i], &vertices[group.indices[i]], sizeof(BatchVertex)) != 0) return false;
  }
  return true;
}

void QuadPass::CopyGroup(GroupCopy& copy, const ShapeGroup& group, const QuadBatch& batch) {
  copy.state = group.state;
  copy.minified = group.minified;
  const Texture* texture = group.state.texture;
  // The weak pointer does not keep the texture alive, and once the texture is gone it no longer
  // matches any.
  copy.texture = texture != nullptr ? texture->weak_from_this() : std::weak_ptr<const Texture>();
  copy.revision = texture != nullptr ? texture->Revision() : 0;
  copy.filter = texture != nullptr ? texture->filter : TextureFilter::Smooth;
  copy.vertices.clear();
  for (const std::uint32_t index : group.indices) copy.vertices.push_back(batch.Vertices()[index]);
}

void QuadPass::DrawOnScreenFromNothing(const QuadBatch& batch) {
  const auto groups = std::span(batch.Groups()).subspan(LastCover(batch).value_or(0));
  std::size_t alike = 0;
  while (alike < groups.size() && alike < last_.size() && DrawsAlike(last_[alike], groups[alike], batch)) ++alike;
  const ImageSize screen = gpu_.SizeOf(nullptr);
  if (still_ && ImageSize{still_->Width(), still_->Height()} != screen) kept_ = 0;
  // A group inside the kept picture has changed, and its pixels cannot be taken out again.
  if (kept_ > alike) kept_ = 0;

  // A part is kept once it has stayed the same for two frames, so that a bottom that changes with every frame costs
  // no copies.
  std::size_t from = 0;
  if (kept_ > 0) {
    // A blit is clipped by the scissor.
    glDisable(GL_SCISSOR_TEST);
    gpu_.Blit(still_.get(), nullptr);
    from = kept_;
  }
  // Say A and B stay and C changes. Frame 1 draws all three; frame 2 finds two alike, draws A and
  // B, copies the screen into the still and adds C; frame 3 copies the still and draws only C. The
  // copy must be taken before C is drawn, or C would be part of it.
  if (alike > kept_) {
    DrawGroups(batch, groups.subspan(from, alike - from), nullptr, false);
    gpu_.Blit(nullptr, &FitTarget(still_, screen));
    kept_ = alike;
    from = alike;
  }
  DrawGroups(batch, groups.subspan(from), nullptr, false);

  last_.resize(groups.size());
  // Groups before this point were just found equal to their copies, so only the rest is copied.
  for (std::size_t i = alike; i < groups.size(); ++i) CopyGroup(last_[i], groups[i], batch);
  if (kept_ == 0) still_.reset();
}

void QuadPass::ForgetStill() {
  // Without the old copies the next frame finds nothing alike, so a new picture is kept in the
  // frame after it at the earliest.
  last_.clear();
  still_.reset();
  kept_ = 0;
}

}  // namespace hexwatch
