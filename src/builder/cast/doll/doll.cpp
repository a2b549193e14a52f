/*
 * Turns a doll in a pose into an SVG document. Doll::Draw swaps in the parts that the pose wears,
 * lets the rig place the joints, and has a Painter go through the rig's layers twice: first the
 * thickened contours, then the shapes themselves. The Painter appends to one string, which
 * Document finally wraps in the window asked for. The missile takes the same path without a rig.
 */
#include "builder/cast/doll/doll.h"

#include <fmt/core.h>

#include <algorithm>

namespace hexwatch {
namespace {

constexpr float kOutlineWidth = 4.5f;
constexpr float kLineWidth = 3.5f;
// In SVG y grows downwards, so this points up and to the left, and shade is left showing at the
// right and lower edges.
constexpr Vec2 kTowardsLight{-7, -6};
constexpr float kDeepShadeFactor = 2.2f;
constexpr char kInk[] = "ink";

using Kind = PartShape::Kind;

// Writes shapes as SVG elements, in the paints of one doll.
class Painter {
 public:
  Painter(const DollPalette& palette, std::vector<const DollPart*> parts)
      : palette_(palette), ink_(palette.Hex({kInk})), parts_(std::move(parts)) {}

  void DrawLayer(const std::string& layer, const JointPlacement& placement) {
    // Shapes are shifted in their own coordinates, before the placement's matrix applies. For a
    // mirrored placement x is negated first, so that the mirroring turns it back and the light
    // keeps its side.
    light_ = {placement.mirrored ? -kTowardsLight.x : kTowardsLight.x, kTowardsLight.y};
    EachShape(layer, placement, [&](const PartShape& shape) { Draw(shape); });
  }

  void DrawContour(const std::string& layer, const JointPlacement& placement, float spread) {
    EachShape(layer, placement, [&](const PartShape& shape) { DrawSilhouette(shape, ink_, spread); });
  }

  std::string Document(const Framing& view) const {
    // The window in the doll's units: 512 pixels at scale 2 show 256 units.
    const Vec2 extent = Vec2(view.pixels) / view.scale;
    return fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}" viewBox="{} {} {} {}">)"
                       R"(<g fill="none" stroke-linejoin="round" stroke-linecap="round">{}</g></svg>)",
                       view.pixels.x, view.pixels.y, view.top_left.x, view.top_left.y, extent.x, extent.y, svg_);
  }

 private:
  template <class Visit>
  void EachShape(const std::string& layer, const JointPlacement& placement, Visit visit) {
    // Within a layer the order of the parts decides what covers what. A part may have several
    // shapes in one layer, and a part with none leaves no empty group.
    for (const DollPart* part : parts_) {
      const auto [first, last] = part->layers.equal_range(layer);
      if (first == last) continue;
      const glm::mat3& m = placement.matrix;
      // glm stores columns, so the two axes come first and the translation last, which is the
      // order that SVG's matrix() expects.
      svg_ += fmt::format(R"svg(<g transform="matrix({:.4f} {:.4f} {:.4f} {:.4f} {:.2f} {:.2f})">)svg", m[0].x, m[0].y,
                          m[1].x, m[1].y, m[2].x, m[2].y);
      for (auto entry = first; entry != last; ++entry) visit(entry->second);
      svg_ += "</g>";
    }
  }

  void OpenTransform(const PartShape& shape) {
    if (!shape.transform.empty()) svg_ += "<g transform=\"" + shape.transform + "\">";
  }

  void CloseTransform(const PartShape& shape) {
    if (!shape.transform.empty()) svg_ += "</g>";
  }

  void Path(const PartShape& shape, const std::string& attributes) {
    svg_.append("<path d=\"").append(shape.path).append("\" ").append(attributes).append("/>");
  }

