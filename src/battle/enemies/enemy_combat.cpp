/*
 * Works out what an enemy deals and what it suffers in battle. Attack timers run on slowed time;
 * when one runs out, the enemy looks for its target, the hit is computed, and it lands as a blow
 * or goes to the ShootingManager as a shot. A counter shared by blows and shots decides which
 * attack carries the ailment. Debuffs are stored as a factor with a time, and a weaker one does
 * not replace a stronger one. A charmed enemy goes through separate updates that strike with its
 * raw attack.
 */
#include "battle/enemies/enemy_entity.h"
#include "battle/enemies/shooting_manager.h"
#include "battle/services.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {
namespace {

using namespace battle_services;

// The share of its attack that an enemy brings against a unit's defence, and the share that always gets through.
constexpr float mAttackBase = 0.2f;
constexpr float kLeastDamageShare = 0.05f;
constexpr float kSplashShare = 0.5f;
constexpr float kSlowestAttack = 0.1f;
// A charmed enemy that hits itself comes to its senses a second sooner for this much attack.
constexpr float kAttackPerCharmSecond = 100;
constexpr float kMeleeReach = 1;

// Traits whose unit weakens the attack of every enemy that hits it.
constexpr SkillID kWeakenAttackers[] = {SkillID::thorkell_adjust_attack_512};
// Skills during which a blocker takes no blows from the enemies it blocks.
constexpr SkillID kUntouchableSkills[] = {SkillID::rook_1702};

constexpr std::pair<std::string_view, StatAttack> mStatAttack[] = {
    {"st", StatAttack::stun},    {"ch", StatAttack::charm},   {"p1", StatAttack::poison1}, {"p2", StatAttack::poison2},
    {"p3", StatAttack::poison3}, {"p5", StatAttack::poison5}, {"p7", StatAttack::poison7}, {"px", StatAttack::poison10},
    {"f1", StatAttack::flare1},  {"f3", StatAttack::flare3},  {"f5", StatAttack::flare5},  {"fx", StatAttack::flare10},
};

}  // namespace

StatAttack EnemyEntity::GetStatusType(std::string_view code) {
  for (const auto& [name, ailment] : mStatAttack) {
    if (name == code) return ailment;
  }
  return StatAttack::none;
}

// --- Taking damage and debuffs ---

float EnemyEntity::ApplyDamage(float attackDamage, bool, EntityBase*) {
  // Damage that arrives while the enemy fades must stop here: otherwise death would start again
  // and the manager would count the enemy out twice.
  if (!mActive) return 0;
  // The enemy's own defence plays no part here; the skill rate is the one thing that scales the
  // incoming amount.
  const float damage = Skills().GetEnemyDamageRate(*this) * attackDamage;
  const float left = mCurrentHP - damage;
  LOG_INFO("{} {} - {}(Org={})= {}", name(), mCurrentHP, damage, attackDamage, left);
  if (left > 0) {
    setCurrentHP(left, damage);
    return left;
  }
  // With 30 HP left, a hit of 50 passes 30 to setCurrentHP as the damage, not 50. Exactly 0 HP
  // left also counts as death.
  startDeadProcess();
  setCurrentHP(0, mCurrentHP);
  return -1;
}

void EnemyEntity::flareExpansion() {
  // An enemy is reached when any cell of its footprint lies in the range, even if its centre does
  // not.
  for (EnemyEntity* enemy : Enemies().GetAllEnemies(HexUtility::GetRangeHex6(mColRow, false)))
    enemy->dbfFlare(pFlareParam());
}

void EnemyEntity::dbfCastAttackSlow(float slowSpeed, float slowTime) {
  // A slow of 0.3 gives a factor of 0.7; one of 0.95 is held at 0.1, so the attack timers never
  // stop. An equal or weaker slow is dropped and does not renew the running time.
  const float factor = std::max(1 - slowSpeed, kSlowestAttack);
  if (factor >= mAttackSlow.factor) return;
  LOG_WARNING("Attack Slow={}, slowTime={}", factor, slowTime);
  mAttackSlow = {factor, slowTime};
}

void EnemyEntity::dbfAttackDown(float down, float time) {
  // An equal value passes and restarts the time. With no debuff running the factor is 1, so a
  // value above 1 is ignored and this cannot raise the attack.
  if (down > mAttackMod.factor) return;
  LOG_INFO(" 攻撃力 DOWN D={}", down);
  mAttackMod = {down, time};
}

