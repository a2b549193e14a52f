/*
 * Spawns the enemies of a battle from cached definitions, updates them each frame and answers the
 * searches for targets. An enemy stays in the list while it fades, so the target searches filter
 * by pActive. The counters move earlier than the list: an enemy reports itself through
 * NotifyEnemyDeath when it starts to leave, and its entry goes once UpdateMethod answers true.
 * Searches walk the list in spawn order, which settles ties.
 */
#include "battle/enemies/enemy_entity_manager.h"

#include "battle/enemies/enemy_entity.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/units/character_animation_component.h"
#include "data/battle/hex/hex_defines.h"

namespace hexwatch {

void EnemyEntityManager::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &EnemyEntityManager::updateMethod});
}

void EnemyEntityManager::Setup() {
  if (instance()) instance()->finalizeData();
}

void EnemyEntityManager::finalizeData() {
  // The member is emptied before the first object is destroyed, so nothing can find a
  // half-destroyed enemy through it. These enemies do not pass through Leave and are not reported
  // as exits.
  for (EnemyEntity* enemy : std::exchange(mLiveEnemyList, {})) enemy->object().Destroy();
  mLiveEnemyNum = mDeadEnemyNum = mAllDeadEnemies = 0;
  mDictEnemyData.clear();
}

void EnemyEntityManager::PreloadEnemyData(const std::string& name) {
  // An entry that holds null counts as well, so a refused name is not tried again.
  if (mDictEnemyData.contains(name)) return;
  LOG_INFO("Load [{}]", name);
  // The name comes with a downloaded stage: it picks a file of the one folder and nothing else.
  const std::shared_ptr<const EnemyData>& data = mDictEnemyData[name] =
      Contains(name, "/") ? nullptr : Resources::Load<EnemyData>(std::string(ENEMY_DATA_PATH) + name);
  if (data) CharacterAnimationComponent::PrepareForBattle(Resources::Load<CharacterAnimationData>(data->animationData));
}

EnemyEntity* EnemyEntityManager::CreateEnemyEntity(std::string name, const std::string& eneDat, int routeID,
                                                   float atkMulti, float defMulti, float hpMulti, bool forceGoThrough) {
  PreloadEnemyData(eneDat);
  const std::shared_ptr<const EnemyData>& data = mDictEnemyData[eneDat];
  // Two points are the least that setRoute can work with, as it reads the start and the end of a
  // segment.
  if (!data || BattleGameManager::RouteManager()->GetRoute(routeID).size() < 2) {
    LOG_ERROR("{} cannot spawn: it has no {}", name, data ? fmt::format("route {}", routeID) : "definition");
    // An enemy that cannot spawn is counted as gone at once, so the tally of exits still includes
    // it.
    ++mAllDeadEnemies;
    BattleGameManager::instance()->AddExit();
    return nullptr;
  }
  auto* enemy = mEnemyEntityPrefab.Instantiate<EnemyEntity>(&object());
  enemy->object().SetName(std::move(name));
  mLiveEnemyList.push_back(enemy);
  ++mLiveEnemyNum;
  enemy->SetRouteID(routeID);
  enemy->InitializeEnemy(data, atkMulti, defMulti, hpMulti);
  // Only now, so a wait at the route's first point holds for everyone.
  enemy->SetForceGoThrough(forceGoThrough);
  return enemy;
}

void EnemyEntityManager::updateMethod(float dt) {
  // The loop runs over a copy because finished enemies are erased from the list itself. An enemy
  // added during the pass gets its first update in the next one.
  for (EnemyEntity* enemy : EnemyList(mLiveEnemyList)) {
    if (!enemy->UpdateMethod(dt)) continue;
    LOG_INFO(" エネミー削除{}", enemy->name());
    std::erase(mLiveEnemyList, enemy);
  }
}

// Reaching the goal counts here just like dying. With five enemies spawned and one fading,
// mLiveEnemyNum is 4 while the list still holds five.
void EnemyEntityManager::NotifyEnemyDeath() {
  ++mAllDeadEnemies;
  --mLiveEnemyNum;
  ++mDeadEnemyNum;
  BattleGameManager::instance()->AddExit();
}

void EnemyEntityManager::KillAllEnemies() {
  for (EnemyEntity* enemy : GetAllEnemies()) enemy->KillYou();
}

EnemyList EnemyEntityManager::ActiveWhere(auto wanted) const {
  EnemyList found;
  for (EnemyEntity* enemy : mLiveEnemyList) {
    if (enemy->pActive() && wanted(*enemy)) found.push_back(enemy);
  }
  return found;
}

EnemyEntity* EnemyEntityManager::NearestToGoalWhere(auto wanted) const {
  EnemyEntity* best = nullptr;
  for (EnemyEntity* enemy : mLiveEnemyList) {
    // The strict comparison keeps the earlier spawned of two equals: among 2.5, 1.2 and 1.2 the
    // second wins. The condition is tested last, so it runs only for enemies that would take the
    // lead.
    if (enemy->pActive() && (!best || enemy->goalDistance() < best->goalDistance()) && wanted(*enemy)) best = enemy;
  }
  return best;
}

