// The figure of the unit in hand. It follows the finger, snaps to cells where the unit may stand, and stays there while
// the facing is chosen. Hidden, it still marks where the menu of a selected unit opens.
#pragma once

#include <array>

#include "battle/battle_instances.h"
#include "data/battle/hex/cell.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class SpriteRenderer;

class PlaceCursor : public Component {
 public:
  static constexpr int constBlockMax = 5;
  static constexpr Color CAN_PLACED_COLOR{1, 1, 1, 1};
  static constexpr Color CANNOT_PLACED_COLOR{0.8f, 0.8f, 0.8f, 1};

  static PlaceCursor* instance() { return BattleInstances::PlaceCursorI(); }

  // Either way the figure faces right again.
  void SetVisible(bool b);
  // With an icon for each enemy that the unit blocks, as far as there are icons.
  void SetUnitImage(UnitID unitID, int promotion_num);
  void SetCanPlaced(bool b);
  void SetFlip(bool b);

  void SetHexColRow(Cell cell);
  // The cell that it last snapped to.
  Cell GetHexColRow() const { return mPositionColRow; }
  void SetPosition(Vec3 position) {
    mPosition = position;
    mPictureShift = {};
  }
  // Off the cells the cursor stands where it is given, on the ground under the pointer, and only its picture moves:
  // the figure in hand is held by its middle, so that the pointer lies on it rather than under its feet.
  void HoldAt(Vec3 ground_point);
  Vec3 GetPosition() const { return mPosition; }

  Handle<SpriteRenderer> mSprCursor;
  std::array<Handle<SpriteRenderer>, constBlockMax> mSprBlockIcons;
  FIELDS(mSprCursor, mSprBlockIcons)

 private:
  void OnCreate() override;
  void updateMethod(float);

  Cell mPositionColRow;
  Vec3 mPosition;
  Vec3 mPictureRest;   // where the picture stands on the cursor in the layout
  Vec3 mPictureShift;  // and how far from there it is held now
};

}  // namespace hexwatch
