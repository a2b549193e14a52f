// The player's hand on the map. It keeps what a touch means at the moment, and turns touches into deployments (from a
// panel to a cell, then a facing) and into orders for a unit on the field. Time runs slowly from the moment a unit is
// in hand until it is placed or let go. It has no frame method: the game manager passes it the touches.
#pragma once

#include "battle/battle_instances.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class InputEventParams;
class UnitEntity;

enum class BATTLE_MODE_GAME {
  GAME = 0,            // a touch may pick a panel or a unit
  PANEL_SELECT = 1,    // a panel is picked, and waits to be dragged
  UNIT_POSITION = 2,   // its unit is being dragged over the map
  UNIT_DIRECTION = 3,  // it has been dropped, and its facing is being chosen
  UNIT_SELECT = 4,     // a unit on the field shows its menu
};

class BattleMode : public Component {
 public:
  static BattleMode* instance() { return BattleInstances::BattleModeI(); }

  void MainModeGameInput(const InputEventParams& iep);

  BATTLE_MODE_GAME GetModeGame() const { return mModeGame; }
  // The mode before the last change.
  BATTLE_MODE_GAME GetPrevMode() const { return mPrevMode; }
  // Answers whether that was the mode already.
  bool SetModeGame(BATTLE_MODE_GAME mode);
  // Whether the finger is over the row of panels.
  bool IsOnPanel() const { return mOnPanel; }

  UnitID SelectedUnitID() const { return mSelectedUnitID; }
  int SelectedUnitRank() const { return mSelectedUnitRank; }
  void SetSelectedUnit(UnitID unit, int rank);

  void ChangeSubModePanelSelect();
  void ChangeSubModeUnitPosition(const InputEventParams& iep);
  void ChangeSubModeUnitSelect(UnitEntity& u);
  void ChangeSubModeBattle();
  // The same as the last, and takes the coloured cells away.
  void FinishUnitSelect();

 private:
  void OnCreate() override { BattleInstances::Claim(this); }

  void PickPanelOrUnit(const InputEventParams& iep);
  void DragUnit(const InputEventParams& iep);
  void TakePanelInHand(BATTLE_MODE_GAME mode);
  void SkillRangeBuild(UnitEntity& unit);
  void unitSelecting(const InputEventParams& iep);
  void GiveOrder(UnitEntity& unit, const InputEventParams& iep);
  // With `fullscreen` the camera and the information panel stay out of the way.
  void setUnitSelectMode(bool flag, Vec3 pos = {}, bool fullscreen = false);

  BATTLE_MODE_GAME mModeGame = BATTLE_MODE_GAME::GAME;
  BATTLE_MODE_GAME mPrevMode = BATTLE_MODE_GAME::GAME;
  UnitID mSelectedUnitID = UnitID::None;
  int mSelectedUnitRank = 0;
  Handle<UnitEntity> mSelectedUnitEntity;
  bool mIsUnitSelectModeActive = false;
  bool mIsSelectCameraActive = false;
  bool mOnPanel = false;
};

}  // namespace hexwatch
