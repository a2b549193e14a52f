// The GL context as the renderer and the image effects use it: shaders compiled on first use, textures uploaded on
// first use and dropped again when they are gone or long unseen, and whole-picture shader passes.
//
// Wherever a `target` is asked for, null means the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "engine/core/geometry.h"
#include "engine/render/texture.h"

namespace hexwatch {

// GLSL ES 3.00 without the version and precision lines; the fragment's output is `out_color`. Without a vertex shader
// it is a whole-picture pass, which gets `uv` from (0, 0) at the bottom left to (1, 1). Shaders are told apart by
// their address, so they are constants.
struct Shader {
  std::string_view name;
  std::string_view fragment;
  std::string_view vertex = {};
};

// How a pass meets what the target already holds. All colours on the GPU are multiplied by their opacity.
enum class Compose { Replace, Over, Multiply };

class Gpu;

// A shader in use: give it its values, then draw.
class ShaderPass {
 public:
  ShaderPass(Gpu& gpu, unsigned program) : gpu_(gpu), program_(program) {}

  ShaderPass& Set(const char* name, int value);
  ShaderPass& Set(const char* name, float value);
  ShaderPass& Set(const char* name, Vec2 value);
  ShaderPass& Set(const char* name, Vec3 value);
  ShaderPass& Set(const char* name, Vec4 value);
  ShaderPass& Set(const char* name, const Mat4& value);
  ShaderPass& Set(const char* name, std::span<const float> values);
  ShaderPass& Set(const char* name, std::span<const Vec4> values);
  ShaderPass& Set(const char* name, const Texture& texture);
  // For a GL texture that no `Texture` stands for.
  ShaderPass& SetRawTexture(const char* name, unsigned texture);

  // Covers the whole target.
  void DrawTo(const Texture* target, Compose compose = Compose::Replace);

 private:
  int Location(const char* name) const;
  void TakeTextureUnit(const char* name);

  Gpu& gpu_;
  unsigned program_;
  int texture_units_ = 0;
};

class Gpu {
 public:
  // Needs a current GL context, which must outlive it.
  Gpu();
  ~Gpu();
  Gpu(const Gpu&) = delete;
  Gpu& operator=(const Gpu&) = delete;

  // `step` counts the steps of the game, which may run on between frames.
  void BeginFrame(ImageSize screen, std::int64_t step);
  // Frees what the GPU holds for textures that are gone or long unseen, as each frame does first; for steps that
  // draw nothing, such as those that load a scene.
  void DropUnused(std::int64_t step);
  ImageSize SizeOf(const Texture* target) const;

  // False when the device refuses the shader; the reason is logged once.
  bool Supports(const Shader& shader) { return Program(shader) != 0; }
  ShaderPass Use(const Shader& shader);

  void Clear(const Texture* target, Color color);
  void ClearDepth(const Texture* target);
  // Stretches a texture of any kind over the target.
  void Copy(const Texture& source, const Texture* target);
  // Copies what has been drawn so far, stretching it if the sizes differ.
  void Blit(const Texture* source, const Texture* target);
  Bitmap Read(const Texture* target);
  // Waits until everything asked for has been drawn.
  void Finish();

  int DrawCalls() const { return draw_calls_; }
  int TextureCount() const { return static_cast<int>(uploads_.size()); }

  // The rest is for the passes of this folder, which make GL calls of their own.
  void BindTarget(const Texture* target, bool with_depth = false);
  // Binds to the active unit. `minified` asks for smaller copies of the picture, made when first needed.
  void BindTexture(const Texture& texture, bool minified = false);
  // True when the texture has no see-through pixel.
  bool IsOpaque(const Texture& texture);
  unsigned Framebuffer(const Texture* target, bool with_depth = false);
  unsigned DepthTexture(const Texture& target);
  void SetCompose(Compose compose);
  void DrawWholeTarget();
  void CountDrawCall() { ++draw_calls_; }

 private:
  struct Upload;

  unsigned Program(const Shader& shader);
  Upload& Uploaded(const Texture& texture);

  std::unordered_map<const Shader*, unsigned> programs_;
  std::unordered_map<const Texture*, std::unique_ptr<Upload>> uploads_;
  unsigned empty_vertex_array_ = 0;
  ImageSize screen_;
  std::int64_t frame_ = 0;
  std::int64_t step_ = 0;
  int draw_calls_ = 0;
};

// The target that `target` holds, after replacing it if it is missing or has another size.
Texture& FitTarget(std::shared_ptr<Texture>& target, ImageSize size);

}  // namespace hexwatch
