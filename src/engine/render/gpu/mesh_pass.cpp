/*
 * Turns the meshes of one view into a single vertex buffer plus an index list, and renders them
 * through a shadow pass and a lit pass. A change in the meshes or the look flows through Merge,
 * DrawShadows and Select before anything lit is drawn, since both passes share the one index
 * buffer. A changed view goes straight to the target, while an unchanged one is gathered in a
 * still, sample by sample, and copied from there. The framebuffer has to be bound before a
 * SolidState is made, because its constructor clears the depth.
 */
#include "engine/render/gpu/mesh_pass.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <glm/ext/matrix_transform.hpp>
#include <limits>

#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

constexpr int kShadowMapSide = 2048;
// One sample in the middle and five around it, at steps of 72 degrees.
constexpr int kSamples = 6;
constexpr std::size_t kMaxLights = 8;  // Besides the sun. The shader has the same number.

constexpr Shader kShadowShader{"shadow map", "void main() {}", R"(
layout(location = 0) in vec3 in_position;
uniform mat4 world_to_clip;
void main() { gl_Position = world_to_clip * vec4(in_position, 1.0); })"};

// Ambient and sunlight are worked out per vertex, the other lights per pixel. A directional light
// has w = 0 in its place, so its reach stays 1; a range of 10 gives w = 0.1, and at distance 5 the
// reach is 0.5, which leaves a quarter of the light. A cone of -2 puts the smoothstep between -2
// and -1.25, below any cosine, so spot is 1 everywhere. The vignette is measured from 0 in the
// middle to 2 in the corners.
constexpr Shader kLitShader{"lit meshes", R"(
in vec3 world;
in vec3 normal;
in vec3 albedo;
in vec3 ambient_part;
in vec3 sun_part;
in vec3 shadow_point;
in vec4 haze;

uniform sampler2DShadow shadow_map;
uniform float shadow_strength;
uniform int light_count;
uniform vec4 light_places[8];      // w: 1 / range, or 0 for a directional light
uniform vec4 light_directions[8];  // w: cosine of half the cone, or -2 without a cone
uniform vec4 light_colors[8];
uniform vec2 view_size;
uniform vec4 vignette;

vec3 OtherLights() {
  vec3 sum = vec3(0.0);
  for (int i = 0; i < light_count; ++i) {
    vec3 away = light_places[i].w > 0.0 ? world - light_places[i].xyz : light_directions[i].xyz;
    float reach = max(1.0 - length(away) * light_places[i].w, 0.0);
    away = normalize(away);
    float cone = light_directions[i].w;
    float spot = smoothstep(cone, mix(cone, 1.0, 0.25), dot(away, light_directions[i].xyz));
    sum += light_colors[i].rgb * max(dot(normal, -away), 0.0) * reach * reach * spot;
  }
  return sum;
}

void main() {
  float sunlit = mix(1.0, texture(shadow_map, shadow_point), shadow_strength);
  vec3 color = ambient_part + sun_part * sunlit + albedo * OtherLights();
  color = mix(color, haze.rgb, haze.a);
  vec2 off_center = gl_FragCoord.xy / view_size * 2.0 - 1.0;
  color *= mix(vec3(1.0), vignette.rgb, vignette.a * smoothstep(0.3, 1.9, dot(off_center, off_center)));
  out_color = vec4(color, 1.0);
})",
                            R"(
layout(location = 0) in vec3 in_position;
layout(location = 1) in vec3 in_normal;
layout(location = 2) in vec4 in_color;
layout(location = 3) in float in_glow;
out vec3 world;
out vec3 normal;
out vec3 albedo;
out vec3 ambient_part;
out vec3 sun_part;
out vec3 shadow_point;
out vec4 haze;

uniform mat4 world_to_clip;
uniform mat4 world_to_shadow;
uniform float shadow_lift;
uniform vec3 eye;
uniform vec3 sun_direction;
uniform vec3 sun_color;
uniform vec4 sky_color;
uniform vec4 ground_color;
uniform vec4 haze_color;
uniform vec2 haze_range;

