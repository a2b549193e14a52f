/*
 * Works out in each late update what the player should look at, and turns it into a hint line, a
 * pointer on the screen, a pointer on the field and glowing cells. Read() condenses the script,
 * the open story and the forced input into one Guidance, and the drawing steps all work from that
 * value, so they agree within a frame. A story's mark comes first; a hint is built only when no
 * story runs and the forced unit is not yet on the field. The steps share mShownHint and
 * mLitCells, so their order in OnLateUpdate matters.
 */
#include "battle/events/tutorial_guide.h"

#include <utility>

#include "battle/events/battle_event.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_direction.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "data/character_data.h"
#include "data/character_master.h"
#include "engine/motion/animator.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"

namespace hexwatch {
namespace {

using namespace battle_services;

// Both values mean that no unit is forced, so this is asked before a unit is looked up among the
// panels or on the field.
bool IsForcing(UnitID unit) { return unit != UnitID::Invalid && unit != UnitID::None; }

// Null when there is no panel row or the unit has no panel in it; PointOnScreen then falls back to
// the whole row.
const UnitPanel* PanelOf(UnitID unit) {
  const UnitPanelHolder* row = UnitPanelHolder::instance();
  if (!row) return nullptr;
  for (const UnitPanel* panel : row->pListUnitPanel()) {
    if (panel && panel->pUnitId() == unit) return panel;
  }
  return nullptr;
}

// The cells of every walked route, and where the first of them ends.
CellList RoadCells(const LogicMapData& map) {
  // Only the listed points are taken, with nothing filled in between, and a cell shared by two
  // routes appears twice. LightCells only tests membership and distance, so duplicates change
  // nothing.
  CellList cells;
  for (const EnemyRoute& route : map.mListEnemyRoute) {
    if (route.mIsSky) continue;
    for (const MainRoutePoint& point : route.mListMainRoutePoint) {
      // Main points may carry fractions and are rounded to the nearest cell: (3.6, 2.2) becomes
      // column 4, row 2. GateOf has to round the same way, or the gate could fall beside the road.
      cells.push_back({ToInt(std::round(point.mPosX)), ToInt(std::round(point.mPosY))});
      for (const SubRoutePoint& sub : point.mListSubRoutePoint) cells.push_back({sub.mPosX, sub.mPosY});
    }
  }
  return cells;
}

// The cells under every air route, its points joined by straight lines.
CellList AirCells(const LogicMapData& map) {
  constexpr float kStep = 0.2f;
  CellList cells;
  for (const EnemyRoute& route : map.mListEnemyRoute) {
    if (!route.mIsSky) continue;
    const auto& points = route.mListMainRoutePoint;
    // Comparing i + 1 with the size keeps an empty route from wrapping the unsigned index; a route
    // with a single point has no segment and adds no cell.
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
      const Vec3 from = HexUtility::ColRow2PosF(points[i].mPosX, points[i].mPosY);
      const Vec3 to = HexUtility::ColRow2PosF(points[i + 1].mPosX, points[i + 1].mPosY);
      // Two points 1.0 apart give 5 steps and so 6 samples. The minimum of 1 prevents a division
      // by zero below when two points coincide.
      const int steps = std::max(1, ToInt(glm::length(to - from) / kStep));
      for (int step = 0; step <= steps; ++step) {
        const Cell cell = HexUtility::Pos2ColRow(from + (to - from) * (static_cast<float>(step) / steps));
        if (!ContainsCell(cells, cell)) cells.push_back(cell);
      }
    }
  }
  return cells;
}

// Takes the last point of the first walked route that has points, so with several gates only this
// one is pointed at. Without such a route the field pointer stays hidden.
std::optional<Cell> GateOf(const LogicMapData& map) {
  for (const EnemyRoute& route : map.mListEnemyRoute) {
    if (route.mIsSky || route.mListMainRoutePoint.empty()) continue;
    const MainRoutePoint& last = route.mListMainRoutePoint.back();
    return Cell{ToInt(std::round(last.mPosX)), ToInt(std::round(last.mPosY))};
  }
  return std::nullopt;
}

// The const_cast is there only because the handle is built from a mutable object; nothing is
// changed through it here.
std::vector<Handle<GameObject>> Held(const std::vector<const GameObject*>& things) {
  std::vector<Handle<GameObject>> held;
  for (const GameObject* thing : things) held.emplace_back(const_cast<GameObject*>(thing));
  return held;
}

// Visibility is tested when the list is asked for, not when it was stored, so a thing hidden in
// the meantime is left out.
std::vector<const GameObject*> Shown(const std::vector<Handle<GameObject>>& held) {
  std::vector<const GameObject*> shown;
  for (const Handle<GameObject>& thing : held) {
    if (thing && thing->IsActiveInHierarchy()) shown.push_back(thing.get());
  }
  return shown;
}

}  // namespace

