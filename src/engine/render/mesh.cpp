/*
 * Stores a mesh as a flat run of bytes, reads it back, and merges placed copies of other meshes
 * into one. Encode and Decode must agree on order and layout, so changing the members of
 * MeshVertex changes the file format.
 */
#include "engine/render/mesh.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>

namespace hexwatch {
namespace {

// The file is the magic, the two counts and the two arrays, exactly as they lie in memory.
static_assert(std::endian::native == std::endian::little);
constexpr std::string_view kMagic = "HXMS";

struct Counts {
  std::uint32_t vertices = 0;
  std::uint32_t indices = 0;
};

template <typename T>
void Put(std::string& bytes, std::span<const T> items) {
  bytes.append(reinterpret_cast<const char*>(items.data()), items.size_bytes());
}

template <typename T>
void Take(std::string_view& bytes, std::span<T> items) {
  // An empty vector may have a null data pointer, which memcpy must not get even for no bytes. The
  // caller has to check that enough bytes are left.
  if (items.empty()) return;
  std::memcpy(static_cast<void*>(items.data()), bytes.data(), items.size_bytes());
  bytes.remove_prefix(items.size_bytes());
}

}  // namespace

std::shared_ptr<Mesh> Mesh::Decode(std::string_view bytes, std::string_view name) {
  if (!bytes.starts_with(kMagic) || bytes.size() < kMagic.size() + sizeof(Counts)) return nullptr;
  bytes.remove_prefix(kMagic.size());
  Counts counts;
  Take(bytes, std::span(&counts, 1));
  // Worked out in 64 bits so that large counts cannot wrap. The size must match exactly before
  // anything is allocated, so a damaged count cannot ask for a huge array.
  const std::uint64_t expected =
      std::uint64_t{counts.vertices} * sizeof(MeshVertex) + std::uint64_t{counts.indices} * sizeof(std::uint32_t);
  if (bytes.size() != expected || counts.indices % 3 != 0) return nullptr;
  auto mesh = std::make_shared<Mesh>();
  mesh->vertices.resize(counts.vertices);
  mesh->indices.resize(counts.indices);
  Take(bytes, std::span(mesh->vertices));
  Take(bytes, std::span(mesh->indices));
  // Code that uses the mesh looks up vertices by index without checking again.
  const bool is_sound =
      std::ranges::all_of(mesh->indices, [&](std::uint32_t index) { return index < counts.vertices; });
  return is_sound ? mesh : nullptr;
}

std::string Mesh::Encode() const {
  const Counts counts{static_cast<std::uint32_t>(vertices.size()), static_cast<std::uint32_t>(indices.size())};
  std::string bytes(kMagic);
  Put(bytes, std::span(&counts, 1));
  Put(bytes, std::span(vertices));
  Put(bytes, std::span(indices));
  return bytes;
}

void Mesh::Append(const Mesh& other, const Mat4& placement, Color tint) {
  const Vec3 x = placement[0];
  const Vec3 y = placement[1];
  const Vec3 z = placement[2];
  // A negative determinant means mirroring: a scale of (-1, 1, 1) gives -1.
  const bool mirrored = glm::dot(glm::cross(x, y), z) < 0;
  const float side = mirrored ? -1.0f : 1.0f;
  // Cross products of the axes keep normals upright on a stretched surface without needing an
  // inverse. A scale of (2, 1, 1) turns the direction (1, 1, 0) into (1, 2, 0), away from the
  // stretched axis.
  const Vec3 across_x = glm::cross(y, z) * side;
  const Vec3 across_y = glm::cross(z, x) * side;
  const Vec3 across_z = glm::cross(x, y) * side;

  const auto first = static_cast<std::uint32_t>(vertices.size());
  for (const MeshVertex& vertex : other.vertices) {
    const Vec3& normal = vertex.normal;
    vertices.push_back({TransformPoint(placement, vertex.position),
                        Normalized(across_x * normal.x + across_y * normal.y + across_z * normal.z),
                        vertex.color * tint, vertex.glow});
  }
  // Mirroring reverses the winding, so the last two corners swap: after 10 earlier vertices, 0, 1,
  // 2 becomes 10, 12, 11.
  for (std::size_t i = 0; i + 2 < other.indices.size(); i += 3) {
    indices.push_back(first + other.indices[i]);
    indices.push_back(first + other.indices[i + (mirrored ? 2 : 1)]);
    indices.push_back(first + other.indices[i + (mirrored ? 1 : 2)]);
  }
}

}  // namespace hexwatch