void main() {
  gl_Position = world_to_clip * vec4(in_position, 1.0);
  world = in_position;
  normal = in_normal;
  albedo = in_color.rgb * (1.0 - in_glow);
  ambient_part = albedo * mix(ground_color.rgb, sky_color.rgb, in_normal.y * 0.5 + 0.5) + in_color.rgb * in_glow;
  sun_part = albedo * sun_color * max(dot(in_normal, -sun_direction), 0.0);
  shadow_point = (world_to_shadow * vec4(in_position + in_normal * shadow_lift, 1.0)).xyz * 0.5 + 0.5;
  float distant = (distance(in_position, eye) - haze_range.x) / max(haze_range.y - haze_range.x, 0.001);
  haze = vec4(haze_color.rgb, haze_color.a * clamp(distant, 0.0, 1.0));
})"};

// Reads by pixel position without filtering, so the picture and the target must line up pixel for
// pixel.
constexpr Shader kSampleShader{"mesh sample", R"(
uniform sampler2D picture;
void main() { out_color = texelFetch(picture, ivec2(gl_FragCoord.xy), 0); })"};

// The colour is only a filler: ShowStill masks colour writes while this shader runs.
constexpr Shader kStillDepthShader{"still depth", R"(
uniform sampler2D depth;
void main() {
  out_color = vec4(0.0);
  gl_FragDepth = texelFetch(depth, ivec2(gl_FragCoord.xy), 0).r;
})"};

bool CastsShadows(const PlacedLight& light) { return light.shadows != LightShadows::None && light.shadow_strength > 0; }

// The directional light that matters most: one with shadows before one without, then the brightest.
const PlacedLight* FindSun(const std::vector<PlacedLight>& lights) {
  // Pairs compare their first part first, so a dim light with shadows outranks any brighter one
  // without. The strict comparison below keeps the earlier light on a tie.
  const auto rank = [](const PlacedLight& light) { return std::pair(CastsShadows(light), glm::length(light.color)); };
  const PlacedLight* sun = nullptr;
  for (const PlacedLight& light : lights) {
    if (light.type == LightType::Directional && (sun == nullptr || rank(light) > rank(*sun))) sun = &light;
  }
  return sun;
}

void SetOtherLights(ShaderPass& pass, const std::vector<PlacedLight>& lights, const PlacedLight* sun) {
  constexpr float kNoCone = -2;
  constexpr float kLeastRange = 0.001f;
  std::vector<Vec4> places;
  std::vector<Vec4> directions;
  std::vector<Vec4> colors;
  for (const PlacedLight& light : lights) {
    // The sun is recognised by its address, so it must point into this same vector. Once eight
    // lights are taken, the rest are dropped in list order.
    if (&light == sun || places.size() == kMaxLights) continue;
    const bool is_far = light.type == LightType::Directional;
    const bool has_cone = light.type == LightType::Spot;
    // The floor on the range avoids a division by zero.
    places.push_back(Vec4(light.position, is_far ? 0 : 1 / std::max(light.range, kLeastRange)));
    // A spot angle of 30 gives the cosine of 15 degrees, about 0.966. The shader reaches full
    // strength a quarter of the way from there to 1, about 13 degrees off the axis.
    directions.push_back(Vec4(light.direction, has_cone ? std::cos(glm::radians(light.spot_angle / 2)) : kNoCone));
    colors.push_back(Vec4(light.color, 1));
  }
  // The shader loops up to the count, so entries past it are not read.
  pass.Set("light_count", static_cast<int>(places.size()))
      .Set("light_places", places)
      .Set("light_directions", directions)
      .Set("light_colors", colors);
}

// Meshes are drawn with depth and without their backs; every other pass expects both to be off.
class SolidState {
 public:
  // The depth mask must be on before the clear, because glClear obeys it and QuadPass leaves it
  // off. Clockwise triangles count as fronts.
  SolidState() {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  // Blending stays off, and the depth function and mask stay as they were set; a pass that needs
  // others sets them itself.
  ~SolidState() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
  }
};

// The first sample lies in the middle and the others on a circle of radius 1 around it.
Vec2 SampleOffset(int number) {
  // Number 1 lies at 72 degrees, number 2 at 144, and number 5 closes the circle at 360.
  const float angle = glm::radians(360.0f) * static_cast<float>(number) / (kSamples - 1);
  return number == 0 ? Vec2(0) : Vec2(std::cos(angle), std::sin(angle));
}

