// Indexed triangles on the GPU, whose vertices are runs of floats.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

namespace hexwatch {

class Gpu;

class GeometryBuffer {
 public:
  // The number of floats in each attribute of a vertex, in the order of their shader locations.
  GeometryBuffer(Gpu& gpu, std::initializer_list<int> attribute_sizes);
  ~GeometryBuffer();
  GeometryBuffer(const GeometryBuffer&) = delete;
  GeometryBuffer& operator=(const GeometryBuffer&) = delete;

  void SetVertices(std::span<const std::byte> vertices);
  void SetIndices(std::span<const std::uint32_t> indices);
  // With the shader and the target that are in use.
  void Draw(std::size_t first_index, std::size_t index_count);

 private:
  Gpu& gpu_;
  unsigned vertex_array_ = 0;
  unsigned vertices_ = 0;
  unsigned indices_ = 0;
};

}  // namespace hexwatch
