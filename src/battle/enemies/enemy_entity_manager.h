// The roster of enemies. Queries look at active enemies only, in the order in which they spawned; an enemy is in a
// range when its footprint touches one of the cells. Units that wait for a target ask every frame, so a query that
// finds nobody allocates nothing.
#pragma once

#include <string>
#include <vector>

#include "battle/battle_instances.h"
#include "data/battle/hex/cell.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyEntity;

using EnemyList = std::vector<EnemyEntity*>;

enum class BlockTarget { ground = 0, air = 1, both = 2 };

class EnemyEntityManager : public Component {
 public:
  static EnemyEntityManager* instance() { return BattleInstances::EnemyEntityManagerI(); }

  // A kind's definition must be loaded before an enemy of it is created.
  void PreloadEnemyData(const std::string& name);
  EnemyEntity* CreateEnemyEntity(const std::string& name, const std::string& eneDat, int routeID, float atkMulti,
                                 float defMulti, float hpMulti, bool forceGoThrough);

  EnemyList GetAllEnemies() const;
  EnemyList GetAllEnemies(CellSpan range) const;
  // Those on the ground, the nearest to its goal first.
  EnemyList GetGroundEnemyNearest2GoalRange(CellSpan range) const;
  EnemyEntity* GetAllEnemyNearest2GoalRange(CellSpan range) const;
  // That enemy, and everyone who stands on its cell.
  EnemyList GetAllEnemiesNearest2GoalRange(CellSpan range) const;
  // The next enemy that a unit on this cell would block.
  EnemyEntity* GetGroundEnemyNonBlockedNearest2Goal(Cell colrow, BlockTarget aBlockAir) const;
};

}  // namespace hexwatch
