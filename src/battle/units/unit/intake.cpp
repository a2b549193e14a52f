// A hit on a unit: who else may take it, what softens it, and the last chances before it lands.
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

struct UnitEntity::IntakeRules {
  static constexpr float kCoverBelow = 0.5f;
  static constexpr float kRallyBelow = 0.25f;
  static constexpr float kRallyShare = 0.5f;  // healed at once, and then kept for a while
  static constexpr float kRallyGuardSeconds = 3;

  // A hit on its way in. Rules can spare the HP by clearing `damage`, but a hit that leaves `hp_left` at 0 still kills.
  struct Hit {
    float damage = 0;
    float hp_left = 0;
    float hp_ratio = 0;  // before it lands
    bool is_shot = false;
    EnemyEntity* enemy = nullptr;
    UnitEntity* ally = nullptr;  // a charmed unit, or a partner that passes its own hit on
  };

  // What a rule of the tables below does to a hit.
  using HitRule = void(UnitEntity&, Hit&);

  // --- Before the hit counts. ---

  static void StrikeBack(UnitEntity& unit, Hit& hit) {
    if (hit.enemy) hit.enemy->ApplyDamage(unit.GetPmAttack() * unit.TraitRow().factorAttack);
  }

  // Any barrier that is left swallows the whole hit.
  static bool AbsorbWithBarrier(UnitEntity& unit, const Hit& hit) {
    if (unit.mBarrier <= 0) return false;
    unit.mBarrier = std::max(0.0f, unit.mBarrier - hit.damage);
    unit.PutIsolateVfx(VFXOBJS::VFX_47_BigHitImpact);
    return true;
  }

  static void SometimesFeedOnShot(UnitEntity& unit, Hit& hit) {
    if (!hit.is_shot || !Roll(unit.TraitRow().sp0)) return;
    unit.HealPercent(unit, unit.TraitRow().sp1);
    hit.damage = 0;
  }

  // By the type of the trait's record: before a barrier may swallow the hit, and after.
  static constexpr Rule<SkillID, HitRule> kBeforeBarrier[] = {{SkillID::mashtora_503490, StrikeBack}};
  static constexpr Rule<SkillID, HitRule> kAfterBarrier[] = {{SkillID::sigvaldi_502790, SometimesFeedOnShot}};

  static bool IsUnderDragonsWing(const UnitEntity& unit) {
    const BattleParams* wing = Skills().GetBattleParamsBySkillID(SkillID::barboroszb_9700200, SkillManager::kAnyLevel);
    return wing && wing->u && unit.IsInRange(wing->u->pHex18WithMe());
  }

  static void LetCorcaCover(UnitEntity& unit, Hit& hit) {
    if (hit.hp_ratio >= kCoverBelow) return;
    UnitEntity* corca = Units().IsUnitExistInRange(unit.pHex6WithoutMe(), UnitID::corca);
    // He does not cover a hit that he has just passed on: it would go back and forth for ever.
    if (!corca || corca->IsCharmed() || corca == hit.ally) return;
    corca->ApplyDamage(std::exchange(hit.damage, 0.0f));
  }

  static void PassToHealthierPartner(UnitEntity& unit, Hit& hit) {
    UnitEntity* partner = unit.mLinkTarget;
    if (!partner || unit.IsCharmed()) return;
    unit.PutIsolateVfx(VFXOBJS::VFX_48_PickupHeart);
    LOG_WARNING(" 絆: {} - {}", unit.name(), partner->name());
    if (hit.ally || partner->mCurrentHP <= unit.mCurrentHP) return;
    partner->ApplyDamage(std::exchange(hit.damage, 0.0f), false, &unit);
  }

  // --- Once it counts, by trait. ---

  static void DodgeWhenHurt(UnitEntity& unit, Hit& hit) {
    if (hit.hp_ratio > unit.TraitRow().sp1 || !Roll(unit.TraitRow().sp2)) return;
    LOG_INFO("ヘリオン回避={}", hit.damage);
    hit.damage = 0;
  }

  static void Harden(UnitEntity& unit, Hit&) {
    unit.AddCorrectDef(unit.TraitRow().sp0, kAnySkillCount, unit.TraitRow().sp1);
  }

  static void Rally(UnitEntity& unit, Hit& hit) {
    const float guarded_hp = unit.mMaxHP * kRallyShare;
    if (!unit.mSkillOnlyOnce && hit.hp_left < unit.mMaxHP * kRallyBelow) {
      unit.OnceHPHeal(hit.hp_left, kRallyShare);
      unit.mTimerSkillOnlyOnce = kRallyGuardSeconds;
      unit.PutIsolateVfx(VFXOBJS::VBFF_HEAL);
      hit.damage = 0;
    } else if (unit.mTimerSkillOnlyOnce > 0 && hit.hp_left < guarded_hp) {
      unit.mCurrentHP = hit.hp_left = guarded_hp;
      hit.damage = 0;
    }
  }

