// Coloured triangles. A mesh is plain data, made by the content build and read with `DecodeAsset<Mesh>`; a layout names
// a built-in one by its path. It must not change once it has been shown.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"

namespace hexwatch {

struct MeshVertex {
  Vec3 position;
  Vec3 normal{0, 1, 0};
  Color color{1, 1, 1, 1};
  float glow = 0;  // From 0, lit like everything else, to 1, showing its own colour whatever the light.
};

struct Mesh {
  static constexpr std::string_view kExtension = ".mesh";
  // Null when the bytes are not a sound mesh file.
  static std::shared_ptr<Mesh> Decode(std::string_view bytes, std::string_view name);
  std::string Encode() const;

  // Adds a placed and tinted copy of another mesh. Normals and winding stay right under any scale or mirroring.
  void Append(const Mesh& other, const Mat4& placement, Color tint = {1, 1, 1, 1});

  std::vector<MeshVertex> vertices;
  std::vector<std::uint32_t> indices;  // Three to a triangle, clockwise as seen from outside.
};

}  // namespace hexwatch
