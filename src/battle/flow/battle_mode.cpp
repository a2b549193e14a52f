/*
 * Turns the player's touches into the modes of a battle: nothing in hand, a unit being dragged,
 * its facing being chosen, a panel looked at, or a placed unit selected. MainModeGameInput hands
 * each touch to the current mode, and the mode changes keep the cursor, the facing ring, the unit
 * information, slow motion and the camera in step. A placement goes from GAME through
 * UNIT_POSITION and UNIT_DIRECTION and back to GAME by ChangeSubModeBattle.
 */
#include "battle/flow/battle_mode.h"

#include "battle/flow/pause_manager.h"
#include "battle/flow/play_speed_manager.h"
#include "battle/hud/unit_information.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_cursor.h"
#include "battle/input/place_direction.h"
#include "battle/input/place_position.h"
#include "battle/input/skill_aiming.h"
#include "battle/map/camera_manager.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/rules.h"
#include "battle/units/unit_entity.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"
#include "framework/input/input_manager.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

// Units whose skill is a move, so that it waits for a cell.
constexpr UnitID kUnitsWhoseSkillWaitsForACell[] = {UnitID::kafka_2304};

}  // namespace

// True means that the mode was already set, not that it changed; mPrevMode then keeps its value
// instead of becoming the current mode.
bool BattleMode::SetModeGame(BATTLE_MODE_GAME mode) {
  if (mode == mModeGame) return true;
  LOG_INFO("Change BattleMode: [{}] to [{}]", EnumName(mModeGame), EnumName(mode));
  mPrevMode = std::exchange(mModeGame, mode);
  return false;
}

void BattleMode::SetSelectedUnit(UnitID unit, int rank) {
  mSelectedUnitID = unit;
  mSelectedUnitRank = rank;
}

void BattleMode::MainModeGameInput(const InputEventParams& iep) {
  if (PauseManager::instance()->IsPaused()) return;
  // Cleared for each touch that is handled, and set again by the branch that finds the pointer on
  // a panel.
  mOnPanel = false;
  const bool began = iep.TouchInfo() == TouchInfo::Began;
  switch (mModeGame) {
    case BATTLE_MODE_GAME::GAME:
      if (began) PickPanelOrUnit(iep);
      break;
    case BATTLE_MODE_GAME::PANEL_SELECT:
      if (!began) break;
      UnitPanelHolder::instance()->CheckUnitPanelTouched(iep) ? ChangeSubModeUnitPosition(iep) : ChangeSubModeBattle();
      break;
    case BATTLE_MODE_GAME::UNIT_POSITION:
      DragUnit(iep);
      break;
    case BATTLE_MODE_GAME::UNIT_DIRECTION:
      if (PlaceDirection::instance()->CheckPlaceDirectionTouched(iep)) ChangeSubModeBattle();
      break;
    case BATTLE_MODE_GAME::UNIT_SELECT:
      if (began) unitSelecting(iep);
      break;
  }
}

void BattleMode::PickPanelOrUnit(const InputEventParams& iep) {
  // Panels are asked before the field, so a touch that a panel takes never selects a unit on the
  // cell beneath. While the panels are under forced input, placed units cannot be selected at all.
  if (UnitPanelHolder::instance()->CheckUnitPanelTouched(iep)) return ChangeSubModeUnitPosition(iep);
  UnitEntity* unit = LogicMapManager::instance()->GetGroundUnit(HexUtility::Pos2ColRow(iep.PosStage()));
  if (unit && unit->object().IsActive() && !UnitPanelHolder::Manipulator().IsManipulated()) {
    ChangeSubModeUnitSelect(*unit);
  }
}

void BattleMode::DragUnit(const InputEventParams& iep) {
  mOnPanel = UnitPanelHolder::instance()->isPanelTouched(iep);
  bool on_valid_hex = false;
  // False means that the drag goes on; once it is true, on_valid_hex tells whether it ended on a
  // cell that will do.
  if (!PlacePosition::instance()->CheckPlacePositionTouched(mSelectedUnitID, iep, on_valid_hex)) return;
  // Let go on its own panel, the unit is only looked at; anywhere else off the cells it goes back to its panel.
  if (!on_valid_hex) return mOnPanel ? ChangeSubModePanelSelect() : ChangeSubModeBattle();
  PlaceDirection::instance()->ShowModeUnitDirection();
  SetModeGame(BATTLE_MODE_GAME::UNIT_DIRECTION);
}

void BattleMode::ChangeSubModeUnitPosition(const InputEventParams& iep) {
  PlaceCursor& cursor = *PlaceCursor::instance();
  cursor.SetUnitImage(mSelectedUnitID, mSelectedUnitRank);
  cursor.SetVisible(true);
  cursor.HoldAt(iep.PosStage());
  mOnPanel = true;
  TakePanelInHand(BATTLE_MODE_GAME::UNIT_POSITION);
}

