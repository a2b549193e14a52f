// The roster of enemies: it makes them, steps them and counts those that go. Queries look at active enemies only, in
// the order in which they spawned, which also settles ties. An enemy is in a range when its footprint touches one of
// the cells. Units that wait for a target ask every frame, so a query that finds nobody allocates nothing.
#pragma once

#include <map>
#include <vector>

#include "battle/battle_instances.h"
#include "data/battle/hex/cell.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyEntity;
struct EnemyData;

using EnemyList = std::vector<EnemyEntity*>;

enum class BlockTarget { ground = 0, air = 1, both = 2 };

class EnemyEntityManager : public Component {
 public:
  static constexpr std::string_view ENEMY_DATA_PATH = "MasterData/EnemyData/";

  static EnemyEntityManager* instance() { return BattleInstances::EnemyEntityManagerI(); }

  // Destroy every enemy and forget the definitions and counts.
  static void Setup();
  static void Cleanup() { Setup(); }

  void PreloadEnemyData(const std::string& name);
  // Without a definition or a route there is no enemy. It then counts as gone, so that the stage can still be won.
  EnemyEntity* CreateEnemyEntity(std::string name, const std::string& eneDat, int routeID, float atkMulti = 1,
                                 float defMulti = 1, float hpMulti = 1, bool forceGoThrough = false);

  // An enemy has died or reached a goal; later, it has faded.
  void NotifyEnemyDeath();
  void NotifyDeadEnemyRemove() { --mDeadEnemyNum; }
  int AllDeadEnemies() const { return mAllDeadEnemies; }
  void KillAllEnemies();

  EnemyList GetAllEnemies() const;
  EnemyList GetAllEnemies(CellSpan range) const;
  // Those that stand on the cell, not just touch it.
  EnemyList getAllEnemiesInColRow(Cell colrow) const;
  // Those on the ground, the nearest to its goal first.
  EnemyList GetGroundEnemyNearest2GoalRange(CellSpan range) const;
  EnemyEntity* GetAllEnemyNearest2GoalRange(CellSpan range) const;
  // That enemy, and everyone who stands on its cell.
  EnemyList GetAllEnemiesNearest2GoalRange(CellSpan range) const;
  EnemyEntity* GetAllEnemyNearest2GoalRangeAirPriority(CellSpan range) const;
  // The next enemy that a unit on this cell would block.
  EnemyEntity* GetGroundEnemyNonBlockedNearest2Goal(Cell colrow, BlockTarget aBlockAir) const;
  // `distance` is in cells.
  EnemyEntity* GetFirstEnemyInDistance(const EnemyEntity* searcher, Vec3 pos, float distance) const;

  bool isInLiveEnemy(std::string_view nameID) const;
  // True only while an enemy of that kind is fading.
  bool IsInDeadEnemy(std::string_view nameID) const;

  Template mEnemyEntityPrefab;
  FIELDS(mEnemyEntityPrefab)

 private:
  void OnCreate() override;
  void updateMethod(float dt);
  void finalizeData();

  EnemyList ActiveWhere(auto wanted) const;
  EnemyEntity* NearestToGoalWhere(auto wanted) const;
  // The single picks for blocking and air priority pass over an enemy this far from its goal or farther.
  EnemyEntity* NearerThanFarWhere(auto wanted) const;
  static constexpr float kFarFromGoal = 999;

  // They are this object's children, and only the roster's own step and finalizeData let them go.
  EnemyList mLiveEnemyList;
  int mLiveEnemyNum = 0;
  int mDeadEnemyNum = 0;  // still fading
  int mAllDeadEnemies = 0;
  std::map<std::string, std::shared_ptr<const EnemyData>> mDictEnemyData;
};

}  // namespace hexwatch
