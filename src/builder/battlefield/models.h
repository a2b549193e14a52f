// Makes meshes from the models in content/battlefield/models/. A model is a list of parts: simple solids, and other
// models. Its colours are names in a palette, so that one model serves every theme.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "builder/pipeline/records.h"
#include "engine/render/mesh.h"

namespace hexwatch {

struct ModelPart {
  // What it is: one of these.
  std::string model;
  std::vector<Vec2> lathe;  // [radius, y], from the bottom up and then inwards, turned about y.
  std::optional<Vec3> box;  // Its size; it stands on its origin.
  float ball = 0;           // Its radius.

  int sides = 6;  // Of a lathe or ball. The first corner points along +z.
  // A palette name, perhaps with a factor ("stone*0.8"), or "#RRGGBB". One for each stretch of a lathe; the last
  // repeats.
  std::vector<std::string> colors;
  float glow = 0;
  float shade = 0;             // How much darker its bottom is than its top.
  float mottle = 0.025f;       // How much the faces differ in brightness.
  float jitter = 0;            // How far its corners stray.
  std::vector<float> opacity;  // At each point of a lathe, for meshes that are drawn unlit.

  Vec3 at;
  Vec3 rotation;
  Vec3 scale{1};
  int around = 1;  // Copies, spread evenly about the model's y axis...
  float turn = 0;  // ...the first this many degrees on.
  FIELDS(model, lathe, box, ball, sides, colors, glow, shade, mottle, jitter, opacity, at, rotation, scale, around,
         turn)
};

// What a theme makes of the models.
struct ModelStyle {
  std::map<std::string, Color> palette;
  std::map<std::string, std::string> swaps;  // Models to use in place of others.
};

class ModelLibrary {
 public:
  explicit ModelLibrary(Build& build);

  // Throws for an unknown model, blaming `asked_at`, and for a faulty one.
  Mesh Make(const std::string& name, const ModelStyle& style, const Where& asked_at) const {
    return Make(name, style, asked_at, 0);
  }

 private:
  Mesh Make(const std::string& name, const ModelStyle& style, const Where& asked_at, int depth) const;

  std::map<std::string, std::vector<Row<ModelPart>>> models_;
};

// The same number for the same text on every machine, to seed what should look random and yet repeat.
std::uint64_t SeedOf(std::string_view text);

}  // namespace hexwatch
