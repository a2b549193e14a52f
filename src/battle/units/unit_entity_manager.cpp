/*
 * Keeps the player's units in two lists, the living in order of deployment and the dead, and steps
 * both each time updateMethod runs. CreateUnitEntity appends to the living; a death moves the unit
 * to the dead list, while a retreat takes it off the living without putting it there. Both free
 * the unit's cell on the map. The queries read only the living, and several depend on their order:
 * GetBeforeUnit, the single-unit searches and GetLastPutUnitInDistance would answer differently if
 * the list were sorted or filled otherwise.
 */
#include "battle/units/unit_entity_manager.h"

#include <algorithm>
#include <ranges>

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/sortie_view.h"
#include "battle/map/logic_map_manager.h"
#include "battle/rules.h"
#include "battle/units/battle_unit_data.h"
#include "battle/units/unit_entity.h"

namespace hexwatch {
namespace {

// Summer Fu hides from ranged enemies until this many units are on the field.
constexpr int kCrowdThatRevealsFu = 4;
constexpr UnitID kHiddenInSmallCrowds[] = {UnitID::fu_summer};

// Skills during which nobody can aim at their unit.
constexpr SkillID kUntargetableSkills[] = {SkillID::rook_1702};

// The order of the range decides which match wins, so a reversed view yields the latest one. Null
// when nothing matches.
UnitEntity* FirstOf(auto&& units, auto matches) {
  for (UnitEntity* unit : units) {
    if (matches(*unit)) return unit;
  }
  return nullptr;
}

// Compares squares to spare the root, and ignores height: a gap of (1, 5, 1) counts as 2.
// `distance2` must already be squared, and a point exactly at that distance is not closer.
bool isTwoPointsCloser(float distance2, Vec3 posA, Vec3 posB) {
  const Vec3 gap = posA - posB;
  return gap.x * gap.x + gap.z * gap.z < distance2;
}

}  // namespace

void UnitEntityManager::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterSystemUpdateMethod({this, &UnitEntityManager::updateMethod});
}

void UnitEntityManager::Setup() {
  if (UnitEntityManager* self = instance()) self->finalizeData();
}

// Destroys the objects of both lists before clearing them, since the handles are the way to reach
// them.
void UnitEntityManager::finalizeData() {
  for (UnitHandles* roster : {&mLiveUnitList, &mDeadUnitList}) {
    for (UnitEntity* unit : *roster) unit->object().Destroy();
    roster->clear();
  }
}

UnitEntity* UnitEntityManager::CreateUnitEntity(UnitID unitID, int rankupNum, UnitPanel* panel, Cell colrow,
                                                float height, CellList range, int unitDirection, bool flip,
                                                bool noSortieCount) {
  // Checked before anything is created, so an id without parameters leaves no object, list entry
  // or placement behind.
  const UnitParameters* parameters = BattleUnitData::instance()->Unit(unitID);
  if (!parameters) return nullptr;

  UnitEntity& unit = *mUnitEntityPrefab.Instantiate<UnitEntity>(&object());
  AddToLiveUnitList(unit);  // Its traits expect to find it among the living.
  unit.SetDirectionCircleDir(unitDirection);
  unit.InitUnitEntity(*parameters, rankupNum, panel, colrow, height, std::move(range), unitDirection, flip);
  LogicMapManager::instance()->SetUnitPlacement(colrow, &unit);
  // UnitReturn is the counterpart, called on a retreat and on the death of a unit that is no
  // companion.
  if (!noSortieCount) SortieView::instance()->UnitOut();
  return &unit;
}

void UnitEntityManager::updateMethod(float dt) {
  // By index, because a unit may leave its list during its own step.
  for (const UnitHandles* roster : {&mLiveUnitList, &mDeadUnitList}) {
    // The size is read anew on each turn, so a unit appended meanwhile is stepped in the same
    // pass, and no iterator is held that a growing list would invalidate.
    for (size_t i = 0; i < roster->size(); ++i) (*roster)[i]->UpdateMethod(dt);
  }
}

// A companion's death touches neither the sortie view nor the death count. For other units
// `isNoCount` chooses between giving the cost back and counting the death; never both.
void UnitEntityManager::NotifyUnitDeath(UnitEntity& ue, bool isCompanion, bool isNoCount) {
  if (!isCompanion) {
    SortieView::instance()->UnitReturn();
    LOG_INFO(" このキャラは死亡数に数える？ {} {}", ue.name(), isNoCount);
    if (isNoCount) {
      ue.UnitCostBack();
    } else {
      BattleGameManager::instance()->NotifyUnitDead();
    }
  }
  RemoveFromLiveUnitList(ue);
  // From here the queries no longer find the unit, but updateMethod goes on stepping it. Its cell
  // is released right away.
  mDeadUnitList.emplace_back(&ue);
  LogicMapManager::instance()->UnsetUnitPlacement(ue.ColRow());
}