  static void HealOnce(UnitEntity& unit, Hit& hit) {
    if (unit.mSkillOnlyOnce || hit.hp_left >= unit.TraitRow().sp0 * unit.mMaxHP) return;
    LOG_INFO("ヒールした");
    unit.OnceHPHeal(hit.hp_left, unit.TraitRow().sp1);
    hit.damage = 0;
  }

  static constexpr Rule<SkillID, HitRule> kReflexes[] = {
      {SkillID::younghellion_501890, DodgeWhenHurt},
      {SkillID::hellion_601890, DodgeWhenHurt},
      {SkillID::ragnar_summer_602890, Harden},
  };

  // A charmed unit has none of these.
  static constexpr Rule<SkillID, HitRule> kLastChances[] = {
      {SkillID::siddeley_adjust_damage_523, Rally},
      {SkillID::mummycaster_adjust_damage_543, HealOnce},
      {SkillID::harimau_50121, HealOnce},
      {SkillID::ninjared_201390, HealOnce},
  };

  static void DrinkTheBlow(UnitEntity& unit, Hit& hit) {
    if (hit.enemy) unit.HealExec(unit, hit.damage * unit.SkillRow().factorHeal);
  }

  // By the skill that runs, after the last chances; a charmed unit has none of these either.
  static constexpr Rule<SkillID, HitRule> kDuringSkill[] = {{SkillID::rashooni_qv_603500, DrinkTheBlow}};

  // --- The shown defence. Only Summer Hanzo's grows with the welcome bonus, by unit. ---

  static float WelcomeBonusDefense(const UnitEntity& unit) { return unit.mPrmDefense * unit.mChr5011_Param; }

  static constexpr Rule<UnitID, float(const UnitEntity&)> kShownDefense[] = {
      {UnitID::hanzo_summer, WelcomeBonusDefense}};
};

float UnitEntity::ApplyDamage(float attackDamage, bool isFly, EntityBase* atker) {
  using Rules = IntakeRules;
  if (mIsDead) {
    LOG_INFO("既に死亡 U= {}", name());
    return 0;
  }
  const float hp_before = mCurrentHP;
  Rules::Hit hit{.damage = attackDamage,
                 .is_shot = isFly,
                 .enemy = dynamic_cast<EnemyEntity*>(atker),
                 .ally = dynamic_cast<UnitEntity*>(atker)};
  if (hit.ally) LOG_WARNING("{} : ApplyDamageをユーザーが投げてきた ", ToString(hit.ally->UnitId()));

  ApplyRule(Rules::kBeforeBarrier, TraitRow().skillType, *this, hit);
  if (Rules::AbsorbWithBarrier(*this, hit)) return hp_before;
  ApplyRule(Rules::kAfterBarrier, TraitRow().skillType, *this, hit);
  if (Rules::IsUnderDragonsWing(*this)) {
    LOG_INFO("{} : 究極バルボロスのダメージ無効化", name());
    return LastApplyDamage(mCurrentHP, 0);
  }

  hit.hp_ratio = getHPPercent();
  Rules::LetCorcaCover(*this, hit);
  Rules::PassToHealthierPartner(*this, hit);
  if (mIsDead) return 0;  // Whoever took the hit was bonded to this unit, and died of it.

  hit.hp_left = hp_before - hit.damage;
  ApplyRule(Rules::kReflexes, mChar1, *this, hit);
  if (!IsCharmed()) {
    ApplyRule(Rules::kLastChances, mChar1, *this, hit);
    if (mSkillActiveNow) ApplyRule(Rules::kDuringSkill, mSelectedSkill, *this, hit);
  }
  return LastApplyDamage(hit.hp_left, hit.damage);
}

float UnitEntity::LastApplyDamage(float hp, float attackDamage) {
  if (hp > 0) {
    setCurrentHP(mCurrentHP - attackDamage, attackDamage);
    return hp;
  }
  LOG_INFO(" DEAD {}", name());
  ProcessLinkCut(true, true);
  startDeadProcess();
  return 0;
}

void UnitEntity::OnceHPHeal(float& rHp, float aValue) {
  rHp = std::max(0.0f, rHp);
  HealExec(*this, mMaxHP * aValue);
  mSkillOnlyOnce = true;
}

float UnitEntity::GetPmDefense() const {
  float defense = mModDefense + mPrmDefense + mCorrectDef * mOrgDefense;
  if (auto* extra = FindRule(IntakeRules::kShownDefense, mUnitID)) defense += extra(*this);
  return std::max(0.0f, mCurrentBuff.directDefense + defense * (1 + mCurrentBuff.factorDefense) + mFavDefense);
}

float UnitEntity::GetPmResistance() {
  Skills().GetBuffedBattleParams(*this);  // Asked for its hooks, which may set this unit's modifiers.
  return mMagicRegist + mCurrentBuff.directMagic;
}

void UnitEntity::AddCorrectDef(float addvalue, int maxskillCount, float maxValue) {
  if (mSkillCounter <= maxskillCount) mCorrectDef = std::min(maxValue, mCorrectDef + addvalue);
}

}  // namespace hexwatch
