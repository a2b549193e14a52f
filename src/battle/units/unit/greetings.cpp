// What the units already on the field do when another one is deployed.
#include "battle/hud/unit_panel.h"
#include "battle/services.h"

namespace hexwatch {

using namespace battle_services;

// Rewards units already on the field for a newcomer. GreetUnitsOnField() runs on the newcomer,
// first raises the bonus of a living Hanzo, then walks kGreetings and lets each host found alive
// act, unless it shares the newcomer's id. The two growth rules keep their stacks in a timed
// record held by Skills(); when none is found there, growth starts from one stack.
struct UnitEntity::GreetingRules {
  static constexpr float kHanzoBonusStep = 0.01f;
  static constexpr float kHanzoBonusMax = 0.15f;
  static constexpr UnitID kHanzos[] = {UnitID::hanzo, UnitID::hanzo_summer};
  static constexpr int kCorcaMaxRarity = 3;

  // Only one Hanzo profits, and never from the other.
  static void PrepareSpecialChar(const UnitEntity& newcomer) {
    if (std::ranges::count(kHanzos, newcomer.mUnitID) > 0) return;
    if (UnitEntity* hanzo = Units().IsListLived(kHanzos)) {
      // The bonus is a fraction of mPrmDefense, which GetPmDefense() adds for hanzo_summer. The
      // cap cuts the last step short: 0.145 becomes 0.15, not 0.155.
      hanzo->mChr5011_Param = std::min(kHanzoBonusMax, hanzo->mChr5011_Param + kHanzoBonusStep);
      LOG_INFO("ハンゾウadd {}", hanzo->mChr5011_Param);
    }
  }

  static void RefundCostlyUnit(UnitEntity& host, UnitEntity& newcomer) {
    const int cost = newcomer.mUnitPanel ? newcomer.mUnitPanel->mCost : 0;
    for (float threshold : {host.TraitRow().sp0, host.TraitRow().sp1}) {
      // Each threshold that is met pays one point, so with 15 and 20 a cost of 17 returns 1 and a
      // cost of 20 returns 2.
      if (cost >= ToInt(threshold)) Cost().AddCost(1);
    }
  }

  static void ShareRunningSkill(UnitEntity& host, UnitEntity& newcomer) {
    const SkillID gift = host.SkillRow().givenSkill;
    if (!host.mSkillActiveNow || gift == SkillID::None) return;
    LOG_WARNING(" エクウスの追加スキル {} : {}", newcomer.name(), ToString(gift));
    // The newcomer gets the gift at the host's skill level, not at its own.
    Skills().AddSkill2Person(newcomer, gift, host.mSkillLevel);
  }

  // Registers the host's trait anew, with one stack of its bonus, for `sp0` seconds. Null when it has no rows.
  static BattleParams* StartStacking(UnitEntity& host) {
    Skills().AddNewBuff(host, host.mChar1, kTraitLevel);
    BattleParams* record = Skills().GetBattleParamsBySkillID(host.mChar1, kTraitLevel);
    if (record) {
      record->time = record->sp0;
      record->factorAttack = record->sp1;
    }
    return record;
  }

  static void AddStack(BattleParams& record) {
    // One clock serves the whole stack, so a new stack restarts the time of the earlier ones too.
    // The callers check the limit sp2 first.
    record.time = record.sp0;
    record.factorAttack += record.sp1;
  }

  static void GrowWithCommoners(UnitEntity& host, UnitEntity& newcomer) {
    if (newcomer.rarity_ < 1 || newcomer.rarity_ > kCorcaMaxRarity) return;
    BattleParams* record = Skills().GetBattleParamsBySkillID(host.mChar1, kTraitLevel);
    if (!record) {
      if (BattleParams* fresh = StartStacking(host)) fresh->factorHP = fresh->sp1;
    } else if (record->factorAttack < record->sp2) {
      AddStack(*record);
      // factorHP keeps step with factorAttack, which alone is checked against sp2.
      record->factorHP += record->sp1;
    }
  }

  static void GrowWithRivals(UnitEntity& host, UnitEntity& newcomer) {
    // An equal mOrgAttack is enough to count as a rival.
    if (newcomer.mOrgAttack < host.mOrgAttack) return;
    BattleParams* record = Skills().GetBattleParamsBySkillID(host.mChar1, kTraitLevel);
    if (!record) {
      StartStacking(host);
    } else if (record->factorAttack <= record->sp2) {
      AddStack(*record);
    }
  }

  // By the id of the host, in the order in which they act.
  static constexpr Rule<UnitID, void(UnitEntity& host, UnitEntity& newcomer)> kGreetings[] = {
      {UnitID::lute_summer, RefundCostlyUnit},
      {UnitID::equus, ShareRunningSkill},
      {UnitID::corca_qv, GrowWithCommoners},
      {UnitID::yuno, GrowWithRivals},
  };
};

void UnitEntity::GreetUnitsOnField() {
  GreetingRules::PrepareSpecialChar(*this);
  for (const auto& [host_id, greet] : GreetingRules::kGreetings) {
    UnitEntity* host = Units().IsUnitLived(host_id);
    if (host && host_id != mUnitID) greet(*host, *this);
  }
}

}  // namespace hexwatch
