/*
 * Builds a strip of triangles along a path, four vertices to a point, and hands each ribbon to the
 * batch in one call. Draw brings a copy of the points into world space and passes it on whole or
 * in pairs. DrawRibbon measures the path first, because width and colour follow the distance
 * travelled, not the number of points.
 */
#include "engine/render/line_renderer.h"

#include "engine/platform/screen.h"

namespace hexwatch {
namespace {

// Across the ribbon: clear, solid, solid, clear.
constexpr std::uint32_t kVerticesAcross = 4;

// Sideways from the path at a point, and longer than 1 in a corner so that both of its legs keep their width.
Vec3 Sideways(std::span<const Vec3> path, std::size_t at, Vec3 toward_viewer) {
  // For unit sides the dot product below is the cosine of half the turn: 0.71 at a right angle,
  // which makes the result 1.41 long. The floor keeps a hairpin from growing a spike longer than
  // 2.
  constexpr float kSharpestCorner = 0.5f;
  const std::size_t last = path.size() - 1;
  const bool closed = last > 1 && path.front() == path.back();
  const auto side_of_leg = [&](std::size_t leg) {
    return Normalized(glm::cross(path[leg + 1] - path[leg], toward_viewer));
  };
  // On a closed path the first point takes the last leg as the one before it. At an open end both
  // sides come from the same leg.
  const Vec3 before = side_of_leg(at > 0 ? at - 1 : (closed ? last - 1 : 0));
  const Vec3 after = side_of_leg(at < last ? at : (closed ? 0 : last - 1));
  const Vec3 middle = Normalized(before + after);
  return middle / std::max({glm::dot(middle, before), glm::dot(middle, after), kSharpestCorner});
}

}  // namespace

void LineRenderer::Draw(QuadBatch& batch) const {
  std::vector<Vec3> path = points;
  if (!world_space) {
    for (Vec3& point : path) point = transform().LocalToWorld(point);
  }
  if (!separate) return DrawRibbon(batch, path);
  for (std::size_t i = 0; i + 1 < path.size(); i += 2) DrawRibbon(batch, std::span(path).subspan(i, 2));
}

void LineRenderer::DrawRibbon(QuadBatch& batch, std::span<const Vec3> path) const {
  std::vector<float> travelled{0};
  for (std::size_t i = 1; i < path.size(); ++i)
    travelled.push_back(travelled.back() + glm::distance(path[i - 1], path[i]));
  // Stops for no points, a single point or points that all coincide: progress divides by this
  // length, and Sideways needs at least one leg.
  if (!(travelled.back() > 0)) return;

  const View& view = batch.GetView();
  std::vector<Vertex> vertices;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const float progress = travelled[i] / travelled.back();
    const float pixel = view.PixelLength(path[i]);
    const float unit = width_in_pixels ? pixel * view.size.y / kReferenceHeight : 1;
    const float half_width = Lerp(start_width, end_width, progress) * unit / 2;
    const Vec3 side = Sideways(path, i, view.TowardViewer(path[i]));
    // The edge fades over one pixel centred on the true edge: a half width of 3 pixels is solid to
    // 2.5 and clear at 3.5.
    const Vec3 solid = side * std::max(half_width - pixel / 2, 0.0f);
    const Vec3 clear = side * (half_width + pixel / 2);
    const Color color = Lerp(start_color, end_color, progress);
    vertices.insert(vertices.end(), {{path[i] - clear, {}, color.WithAlpha(0)},
                                     {path[i] - solid, {}, color},
                                     {path[i] + solid, {}, color},
                                     {path[i] + clear, {}, color.WithAlpha(0)}});
  }
  std::vector<std::uint32_t> indices;
  for (std::uint32_t here = 0; here + kVerticesAcross < vertices.size(); ++here) {
    // The last vertex of a point has no neighbour across, as here + 1 already belongs to the next
    // point.
    if (here % kVerticesAcross == kVerticesAcross - 1) continue;
    const std::uint32_t next = here + kVerticesAcross;
    indices.insert(indices.end(), {here, here + 1, next + 1, here, next + 1, next});
  }
  batch.AddTriangles({.blend = blend}, vertices, indices);
}

}  // namespace hexwatch
