#include "battle/components.h"

#include "battle/map/field_control.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/logic_map_view.h"
#include "battle/map/unit_range_drawer.h"

namespace hexwatch {

void RegisterBattleMapComponents(ComponentRegistry& registry) {
  registry.Add<FieldControl, LogicMapManager, UnitRangeDrawer>();
}

}  // namespace hexwatch
