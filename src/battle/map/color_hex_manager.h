// Marks cells with flat coloured hexagons: where a unit may be put, and what it can attack or heal.
#pragma once

#include "battle/battle_instances.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class ColorHex;

class ColorHexManager : public Component {
 public:
  static ColorHexManager* instance() { return BattleInstances::ColorHexManagerI(); }

  void InitColorHexs();
  // Each shows one more hexagon. An available one makes all of them pulse.
  ColorHex* GetColorHexAvailable(Vec3 position);
  ColorHex* GetColorHexAttacker(Vec3 position);
  ColorHex* GetColorHexHealer(Vec3 position);
  void RemoveRangeHex();
};

}  // namespace hexwatch
