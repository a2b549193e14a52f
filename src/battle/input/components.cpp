/*
 * Makes the components for placing a unit known to the registry: its cursor, position and
 * direction.
 */
#include "battle/components.h"

#include "battle/input/place_cursor.h"
#include "battle/input/place_direction.h"
#include "battle/input/place_position.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void RegisterBattleInputComponents(ComponentRegistry& registry) {
  registry.Add<PlaceCursor, PlaceDirection, PlacePosition>();
}

}  // namespace hexwatch