  static std::string Fill(const std::string& colour, float opacity = 1) {
    return "fill=\"" + colour + (opacity == 1 ? "\" " : fmt::format(R"(" fill-opacity="{}" )", opacity));
  }

  static std::string Stroke(const std::string& colour, float width) {
    return fmt::format(R"(stroke="{}" stroke-width="{}" )", colour, width);
  }

  static float WidthOr(const PartShape& shape, float usual) {
    return shape.stroke_width > 0 ? shape.stroke_width : usual;
  }

  void Draw(const PartShape& shape) {
    OpenTransform(shape);
    switch (shape.kind) {
      case Kind::Group:
        for (const PartShape& child : shape.children) Draw(child);
        break;
      case Kind::Shadow:
        // For a shadow, path holds the name of the layer that casts it. The shapes of that layer,
        // from all the doll's parts, are drawn as silhouettes inside the group now open.
        // Silhouettes leave shadows out, so this cannot recurse without end.
        EachShape(shape.path, {},
                  [&](const PartShape& caster) { DrawSilhouette(caster, palette_.Hex(shape.paint), 0); });
        break;
      case Kind::Band:
        // The wider ink stroke goes underneath and shows on both sides: a band 10 wide lies on 19
        // of ink, which leaves 4.5 at each edge.
        Path(shape, Stroke(ink_, shape.stroke_width + 2 * kOutlineWidth));
        [[fallthrough]];
      case Kind::Line:
        Path(shape, Stroke(palette_.Hex(shape.paint), WidthOr(shape, kLineWidth)));
        break;
      case Kind::Solid:
      case Kind::Plain:
      case Kind::Flat:
        DrawFilled(shape);
        break;
    }
    CloseTransform(shape);
  }

  // A solid is filled with its shade and then, shifted towards the light, with its own colour.
  void DrawFilled(const PartShape& shape) {
    const bool shaded = shape.kind == Kind::Solid;
    Path(shape, Fill(palette_.Hex(shaded ? shape.paint.Shaded() : shape.paint), shape.opacity));
    if (shaded || !shape.children.empty()) {
      // The clip keeps the shifted fill and the children inside the shape. Ids count up through
      // the whole document, so nested clips never share one.
      svg_ += fmt::format(R"svg(<clipPath id="c{0}"><path d="{1}"/></clipPath><g clip-path="url(#c{0})">)svg", ++clips_,
                          shape.path);
      if (shaded) {
        const Vec2 shift = light_ * (shape.deep_shade ? kDeepShadeFactor : 1);
        Path(shape, Fill(palette_.Hex(shape.paint)) + fmt::format("transform=\"translate({} {})\"", shift.x, shift.y));
      }
      for (const PartShape& child : shape.children) Draw(child);
      svg_ += "</g>";
    }
    // Drawn last, so that the outline covers the clipped edges of the fill and the children.
    if (shape.kind != Kind::Flat) Path(shape, Stroke(ink_, WidthOr(shape, kOutlineWidth)));
  }

  // All that has an outline, in one colour and `spread` wider on every side.
  void DrawSilhouette(const PartShape& shape, const std::string& colour, float spread) {
    OpenTransform(shape);
    if (shape.kind == Kind::Group) {
      for (const PartShape& child : shape.children) DrawSilhouette(child, colour, spread);
    } else if (shape.kind == Kind::Band) {
      // A stroke is centred on its path, so widening it by twice the spread adds the spread on
      // each side. With a spread of 3, a band 10 wide gets 10 + 2 * 7.5 = 25, and a solid's
      // outline grows from 4.5 to 10.5.
      Path(shape, Stroke(colour, shape.stroke_width + 2 * (kOutlineWidth + spread)));
    } else if (shape.kind == Kind::Solid || shape.kind == Kind::Plain) {
      Path(shape, spread > 0 ? Stroke(colour, kOutlineWidth + 2 * spread) : Fill(colour));
    }
    CloseTransform(shape);
  }

  // The palette is borrowed and must outlive the painter. The ink is looked up once, so each
  // palette needs a paint of that name.
  const DollPalette& palette_;
  const std::string& ink_;
  std::vector<const DollPart*> parts_;
  Vec2 light_ = kTowardsLight;
  int clips_ = 0;
  std::string svg_;
};

// A worn part replaces all parts of its category and goes to the end, above the others in its
// layers. Of two worn parts in one category the later wins.
std::vector<const DollPart*> PartsIn(const DollPose& pose, std::vector<const DollPart*> parts) {
  for (const DollPart* worn : pose.wear) {
    std::erase_if(parts, [&](const DollPart* part) { return part->category == worn->category; });
    parts.push_back(worn);
  }
  return parts;
}

// The pose is a copy, so adding the body's build leaves the caller's pose as it was.
std::map<std::string, JointPlacement> PlaceJoints(const DollBody& body, DollPose pose) {
  return body.rig->Place(pose += body.build, body.pivots);
}

}  // namespace

JointPlacement Doll::Face(const DollPose& pose) const { return PlaceJoints(*body, pose).at("face"); }

bool Doll::HasMissile() const {
  return std::ranges::any_of(parts, [](const DollPart* part) { return part->layers.contains(kMissileLayer); });
}

std::string Doll::Draw(const DollPose& pose, const Framing& view) const {
  const auto joints = PlaceJoints(*body, pose);
  Painter painter(palette, PartsIn(pose, parts));
  // All contours come before any layer; otherwise the contour of a front layer would cut a dark
  // rim into the layers behind it.
  for (const DollRig::Layer& layer : body->rig->Layers()) {
    painter.DrawContour(layer.name, joints.at(layer.joint), view.contour);
  }
  for (const DollRig::Layer& layer : body->rig->Layers()) painter.DrawLayer(layer.name, joints.at(layer.joint));
  return painter.Document(view);
}

std::string Doll::DrawMissile(const Framing& view) const {
  Painter painter(palette, parts);
  painter.DrawContour(kMissileLayer, {}, view.contour);
  painter.DrawLayer(kMissileLayer, {});
  return painter.Document(view);
}

}  // namespace hexwatch
