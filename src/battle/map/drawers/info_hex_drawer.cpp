/*
 * Makes and destroys text notes that hang over cells. The template lies in one shared drawer
 * object, from which later notes are instantiated, so SetInfoPrefab has to come before the first
 * draw.
 */
#include "battle/map/drawers/info_hex_drawer.h"

#include "data/battle/hex/hex_utility.h"
#include "engine/scene/world.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void InfoHexDrawer::SetInfoPrefab(Template prefab) { Shared<InfoHexDrawer>().prefab_ = std::move(prefab); }

GameObject* InfoHexDrawer::DrawInfoMainRoutePoint(Cell colrow, float ofsy, const std::string& msg, GameObject& parent) {
  const Template& prefab = Shared<InfoHexDrawer>().prefab_;
  GameObject* info = prefab ? prefab.Instantiate(&parent) : nullptr;
  if (!info) return nullptr;
  info->SetName(fmt::format("Info MainRoute ({},{})", colrow.col, colrow.row));
  info->transform().SetLocalPosition(HexUtility::ColRow2Pos(colrow) + Vec3(0, ofsy, 0));
  // The rotation is copied once, so a camera that turns later leaves the note as it is. Without a
  // tagged object the note keeps the rotation it was made with.
  if (const GameObject* rig = World::Instance().FindWithTag("MapCameraBase"))
    info->transform().SetRotation(rig->transform().Rotation());
  if (RichText* text = info->GetComponentInChildren<RichText>()) text->SetText(msg);
  return info;
}

void InfoHexDrawer::DestroyInfoMainRoutePoint(GameObject* info) {
  if (info) info->Destroy();
}

}  // namespace hexwatch