void TutorialGuide::OnLateUpdate() {
  const BattleScene* battle = BattleScene::instance();
  const Guidance guidance = battle ? Read() : Guidance{};
  // Most battles have no script: once all is hidden, nothing is done until there is something to show.
  const bool showing = !guidance.hint.empty() || guidance.mark != Mark::None;
  // With guidance that is shown, then empty twice, the first empty pass still goes on and hides
  // things, and the second returns here.
  if (!showing && !std::exchange(mShowing, false)) return;
  mShowing = showing;
  // Must run before PointOnScreen, which reads mShownHint to tell a drag wanted now from a story
  // that merely speaks of the cell.
  ShowHint(guidance);
  const BattleEvent* events = BattleEvent::instance();
  const UnitID forced = UnitPanelHolder::Manipulator().IsManipulated()
                            ? UnitPanelHolder::Manipulator().GetForcedTouchUnitID()
                            : UnitID::Invalid;
  PointOnScreen(guidance.mark, forced);
  PointOnField(guidance.mark);
  LightCells(events ? guidance.mark : Mark::None);
  std::vector<const GameObject*> named;
  if (guidance.mark == Mark::Enemies) {
    for (const EnemyEntity* enemy : Enemies().GetAllEnemies()) named.push_back(&enemy->object());
  }
  // Read after LightCells, which may have rebuilt mLitCells. HoldUp replaces both lists, so empty
  // ones also clear what an earlier line named.
  std::vector<const GameObject*> cells;
  for (const Handle<GameObject>& cell : mLitCells) {
    if (cell) cells.push_back(cell.get());
  }
  HoldUp(named, cells);
}

void TutorialGuide::HoldUp(const std::vector<const GameObject*>& things, const std::vector<const GameObject*>& cells) {
  mHeldUp = Held(things);
  mHeldUpCells = Held(cells);
}

std::vector<const GameObject*> TutorialGuide::HeldUp() const { return Shown(mHeldUp); }

std::vector<const GameObject*> TutorialGuide::HeldUpCells() const { return Shown(mHeldUpCells); }

TutorialGuide::Guidance TutorialGuide::Read() const {
  const BattleEvent* events = BattleEvent::instance();
  if (!events || !events->Awaiting()) return {};
  // A story's mark is returned before the play state is looked at, so it shows even outside
  // IN_GAME. A running story without a mark shows nothing, by the next test.
  if (const int mark = events->StoryMark(); mark > 0) return {"", static_cast<Mark>(mark)};
  if (events->IsFolioRunning() || BattleScene::instance()->GetPlayStat() != BattlePlayStat::IN_GAME) return {};
  const auto& panels = UnitPanelHolder::Manipulator();
  if (!panels.IsManipulated()) return {};
  const UnitID unit = panels.GetForcedTouchUnitID();
  // Once the unit stands on the field the demand is met, and the hint goes even if the panels are
  // still under forced input.
  if (!IsForcing(unit) || Units().IsUnitLived(unit)) return {};
  return ForcedHand(unit);
}

