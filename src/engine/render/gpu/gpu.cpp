/*
 * Compiles shaders, uploads textures and draws passes on the GL context. Use finds a program by
 * its shader's address and returns a ShaderPass, whose Set calls fill uniforms and claim texture
 * units in turn until DrawTo binds the target and draws. Textures and targets reach the GPU
 * through Uploaded, which creates, remakes or refreshes the Upload and marks it with the current
 * frame and step. DropUnused reads those marks to decide what to free.
 */
#include "engine/render/gpu/gpu.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace hexwatch {
namespace {

// A picture that has not been drawn for this many steps of the game, nor in the last frames, gives its memory back;
// it is decoded again when needed. Counting steps, not only frames, also frees what a caller that draws now and then
// (a test driver taking pictures) showed long ago; counting frames too keeps what the last of its frames showed.
constexpr std::int64_t kIdleStepsBeforeEviction = 1800;
constexpr std::int64_t kIdleFramesBeforeEviction = 2;
// Atlases leave room between their sprites for this many halvings.
constexpr int kSmallestMipLevel = 3;

constexpr std::string_view kPreamble =
    "#version 300 es\nprecision highp float;\nprecision highp sampler2D;\nprecision highp sampler2DShadow;\n";

// Vertex numbers 0 to 3 become the corners (0, 0), (1, 0), (0, 1) and (1, 1), so a strip of four
// covers the target without a vertex buffer.
constexpr std::string_view kWholePictureVertex = R"(
out vec2 uv;
void main() {
  uv = vec2(gl_VertexID & 1, gl_VertexID >> 1);
  gl_Position = vec4(uv * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr Shader kCopyShader{"copy", R"(
uniform sampler2D source;
uniform float flip;
void main() { out_color = texture(source, vec2(uv.x, mix(uv.y, 1.0 - uv.y, flip))); })"};

void AttachStage(GLuint program, GLenum kind, const std::string& source) {
  const GLuint stage = glCreateShader(kind);
  const char* text = source.c_str();
  glShaderSource(stage, 1, &text, nullptr);
  glCompileShader(stage);
  glAttachShader(program, stage);
  // The stage is only marked for deletion and lives on while the program holds it, so Complaints
  // can still read its log.
  glDeleteShader(stage);
}

// Joins the program's log with those of its stages, because a compile error is explained in the
// stage's log and not in the program's.
std::string Complaints(GLuint program) {
  std::array<char, 2048> text{};
  std::array<GLuint, 2> stages{};
  glGetAttachedShaders(program, stages.size(), nullptr, stages.data());
  glGetProgramInfoLog(program, text.size(), nullptr, text.data());
  std::string complaints = text.data();
  for (const GLuint stage : stages) {
    glGetShaderInfoLog(stage, text.size(), nullptr, text.data());
    complaints += text.data();
  }
  return complaints;
}

// Compile errors are not checked one by one: a stage that failed makes the link fail too. Returns
// 0 for a refused shader.
GLuint Link(const Shader& shader) {
  const bool whole_picture = shader.vertex.empty();
  const GLuint program = glCreateProgram();
  AttachStage(program, GL_VERTEX_SHADER,
              std::string(kPreamble).append(whole_picture ? kWholePictureVertex : shader.vertex));
  AttachStage(program, GL_FRAGMENT_SHADER,
              std::string(kPreamble)
                  .append(whole_picture ? "in vec2 uv;\n" : "")
                  .append("out vec4 out_color;\n")
                  .append(shader.fragment));
  glLinkProgram(program);
  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  if (linked == GL_TRUE) return program;
  LOG_ERROR("The shader \"{}\" was refused: {}", shader.name, Complaints(program));
  glDeleteProgram(program);
  return 0;
}

// Acts on the texture bound to the active unit.
void SetSampling(GLint min_filter, GLint mag_filter) {
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min_filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag_filter);
}

// Leaves the new texture bound, so that the caller can give it storage at once.
GLuint MakeBoundTexture() {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  // Level 3 is an eighth of the size, so a picture 1024 wide shrinks to 128 at the least.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, kSmallestMipLevel);
  // GL's default filter expects mipmaps, and a texture without them would be incomplete and sample
  // as black.
  SetSampling(GL_NEAREST, GL_NEAREST);
  return texture;
}

// Filtering colours that are multiplied by their opacity leaves no dark fringe around a sprite.
void Premultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    if (pixel.a == UINT8_MAX) continue;
    // Adding half the divisor rounds to the nearest value: 100 at an alpha of 129 is 50.6 and
    // becomes 51.
    pixel.r = static_cast<std::uint8_t>((pixel.r * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
    pixel.g = static_cast<std::uint8_t>((pixel.g * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
    pixel.b = static_cast<std::uint8_t>((pixel.b * pixel.a + UINT8_MAX / 2) / UINT8_MAX);
  }
}

void Unpremultiply(Bitmap& bitmap) {
  for (Pixel& pixel : bitmap.pixels) {
    // An alpha of 0 leaves no colour to recover and would divide by zero.
    if (pixel.a == 0 || pixel.a == UINT8_MAX) continue;
    for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) {
      *channel = static_cast<std::uint8_t>(std::min(*channel * UINT8_MAX / pixel.a, UINT8_MAX));
    }
  }
}

// Uploads touch a unit that no pass samples from, so they may happen between a pass's other bindings.
class SpareTextureUnit {
 public:
  // A pass claims its units from 0 upwards, so up to seven textures stay clear of unit 7.
  SpareTextureUnit() {
    glGetIntegerv(GL_ACTIVE_TEXTURE, &previous_);
    glActiveTexture(GL_TEXTURE7);
  }
  // BindTexture depends on this: it binds to the pass's unit right after Uploaded may have made an
  // upload.
  ~SpareTextureUnit() { glActiveTexture(previous_); }

 private:
  GLint previous_ = GL_TEXTURE0;
};

}  // namespace

// What the GPU holds for one texture.
struct Gpu::Upload {
  // The weak reference shows when the texture is gone without keeping it alive.
  explicit Upload(const Texture& texture) : source(texture.weak_from_this()), revision(texture.Revision()) {
    const SpareTextureUnit unit;
    color = MakeBoundTexture();
    switch (texture.GetKind()) {
      case Texture::Kind::Encoded:
      case Texture::Kind::Pixels:
        SendPicture(texture);
        break;
      case Texture::Kind::SingleChannel:
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, texture.Width(), texture.Height(), 0, GL_RED, GL_UNSIGNED_BYTE,
                     texture.Values().data());
        break;
      case Texture::Kind::Target:
        MakeTarget(texture);
        break;
    }
  }
  // GL ignores the name 0, so a texture without a framebuffer or depth needs no special case.
  ~Upload() {
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &color);
    glDeleteTextures(1, &depth);
  }
  Upload(const Upload&) = delete;
  Upload& operator=(const Upload&) = delete;