// An enemy at kFarFromGoal or beyond is not found, even if it is the only one that fits.
EnemyEntity* EnemyEntityManager::NearerThanFarWhere(auto wanted) const {
  return NearestToGoalWhere(
      [&](const EnemyEntity& enemy) { return enemy.goalDistance() < kFarFromGoal && wanted(enemy); });
}

EnemyList EnemyEntityManager::GetAllEnemies() const {
  return ActiveWhere([](const EnemyEntity&) { return true; });
}

EnemyList EnemyEntityManager::GetAllEnemies(CellSpan range) const {
  return ActiveWhere([&](const EnemyEntity& enemy) { return enemy.IsInRange(range); });
}

EnemyList EnemyEntityManager::getAllEnemiesInColRow(Cell colrow) const {
  // This compares the cell of the enemy's position, not its footprint, so each enemy belongs to
  // one cell here, while the range searches may find it from several.
  return ActiveWhere([&](const EnemyEntity& enemy) { return enemy.ColRow() == colrow; });
}

EnemyList EnemyEntityManager::GetGroundEnemyNearest2GoalRange(CellSpan range) const {
  EnemyList found = ActiveWhere([&](const EnemyEntity& enemy) { return !enemy.IsFly() && enemy.IsInRange(range); });
  // Nearest to the goal comes first, and the stable sort leaves equals in spawn order. Blocked
  // enemies are included.
  std::ranges::stable_sort(found, {}, &EnemyEntity::goalDistance);
  return found;
}

EnemyEntity* EnemyEntityManager::GetAllEnemyNearest2GoalRange(CellSpan range) const {
  return NearestToGoalWhere([&](const EnemyEntity& enemy) { return enemy.IsInRange(range); });
}

EnemyList EnemyEntityManager::GetAllEnemiesNearest2GoalRange(CellSpan range) const {
  const EnemyEntity* nearest = GetAllEnemyNearest2GoalRange(range);
  // The nearest enemy is found by its footprint but its companions by its own cell, which may
  // itself lie outside the range.
  return nearest ? getAllEnemiesInColRow(nearest->ColRow()) : EnemyList();
}

EnemyEntity* EnemyEntityManager::GetAllEnemyNearest2GoalRangeAirPriority(CellSpan range) const {
  EnemyEntity* flyer =
      NearerThanFarWhere([&](const EnemyEntity& enemy) { return enemy.IsFly() && enemy.IsInRange(range); });
  // A flyer in range wins even over a ground enemy closer to the goal; this second search runs
  // only when there is none.
  return flyer ? flyer : NearerThanFarWhere([&](const EnemyEntity& enemy) { return enemy.IsInRange(range); });
}

EnemyEntity* EnemyEntityManager::GetGroundEnemyNonBlockedNearest2Goal(Cell colrow, BlockTarget aBlockAir) const {
  return NearerThanFarWhere([&](const EnemyEntity& enemy) {
    const bool right_height = aBlockAir == BlockTarget::both || enemy.IsFly() == (aBlockAir == BlockTarget::air);
    // Unblockable enemies are left out because SetBlocked would refuse them, and blocked ones
    // because they already have a blocker.
    return enemy.IsInColRow(colrow) && right_height && !enemy.IsBlocked() && !enemy.IsUnblockable();
  });
}

EnemyEntity* EnemyEntityManager::GetFirstEnemyInDistance(const EnemyEntity* searcher, Vec3 pos, float distance) const {
  // The first match in spawn order is taken, not the closest. The distance is in hexes, and an
  // enemy exactly at the limit is out of reach.
  const auto found = std::ranges::find_if(mLiveEnemyList, [&](const EnemyEntity* enemy) {
    return enemy != searcher && enemy->pActive() &&
           glm::distance(enemy->GetPosition(), pos) < distance * HEX_DEFINES::UNIT_DISTANCE;
  });
  return found == mLiveEnemyList.end() ? nullptr : *found;
}

bool EnemyEntityManager::isInLiveEnemy(std::string_view nameID) const {
  return std::ranges::any_of(mLiveEnemyList,
                             [&](const EnemyEntity* enemy) { return enemy->pActive() && enemy->NameID() == nameID; });
}

bool EnemyEntityManager::IsInDeadEnemy(std::string_view nameID) const {
  // This covers enemies that are still fading, including those that left through the goal. Once
  // the fade is over, the entry is gone and the answer turns false.
  return std::ranges::any_of(mLiveEnemyList,
                             [&](const EnemyEntity* enemy) { return !enemy->pActive() && enemy->NameID() == nameID; });
}

}  // namespace hexwatch
