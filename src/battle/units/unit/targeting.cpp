// Whom a unit acts on. The lists are refilled in each frame in which it is ready; ties go to whoever came first.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

namespace {

// The air-priority pick passes over an enemy this far from its goal or farther, as the roster's own single picks do.
constexpr float kFarFromGoal = 999;

bool Flies(const EnemyEntity* enemy) { return enemy->IsFly(); }

// Keeps only the flyers, if there are any.
EnemyList FlyersFirst(EnemyList enemies) {
  if (std::ranges::any_of(enemies, Flies)) std::erase_if(enemies, std::not_fn(Flies));
  return enemies;
}

void Assign(std::vector<Handle<EnemyEntity>>& targets, const EnemyList& enemies) {
  targets.assign(enemies.begin(), enemies.end());
}

}  // namespace

void UnitEntity::UpdateUnitTargetModule() {
  std::erase(mEnemyTargets, nullptr);
  std::erase(mUnitTargets, nullptr);
  switch (mTargetType) {
    case TARGET_TYPE::UnitLifeLower:
      return targetLifePercentageLow();
    case TARGET_TYPE::EnemyGroundClose2Goal:
      return targetBlockingEnemiesOrGroundEnemyClose2Goal();
    case TARGET_TYPE::EnemyAllClose2Goal:
      return targetBlockingEnemiesOrEnemyClose2Goal();
    case TARGET_TYPE::EnemyAirPrioClose2Goal:
      return targetBlockingEnemiesOrEnemyClose2GoalAirPriority();
    case TARGET_TYPE::EnemyAirPrioHPLower:
      return EnemyAirPrioHPOrder(HPOrder::LowestFirst);
    case TARGET_TYPE::EnemyAirHigherHP:
      return EnemyAirPrioHPOrder(HPOrder::HighestFirst);
    case TARGET_TYPE::EnemyLowestDef:
      return targetEnemyLowestDef();
    case TARGET_TYPE::EnemyLowestHP:
      return targetEnemyLifePercentage(HPOrder::LowestFirst);
    case TARGET_TYPE::EnemyHigherHP:
      return targetEnemyLifePercentage(HPOrder::HighestFirst);
    case TARGET_TYPE::NoSearch:
      return;
  }
  LOG_ERROR("Target Type Error");
}

void UnitEntity::targetLifePercentageLow() {
  mUnitTargets.clear();
  for (UnitEntity* ally : Units().GetAllUnitsInRange(mTargetRange)) {
    const float health = ally->getHPPercent();
    if (health > 0 && health < 1 && !Skills().IsInExclusionHeal(*ally)) mUnitTargets.emplace_back(ally);
  }
  std::ranges::stable_sort(mUnitTargets, {}, [](const UnitEntity* ally) { return ally->getHPPercent(); });
}

// Rebuilt on every frame, so neither the blocked enemies nor the line behind them are logged.
void UnitEntity::targetBlockingEnemiesOrGroundEnemyClose2Goal() {
  mEnemyTargets = mBlockingEnemies;
  for (EnemyEntity* enemy : Enemies().GetGroundEnemyNearest2GoalRange(mTargetRange)) {
    if (!FindBlockingEnemy(enemy)) mEnemyTargets.emplace_back(enemy);
  }
}

void UnitEntity::targetBlockingEnemiesOrEnemyClose2Goal() {
  mEnemyTargets = mBlockingEnemies;
  if (isBlockingEnemy()) return;
  if (EnemyEntity* leader = Enemies().GetAllEnemyNearest2GoalRange(mTargetRange)) mEnemyTargets.emplace_back(leader);
}

void UnitEntity::targetBlockingEnemiesOrEnemyClose2GoalAirPriority() {
  mEnemyTargets = mBlockingEnemies;
  if (isBlockingEnemy()) return;
  targetEnemyInRange();
  // The nearest flyer, else the nearest walker; one this far from its goal or farther is never the leader, and with no
  // leader nobody is a target.
  struct Best {
    std::vector<Handle<EnemyEntity>>::iterator at;
    float distance = kFarFromGoal;
  };
  Best flyer{mEnemyTargets.end()};
  Best walker{mEnemyTargets.end()};
  for (auto enemy = mEnemyTargets.begin(); enemy != mEnemyTargets.end(); ++enemy) {
    Best& best = (*enemy)->IsFly() ? flyer : walker;
    if ((*enemy)->goalDistance() < best.distance) best = {enemy, (*enemy)->goalDistance()};
  }
  const auto leader = flyer.at != mEnemyTargets.end() ? flyer.at : walker.at;
  if (leader == mEnemyTargets.end()) return mEnemyTargets.clear();
  std::rotate(mEnemyTargets.begin(), leader, leader + 1);
}

void UnitEntity::EnemyAirPrioHPOrder(HPOrder mode) {
  Assign(mEnemyTargets, FlyersFirst(Enemies().GetAllEnemies(mTargetRange)));
  SortEnemiesByHP(mode);
}

void UnitEntity::targetEnemyLifePercentage(HPOrder mode) {
  targetEnemyInRange();
  SortEnemiesByHP(mode);
}

void UnitEntity::targetEnemyLowestDef() {
  const EnemyList enemies = Enemies().GetAllEnemies(mTargetRange);
  mEnemyTargets.clear();
  if (!enemies.empty()) mEnemyTargets.emplace_back(std::ranges::min(enemies, {}, &EnemyEntity::pDefense));
}

void UnitEntity::targetEnemyInRange() { Assign(mEnemyTargets, Enemies().GetAllEnemies(mTargetRange)); }

void UnitEntity::targetAllEnemyClose2GoalHexAll() {
  Assign(mEnemyTargets, Enemies().GetAllEnemiesNearest2GoalRange(mTargetRange));
}

EnemyEntity* UnitEntity::getRandomTarget() const {
  return mEnemyTargets.empty() ? nullptr : PickAny(mEnemyTargets).get();
}

void UnitEntity::SortEnemiesByHP(HPOrder mode) {
  const float sign = mode == HPOrder::LowestFirst ? 1 : -1;
  std::ranges::stable_sort(mEnemyTargets, {}, [=](const EnemyEntity* enemy) { return sign * enemy->getHPPercent(); });
}

EnemyEntity* UnitEntity::getEnemyIndexedTarget(int index) const {
  if (InRange(index, mEnemyTargets)) return mEnemyTargets[index].get();
  LOG_INFO("Can't find index={}", index);
  return nullptr;
}

// A ready unit asks for its first target on every frame, also with nobody in reach, so an empty list is not warned of.
EnemyEntity* UnitEntity::getSingleEnemyTarget() const {
  return mEnemyTargets.empty() ? nullptr : mEnemyTargets.front().get();
}

}  // namespace hexwatch