void EnemyEntity::dbfCastPDefDown(float down, float time) {
  // Anything over 1 is held at a factor of 0, so defence cannot turn negative.
  const float factor = std::max(1 - down, 0.0f);
  if (factor >= mDefPhysics.factor) return;
  LOG_INFO("Set 物理防御={}", factor);
  mDefPhysics = {factor, time};
}

void EnemyEntity::dbfCastMDefDown(float down, float time) {
  const float factor = std::max(1 - down, 0.0f);
  if (factor >= mDefMagic.factor) return;
  LOG_INFO("Set 魔法防御={}", factor);
  mDefMagic = {factor, time};
}

// The two slows are missing here because they run down where they are used, in calcMoveDT and
// getAttackDT, and so stand still while nothing asks for them.
void EnemyEntity::ProcessOtherTimer(float dt) {
  for (Debuff* debuff : {&mAttackMod, &mDefPhysics, &mDefMagic}) debuff->Run(dt);
}

// --- Damage to units ---

float EnemyEntity::LeastDamage() const { return mAttack * kLeastDamageShare; }

// Call this once per attack: it rolls for a parry, and the physical branch can also weaken this
// enemy.
float EnemyEntity::DamageTo(UnitEntity& unit) {
  return IsMagicAttack() ? getMagicDamage(unit) : getPhysicalDamage(unit);
}

float EnemyEntity::getPhysicalDamage(UnitEntity& unit) {
  const BattleParams buff = Skills().GetBuffedBattleParams(unit);
  const float shown_defense = unit.GetPmDefense();
  // This comes before the attack is computed, so the very hit that triggers the trait is already
  // weakened.
  if (const BattleParams& trait = unit.TraitRow(); Listed(kWeakenAttackers, trait.id)) {
    dbfAttackDown(trait.enemyAttack, trait.generalTimer);
    LOG_WARNING(" トルケル特殊素質 AttackDown");
  }
  if (unit.TraitRow().id == SkillID::None) LOG_INFO("ene: 素質 :{} 非登録 {}", unit.name(), ToString(unit.pChar1()));
  // The shown defence already has this bonus; against enemies it counts again.
  const float defense = shown_defense + buff.factorDefense * shown_defense;
  const float base = mAttack * mAttackBase;
  // Both reductions are taken from the base and not from each other. An attack of 1000 gives a
  // base of 200; a factor of 0.8 and a buff of 0.1 leave 160 - 20 = 140, not 144.
  const float attack = std::max(base * mAttackMod.factor - base * buff.enemyAttack, 0.0f);
  // Against a defence of 120 those 140 would leave 20, but the floor of an attack of 1000 is 50.
  // The floor uses the attack without debuffs, and a parry goes below it to 0.
  const float damage = Roll(buff.parryAttack) ? 0 : std::max(attack - defense, LeastDamage());
  LOG_INFO("e物理:{} : {} : {} : {}", attack, defense, buff.parryAttack, damage);
  return damage;
}

// Here the resistance is subtracted once, without the extra bonus that physical defence gets, and
// no trait weakens the attacker. An attack-down already running still counts.
float EnemyEntity::getMagicDamage(UnitEntity& unit) {
  const float resistance = unit.GetPmResistance();
  const BattleParams buff = Skills().GetBuffedBattleParams(unit);
  const float base = mAttack * mAttackBase;
  const float attack = std::max(base * mAttackMod.factor - base * buff.enemyMagic, 0.0f);
  const float damage = Roll(buff.parryMagic) ? 0 : std::max(attack - resistance, LeastDamage());
  LOG_INFO("ene: 魔法:{} : {} : {} : {}", attack, resistance, buff.parryMagic, damage);
  return damage;
}

StatAttack EnemyEntity::GetStatusAttack() {
  if (!IsStatusTurn()) return StatAttack::none;
  if (mSpAttack != StatAttack::none) LOG_WARNING(" ステータス攻撃 : {} : {}", name(), EnumName(mSpAttack));
  return mSpAttack;
}

// Each call uses up a turn. From a count of 2, two calls answer false, the third answers true and
// reloads the interval.
bool EnemyEntity::IsStatusTurn() {
  if (--mSpAttackCount >= 0) return false;
  mSpAttackCount = mEnemyData->spAttackInt;
  return true;
}