// What the player must do next with the unit that the script holds out.
TutorialGuide::Guidance TutorialGuide::ForcedHand(UnitID unit) const {
  // The stages are tested from the last to the first: choosing the facing, dragging the selected
  // panel, then waiting for the panel.
  const CharacterData* data = CharacterMaster::Instance().GetCharacterData(unit);
  const std::string name = data ? data->Name() : std::string();
  const BATTLE_MODE_GAME mode = BattleMode::instance()->GetModeGame();
  const auto& ring = PlaceDirection::Manipulator();
  if (mode == BATTLE_MODE_GAME::UNIT_DIRECTION && ring.IsManipulated()) {
    const int facing = ring.GetForcedDirection();
    // A direction outside the list leaves the name empty: with six entries, 5 is looked up, while
    // -1 and 6 are not.
    const std::string way = facing >= 0 && facing < std::ssize(mTextFacings) ? UiText(mTextFacings[facing]) : "";
    const bool refused = ring.Refusals() > 0;
    return {UiText(refused ? mTextRefused : mTextSwipe, way), Mark::None, refused};
  }
  const UnitPanel* selected = UnitPanelHolder::instance()->GetSelectedPanel();
  // Mark::Cell together with a hint brings up both pointers, one at the panel and one over the
  // cell.
  if (selected && selected->pUnitId() == unit) return {UiText(mTextDrag, name), Mark::Cell};
  return {UiText(mTextAwaitPanel, name), Mark::Panels};
}

void TutorialGuide::ShowHint(const Guidance& guidance) {
  const std::string& text = guidance.hint;
  mObjHint->SetActive(!text.empty());
  // Only a change of text gets past here, so the animation does not restart every frame. An
  // emptied line is remembered too, which lets the same text pop again when it returns.
  if (text == mShownHint) return;
  mShownHint = text;
  if (text.empty()) return;
  mTextHint->SetText(text);
  mImageHint->SetColor(guidance.refused ? mColorRefused : mColorHint);
  if (mHintAnimator) mHintAnimator->Play("Pop");
}

// Over a panel or the points, or under the lives at the top, pointing at them.
void TutorialGuide::PointOnScreen(Mark mark, UnitID unit) {
  if (!mObjPointer) return;
  const GameObject* target = nullptr;
  if (mark == Mark::Life) target = mObjLife.get();
  if (mark == Mark::Points) target = mObjCost.get();
  // While the player is to drag it, the panel is pointed at as well as the cell.
  if (mark == Mark::Panels || (mark == Mark::Cell && !mShownHint.empty())) {
    const UnitPanel* panel = IsForcing(unit) ? PanelOf(unit) : nullptr;
    target = panel ? &panel->object() : mObjPanels.get();
  }
  PointAt(target, mark == Mark::Life);
}

void TutorialGuide::PointAt(const GameObject* target, bool below) {
  mPointed = target ? Handle<GameObject>(const_cast<GameObject*>(target)) : Handle<GameObject>();
  mObjPointer->SetActive(target != nullptr);
  if (!target) return;
  const Transform& aim = target->transform();
  const Rect rect = aim.LocalRect();
  const Vec2 edge{rect.Center().x, below ? rect.min.y : rect.max.y};
  Transform& pointer = mObjPointer->transform();
  pointer.SetWorldPosition(aim.LocalToWorld({edge, 0}));
  // The gap is added after the world position is set, in the pointer's own local coordinates. With
  // a gap of 16 it stands 16 above the target's upper edge, or 16 below the lower one and turned
  // by 180 degrees.
  pointer.SetLocalPosition(pointer.LocalPosition() + Vec3(0, below ? -mPointerGap : mPointerGap, 0));
  pointer.SetEulerAngles({0, 0, below ? 180.0f : 0.0f});
}

const GameObject* TutorialGuide::PointedOnScreen() const {
  // Under a hidden parent the pointer names nothing, even though mPointed is still set.
  return mObjPointer && mObjPointer->IsActiveInHierarchy() ? mPointed.get() : nullptr;
}

