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
constexpr int kFineSamples = 4;
constexpr std::size_t kMaxLights = 8;  // Besides the sun. The shader has the same number.
// A display that is faster than the logic shows each step several times; that is not yet standing still.
constexpr int kFramesUntilStill = 4;

constexpr Shader kShadowShader{"shadow map", "void main() {}", R"(
layout(location = 0) in vec3 in_position;
uniform mat4 world_to_clip;
void main() { gl_Position = world_to_clip * vec4(in_position, 1.0); })"};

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
uniform int shadow_taps;
uniform float shadow_spread;
uniform int light_count;
uniform vec4 light_places[8];      // w: 1 / range, or 0 for a directional light
uniform vec4 light_directions[8];  // w: cosine of half the cone, or -2 without a cone
uniform vec4 light_colors[8];
uniform vec2 view_size;
uniform vec4 vignette;

// The taps lie on a sunflower spiral.
float Sunlit() {
  float lit = 0.0;
  vec2 turn = vec2(1.0, 0.0);
  for (int i = 0; i < shadow_taps; ++i) {
    vec2 offset = turn * sqrt(float(i) / float(shadow_taps)) * shadow_spread;
    lit += texture(shadow_map, shadow_point + vec3(offset, 0.0));
    turn = mat2(-0.7374, 0.6755, -0.6755, -0.7374) * turn;
  }
  return shadow_taps > 0 ? mix(1.0, lit / float(shadow_taps), shadow_strength) : 1.0;
}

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
  vec3 color = ambient_part + sun_part * Sunlit() + albedo * OtherLights();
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

constexpr Shader kStillWithDepthShader{"still meshes", R"(
uniform sampler2D picture;
uniform sampler2D depth;
void main() {
  ivec2 pixel = ivec2(gl_FragCoord.xy);
  out_color = texelFetch(picture, pixel, 0);
  gl_FragDepth = texelFetch(depth, pixel, 0).r;
})"};

bool CastsShadows(const PlacedLight& light) { return light.shadows != LightShadows::None && light.shadow_strength > 0; }

// The directional light that matters most: one with shadows before one without, then the brightest.
const PlacedLight* FindSun(const std::vector<PlacedLight>& lights) {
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
    if (&light == sun || places.size() == kMaxLights) continue;
    const bool is_far = light.type == LightType::Directional;
    const bool has_cone = light.type == LightType::Spot;
    places.push_back(Vec4(light.position, is_far ? 0 : 1 / std::max(light.range, kLeastRange)));
    directions.push_back(Vec4(light.direction, has_cone ? std::cos(glm::radians(light.spot_angle / 2)) : kNoCone));
    colors.push_back(Vec4(light.color, 1));
  }
  pass.Set("light_count", static_cast<int>(places.size()))
      .Set("light_places", places)
      .Set("light_directions", directions)
      .Set("light_colors", colors);
}

// Meshes are drawn with depth and without their backs; every other pass expects both to be off.
class SolidState {
 public:
  SolidState() {
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glFrontFace(GL_CW);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
  }
  ~SolidState() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
  }
};

// Lives only while a still picture is drawn: at full size it takes as much memory as eight screens.
class MultisampledCanvas {
 public:
  explicit MultisampledCanvas(ImageSize size) {
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glGenRenderbuffers(buffers_.size(), buffers_.data());
    Attach(buffers_[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(buffers_[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    glViewport(0, 0, size.width, size.height);
  }
  ~MultisampledCanvas() {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(buffers_.size(), buffers_.data());
  }

 private:
  static void Attach(GLuint buffer, GLenum attachment, GLenum format, ImageSize size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kFineSamples, format, size.width, size.height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  }

  GLuint framebuffer_ = 0;
  std::array<GLuint, 2> buffers_{};
};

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
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, texture, 0);
  }
  ~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &texture);
  }
  ShadowMap(const ShadowMap&) = delete;
  ShadowMap& operator=(const ShadowMap&) = delete;

  // Looks along the light at a box around the points. The margin keeps the map's edge clear, so that everything
  // outside the box is lit.
  void Fit(Vec3 light_direction, const std::vector<Vec3>& points) {
    constexpr float kMargin = 1.02f;
    constexpr float kLeastExtent = 0.01f;
    direction = light_direction;
    const Mat4 to_light = glm::mat4_cast(glm::inverse(LookRotation(light_direction)));
    constexpr float kFar = std::numeric_limits<float>::max();
    Vec3 low{kFar, kFar, kFar};
    Vec3 high = -low;
    for (const Vec3& point : points) {
      const Vec3 at = TransformPoint(to_light, point);
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    const Vec3 half = glm::max((high - low) * (kMargin / 2), kLeastExtent);
    world_to_clip = glm::translate(glm::scale(Mat4(1), 1.0f / half), (low + high) * -0.5f) * to_light;
    texel_length = 2 * std::max(half.x, half.y) / kShadowMapSide;
  }

  GLuint texture = 0;
  GLuint framebuffer = 0;
  std::optional<Vec3> direction;  // Of the light that it was drawn for; empty when it is stale.
  Mat4 world_to_clip;
  float texel_length = 0;
};

MeshPass::MeshPass(Gpu& gpu) : gpu_(gpu), geometry_(gpu, {3, 3, 4, 1}), shadow_map_(std::make_unique<ShadowMap>()) {
  static_assert(sizeof(MeshVertex) == (3 + 3 + 4 + 1) * sizeof(float));
}