  // Fills the bound texture, both on the first upload and on a refresh. Pixels that the texture
  // keeps are sent from where they are; otherwise a bitmap is made for the upload, and being local
  // it can be multiplied in place.
  void SendPicture(const Texture& texture) {
    if (const Bitmap* kept = texture.PixelsIfKept(); kept && !kept->pixels.empty()) {
      SendKeptPixels(*kept);
    } else {
      std::optional<Bitmap> bitmap = texture.ToBitmap();
      if (!bitmap) {
        LOG_WARNING("The picture \"{}\" is damaged", texture.name);
        // A single pixel takes the place of a picture that cannot be decoded, so drawing goes on.
        bitmap = Bitmap(1, 1);
      }
      opaque = bitmap->IsOpaque();
      if (!opaque) Premultiply(*bitmap);
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap->width, bitmap->height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   bitmap->pixels.data());
    }
    has_mips = texture.shrinks_on_upload;
    if (has_mips) glGenerateMipmap(GL_TEXTURE_2D);
  }

  // A texture keeps its pixels as they are, so those with see-through pixels are multiplied in bands: a whole copy
  // of a runtime atlas page would hold 16 MB more for the moment of the upload.
  void SendKeptPixels(const Bitmap& bitmap) {
    opaque = bitmap.IsOpaque();
    if (opaque) {
      glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                   bitmap.pixels.data());
      return;
    }
    // A null pointer only reserves the storage, which the bands then fill.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    constexpr int kBandRows = 64;
    Bitmap band;
    for (int top = 0; top < bitmap.height; top += kBandRows) {
      // The last band may be shorter: a height of 150 is sent as 64, 64 and 22 rows.
      const int rows = std::min(kBandRows, bitmap.height - top);
      const auto first = bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(top) * bitmap.width;
      band.width = bitmap.width;
      band.height = rows;
      band.pixels.assign(first, first + static_cast<std::ptrdiff_t>(rows) * bitmap.width);
      Premultiply(band);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, top, band.width, rows, GL_RGBA, GL_UNSIGNED_BYTE, band.pixels.data());
    }
  }

  void MakeTarget(const Texture& texture) {
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, texture.Width(), texture.Height());
    GLint bound = 0;
    // A target may be made while another is being drawn to, so the binding is put back at the end.
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
    const bool clipping = glIsEnabled(GL_SCISSOR_TEST) == GL_TRUE;
    // Clearing obeys the scissor, and new storage has undefined contents, so a clip left on would
    // leave rubbish outside its rectangle.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    if (clipping) glEnable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, bound);
  }

  // Unlike MakeTarget this leaves its framebuffer bound; BindTarget binds the same one right
  // afterwards. The depth is a texture, so that DepthTexture can hand it out for sampling.
  void AddDepth(const Texture& texture) {
    const SpareTextureUnit unit;
    depth = MakeBoundTexture();
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT24, texture.Width(), texture.Height());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth, 0);
  }

  void Refresh(const Texture& texture) {
    const SpareTextureUnit unit;
    glBindTexture(GL_TEXTURE_2D, color);
    if (texture.GetKind() == Texture::Kind::SingleChannel) {
      // Only the changed rows are sent. The data pointer skips the rows before them: for a first
      // row of 10 and a width of 512 it starts at byte 5120.
      const PixelRect rows = texture.RowsChangedSince(revision);
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.y, rows.width, rows.height, GL_RED, GL_UNSIGNED_BYTE,
                      texture.Values().data() + static_cast<std::size_t>(rows.y) * texture.Width());
    } else {
      // The smaller copies still show the old picture. Clearing the flag makes BindTexture build
      // them again when they are next wanted.
      has_mips = false;
      SendPicture(texture);
    }
    // Must come last, since RowsChangedSince needs the revision that was uploaded before.
    revision = texture.Revision();
  }

  std::weak_ptr<const Texture> source;
  std::uint64_t revision;
  GLuint color = 0;
  GLuint depth = 0;
  GLuint framebuffer = 0;
  bool opaque = false;
  bool has_mips = false;
  std::int64_t last_used = 0;
  std::int64_t last_used_step = 0;
};

