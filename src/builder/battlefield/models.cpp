/*
 * Turns model recipes into meshes. The library reads the recipes when it is constructed, and Make
 * then walks a model's parts and places each copy of a nested model or of a solid. A solid starts
 * as a stack of rings, is roughened, and is then covered face by face between neighbouring rings.
 * Colours are looked up in the caller's style at that point, so one recipe can serve several
 * themes. Random numbers are seeded from the model's name, which makes its roughness repeatable.
 */
#include "builder/battlefield/models.h"

#include <glm/ext/matrix_transform.hpp>
#include <numbers>

#include "engine/core/numbers.h"
#include "engine/core/random.h"

namespace hexwatch {
namespace {

constexpr int kDeepestNesting = 8;
constexpr float kPi = std::numbers::pi_v<float>;

Color Brighter(Color color, float factor) { return (color * factor).WithAlpha(color.a); }

// Takes a palette name or a hex colour, with an optional factor: `moss*0.5` is half as bright as
// `moss`, with the same alpha.
Color ReadColor(const std::string& text, const ModelStyle& style, const Where& where) {
  const std::vector<std::string> pieces = Split(text, '*');
  const auto named = style.palette.find(pieces.front());
  const std::optional<Color> color = named != style.palette.end() ? named->second : Color::FromHex(pieces.front());
  const std::optional<float> factor = pieces.size() > 1 ? ParseFloat(pieces.back()) : 1;
  if (!color || !factor) throw ContentError(where, "there is no colour '" + text + "'");
  return Brighter(*color, *factor);
}

// A solid is a stack of rings with equally many corners.
using Rings = std::vector<std::vector<Vec3>>;

// Corners start at +z and go towards +x. BoxRings keeps the same direction, which the faces need
// to look outwards. A profile point at x = 0 collapses its ring into a point.
Rings Turned(const std::vector<Vec2>& profile, int sides) {
  Rings rings;
  for (const Vec2& point : profile) {
    std::vector<Vec3>& ring = rings.emplace_back();
    for (int corner = 0; corner < sides; ++corner) {
      const float angle = 2 * kPi * static_cast<float>(corner) / static_cast<float>(sides);
      ring.emplace_back(point.x * std::sin(angle), point.y, point.x * std::cos(angle));
    }
  }
  return rings;
}

Rings BoxRings(Vec3 size) {
  const auto level = [&](float y, float share) {
    const Vec2 half = Vec2(size.x, size.z) * share / 2.0f;
    return std::vector<Vec3>{{half.x, y, half.y}, {half.x, y, -half.y}, {-half.x, y, -half.y}, {-half.x, y, half.y}};
  };
  // The last ring shrinks to the centre of the top, which makes MakeSolid add a lid; the bottom
  // stays open.
  return {level(0, 1), level(size.y, 1), level(size.y, 0)};
}

// Open at the bottom, which nobody sees.
std::vector<Vec2> BallProfile(float radius) {
  std::vector<Vec2> profile;
  for (const float latitude : {-55.0f, -5.0f, 45.0f}) {
    profile.emplace_back(radius * std::cos(glm::radians(latitude)), radius * std::sin(glm::radians(latitude)));
  }
  profile.emplace_back(0, radius);
  return profile;
}

bool IsPoint(const std::vector<Vec3>& ring) { return ring.front() == ring.back(); }

void Jitter(Rings& rings, float reach, RandomSource& random) {
  const auto stray = [&] {
    return Vec3{random.Range(-reach, reach), random.Range(-reach, reach), random.Range(-reach, reach)};
  };
  for (std::vector<Vec3>& ring : rings) {
    // A collapsed ring moves as one. If its corners strayed apart, IsPoint would no longer know it
    // and MakeSolid would not close the solid there.
    const std::optional<Vec3> as_one = IsPoint(ring) ? std::optional(stray()) : std::nullopt;
    for (Vec3& corner : ring) corner += as_one ? *as_one : stray();
  }
}

// A flat-shaded convex face, clockwise from outside.
void AddFace(Mesh& mesh, std::vector<MeshVertex> corners) {
  Vec3 normal;
  const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
  for (std::uint32_t i = 1; i + 1 < corners.size(); ++i) {
    // Summing the triangles' normals, which are weighted by area, gives a bent quad a single
    // normal.
    normal += glm::cross(corners[i].position - corners[0].position, corners[i + 1].position - corners[0].position);
    mesh.indices.insert(mesh.indices.end(), {first, first + i, first + i + 1});
  }
  for (MeshVertex& corner : corners) corner.normal = Normalized(normal);
  mesh.vertices.insert(mesh.vertices.end(), corners.begin(), corners.end());
}

Rings RingsOf(const Row<ModelPart>& part) {
  if (part.box) return BoxRings(*part.box);
  if (part.sides < 3 || (part.ball <= 0 && part.lathe.size() < 2)) {
    throw ContentError(part.where,
                       "a part is a model, a box, a ball or a lathe of two points or more, with three sides or more");
  }
  return Turned(part.ball > 0 ? BallProfile(part.ball) : part.lathe, part.sides);
}

Mesh MakeSolid(const Row<ModelPart>& part, const ModelStyle& style, RandomSource& random) {
  if (part.colors.empty()) throw ContentError(part.where, "a solid needs its colors");
  Rings rings = RingsOf(part);
  // Measured before the jitter, so the shading follows the planned heights.
  const float bottom = rings.front().front().y;
  const float top = rings.back().front().y;
  Jitter(rings, part.jitter, random);

  Mesh mesh;
  for (std::size_t level = 0; level + 1 < rings.size(); ++level) {
    // The last colour covers the remaining levels: two colours over four levels are used as 0, 1,
    // 1, 1.
    const Color color = ReadColor(part.colors[std::min(level, part.colors.size() - 1)], style, part.where);
    const auto add_face = [&](const std::vector<std::pair<std::size_t, std::size_t>>& ring_and_corner) {
      const float mottle = 1 + random.Range(-part.mottle, part.mottle);
      std::vector<MeshVertex> corners;
      for (const auto& [ring, corner] : ring_and_corner) {
        const Vec3 position = rings[ring][corner];
        // With a shade of 0.4 the light falls from 1 at the top to 0.6 at the bottom, times the
        // mottle, which is drawn once for the whole face.
        const float light = mottle * (1 - part.shade * InverseLerp(top, bottom, position.y));
        const float opacity = ring < part.opacity.size() ? part.opacity[ring] : 1;
        corners.push_back(
            {.position = position, .color = Brighter(color, light).WithAlpha(opacity), .glow = part.glow});
      }
      AddFace(mesh, std::move(corners));
    };

    const std::size_t sides = rings[level].size();
    const bool closes = IsPoint(rings[level + 1]);
    // A flat top becomes one polygon. With opacities it stays a fan of triangles, since just those
    // have a corner at the centre that can fade on its own.
    if (closes && part.opacity.empty() && rings[level + 1].front().y == rings[level].front().y) {
      std::vector<std::pair<std::size_t, std::size_t>> lid;
      for (std::size_t corner = 0; corner < sides; ++corner) lid.emplace_back(level, corner);
      add_face(lid);
      continue;
    }
    for (std::size_t corner = 0; corner < sides; ++corner) {
      const std::size_t next = (corner + 1) % sides;
      std::vector<std::pair<std::size_t, std::size_t>> face{{level, corner}};
      if (!IsPoint(rings[level])) face.emplace_back(level, next);
      face.emplace_back(level + 1, next);
      if (!closes) face.emplace_back(level + 1, corner);
      add_face(face);
    }
  }
  return mesh;
}

// The matrices apply from the right: scale, own rotation, offset, then the turn about the y axis,
// so `at` swings round with it. With `around` 4 and `turn` 0 the copies stand at 0, 90, 180 and
// 270 degrees.
Mat4 PlacementOf(const ModelPart& part, int copy) {
  const float turn = part.turn + 360.0f * static_cast<float>(copy) / static_cast<float>(part.around);
  const Mat4 placed = glm::translate(glm::mat4_cast(FromEuler({0, turn, 0})), part.at);
  return glm::scale(placed * glm::mat4_cast(FromEuler(part.rotation)), part.scale);
}

}  // namespace

ModelLibrary::ModelLibrary(Build& build) {
  for (const std::string& file : build.Sources().Find("battlefield/models", ".yaml")) {
    const SourceNode models = build.Sources().Load(file);
    for (const SourceNode& model : models.Members()) {
      build.Declare("model", model.key, model.where);
      for (const SourceNode& part : model.Items())
        models_[model.key].push_back({ReadRecord<ModelPart>(build, part), part.where});
    }
  }
}

Mesh ModelLibrary::Make(const std::string& name, const ModelStyle& style, const Where& asked_at, int depth) const {
  const auto swap = style.swaps.find(name);
  const auto model = models_.find(swap != style.swaps.end() ? swap->second : name);
  if (model == models_.end()) throw ContentError(asked_at, "there is no model '" + name + "'");
  if (depth > kDeepestNesting) throw ContentError(asked_at, "the model '" + name + "' contains itself");

  // One generator serves all the parts and copies, so copies of a solid can differ, while a nested
  // model seeds its own and comes out alike each time. A solid put in front changes the draws of
  // those after it.
  RandomSource random(SeedOf(model->first));
  Mesh mesh;
  for (const Row<ModelPart>& part : model->second) {
    for (int copy = 0; copy < part.around; ++copy) {
      mesh.Append(part.model.empty() ? MakeSolid(part, style, random) : Make(part.model, style, part.where, depth + 1),
                  PlacementOf(part, copy));
    }
  }
  return mesh;
}

std::uint64_t SeedOf(std::string_view text) {
  std::uint64_t seed = 0;
  // The order of the letters counts, as each step mixes in the previous result. The cast keeps the
  // seed the same whether char is signed or not.
  for (const char letter : text) seed = RandomSource(seed + static_cast<unsigned char>(letter)).Next();
  return seed;
}

}  // namespace hexwatch
