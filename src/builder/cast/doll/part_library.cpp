/*
 * Reads doll parts from SVG files into trees of shapes that can be painted in any doll's colours.
 * PartLibrary::Load makes a PartReader, which first indexes the ids of the file and then turns
 * each top-level element with an id into a part, following uses to their targets. Class words
 * choose a shape's finish and paint, and circles and ellipses become paths. Each finished part
 * gets a digest of its content. Mistakes in a file are thrown as errors that carry their place.
 */
#include "builder/cast/doll/part_library.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <filesystem>

#include "builder/pictures/svg_text.h"
#include "builder/pipeline/blob_cache.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

constexpr std::pair<std::string_view, PartShape::Kind> kFinishes[] = {{"plain", PartShape::Kind::Plain},
                                                                      {"flat", PartShape::Kind::Flat},
                                                                      {"line", PartShape::Kind::Line},
                                                                      {"band", PartShape::Kind::Band}};

std::string TextOf(const SvgElement& element, std::string_view attribute) {
  return std::string(element.Attribute(attribute).value_or(""));
}

// Repeated spaces give empty words, which are dropped.
std::vector<std::string> Words(std::string_view text) {
  std::vector<std::string> words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

// The path reflected in the y axis. All of its commands take pairs of numbers, so every other number is an x.
std::string Mirrored(std::string_view path) {
  // For example, "M3 -4L-5 6" becomes "M-3 -4L5 6". Commands and spaces are copied as they are. A
  // number has to start with a digit or a minus, so a fraction needs its leading zero.
  std::string mirrored;
  bool is_x = true;
  for (std::size_t at = 0; at < path.size();) {
    if (!std::isdigit(static_cast<unsigned char>(path[at])) && path[at] != '-') {
      mirrored += path[at++];
      continue;
    }
    // The search starts one further on, so a leading minus belongs to the number while a later one
    // starts the next. For a number at the very end the length comes out too large, and substr
    // cuts it to what is left.
    const std::string_view number = path.substr(at, path.find_first_not_of("0123456789.", at + 1) - at);
    at += number.size();
    if (is_x && number.starts_with('-')) {
      mirrored += number.substr(1);
    } else {
      (mirrored += is_x ? "-" : "") += number;
    }
    is_x = !is_x;
  }
  return mirrored;
}

std::string EllipsePath(Vec2 centre, Vec2 radius) {
  // The usual handle length with which a cubic curve comes close to a quarter of a unit circle.
  constexpr float kQuarterHandle = 0.5523f;
  const auto point = [&](Vec2 unit) {
    const Vec2 at = centre + unit * radius;
    return fmt::format("{:.1f} {:.1f} ", at.x, at.y);
  };
  Vec2 from{1, 0};
  std::string path = "M" + point(from);
  for (int quarter = 0; quarter < 4; ++quarter) {
    // A quarter turn of from. Around 10 20 with both radii 10, the path starts at 20 20 and its
    // first curve is "C20.0 25.5 15.5 30.0 10.0 30.0".
    const Vec2 to{-from.y, from.x};
    path += "C" + point(from + to * kQuarterHandle) + point(to + from * kQuarterHandle) + point(to);
    from = to;
  }
  return path + "Z";
}

// The brackets keep nested shapes apart from neighbours. A field of PartShape that affects the
// picture has to be written here, or a change to it would leave the digest as it was.
void Describe(const PartShape& shape, std::string& text) {
  text += fmt::format("({} {} {} {} {} {} {} {}", static_cast<int>(shape.kind), shape.paint.name,
                      static_cast<int>(shape.paint.tone), shape.path, shape.transform, shape.stroke_width,
                      shape.opacity, shape.deep_shade);
  for (const PartShape& child : shape.children) Describe(child, text);
  text += ')';
}

// Of the shapes as they were read, so that it covers whatever the part uses from elsewhere in its file.
std::string DigestOf(const DollPart& part) {
  std::string text = part.category + part.style;
  for (const auto& [layer, shape] : part.layers) Describe(shape, text += layer);
  return Recipe(text).Key();
}

class PartReader {
 public:
  PartReader(const std::string& file, std::string_view svg, const DollPalette& palette)
      : file_(file), svg_(svg), palette_(palette) {
    Index(SvgRoot(svg));
  }

  DollPart ReadPart(const SvgElement& element, const std::string& category) const {
    DollPart part{category,        TextOf(element, "data-style"), Words(TextOf(element, "data-with")), {}, "",
                  PlaceOf(element)};
    ReadLayers(element, part);
    part.digest = DigestOf(part);
    return part;
  }

 private:
  // Covers the top level and the contents of defs, but not what lies inside other groups, so a use
  // cannot point there. It runs before any part is read, which lets a part use elements further
  // down the file.
  void Index(const SvgElement& parent) {
    for (const SvgElement& element : SvgElements(parent.inner)) {
      if (const auto id = element.Attribute("id"); id && !by_id_.emplace(*id, element).second) {
        Fail(element, fmt::format("the id {} is used twice", *id));
      }
      if (element.Name() == "defs") Index(element);
    }
  }

  // Counts the line breaks before the element, which works because elements are views into the
  // very text that svg_ holds.
  Where PlaceOf(const SvgElement& element) const {
    return {file_, 1 + static_cast<int>(std::count(svg_.data(), element.whole.data(), '\n'))};
  }

  [[noreturn]] void Fail(const SvgElement& element, const std::string& message) const {
    throw ContentError(PlaceOf(element), message);
  }

  // A use without an href ends in the same error, since the empty text does not start with '#'.
  const SvgElement& Target(const SvgElement& use) const {
    const std::string href = TextOf(use, "href");
    const auto found = href.starts_with('#') ? by_id_.find(href.substr(1)) : by_id_.end();
    if (found == by_id_.end()) Fail(use, fmt::format("this file has no {}", href));
    return found->second;
  }

  // A missing attribute gives the fallback, but one that is present and unreadable is an error.
  float Number(const SvgElement& element, std::string_view attribute, float fallback = 0) const {
    const auto text = element.Attribute(attribute);
    const auto number = text ? ParseFloat(*text) : fallback;
    if (!number) Fail(element, fmt::format("{} is not a number", attribute));
    return *number;
  }

  void ReadLayers(const SvgElement& parent, DollPart& part) const {
    for (const SvgElement& element : SvgElements(parent.inner)) {
      if (element.Name() == "use") {
        // Takes over the layers inside the target, not the target itself, so parts can share whole
        // sets of layers.
        ReadLayers(Target(element), part);
      } else if (const auto layer = element.Attribute("data-layer")) {
        part.layers.emplace(*layer, ReadShape(element));
      } else {
        Fail(element, "a part holds only groups with a data-layer");
      }
    }
  }

  PartShape ReadShape(const SvgElement& element) const {
    // For a single shape the use lends only the outline: classes, transform, width and opacity are
    // read from the use itself, so one outline can appear in several paints. A group's shapes keep
    // their own classes.
    const SvgElement& source = element.Name() == "use" ? Target(element) : element;
    PartShape shape;
    if (const auto layer = source.Attribute("data-shadow-of")) {
      shape = {.kind = PartShape::Kind::Shadow, .path = std::string(*layer)};
      ReadClasses(element, shape);
    } else if (source.Name() == "g") {
      shape = ReadGroup(source);
    } else {
      shape = {.kind = PartShape::Kind::Solid, .path = PathOf(source)};
      ReadClasses(element, shape);
    }
    shape.transform = TextOf(element, "transform");
    // Without the attribute the shape keeps the value it has, which in a clip group is the first
    // shape's own.
    shape.stroke_width = Number(element, "stroke-width", shape.stroke_width);
    shape.opacity = Number(element, "opacity", shape.opacity);
    return shape;
  }

  // In a group of the class "clip", the first shape takes the others as its children.
  PartShape ReadGroup(const SvgElement& element) const {
    PartShape group;
    for (const SvgElement& child : SvgElements(element.inner)) group.children.push_back(ReadShape(child));
    if (TextOf(element, "class") != "clip" || group.children.empty()) return group;
    // The first shape should be a filled one, because the painter draws no children for lines and
    // bands.
    PartShape outer = group.children.front();
    outer.children.assign(group.children.begin() + 1, group.children.end());
    return outer;
  }

  std::string PathOf(const SvgElement& element) const {
    if (element.Name() == "path") return TextOf(element, "d");
    if (element.Name() != "circle" && element.Name() != "ellipse") {
      Fail(element, "a part is made of paths, circles and ellipses");
    }
    // A circle's r serves as the fallback for both radii.
    const float radius = Number(element, "r");
    return EllipsePath({Number(element, "cx"), Number(element, "cy")},
                       {Number(element, "rx", radius), Number(element, "ry", radius)});
  }

  // Without a finish word the shape keeps the kind it came with. Any word that is not known is
  // taken as a paint, and the last paint wins.
  void ReadClasses(const SvgElement& element, PartShape& shape) const {
    for (const std::string& word : Words(TextOf(element, "class"))) {
      const auto finish = std::ranges::find(kFinishes, word, [](const auto& entry) { return entry.first; });
      if (finish != std::end(kFinishes)) {
        shape.kind = finish->second;
      } else if (word == "deep") {
        shape.deep_shade = true;
      } else if (word == "mirror") {
        // Arcs and the one-number commands H and V would upset the alternation of x and y that
        // Mirrored counts on.
        if (shape.path.find_first_of("AaHhVv") != std::string::npos)
          Fail(element, "only M, L, Q and C can be mirrored");
        // The reflection is added to the original, so one drawn half gives both sides: "M1 0L5 9"
        // becomes "M1 0L5 9M-1 0L-5 9".
        shape.path += Mirrored(shape.path);
      } else {
        shape.paint = Pigment::Parse(word);
      }
    }
    // Also catches a misspelt finish and a shape with no paint at all. DollPalette::Hex would fail
    // on such a name too, but could not tell the place.
    if (!palette_.Find(shape.paint.name)) Fail(element, fmt::format("there is no paint \"{}\"", shape.paint.name));
  }

  const std::string& file_;
  std::string_view svg_;
  const DollPalette& palette_;
  std::map<std::string, SvgElement> by_id_;
};

}  // namespace

void PartLibrary::Load(const std::string& file, std::string_view svg, const DollPalette& palette) {
  const std::string category = std::filesystem::path(file).stem().string();
  const PartReader reader(file, svg, palette);
  for (const SvgElement& element : SvgElements(SvgRoot(svg).inner)) {
    // The file's stem and the id make the name: "long" in hair.svg becomes "hair/long". Elements
    // without an id, such as a plain defs, are no parts but can still hold targets for uses.
    if (const auto id = element.Attribute("id")) {
      parts_.emplace(fmt::format("{}/{}", category, *id), reader.ReadPart(element, category));
    }
  }
}

// The error points at the place that asked for the part, since that is where the name was written.
const DollPart& PartLibrary::Get(const std::string& name, const Where& asked_at) const {
  const auto found = parts_.find(name);
  if (found == parts_.end()) throw ContentError(asked_at, fmt::format("there is no doll part {}", name));
  return found->second;
}

}  // namespace hexwatch