void UnitEntityManager::NotifyUnitRetreat(UnitEntity& ue) {
  RemoveFromLiveUnitList(ue);
  SortieView::instance()->UnitReturn();
  LogicMapManager::instance()->UnsetUnitPlacement(ue.ColRow());
}

void UnitEntityManager::AddToLiveUnitList(UnitEntity& ue) { mLiveUnitList.emplace_back(&ue); }
// Removing a unit that is not on the list changes nothing. The rest keep their order.
void UnitEntityManager::RemoveFromLiveUnitList(UnitEntity& ue) { std::erase(mLiveUnitList, &ue); }
void UnitEntityManager::RemoveFromDeadUnitList(UnitEntity& ue) { std::erase(mDeadUnitList, &ue); }

void UnitEntityManager::StartWinProcess() {
  for (UnitEntity* unit : GetAllUnits()) unit->SetWin();
}

bool UnitEntityManager::IsAllAnimationFinished() const {
  // Looks at the living only, and is true when none are left. The projection turns each handle
  // into a plain pointer for the member call.
  return std::ranges::all_of(mLiveUnitList, &UnitEntity::HasFinishedPose, &Handle<UnitEntity>::get);
}

// A copy, so a caller can walk it while units enter or leave the live list.
UnitList UnitEntityManager::GetAllUnits() const { return {mLiveUnitList.begin(), mLiveUnitList.end()}; }

UnitList UnitEntityManager::GetAllUnitsInRange(CellSpan range) const {
  return GetAllUnitsInRangeExcludeMe(nullptr, range);
}

// The result keeps the order of deployment, which the trait rule that buffs the first few relies
// on. A null `me` leaves nobody out.
UnitList UnitEntityManager::GetAllUnitsInRangeExcludeMe(const UnitEntity* me, CellSpan range) const {
  UnitList found;
  for (UnitEntity* unit : mLiveUnitList) {
    if (unit != me && unit->IsInRange(range)) found.push_back(unit);
  }
  return found;
}

UnitEntity* UnitEntityManager::IsUnitLived(UnitID unitID) const {
  return FirstOf(mLiveUnitList, [=](const UnitEntity& unit) { return unit.UnitId() == unitID; });
}

// The order of the ids decides, not that of deployment: for {A, B} the answer is A even if B was
// there first.
UnitEntity* UnitEntityManager::IsListLived(std::span<const UnitID> ul) const {
  for (UnitID id : ul) {
    if (UnitEntity* unit = IsUnitLived(id)) return unit;
  }
  return nullptr;
}

int UnitEntityManager::CountLivedUnits(UnitID unitID) const {
  return static_cast<int>(
      std::ranges::count_if(mLiveUnitList, [=](const UnitEntity* unit) { return unit->UnitId() == unitID; }));
}

UnitEntity* UnitEntityManager::IsUnitExistInRange(CellSpan range, UnitID searchUID) const {
  return FirstOf(mLiveUnitList,
                 [=](const UnitEntity& unit) { return unit.UnitId() == searchUID && unit.IsInRange(range); });
}

// A dead unit does not count, so its cell reads as free while it is still being stepped.
UnitEntity* UnitEntityManager::GetUnitOnPosition(Cell pos) const {
  return FirstOf(mLiveUnitList, [=](const UnitEntity& unit) { return unit.ColRow() == pos; });
}

// Walks the living and remembers the one passed last: with A, B, C on the field, C gets B and A
// gets null. The match is by UnitId, so among units that share an id the first one's place
// decides. A unit that is not listed gets null.
UnitEntity* UnitEntityManager::GetBeforeUnit(const UnitEntity& ue) const {
  UnitEntity* before = nullptr;
  for (UnitEntity* unit : mLiveUnitList) {
    if (unit->UnitId() == ue.UnitId()) return before;
    before = unit;
  }
  return nullptr;
}

bool UnitEntityManager::CanTargetUnit(const UnitEntity& u) const {
  if (u.pSkillActiveNow() && Listed(kUntargetableSkills, u.SelectedSkill())) return false;
  // Three living units still hide a unit of that list, a fourth reveals it; units not on it can be
  // aimed at regardless of the crowd.
  return !Listed(kHiddenInSmallCrowds, u.UnitId()) || LiveUnitNum() >= kCrowdThatRevealsFu;
}

UnitEntity* UnitEntityManager::GetLastPutUnitInDistance(Vec3 pos, float distance) const {
  const float reach = distance * HEX_DEFINES::UNIT_DISTANCE;
  // Goes backwards through the living, so the answer is the latest deployed unit within reach that
  // can be targeted, not the nearest one.
  return FirstOf(mLiveUnitList | std::views::reverse, [&](const UnitEntity& unit) {
    return isTwoPointsCloser(reach * reach, pos, unit.GetPosition()) && CanTargetUnit(unit);
  });
}

}  // namespace hexwatch
