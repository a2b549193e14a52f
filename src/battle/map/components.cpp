/*
 * Puts the component types of the battle map, its effects included, on the registry that the
 * caller passes in. Nothing is kept here.
 */
#include "battle/components.h"

#include "battle/map/camera_manager.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/effects/blur_texture.h"
#include "battle/map/effects/cell_explosion.h"
#include "battle/map/effects/ripple_image_effect.h"
#include "battle/map/field_control.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/logic_map_view.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/map/vfx_manager.h"
#include "battle/map/visual_map_manager.h"
#include "engine/render/camera.h"

namespace hexwatch {

// The types are template arguments, so a new entry needs its header among the includes as well as
// its name in a list.
void RegisterBattleMapComponents(ComponentRegistry& registry) {
  registry.Add<FieldControl, LogicMapManager, UnitRangeDrawer>();
  registry.Add<LogicMapView, ColorHex, ColorHexManager, VisualMapManager, CameraManager, VfxDefine, VFXManager>();
  registry.Add<BlurTexture, CellExplosion, RippleImageEffect>();
}

}  // namespace hexwatch