// A counter-blow may have killed this enemy in the middle of its attack.
bool EnemyEntity::Hurt(UnitEntity& unit, float damage) { return mActive && unit.ApplyDamage(damage, false, this) > 0; }

void EnemyEntity::ApplyDamageAndStat(UnitEntity& unit, float damage) {
  // A parried hit or one that fells the unit returns before GetStatusAttack, so it does not use up
  // a turn of the ailment counter.
  if (damage <= 0 || !Hurt(unit, damage)) return;
  const StatAttack effect = GetStatusAttack();
  LOG_INFO(" Stat Attack : {} : {}", unit.name(), EnumName(effect));
  unit.AttackStatus(effect, mEnemyData->spAttackPrm);
}

// --- Against the blocker ---

float EnemyEntity::blockedUpdate(float dt) {
  mAttackTimer -= getAttackDT(dt);
  if (mAttackTimer > 0) return 0;
  // With 0.01 on the timer, a frame of 0.03 and no slow, 0.02 is left over. It is carried into the
  // next interval, which keeps the attack rate steady, and is returned so that UpdateMethod can
  // spend it on the next action.
  const float left_over = -mAttackTimer;
  mAttackTimer += mEnemyData->AttackTime;

  // A blocker that falls lets go of this enemy at once.
  UnitEntity* blocker = mBlockingUnit;
  if (!blocker) return left_over;
  // The timer has already been refilled, so a blow withheld here is lost and not postponed.
  if (blocker->pSkillActiveNow() && Listed(kUntouchableSkills, blocker->SelectedSkill())) return 0;
  // The attack is shown before the strike because BlowAround may then set a different attack
  // animation on top.
  ShowAttack(*blocker, IsRangedAttack(*blocker));
  VFXManager::SetUnitHitVFX(blocker->GetCenterPosition());
  if (IsMagicAttack()) LOG_INFO("ene: 近魔:{} > {}", name(), blocker->name());
  StrikeBlocker(*blocker, DamageTo(*blocker));
  return left_over;
}

void EnemyEntity::StrikeBlocker(UnitEntity& blocker, float damage) {
  if (attribute_ == Attribute::Splash && IsLongRange()) {
    // This path does not touch the ailment counter.
    ShootingManager::instance()->ShootUnit(blocker, *this, static_cast<FlyObjID>(mEnemyData->flyObj), GetPosition(),
                                           damage, RangeDamageType::playerAreaHex6);
  } else if (attribute_ == Attribute::Splash) {
    SplashAround(blocker, damage);
  } else if (attribute_ == Attribute::AreaBlow) {
    BlowAround(blocker, damage);
  } else {
    LOG_INFO("{}{} > {}", attribute_ == Attribute::None ? " デフォルト近物: " : " 近物: ", name(), blocker.name());
    ApplyDamageAndStat(blocker, damage);
  }
}

// The blocker's neighbours share half of the hit.
void EnemyEntity::SplashAround(UnitEntity& blocker, float damage) {
  const UnitList neighbours = Units().GetAllUnitsInRange(blocker.pHex6WithoutMe());
  if (neighbours.empty()) {
    LOG_INFO(" 近物: {} > {}", name(), blocker.name());
    return ApplyDamageAndStat(blocker, damage);
  }
  // With damage 120, an attack of 1000 and three neighbours, the half is 60 and each share 20,
  // which the floor raises to 50; the blocker takes 60. If a counter-blow kills the enemy midway,
  // Hurt refuses the remaining hits.
  const float half = damage * kSplashShare;
  for (UnitEntity* unit : neighbours)
    ApplyDamageAndStat(*unit, std::max(half / static_cast<float>(neighbours.size()), LeastDamage()));
  ApplyDamageAndStat(blocker, std::max(half, LeastDamage()));
}

// On a status turn the blocker and its neighbours each take the whole hit and the ailment.
void EnemyEntity::BlowAround(UnitEntity& blocker, float damage) {
  if (!IsStatusTurn()) {
    Hurt(blocker, damage);
    return;
  }
  mAnim->SetActionStatusAttack(true);
  UnitList victims = Units().GetAllUnitsInRange(blocker.pHex6WithoutMe());
  victims.push_back(&blocker);
  for (UnitEntity* unit : victims) {
    // The ailment is read directly, since GetStatusAttack would step the counter again for each
    // victim; the whole blow counts as one turn.
    if (Hurt(*unit, damage)) unit->AttackStatus(mSpAttack, mEnemyData->spAttackPrm);
  }
}

