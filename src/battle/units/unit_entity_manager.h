// The roster of the player's units. It creates them, keeps them in placing order, steps them each frame (the fallen
// too, until they have faded) and answers who stands where. Queries look at live units, the oldest first.
#pragma once

#include <span>
#include <vector>

#include "battle/battle_instances.h"
#include "data/battle/hex/cell.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitEntity;
class UnitPanel;

using UnitList = std::vector<UnitEntity*>;

class UnitEntityManager : public Component {
 public:
  static UnitEntityManager* instance() { return BattleInstances::UnitEntityManagerI(); }

  // Destroys every unit.
  static void Setup();
  static void Cleanup() { Setup(); }

  // Puts a unit on a cell; its own cell is added to `range`. Null when BattleUnitData does not have the unit.
  // Companions and transformed forms pass `noSortieCount`.
  UnitEntity* CreateUnitEntity(UnitID unitID, int rankupNum, UnitPanel* panel, Cell colrow, float height,
                               CellList range, int unitDirection, bool flip, bool noSortieCount = false);

  void NotifyUnitDeath(UnitEntity& ue, bool isCompanion, bool isNoCount);
  void NotifyUnitRetreat(UnitEntity& ue);
  void AddToLiveUnitList(UnitEntity& ue);
  void RemoveFromLiveUnitList(UnitEntity& ue);
  void RemoveFromDeadUnitList(UnitEntity& ue);

  void StartWinProcess();
  bool IsAllAnimationFinished() const;

  int LiveUnitNum() const { return static_cast<int>(mLiveUnitList.size()); }
  // These three are copies, so the caller may do anything to the units while it walks them.
  UnitList GetAllUnits() const;
  UnitList GetAllUnitsInRange(CellSpan range) const;
  UnitList GetAllUnitsInRangeExcludeMe(const UnitEntity* me, CellSpan range) const;

  UnitEntity* IsUnitLived(UnitID unitID) const;
  UnitEntity* GetSpecifiedUnit(UnitID suid) const { return IsUnitLived(suid); }
  // The unit of the first of these ids that is on the field.
  UnitEntity* IsListLived(std::span<const UnitID> ul) const;
  int CountLivedUnits(UnitID unitID) const;
  UnitEntity* IsUnitExistInRange(CellSpan range, UnitID searchUID) const;
  UnitEntity* GetUnitOnPosition(Cell pos) const;
  // The unit that was placed just before the first unit of this one's id.
  UnitEntity* GetBeforeUnit(const UnitEntity& ue) const;

  // Whether a ranged enemy may pick this unit.
  bool CanTargetUnit(const UnitEntity& u) const;
  // A ranged enemy's pick: the newest such unit that is less than `distance` cells away.
  UnitEntity* GetLastPutUnitInDistance(Vec3 pos, float distance) const;

  void OnCreate() override;

  Template mUnitEntityPrefab;
  FIELDS(mUnitEntityPrefab)

 private:
  using UnitHandles = std::vector<Handle<UnitEntity>>;

  void updateMethod(float dt);
  void finalizeData();

  UnitHandles mLiveUnitList;
  UnitHandles mDeadUnitList;
};

}  // namespace hexwatch