void BattleMode::ChangeSubModePanelSelect() {
  PlaceCursor::instance()->SetVisible(false);
  TakePanelInHand(BATTLE_MODE_GAME::PANEL_SELECT);
}

void BattleMode::TakePanelInHand(BATTLE_MODE_GAME mode) {
  UnitInformation::instance()->ViewInfoOnPanel(mSelectedUnitID, mSelectedUnitRank);
  // The mode must be set first, because setUnitSelectMode reads it to decide whether the camera
  // may move.
  SetModeGame(mode);
  setUnitSelectMode(true);
}

void BattleMode::ChangeSubModeUnitSelect(UnitEntity& u) {
  SAudio::PlaySE(se_name::kSelect);
  mSelectedUnitEntity = &u;
  SetSelectedUnit(u.UnitId(), u.RankupNum());
  SkillRangeBuild(u);
  SetModeGame(BATTLE_MODE_GAME::UNIT_SELECT);
}

void BattleMode::ChangeSubModeBattle() {
  PlaceCursor::instance()->SetVisible(false);
  PlaceDirection::instance()->SetVisible(false);
  UnitPanelHolder::instance()->ReleasePanel();
  SetModeGame(BATTLE_MODE_GAME::GAME);
  setUnitSelectMode(false);
  mOnPanel = false;
}

void BattleMode::FinishUnitSelect() {
  // ChangeSubModeBattle leaves the range overlays alone, so they are removed here.
  ColorHexManager::instance()->RemoveRangeHex();
  ChangeSubModeBattle();
}

void BattleMode::setUnitSelectMode(bool flag, Vec3 pos, bool fullscreen) {
  // The information and the slow motion follow only a change of the flag, so repeated calls with
  // the same value do not switch them again.
  if (std::exchange(mIsUnitSelectModeActive, flag) != flag) {
    if (!fullscreen) UnitInformation::instance()->SetObjectActive(flag);
    PlaySpeedManager::instance()->SetSlow(flag);
  }
  // The map holds still under a unit in hand, so that the cell under the pointer stays the one it will be dropped on;
  // the camera makes room for the information once the unit is only looked at.
  if (flag && mModeGame == BATTLE_MODE_GAME::UNIT_POSITION) return;
  const bool framed = flag && !fullscreen;
  // The camera has its own flag because it can lag behind the mode. Picking up a panel turns the
  // mode on and returns above; letting go on that panel leaves the mode on, but now the camera
  // moves.
  if (std::exchange(mIsSelectCameraActive, framed) != framed) {
    CameraManager::instance()->SetCaracterSelectCamera(framed, pos);
  }
}

void BattleMode::SkillRangeBuild(UnitEntity& unit) {
  LOG_DEBUG(" :SEL={} :UE={}", ToString(unit.UnitId()), unit.object().name());
  // A range that covers the whole map is passed on as fullscreen, which keeps the information
  // closed and the camera unframed.
  const bool map_wide = skill_aiming::ShowRange(unit);
  UnitInformation::instance()->ViewInfoOnPlaced(unit);
  PlaceCursor::instance()->SetPosition(unit.GetPosition());
  PlaceDirection::instance()->ShowModeUnitSelect(unit);
  if (unit.canUseSkill() && UnitCharDef::IsTrapTypeUnit(unit.UnitId())) {
    PlaceDirection::instance()->ShowModeUnitSelectWithToken();
  }
  setUnitSelectMode(true, unit.transform().WorldPosition(), map_wide);
}

void BattleMode::unitSelecting(const InputEventParams& iep) {
  LOG_INFO("unit selecting");
  UnitEntity* unit = mSelectedUnitEntity;
  // A dead unit or a companion takes no order, but the touch still ends the selection.
  if (unit && !unit->IsDead() && !UnitCharDef::IsCompanionUnit(unit->UnitId())) GiveOrder(*unit, iep);
  FinishUnitSelect();
}

void BattleMode::GiveOrder(UnitEntity& unit, const InputEventParams& iep) {
  const PlaceDirection& menu = *PlaceDirection::instance();
  if (menu.CheckRetreatTouched(iep)) {
    LOG_INFO("SELECTED UNIT ID={}", ToString(unit.UnitId()));
    SAudio::PlaySE("RETREAT");
    return unit.Retreat();
  }
  // Tested after the retreat, so a unit out of control can still be withdrawn but cannot use its
  // skill.
  if (unit.UnControlUnit()) return;
  if (menu.CheckSkillButtonTouched(iep)) {
    LOG_INFO("Skill Button Touched");
    // For a listed unit the button alone does not start the skill; it has to come from a cell,
    // through UseOnCell.
    if (!Listed(kUnitsWhoseSkillWaitsForACell, unit.UnitId())) unit.ActivateSkill();
  }
  if (unit.canUseSkill()) skill_aiming::UseOnCell(unit, HexUtility::Pos2ColRow(iep.PosStage()));
}

}  // namespace hexwatch