void EnemyEntity::ShowAttack(const EntityBase& target, bool ranged) {
  // A blow to itself or a counter may have just killed the enemy, and ATTACK must not overwrite
  // DEAD, which IsDead reads.
  if (!mActive) return;
  mAction = ACTION::ATTACK;
  SetActionDirection(target);
  mAnim->SetActionStatusAttack(ranged);
}

// --- Shots ---

bool EnemyEntity::ProcessRangeAttackTimer(float dt) {
  mShootIntervalTimer -= getAttackDT(dt);
  return mShootIntervalTimer <= 0;
}

FlyObjID EnemyEntity::Projectile() const {
  if (mEnemyData->flyObj != 0) return static_cast<FlyObjID>(mEnemyData->flyObj);
  return IsMagicAttack() ? FlyObjID::MagicFire2Unit : FlyObjID::Arrow2Unit;
}

void EnemyEntity::longRangeEnemyNormalUpdate(float dt) {
  if (!ProcessRangeAttackTimer(dt)) return;
  UnitEntity* target = Units().GetLastPutUnitInDistance(GetPosition(), mEnemyData->AttackRange);
  if (!target) {
    // Holding the timer at 0 lets the enemy shoot as soon as a unit comes into range. If it ran on
    // to -5 with an interval of 2, three shots would be owed at once.
    mShootIntervalTimer = 0;
    return;
  }
  // Asked only once a target is found, so searching in vain uses up no turn. The damage is also
  // fixed at launch, with the defence and parry of that moment.
  const StatAttack effect = GetStatusAttack();
  LOG_INFO("ene: {}:{} > {}", IsMagicAttack() ? "遠魔" : "遠物", name(), target->name());
  const auto type = attribute_ == Attribute::Splash ? RangeDamageType::playerAreaHex6 : RangeDamageType::auto_;
  ShootingManager::instance()->ShootUnit(*target, *this, Projectile(), GetPosition(), DamageTo(*target), type, effect,
                                         mEnemyData->spAttackPrm);
  RangeAttackPostProcess(*target);
}

void EnemyEntity::RangeAttackPostProcess(const EntityBase& target) {
  ShowAttack(target, true);
  // Adding the interval instead of setting it keeps the overshoot: -0.02 with an interval of 2
  // becomes 1.98.
  mShootIntervalTimer += mEnemyData->ShootInterval;
}

// --- Charmed: it turns its whole attack on another enemy, or for want of one on itself ---

void EnemyEntity::CharmUpdate(float dt) {
  mAttackTimer -= getAttackDT(dt);
  if (mAttackTimer > 0) return;
  mAttackTimer += mEnemyData->AttackTime;
  EnemyEntity* target = Enemies().GetFirstEnemyInDistance(this, GetPosition(), kMeleeReach);
  if (!target) {
    target = this;
    CalcCharmTimer(-mAttack / kAttackPerCharmSecond);
    LOG_WARNING("ターゲットがいなかったので自分を殴った");
  }
  // The full attack goes in, without the base share or a defence: at 1000 the target faces 1000
  // times its skill rate, where a unit would face 200 before its defence.
  target->ApplyDamage(mAttack);
  VFXManager::SetUnitHitVFX(target->GetCenterPosition());
  ShowAttack(*target, IsRangedAttack(*target));
}

void EnemyEntity::longRangeEnemyCharmUpdate(float dt) {
  if (!ProcessRangeAttackTimer(dt)) return;
  LOG_INFO("チャーム攻撃するよ {}", name());
  EnemyEntity* target = Enemies().GetFirstEnemyInDistance(this, GetPosition(), mEnemyData->AttackRange);
  if (target) {
    const auto type = IsMagicAttack() ? RangeDamageType::enemyMagic : RangeDamageType::enemyPhysical;
    ShootingManager::instance()->ShootEnemy(*target, *this, Projectile(), GetPosition(), mAttack, type,
                                            GetStatusAttack(), mEnemyData->spAttackPrm);
  } else {
    // The enemy becomes its own target so that the common ending below still refills the shot
    // timer.
    target = this;
    VFXManager::SetUnitHitVFX(GetCenterPosition());
    ApplyDamage(mAttack);
    CalcCharmTimer(-mAttack / kAttackPerCharmSecond);
  }
  RangeAttackPostProcess(*target);
}

}  // namespace hexwatch