// A name that the linked shader does not use gives -1, and GL ignores values set there. A refused
// shader has no program to ask and gives -1 as well.
int ShaderPass::Location(const char* name) const { return program_ != 0 ? glGetUniformLocation(program_, name) : -1; }

ShaderPass& ShaderPass::Set(const char* name, int value) {
  glUniform1i(Location(name), value);
  return *this;
}

ShaderPass& ShaderPass::Set(const char* name, float value) { return Set(name, std::span(&value, 1)); }

ShaderPass& ShaderPass::Set(const char* name, Vec2 value) {
  glUniform2f(Location(name), value.x, value.y);
  return *this;
}

ShaderPass& ShaderPass::Set(const char* name, Vec3 value) {
  glUniform3f(Location(name), value.x, value.y, value.z);
  return *this;
}

ShaderPass& ShaderPass::Set(const char* name, Vec4 value) { return Set(name, std::span(&value, 1)); }

ShaderPass& ShaderPass::Set(const char* name, const Mat4& value) {
  glUniformMatrix4fv(Location(name), 1, GL_FALSE, &value[0].x);
  return *this;
}

ShaderPass& ShaderPass::Set(const char* name, std::span<const float> values) {
  glUniform1fv(Location(name), static_cast<GLsizei>(values.size()), values.data());
  return *this;
}

ShaderPass& ShaderPass::Set(const char* name, std::span<const Vec4> values) {
  // An empty span has no front element to take the address of.
  if (!values.empty()) glUniform4fv(Location(name), static_cast<GLsizei>(values.size()), &values.front().x);
  return *this;
}

