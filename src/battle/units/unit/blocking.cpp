// Holding enemies on the unit's cell, and the icons that show how many more it can take.
#include "battle/services.h"
#include "data/character_master.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {

using namespace battle_services;

namespace {

constexpr Color kSlotTaken{1, 0, 0, 1};
constexpr Color kSlotFree = Color::White();

// Reads the master data, so later changes to the unit's capacity are not reflected here.
int CapacityAtRank(UnitID id, int rank) { return CharacterMaster::Instance().GetCharacterData(id)->GetBlock(rank); }

}  // namespace

void UnitEntity::InitUnitBlockModule() {
  mBlockCapacity = CapacityAtRank(mUnitID, mRankupNum);
  setBlockIconColor();
  // Enabling only switches icons on, so all are switched off first; otherwise those above the
  // current limit could stay visible.
  disableBlockIcons();
  enableBlockIcons();
}

void UnitEntity::UpDateBlockStatus(BlockTarget aBlockAir) {
  // Ends when the unit is full or no suitable enemy stands on the cell, so it can take several
  // enemies in one call.
  while (GetBlockingEnemiesCount() < BlockCapacity()) {
    EnemyEntity* enemy = Enemies().GetGroundEnemyNonBlockedNearest2Goal(mColRow, aBlockAir);
    if (!enemy) break;
    mBlockingEnemies.emplace_back(enemy);
    const auto slot = std::ranges::find(mBlockIndex, nullptr, &Handle<EnemyEntity>::get);
    const bool has_slot = slot != mBlockIndex.end();
    if (has_slot) *slot = enemy;
    // When each slot is taken, the enemy is held in mBlockingEnemies alone and is told slot 0,
    // which it then shares.
    enemy->SetBlocked(*this, has_slot ? static_cast<int>(slot - mBlockIndex.begin()) : 0);
  }
  RefreshBlocking();
}

void UnitEntity::RemoveBlockingEnemy(EnemyEntity& ee) {
  const auto slot_of = [this](EnemyEntity* enemy) {
    return std::ranges::find(mBlockIndex, enemy, &Handle<EnemyEntity>::get);
  };
  // Leaves the list before the remaining enemies are counted and searched, so it cannot be given
  // its own old slot.
  std::erase(mBlockingEnemies, &ee);
  // An enemy that was held without a slot has none to free, and the search then gives end().
  if (const auto slot = slot_of(&ee); slot != mBlockIndex.end()) {
    *slot = nullptr;
    if (GetBlockingEnemiesCount() > constBlockMax) {
      *slot = *std::ranges::find_if(mBlockingEnemies,
                                    [&](EnemyEntity* enemy) { return slot_of(enemy) == mBlockIndex.end(); });
      LOG_WARNING(" 無限ブロックで余っているのを挿入 {}", (*slot)->name());
      (*slot)->SetBlocked(*this, static_cast<int>(slot - mBlockIndex.begin()));
    }
  }
  RefreshBlocking();
}

void UnitEntity::RefreshBlocking() {
  setBlockIconColor();
  // The front is the enemy held longest, since new ones are added at the back. The check keeps
  // front() from being called on an empty list.
  if (isBlockingEnemy()) SetActionDirection(*mBlockingEnemies.front());
}

// Returns a separate vector of plain pointers, so callers can loop over it while the unit's own
// list changes.
std::vector<EnemyEntity*> UnitEntity::getBlockingEnemies() const {
  return {mBlockingEnemies.begin(), mBlockingEnemies.end()};
}

// Serves as a test of membership: the same pointer comes back if the unit holds the enemy,
// otherwise null.
EnemyEntity* UnitEntity::FindBlockingEnemy(EnemyEntity* e) const {
  return std::ranges::count(mBlockingEnemies, e, &Handle<EnemyEntity>::get) > 0 ? e : nullptr;
}

void UnitEntity::releaseAllBlockingEnemies() {
  // The loop runs over the live list, so UnSetBlocked must not remove anything from it.
  for (EnemyEntity* enemy : mBlockingEnemies) enemy->UnSetBlocked();
  mBlockingEnemies.clear();
  mBlockIndex = {};
}

void UnitEntity::ReleaseAllBlock() {
  releaseAllBlockingEnemies();
  setBlockIconColor();
}

void UnitEntity::AddBlockCapacity(int value) {
  // Kept before limiting so that the warning can show both the granted and the requested number.
  const int asked = mBlockCapacity + value;
  mBlockCapacity = std::min(asked, constBlockMax);
  if (asked > constBlockMax) LOG_WARNING("blk: Too large blocking num {} : {}", mBlockCapacity, asked);
  enableBlockIcons();
}

void UnitEntity::zeroBlockCapacity() {
  releaseAllBlockingEnemies();
  disableBlockIcons();
  mBlockAdd = mBlockCapacity = 0;
}

void UnitEntity::resetBlockCapacity() {
  // Starts again from the master data, which drops whatever AddBlockCapacity had added; mBlockAdd
  // is left alone.
  mBlockCapacity = CapacityAtRank(mUnitID, OwnerRank());
  enableBlockIcons();
}

void UnitEntity::KeepBlockAdd(int n) {
  // Replaces the earlier addition, so repeated calls do not add up.
  mBlockAdd = n;
  enableBlockIcons();
}

void UnitEntity::ResetBlockAdd() {
  releaseAllBlockingEnemies();
  disableBlockIcons();
  KeepBlockAdd(0);
}

void UnitEntity::setBlockIconColor() {
  for (int slot = 0; slot < GetBlockMaxCutLimit(); ++slot) {
    // Coloured by count, not by slot: with two enemies held and a limit of three, the first two
    // icons are red whichever slots the enemies occupy.
    mBlockIcons[slot]->color = slot < GetBlockingEnemiesCount() ? kSlotTaken : kSlotFree;
  }
}

void UnitEntity::enableBlockIcons() {
  if (mIsDead || mIsWin) return;  // An owner is reset when its companion dies with it.
  for (int slot = 0; slot < GetBlockMaxCutLimit(); ++slot) mBlockIcons[slot]->SetEnabled(true);
}

void UnitEntity::disableBlockIcons() {
  for (SpriteRenderer* icon : mBlockIcons) icon->SetEnabled(false);
}

}  // namespace hexwatch