const GameObject* TutorialGuide::PointerOnField() const {
  const GameObject* marker = mMarker.get();
  if (!marker || marker->children().empty()) return nullptr;
  const GameObject* pointer = marker->children().front().get();
  return pointer->IsActiveInHierarchy() ? pointer : nullptr;
}

// Over the gate or the cell that the script allows.
void TutorialGuide::PointOnField(Mark mark) {
  // The search is repeated on each pass until the marker is found; an empty tag switches it off.
  if (!mMarker && !mMarkerTag.empty()) mMarker = Util::FindGameObjectWithTag(mMarkerTag);
  GameObject* marker = mMarker.get();
  const LogicMapManager* map = LogicMapManager::instance();
  if (!marker || !map || !map->pLogicMap()) return;
  std::optional<Cell> cell;
  if (mark == Mark::Gate) cell = GateOf(*map->pLogicMap());
  const auto& panels = UnitPanelHolder::Manipulator();
  const bool placing = panels.IsManipulated() && IsForcing(panels.GetForcedTouchUnitID()) &&
                       !Units().IsUnitLived(panels.GetForcedTouchUnitID());
  if (mark == Mark::Cell && placing && LogicMapManager::Manipulator().IsManipulated()) {
    cell = LogicMapManager::Manipulator().GetForcedPutOnColRow();
  }
  // Only the marker's first child is switched on and off. The marker itself is moved when there is
  // a cell and otherwise stays where it was.
  GameObject* pointer = marker->children().empty() ? nullptr : marker->children().front().get();
  if (pointer) pointer->SetActive(cell.has_value());
  if (cell) marker->transform().SetWorldPosition(map->StandingPosition(*cell));
}

// The road, the raised cells beside it or the air path glow while a line speaks of them.
void TutorialGuide::LightCells(Mark mark) {
  // Marks that light no cells count as None, so going from Road to Gate puts the road out.
  if (mark != Mark::Road && mark != Mark::HighGround && mark != Mark::AirPath) mark = Mark::None;
  if (mark == mLit) return;
  ColorHexManager* overlays = ColorHexManager::instance();
  const LogicMapManager* map = LogicMapManager::instance();
  // Leaving before mLit changes means that the next pass with this mark tries again.
  if (!overlays || !map || !map->pLogicMap()) return;
  // Overlays are removed only if this guide lit some, since the same manager also holds the ranges
  // shown for a selected unit.
  if (mLit != Mark::None) overlays->RemoveRangeHex();
  mLit = mark;
  mLitCells.clear();
  if (mark == Mark::None) return;
  const CellList road = RoadCells(*map->pLogicMap());
  const CellList air = mark == Mark::AirPath ? AirCells(*map->pLogicMap()) : CellList{};
  const auto beside_road = [&](Cell cell) {
    return std::ranges::any_of(road, [&](Cell on) { return HexUtility::GetHexDistance(cell, on) == 1; });
  };
  for (int row = 0; row < map->GetMapHeight(); ++row) {
    for (int col = 0; col < map->GetMapWidth(); ++col) {
      const Cell cell{col, row};
      const CELL_ID kind = map->GetLogicMapChip(cell);
      // Raised means that ranged units may stand there and ground units may not. A road cell can
      // itself lie at distance 1 from another, so distance alone would not do.
      const bool raised = HEX_DEFINES::IsRangedUnitPlacable(kind) && !HEX_DEFINES::IsGroundUnitPlacable(kind);
      const bool lit = mark == Mark::Road      ? ContainsCell(road, cell)
                       : mark == Mark::AirPath ? ContainsCell(air, cell)
                                               : raised && beside_road(cell);
      if (!lit) continue;
      if (ColorHex* hex = overlays->GetColorHexAvailable(map->StandingPosition(cell)))
        mLitCells.emplace_back(&hex->object());
    }
  }
}

}  // namespace hexwatch
