/*
 * Shows the picture of the unit being placed, with its block count and a color for whether it may
 * stand there. Setters only store a position; the system update applies it to the transforms.
 */
#include "battle/input/place_cursor.h"

#include "battle/flow/update_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/units/battle_unit_data.h"
#include "data/character_data.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

void PlaceCursor::OnCreate() {
  BattleInstances::Claim(this);
  SetVisible(false);
  // Starts from the scene's own places, so updates before the first placement move nothing.
  mPosition = transform().LocalPosition();
  mPictureRest = mSprCursor->transform().LocalPosition();
  UpdateManager::RegisterSystemUpdateMethod({this, &PlaceCursor::updateMethod});
}

void PlaceCursor::SetVisible(bool b) {
  mSprCursor->object().SetActive(b);
  // Each showing or hiding also undoes a flip left from the last placement.
  SetFlip(false);
}

void PlaceCursor::SetUnitImage(UnitID unitID, int promotion_num) {
  const UnitParameters* unit = BattleUnitData::instance()->Unit(unitID);
  if (!unit) return;
  mSprCursor->sprite = unit->CursorImage;
  const int blocks = unit->mCharDat->GetBlock(promotion_num);
  // A block count of 2 lights icons 0 and 1 and turns the rest off.
  for (int i = 0; i < constBlockMax; ++i) mSprBlockIcons[i]->SetEnabled(i < blocks);
}

void PlaceCursor::SetCanPlaced(bool b) { mSprCursor->color = b ? CAN_PLACED_COLOR : CANNOT_PLACED_COLOR; }

void PlaceCursor::SetFlip(bool b) { mSprCursor->flip_x = b; }

void PlaceCursor::HoldAt(Vec3 ground_point) {
  const Sprite* sprite = mSprCursor->sprite.get();
  const float middle = sprite ? sprite->Bounds().Center().y : 0;
  mPosition = ground_point;
  // Puts the picture's middle on the point: a middle at height 1.5 shifts it by 1.5 down its own,
  // rotated, vertical axis.
  mPictureShift = -(mSprCursor->transform().Rotation() * Vec3(0, middle, 0));
}

void PlaceCursor::SetHexColRow(Cell cell) {
  mPositionColRow = cell;
  SetPosition(LogicMapManager::instance()->StandingPosition(cell));
}

void PlaceCursor::updateMethod(float) {
  transform().SetLocalPosition(mPosition);
  mSprCursor->transform().SetLocalPosition(mPictureRest + mPictureShift);
}

}  // namespace hexwatch
