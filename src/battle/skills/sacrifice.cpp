/*
 * Takes half the HP of chosen allies through TakeHalf and turns the number of givers into strength
 * for the skill's owner. Sacrifice draws up to three givers at each call and stores how many it
 * got. BloodVolley takes on its first call after Init, fixes attack and shot count then, and fires
 * with those numbers from that call on.
 */
#include "battle/skills/sacrifice.h"

#include "battle/enemies/shooting_manager.h"
#include "battle/services.h"

namespace hexwatch {
namespace {

using namespace battle_services;

constexpr int kMostSacrifices = 3;
constexpr int kMostVolleyShots = 6;
// A unit with less than this gives nothing, so giving never kills.
constexpr float kLeastHPToGive = 2;

// Up to `count` of them, at random.
template <class List>
List DrawSome(List list, int count) {
  const int size = static_cast<int>(list.size());
  count = std::min(count, size);
  // Slot i gets a random pick from those not drawn yet, so nobody is drawn twice; of 5 with count
  // 3, the resize drops the last 2.
  for (int i = 0; i < count; ++i) std::swap(list[i], list[Random::Range(i, size)]);
  list.resize(count);
  return list;
}

void TakeHalf(UnitEntity& giver, UnitEntity& taker) {
  VFXManager::SetVFX(giver.GetCenterPosition(), VFXOBJS::VFX_CURSE_YL);
  ShootingManager::instance()->ShootUnit(taker, giver, FlyObjID::soulmissleCrimson, giver.GetCenterPosition(), 0,
                                         RangeDamageType::auto_);
  // HP 100 loses 50 and HP 2 loses 1, while HP 1.5 loses nothing.
  giver.ApplyDamage(giver.CurrentHP() < kLeastHPToGive ? 0 : giver.CurrentHP() / 2);
}

}  // namespace

void Sacrifice::Update(UnitEntity& ue) {
  UnitList others = Units().GetAllUnits();
  std::erase(others, &ue);
  LOG_INFO("skl: ザハロフ以外は {}", others.size());
  const UnitList givers = DrawSome(std::move(others), kMostSacrifices);
  mZahaMulti = static_cast<int>(givers.size());
  for (UnitEntity* giver : givers) TakeHalf(*giver, ue);
}

void BloodVolley::Update(UnitEntity& ue, float attack) {
  // With 3 givers, own attack 200 and `attack` 50, mAttackP becomes 350 and mTargets 4; 6 givers
  // would make 7 targets, cut to 6.
  if (!std::exchange(mInit, true)) {
    const UnitList givers = Units().GetAllUnitsInRange(ue.pHex6WithoutMe());
    LOG_INFO("skl: ジャラムSP init {}", givers.size());
    for (UnitEntity* giver : givers) TakeHalf(*giver, ue);
    mAttackP = ue.PrmAttack() + static_cast<float>(givers.size()) * attack;
    mTargets = std::min(static_cast<int>(givers.size()) + 1, kMostVolleyShots);
  }
  LOG_INFO("skl: ジャラムSP Attack{} : {}", mAttackP, mTargets);
  for (EnemyEntity* enemy : DrawSome(Enemies().GetAllEnemies(ue.pHex18WithMe()), mTargets)) {
    ShootingManager::instance()->ShootEnemy(*enemy, ue, FlyObjID::MagicFire2Enemy, ue.ShotOrigin(), mAttackP,
                                            RangeDamageType::enemyMagic);
  }
}

}  // namespace hexwatch
