/*
 * Ties a vertex buffer and an index buffer together in one vertex array. The constructor records
 * the attribute layout once, so later uploads replace only the data, and Draw needs to bind
 * nothing but the vertex array.
 */
#include "engine/render/gpu/geometry_buffer.h"

#include <GLES3/gl3.h>

#include <numeric>

#include "engine/render/gpu/gpu.h"

namespace hexwatch {
namespace {

// GL takes offsets into its buffers as pointers.
const void* AsOffset(std::size_t bytes) {
  return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GeometryBuffer::GeometryBuffer(Gpu& gpu, std::initializer_list<int> attribute_sizes) : gpu_(gpu) {
  glGenVertexArrays(1, &vertex_array_);
  glGenBuffers(1, &vertices_);
  glGenBuffers(1, &indices_);
  glBindVertexArray(vertex_array_);
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  // The vertex array remembers this binding, so it has to be bound first.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
  // Sizes of {3, 2} give a stride of 20 bytes, with the attributes at offsets 0 and 12.
  const auto stride = static_cast<GLsizei>(std::reduce(attribute_sizes.begin(), attribute_sizes.end()) * sizeof(float));
  GLuint location = 0;
  std::size_t offset = 0;
  for (const int size : attribute_sizes) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location++, size, GL_FLOAT, GL_FALSE, stride, AsOffset(offset));
    offset += size * sizeof(float);
  }
}

GeometryBuffer::~GeometryBuffer() {
  glDeleteVertexArrays(1, &vertex_array_);
  glDeleteBuffers(1, &vertices_);
  glDeleteBuffers(1, &indices_);
}

void GeometryBuffer::SetVertices(std::span<const std::byte> vertices) {
  // This binding is not part of the vertex array, which therefore need not be bound here.
  glBindBuffer(GL_ARRAY_BUFFER, vertices_);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_DYNAMIC_DRAW);
}

void GeometryBuffer::SetIndices(std::span<const std::uint32_t> indices) {
  // Brings its own index buffer along. Without it the data would go to the index buffer of
  // whichever vertex array was bound last.
  glBindVertexArray(vertex_array_);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), GL_DYNAMIC_DRAW);
}

void GeometryBuffer::Draw(std::size_t first_index, std::size_t index_count) {
  if (index_count == 0) return;
  glBindVertexArray(vertex_array_);
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(index_count), GL_UNSIGNED_INT,
                 AsOffset(first_index * sizeof(std::uint32_t)));
  gpu_.CountDrawCall();
}

}  // namespace hexwatch