MeshPass::~MeshPass() = default;

void MeshPass::Draw(std::vector<PlacedMesh> meshes, MeshLook look, const Texture* target, Wishes wishes) {
  const bool meshes_changed = meshes != meshes_;
  const bool changed = meshes_changed || look != look_;
  meshes_ = std::move(meshes);
  look_ = std::move(look);
  if (meshes_changed) Merge();
  if (changed) DrawShadows();
  unchanged_frames_ = changed ? 0 : std::min(unchanged_frames_ + 1, kFramesUntilStill);
  still_is_current_ = still_is_current_ && !changed;

  if (!still_is_current_ && (wishes.finest || unchanged_frames_ == kFramesUntilStill)) DrawStill();
  if (still_is_current_) return ShowStill(target, wishes.depth);
  if (look_.background) gpu_.Clear(target, *look_.background);
  gpu_.BindTarget(target, true);
  DrawLit(false);
}

void MeshPass::Merge() {
  Mesh merged;
  const auto append_those = [&](bool casting) {
    for (const PlacedMesh& placed : meshes_) {
      if (placed.casts_shadow == casting) merged.Append(*placed.mesh, placed.placement, placed.tint);
    }
  };
  append_those(true);
  caster_index_count_ = merged.indices.size();
  caster_points_.clear();
  for (const MeshVertex& vertex : merged.vertices) caster_points_.push_back(vertex.position);
  append_those(false);
  index_count_ = merged.indices.size();
  geometry_.Fill(std::as_bytes(std::span(merged.vertices)), merged.indices);
  shadow_map_->direction.reset();
}

void MeshPass::DrawShadows() {
  constexpr float kSlopeBias = 2;
  constexpr float kConstantBias = 8;
  const PlacedLight* sun = FindSun(look_.lights);
  if (sun == nullptr || !CastsShadows(*sun) || caster_points_.empty()) return shadow_map_->direction.reset();
  if (shadow_map_->direction == sun->direction) return;
  shadow_map_->Fit(sun->direction, caster_points_);
  glBindFramebuffer(GL_FRAMEBUFFER, shadow_map_->framebuffer);
  glViewport(0, 0, kShadowMapSide, kShadowMapSide);
  const SolidState state;
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kSlopeBias, kConstantBias);
  gpu_.Use(kShadowShader).Set("world_to_clip", shadow_map_->world_to_clip);
  geometry_.Draw(0, caster_index_count_);
  glDisable(GL_POLYGON_OFFSET_FILL);
}

void MeshPass::DrawLit(bool fine) {
  constexpr int kSoftTaps = 10;
  constexpr float kSoftSpreadTexels = 2.6f;
  constexpr float kLiftTexels = 2;
  const PlacedLight* found = FindSun(look_.lights);
  const PlacedLight sun = found != nullptr ? *found : PlacedLight{};
  const int taps = fine && sun.shadows == LightShadows::Soft ? kSoftTaps : 1;
  const Air& air = look_.air;
  const SolidState state;
  ShaderPass pass = gpu_.Use(kLitShader);
  pass.Set("world_to_clip", look_.world_to_clip)
      .Set("eye", look_.eye)
      .Set("view_size", Vec2{static_cast<float>(look_.size.width), static_cast<float>(look_.size.height)})
      .Set("sun_direction", sun.direction)
      .Set("sun_color", sun.color)
      .SetRawTexture("shadow_map", shadow_map_->texture)
      .Set("world_to_shadow", shadow_map_->world_to_clip)
      .Set("shadow_strength", sun.shadow_strength)
      .Set("shadow_taps", shadow_map_->direction ? taps : 0)
      .Set("shadow_spread", kSoftSpreadTexels / kShadowMapSide)
      .Set("shadow_lift", kLiftTexels * shadow_map_->texel_length)
      .Set("sky_color", air.sky_color.ToVec4())
      .Set("ground_color", air.ground_color.ToVec4())
      .Set("haze_color", air.haze_color.ToVec4())
      .Set("haze_range", Vec2{air.haze_start, air.haze_end})
      .Set("vignette", air.vignette.ToVec4());
  SetOtherLights(pass, look_.lights, found);
  geometry_.Draw(0, index_count_);
}

void MeshPass::DrawStill() {
  const ImageSize size = look_.size;
  const GLuint still = gpu_.Framebuffer(&FitTarget(still_, size), true);
  const MultisampledCanvas canvas(size);
  const Color background = look_.background.value_or(Color{0, 0, 0, 0});
  glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawLit(true);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, still);
  glBlitFramebuffer(0, 0, size.width, size.height, 0, 0, size.width, size.height,
                    GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  still_is_current_ = true;
}

void MeshPass::ShowStill(const Texture* target, bool with_depth) {
  if (!with_depth && look_.background) return gpu_.Blit(still_.get(), target);
  gpu_.BindTarget(target, true);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  gpu_.Use(kStillWithDepthShader)
      .Set("picture", *still_)
      .SetRawTexture("depth", gpu_.DepthTexture(*still_))
      .DrawTo(target, look_.background ? Compose::Replace : Compose::Over);
  glDisable(GL_DEPTH_TEST);
}

}  // namespace hexwatch