// Makes the next free unit active and tells the sampler its number. The caller must bind its
// texture directly afterwards, while that unit is still active.
void ShaderPass::TakeTextureUnit(const char* name) {
  glActiveTexture(GL_TEXTURE0 + texture_units_);
  Set(name, texture_units_++);
}

ShaderPass& ShaderPass::Set(const char* name, const Texture& texture) {
  TakeTextureUnit(name);
  gpu_.BindTexture(texture);
  return *this;
}

ShaderPass& ShaderPass::SetRawTexture(const char* name, unsigned texture) {
  TakeTextureUnit(name);
  glBindTexture(GL_TEXTURE_2D, texture);
  return *this;
}

void ShaderPass::DrawTo(const Texture* target, Compose compose) {
  // With a refused shader the target keeps what it holds.
  if (program_ == 0) return;
  gpu_.BindTarget(target);
  gpu_.SetCompose(compose);
  gpu_.DrawWholeTarget();
}

Gpu::Gpu() {
  glGenVertexArrays(1, &empty_vertex_array_);
  // Rows are packed without padding. GL's default of 4 would misread single-channel textures whose
  // width is not a multiple of four.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glDisable(GL_DITHER);
}

// The uploads are freed after this body, when the members are destroyed, so the context must still
// be current then.
Gpu::~Gpu() {
  for (const auto& [shader, program] : programs_) glDeleteProgram(program);
  glDeleteVertexArrays(1, &empty_vertex_array_);
}

void Gpu::BeginFrame(ImageSize screen, std::int64_t step) {
  screen_ = screen;
  draw_calls_ = 0;
  ++frame_;
  DropUnused(step);
}

void Gpu::DropUnused(std::int64_t step) {
  // A step lower than one already seen does not turn the clock back.
  step_ = std::max(step_, step);
  std::erase_if(uploads_, [this](const auto& entry) {
    const Upload& upload = *entry.second;
    // What was drawn into a target cannot be decoded again, so a target goes only when its texture
    // does.
    const bool can_be_remade = upload.framebuffer == 0;
    // Both limits must be passed: a picture last used in frame 10 at step 100 stays until at least
    // frame 13 and step 1901.
    const bool unseen = frame_ - upload.last_used > kIdleFramesBeforeEviction &&
                        step_ - upload.last_used_step > kIdleStepsBeforeEviction;
    return upload.source.expired() || (can_be_remade && unseen);
  });
}

ImageSize Gpu::SizeOf(const Texture* target) const {
  return target != nullptr ? ImageSize{target->Width(), target->Height()} : screen_;
}

unsigned Gpu::Program(const Shader& shader) {
  const auto [entry, is_new] = programs_.try_emplace(&shader);
  // A refused shader stays in the map as 0, so it is neither compiled nor logged a second time.
  if (is_new) entry->second = Link(shader);
  return entry->second;
}

ShaderPass Gpu::Use(const Shader& shader) {
  const GLuint program = Program(shader);
  glUseProgram(program);
  return {*this, program};
}

Gpu::Upload& Gpu::Uploaded(const Texture& texture) {
  std::unique_ptr<Upload>& upload = uploads_[&texture];
  // An expired source means that a new texture has been given the address of an old one.
  if (!upload || upload->source.expired()) upload = std::make_unique<Upload>(texture);
  // A new upload has just taken over the texture's revision, so this applies only to one that
  // existed before.
  if (upload->revision != texture.Revision()) upload->Refresh(texture);
  upload->last_used = frame_;
  upload->last_used_step = step_;
  return *upload;
}

// GL keeps the filters with the texture, so they are set at every bind: the same texture may be
// wanted minified in one pass and not in the next.
void Gpu::BindTexture(const Texture& texture, bool minified) {
  Upload& upload = Uploaded(texture);
  glBindTexture(GL_TEXTURE_2D, upload.color);
  if (texture.filter == TextureFilter::Point) return SetSampling(GL_NEAREST, GL_NEAREST);
  const bool is_picture = texture.GetKind() == Texture::Kind::Encoded || texture.GetKind() == Texture::Kind::Pixels;
  if (!minified || !is_picture) return SetSampling(GL_LINEAR, GL_LINEAR);
  // Builds the smaller copies on the first minified use and sets the flag in the same step.
  if (!std::exchange(upload.has_mips, true)) glGenerateMipmap(GL_TEXTURE_2D);
  SetSampling(GL_LINEAR_MIPMAP_NEAREST, GL_LINEAR);
}