// The translation comes after the projection and is scaled by w, so once w is divided out every
// point has moved equally far on screen, near or distant.
Mat4 Shifted(const Mat4& to_clip, Vec2 shift) { return glm::translate(Mat4(1), Vec3(shift, 0)) * to_clip; }

// Against the four sides of the view.
bool MayShow(const Mat4& world_to_clip, Vec3 center, float radius) {
  // GLM stores columns, so the transposed matrix gives access to rows. The last row plus or minus
  // the x or y row is a side plane whose value is positive inside the view.
  const Mat4 rows = glm::transpose(world_to_clip);
  // The planes are not normalised, so the radius is scaled by the length of each normal instead. A
  // sphere near a corner can pass without being visible, which costs some triangles but loses
  // none.
  return std::ranges::all_of(
      std::array{rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1], rows[3] - rows[1]},
      [&](const Vec4& side) { return glm::dot(side, Vec4(center, 1)) > -radius * glm::length(Vec3(side)); });
}

}  // namespace

// The depth of the shadow casters as the sun sees them.
class MeshPass::ShadowMap {
 public:
  ShadowMap() {
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, kShadowMapSide, kShadowMapSide);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // The shader reads this through a sampler2DShadow, whose results are undefined without the
    // compare mode. The default comparison yields 1 where the point is no farther than the stored
    // depth.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  }
  ~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }
  // The destructor deletes the GL names, so a copy would delete them a second time.
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Looks along the light at a box around the casters. The margin keeps the map's edge clear, so that everything
  // outside the box is lit.
  void Fit(Vec3 light_direction, const std::vector<Piece>& pieces) {
    constexpr float kMargin = 1.02f;
    constexpr float kLeastExtent = 0.01f;
    // This marks the map as current before anything is drawn into it, so the caller has to draw
    // the casters right after. At least one piece must cast a shadow, or the box has no extent to
    // fit.
    direction = light_direction;
    const Mat4 to_light = glm::mat4_cast(glm::inverse(LookRotation(light_direction)));
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec3 low{kFar, kFar, kFar};
    Vec3 high = -low;
    for (const Piece& piece : pieces) {
      if (!piece.casts_shadow) continue;
      const Vec3 at = TransformPoint(to_light, piece.center);
      low = glm::min(low, at - piece.radius);
      high = glm::max(high, at + piece.radius);
    }
    // Casters that span 20 units get a half extent of 10.2 and so end at about 0.98 of the map.
    // The least extent keeps a flat box from dividing by zero.
    const Vec3 half = glm::max((high - low) * (kMargin / 2), kLeastExtent);
    // Applied from right to left: turn into the light's frame, move the box's centre to the
    // origin, scale it to -1..1. No perspective is involved, so the shader needs no division by w.
    world_to_clip = glm::translate(glm::scale(Mat4(1), 1.0f / half), (low + high) * -0.5f) * to_light;
    // The world length of one texel along the wider side: a half extent of 10.2 gives 20.4 / 2048,
    // about 0.01.
    texel_length = 2 * std::max(half.x, half.y) / kShadowMapSide;
  }

  GLuint texture = 0;
  GLuint framebuffer = 0;
  std::optional<Vec3> direction;  // Of the light that it was drawn for; empty when it is stale.
  Mat4 world_to_clip;
  float texel_length = 0;
};

// The numbers are floats per attribute, in the order of the shader's locations: position, normal,
// colour, glow. The assertion catches a change of the total size, but not a change of order.
MeshPass::MeshPass(Gpu& gpu) : gpu_(gpu), geometry_(gpu, {3, 3, 4, 1}), shadow_map_(std::make_unique<ShadowMap>()) {
  static_assert(sizeof(MeshVertex) == (3 + 3 + 4 + 1) * sizeof(float));
}

// Defined here because the unique_ptr can only delete a ShadowMap where that class is complete.
MeshPass::~MeshPass() = default;

