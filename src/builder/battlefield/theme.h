// A look for battlefields, as content/battlefield/themes/NAME.yaml describes it: colours, light, and the land that lies
// around the map.
#pragma once

#include <string>
#include <vector>

#include "builder/battlefield/models.h"
#include "engine/render/lighting.h"

namespace hexwatch {

struct Theme {
  struct Sun {
    Vec3 rotation;
    Color color;
    float intensity = 1;
    float shadow_strength = 1;
    FIELDS(rotation, color, intensity, shadow_strength)
  };

  struct Prop {
    std::string model;
    float chance = 0;  // For each cell.
    Vec2 scale{0.8f, 1.2f};
    bool tall = false;   // Kept away from where it would hide the map.
    bool alone = false;  // Stands upright in the middle of a cell that it has to itself.
    FIELDS(model, chance, scale, tall, alone)
  };

  struct Terrace {
    std::string tile;
    float y = 0;
    std::vector<Prop> props;
    FIELDS(tile, y, props)
  };

  // The built-in mesh of a model in this theme's colours.
  std::string MeshPath(const std::string& model) const { return "models/" + name + "/" + model; }

  std::map<std::string, Color> palette;
  std::map<std::string, std::string> swaps;
  Sun sun;
  Air air;                        // Its haze is measured in camera distances.
  std::vector<Terrace> terraces;  // From the lowest, which is water or its like, up.
  float wetness = 0;              // From 0 to 1: how much of the land sinks to the lowest terrace.
  std::string weather;            // A layout that is added to the scenery.
  FIELDS(palette, swaps, sun, air, terraces, wetness, weather)

  std::string name;
  Where where;
};

}  // namespace hexwatch
