// Where and how large a character's picture is drawn on each screen. A data asset of the catalogue.
#pragma once

#include <map>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace hexwatch {

struct UnitPositionMaster {
  enum class SCENE_TYPE { HOME, ENHANCE, ENHANCE_LEFT, BATTLE_RESULT, SUPPORTER_DETAIL, SCOUT, FRIEND };

  struct UnitPosition {
    Vec2 position{};
    float scale = 0;
    FIELDS(position, scale)

    std::string ToString() const;
  };

  // By unit id, then by promotion number.
  using Layout = std::map<int, std::map<int, UnitPosition>>;

  std::map<int, Layout> position_dic;  // By SCENE_TYPE.
  FIELDS(position_dic)

  const UnitPosition* GetUnitPosition(SCENE_TYPE scene_type, int unit_id, int rankup_num) const;
  static const UnitPosition* Find(const Layout& layout, int unit_id, int rankup_num);
};

}  // namespace hexwatch