void MeshPass::Draw(std::vector<PlacedMesh> meshes, MeshLook look, const Texture* target, Wishes wishes) {
  // Must be compared before the move below. Meshes compare by pointer, so new geometry is noticed
  // only when it comes as another Mesh object.
  const bool meshes_changed = meshes != meshes_;
  const bool changed = meshes_changed || look != look_;
  meshes_ = std::move(meshes);
  look_ = std::move(look);
  if (meshes_changed) Merge();
  if (changed) {
    // Comes before the Select for the view, since drawing the shadows puts the casters into the
    // index buffer. The view's selection then stays there for the still frames that follow.
    DrawShadows();
    Select([&](const Piece& piece) { return MayShow(look_.world_to_clip, piece.center, piece.radius); });
    samples_in_still_ = 0;
    // Goes straight to the target and leaves the still empty, so a moving view pays for one sample
    // and no copy.
    if (!wishes.finest) return DrawSample(0, target);
  }
  // After a change, the next unchanged frame takes sample 0, the one after it sample 1, and so on
  // up to six. Later frames only copy the still.
  const int wanted_samples = wishes.finest ? kSamples : std::min(samples_in_still_ + 1, kSamples);
  while (samples_in_still_ < wanted_samples) RefineStill();
  ShowStill(target, wishes.depth_area);
}

void MeshPass::Merge() {
  Mesh merged;
  pieces_.clear();
  for (const PlacedMesh& placed : meshes_) {
    const std::size_t first_vertex = merged.vertices.size();
    merged.Append(*placed.mesh, placed.placement, placed.tint);
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    // Measures the vertices after they were placed, so the bounds are in world space.
    for (const MeshVertex& vertex : std::span(merged.vertices).subspan(first_vertex)) {
      low = glm::min(low, vertex.position);
      high = glm::max(high, vertex.position);
    }
    // The sphere goes around the box: corners at (0, 0, 0) and (2, 2, 1) give a diagonal of 3 and
    // a radius of 1.5. A piece starts where the one before it ends, so only the end is stored.
    pieces_.push_back({merged.indices.size(), (low + high) / 2.0f, glm::distance(low, high) / 2, placed.casts_shadow});
  }
  geometry_.SetVertices(std::as_bytes(std::span(merged.vertices)));
  indices_ = std::move(merged.indices);
  // New geometry makes the map stale even when the sun has not turned.
  shadow_map_->direction.reset();
}

void MeshPass::Select(const std::function<bool(const Piece&)>& wanted) {
  std::vector<std::uint32_t> selected;
  std::size_t first = 0;
  for (const Piece& piece : pieces_) {
    if (wanted(piece)) selected.insert(selected.end(), indices_.data() + first, indices_.data() + piece.end_index);
    // Has to advance past unwanted pieces too, or the next wanted one would bring their indices
    // along.
    first = piece.end_index;
  }
  geometry_.SetIndices(selected);
  selected_indices_ = selected.size();
}