bool Gpu::IsOpaque(const Texture& texture) { return Uploaded(texture).opaque; }

unsigned Gpu::Framebuffer(const Texture* target, bool with_depth) {
  if (target == nullptr) return 0;
  Upload& upload = Uploaded(*target);
  // Depth is added on the first request and then kept for as long as the upload lives.
  if (with_depth && upload.depth == 0) upload.AddDepth(*target);
  return upload.framebuffer;
}

// Gives 0 until the target has been asked for with depth.
unsigned Gpu::DepthTexture(const Texture& target) { return Uploaded(target).depth; }

void Gpu::BindTarget(const Texture* target, bool with_depth) {
  // Binds for reading as well as drawing, which Read relies on.
  glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer(target, with_depth));
  const ImageSize size = SizeOf(target);
  glViewport(0, 0, size.width, size.height);
}

void Gpu::SetCompose(Compose compose) {
  if (compose == Compose::Replace) return glDisable(GL_BLEND);
  glEnable(GL_BLEND);
  // The source is already multiplied by its opacity, so it is added whole: half-opaque red (0.5,
  // 0, 0, 0.5) over white gives (1, 0.5, 0.5).
  if (compose == Compose::Over) return glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // The colour becomes target * (source + 1 - source alpha), so a source of all zeros changes
  // nothing and an opaque one multiplies. The target's alpha is kept.
  glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
}

void Gpu::DrawWholeTarget() {
  glBindVertexArray(empty_vertex_array_);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  CountDrawCall();
}

void Gpu::Clear(const Texture* target, Color color) {
  BindTarget(target);
  // The clear colour is multiplied by its opacity like all colours on the GPU.
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
}

void Gpu::ClearDepth(const Texture* target) {
  BindTarget(target, true);
  // Clearing obeys the depth mask, which an earlier pass may have left off.
  glDepthMask(GL_TRUE);
  glClear(GL_DEPTH_BUFFER_BIT);
}

void Gpu::Copy(const Texture& source, const Texture* target) {
  // Pictures lie with their top row first, targets with their bottom row.
  const bool flip = source.GetKind() != Texture::Kind::Target;
  Use(kCopyShader).Set("source", source).Set("flip", flip ? 1.0f : 0.0f).DrawTo(target);
}

void Gpu::Blit(const Texture* source, const Texture* target) {
  const GLuint from = Framebuffer(source);
  BindTarget(target);
  // BindTarget binds the target for reading too, so the source can be bound only after it.
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  const ImageSize in = SizeOf(source);
  const ImageSize out = SizeOf(target);
  glBlitFramebuffer(0, 0, in.width, in.height, 0, 0, out.width, out.height, GL_COLOR_BUFFER_BIT,
                    in == out ? GL_NEAREST : GL_LINEAR);
  CountDrawCall();
}

Bitmap Gpu::Read(const Texture* target) {
  BindTarget(target);
  const ImageSize size = SizeOf(target);
  Bitmap bitmap(size.width, size.height);
  glReadPixels(0, 0, size.width, size.height, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // GL returns the bottom row first and a bitmap starts with the top row, so rows are swapped in
  // pairs. With a height of 5, rows 0 and 4 and rows 1 and 3 change places and row 2 stays.
  for (int y = 0; y < size.height / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.width, &bitmap.At(0, size.height - 1 - y));
  }
  if (target != nullptr) {
    Unpremultiply(bitmap);
  } else {
    // The screen's picture is returned as opaque, whatever alpha the passes left in it.
    for (Pixel& pixel : bitmap.pixels) pixel.a = UINT8_MAX;
  }
  return bitmap;
}

void Gpu::Finish() { glFinish(); }

Texture& FitTarget(std::shared_ptr<Texture>& target, ImageSize size) {
  // Repeated halving can bring a side to 0, which GL does not accept as a texture size.
  size = {std::max(size.width, 1), std::max(size.height, 1)};
  // A new size means a new texture, so the earlier contents are lost; with the same size they
  // stay.
  if (!target || ImageSize{target->Width(), target->Height()} != size)
    target = Texture::Target(size.width, size.height);
  return *target;
}

}  // namespace hexwatch