void MeshPass::DrawShadows() {
  constexpr float kSlopeBias = 2;
  constexpr float kConstantBias = 8;
  const PlacedLight* sun = FindSun(look_.lights);
  // An empty direction also tells DrawSample to set the shadow strength to 0, so the map's old
  // contents do not show.
  if (sun == nullptr || !CastsShadows(*sun) || std::ranges::none_of(pieces_, &Piece::casts_shadow))
    return shadow_map_->direction.reset();
  // The map depends only on the casters and this direction, so a moving camera or a new light
  // colour reuses it. Merge has already emptied the direction if the meshes changed.
  if (shadow_map_->direction == sun->direction) return;
  shadow_map_->Fit(sun->direction, pieces_);
  // Casters outside the view are included, as their shadows may fall into it.
  Select(&Piece::casts_shadow);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_map_->framebuffer);
  glViewport(0, 0, kShadowMapSide, kShadowMapSide);
  const SolidState state;
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depth away from the light, more on steep surfaces, so that a lit surface
  // does not shadow itself.
  glPolygonOffset(kSlopeBias, kConstantBias);
  gpu_.Use(kShadowShader).Set("world_to_clip", shadow_map_->world_to_clip);
  geometry_.Draw(0, selected_indices_);
  // SolidState does not reset this, and the lit pass would be offset as well.
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawSample(int number, const Texture* target) {
  constexpr float kEdgeSpreadPixels = 0.42f;
  constexpr float kSoftSpreadTexels = 1.3f;
  constexpr float kLiftTexels = 2;
  const PlacedLight* found = FindSun(look_.lights);
  const PlacedLight sun = found != nullptr ? *found : PlacedLight{};
  const Vec2 view_size(look_.size.width, look_.size.height);
  // Clip space is two units across.
  const Vec2 offset = 2.0f * SampleOffset(number);
  // Soft shadows shift only the lookup by 1.3 texels per outer sample; the map is not drawn again.
  // Hard ones use the same spot for each sample.
  const float shadow_spread = sun.shadows == LightShadows::Soft ? kSoftSpreadTexels / kShadowMapSide : 0;
  const Air& air = look_.air;

  if (look_.background) gpu_.Clear(target, *look_.background);
  gpu_.BindTarget(target, true);
  const SolidState state;
  ShaderPass pass = gpu_.Use(kLitShader);
  // The offset is in clip units: at a width of 800, 2 * 0.42 / 800 moves the picture by 0.42
  // pixels.
  pass.Set("world_to_clip", Shifted(look_.world_to_clip, offset * kEdgeSpreadPixels / view_size))
      .Set("eye", look_.eye)
      .Set("view_size", view_size)
      .Set("sun_direction", sun.direction)
      .Set("sun_color", sun.color)
      .SetRawTexture("shadow_map", shadow_map_->texture)
      .Set("world_to_shadow", Shifted(shadow_map_->world_to_clip, offset * shadow_spread))
      .Set("shadow_strength", shadow_map_->direction ? sun.shadow_strength : 0)
      .Set("shadow_lift", kLiftTexels * shadow_map_->texel_length)
      .Set("sky_color", air.sky_color.ToVec4())
      .Set("ground_color", air.ground_color.ToVec4())
      .Set("haze_color", air.haze_color.ToVec4())
      .Set("haze_range", Vec2{air.haze_start, air.haze_end})
      .Set("vignette", air.vignette.ToVec4());
  // Takes the pointer into the list, not the local copy, whose address would match no light and
  // let the sun shine twice.
  SetOtherLights(pass, look_.lights, found);
  geometry_.Draw(0, selected_indices_);
}

// The still keeps the depth of the first sample and the mean colour of all.
void MeshPass::RefineStill() {
  // From here on the count includes this sample, which the blend weight below relies on.
  const int number = samples_in_still_++;
  const Texture& canvas = FitTarget(number == 0 ? still_ : newest_sample_, look_.size);
  // Without a background the canvas starts transparent, so that ShowStill can lay the still over
  // what the target holds.
  if (!look_.background) gpu_.Clear(&canvas, Color::Clear());
  DrawSample(number, &canvas);
  if (number == 0) return;
  gpu_.Use(kSampleShader).Set("picture", canvas);
  gpu_.BindTarget(still_.get());
  glEnable(GL_BLEND);
  // Weights of 1/2, 1/3 and so on keep a running mean. Values of 0.2, 0.6 and 0.1 give 0.4 after
  // the second sample and 0.4 * 2/3 + 0.1 * 1/3 = 0.3 after the third.
  glBlendColor(0, 0, 0, 1 / static_cast<float>(samples_in_still_));
  glBlendFunc(GL_CONSTANT_ALPHA, GL_ONE_MINUS_CONSTANT_ALPHA);
  gpu_.DrawWholeTarget();
}

// A pass that writes the depth costs the software renderer more than a blended layer, so the depth is copied only
// where something will be tested against it.
void MeshPass::ShowStill(const Texture* target, const PixelRect& depth_area) {
  // A blit costs the software renderer as much as this pass, or more.
  gpu_.Use(kSampleShader).Set("picture", *still_).DrawTo(target, look_.background ? Compose::Replace : Compose::Over);
  if (depth_area.IsEmpty()) return;
  gpu_.BindTarget(target, true);
  glEnable(GL_SCISSOR_TEST);
  glScissor(depth_area.x, depth_area.y, depth_area.width, depth_area.height);
  glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
  glEnable(GL_DEPTH_TEST);
  // GL writes depth only while the depth test is on, so the test is enabled but lets everything
  // pass.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  gpu_.Use(kStillDepthShader).SetRawTexture("depth", gpu_.DepthTexture(*still_)).DrawTo(target);
  glDisable(GL_DEPTH_TEST);
  // The mask also holds for clears and later passes, so it must be opened again.
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace hexwatch
