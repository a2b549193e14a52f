// What a unit's traits do at the moment it is deployed, and the bond that Kankuro forms with a neighbour.
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/trap_manager.h"

namespace hexwatch {

using namespace battle_services;

// Each rule gets the unit just deployed and its trait, acts on it or on others at once, and
// answers whether setCharacteristic should report the trait's records for registration. As a
// nested struct it may touch the private fields of UnitEntity, so rules change stats directly.
struct UnitEntity::TraitRules {
  static constexpr float kHandOverSp = 10;
  static constexpr float kLoneBonus = 1.05f;
  static constexpr float kLuckiestAttackBonus = 0.3f;
  static constexpr int kLoneWolfRefund = 2;
  static constexpr float kFullHeal = 9999;
  static constexpr size_t kRookFollowers = 3;

  // Whether the trait's own records are registered after its rule has run.
  enum class Records { Skip, Register };

  // Leaves out the unit's own cell, so an empty list means that nobody stands beside it.
  // AlliesInRange has no such exclusion: the unit finds itself there when its target range holds
  // its own cell.
  static UnitList Neighbours(const UnitEntity& unit) { return Units().GetAllUnitsInRange(unit.pHex6WithoutMe()); }
  static UnitList AlliesInRange(const UnitEntity& unit) { return Units().GetAllUnitsInRange(unit.mTargetRange); }
  // Some trait rows keep skill ids in their float columns; this turns such a column back into an
  // id.
  static SkillID AsSkill(float stored) { return SkillID{ToInt(stored)}; }

  // Returns a copy, because the list it reads from ends with the call. A trait without rows gives
  // the neutral record, so callers need no check of their own.
  static BattleParams FirstRowOf(SkillID trait) {
    const std::vector<BattleParams> rows = Skills().GetBattleParamsList(trait, kTraitLevel);
    return OrNeutral(rows.empty() ? nullptr : &rows.front());
  }

  static void GiveVisibly(UnitEntity& receiver, SkillID skill, int level) {
    Skills().AddNewBuff(receiver, skill, level);
    receiver.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
  }

  // Makes a lasting buff out of a skill by rewriting type and time on a copy of its rows. Only the
  // first row is rewritten; the others are registered as they are.
  static void GiveForGood(UnitEntity& receiver, SkillID skill) {
    std::vector<BattleParams> rows = Skills().GetBattleParamsList(skill, kTraitLevel);
    if (rows.empty()) return;
    rows.front().skillType = SkillID::timebuff_199;
    rows.front().time = kForever;
    Skills().RegListBattleParams(receiver, rows);
  }

  // --- What any unit with a trait receives from others. ---

  // Units that hand their trait over, once, to the unit deployed after them.
  static constexpr UnitID kHandOverTrait[] = {UnitID::flet_summer};

  // Units that bond only once in a stay.
  static constexpr UnitID kBondOnce[] = {UnitID::kankuro};

  // The flag is set on the giver, not on the receiver, so one giver serves a single successor. The
  // SP stop at the receiver's maximum: with 25 of 30, the 10 points bring it to 30.
  static void TakeHandOver(UnitEntity& unit) {
    UnitEntity* giver = Units().GetBeforeUnit(unit);
    if (!giver || !Listed(kHandOverTrait, giver->mUnitID) || giver->mSkillOnlyOnce) return;
    giver->mSkillOnlyOnce = true;
    GiveForGood(unit, giver->mChar1);
    unit.AddSp(kHandOverSp);
  }

  // Runs for the unit being deployed and looks for a Kankuro already beside it. Both sides must
  // point at each other, because ProcessLinkCut reaches the partner through mLinkTarget.
  static void FormBond(UnitEntity& unit) {
    UnitEntity* kankuro = Units().IsUnitExistInRange(unit.pHex6WithoutMe(), UnitID::kankuro);
    // His mLinkUse covers a bond that stands as well as one that was cut, since ProcessLinkCut
    // leaves it set for him. Companions never bond.
    if (!kankuro || kankuro->mLinkUse || UnitCharDef::IsCompanionUnit(unit.mUnitID)) return;
    unit.mLinkTarget = kankuro;
    kankuro->mLinkTarget = &unit;
    unit.mLinkUse = kankuro->mLinkUse = true;
    LOG_WARNING("絆結ぶ= {}", ToString(unit.mUnitID));
    GiveForGood(unit, SkillID::kankuro_502990);
    unit.PutIsolateVfx(VFXOBJS::VFX_48_PickupHeart);
    kankuro->PutIsolateVfx(VFXOBJS::VFX_48_PickupHeart);
  }

  // --- By trait. ---

  static Records HardenInCompany(UnitEntity& unit, SkillID) {
    // The rule writes into the first row, so there must be one.
    if (unit.mChar1BpList.empty()) return Records::Skip;
    BattleParams& row = unit.mChar1BpList.front();
    const auto allies = std::ssize(AlliesInRange(unit));
    // One unit is taken off the count, so a count of 1 gives no bonus. With sp0 at 0.1 and sp1 at
    // 0.3, three units give 0.2, and five would give 0.4 but are held to 0.3.
    row.factorDefense = std::min(row.sp1, row.sp0 * static_cast<float>(allies - 1));
    LOG_WARNING("{} :R={}", ToString(unit.mUnitID), allies);
    Skills().RegListBattleParams(unit, unit.mChar1BpList);
    // The changed rows have just been registered here; answering Register would ask the caller to
    // do it again.
    return Records::Skip;
  }

  static Records CleanseRange(UnitEntity& unit, SkillID) {
    for (UnitEntity* ally : AlliesInRange(unit)) {
      ally->ClearAllBadStatus(kCleanseProtection);
      ally->PutIsolateVfx(VFXOBJS::VFX_42_FeatherExplosion);
    }
    return Records::Skip;
  }

  // --- By unit. ---

  static Records BuffPredecessor(UnitEntity& unit, SkillID trait) {
    UnitEntity* before = Units().GetBeforeUnit(unit);
    if (!before) return Records::Skip;
    LOG_INFO("une: 直前配置 {}", before->name());
    // The strength follows the skill level of the unit being deployed, where the other rules here
    // use kTraitLevel.
    GiveVisibly(*before, trait, unit.mSkillLevel);
    return Records::Skip;
  }

  // The extra capacity depends on who stands there at deployment: none alone, 1 beside anyone, 2
  // if one of them is kagura. The records are registered in each case.
  static Records BlockMoreBesideAllies(UnitEntity& unit, SkillID) {
    const bool beside_kagura = Units().IsUnitExistInRange(unit.pHex6WithoutMe(), UnitID::kagura);
    if (Neighbours(unit).empty()) return Records::Register;
    LOG_INFO("une: コンゴウ blkadd: {},{}", unit.mColRow.col, unit.mColRow.row);
    unit.AddBlockCapacity(beside_kagura ? 2 : 1);
    return Records::Register;
  }

  // Judged once, at deployment, and written straight into the stats: an attack of 200 becomes 210.
  // The rule does not look again when a neighbour arrives later.
  static Records StrongerAlone(UnitEntity& unit, SkillID) {
    if (Neighbours(unit).empty()) {
      LOG_INFO("une: リュート特殊処理 ");
      unit.mPrmAttack *= kLoneBonus;
      unit.mPrmDefense *= kLoneBonus;
    }
    return Records::Skip;
  }

  static Records TryLuckAndLayTrap(UnitEntity& unit, SkillID) {
    using enum TrapObject::Types;
    static constexpr std::array kTraps{SaruBlue, SaruGreen, SaruYellow};
    // The roll is a share of the attack, so 100 ends up between 100 and 130.
    const float luck = Random::Range(0.0f, kLuckiestAttackBonus);
    LOG_INFO("une: サルトビ atk random: {}", luck);
    unit.mPrmAttack *= 1 + luck;
    // A copy, because the filter below removes cells and the unit's own list must stay whole. The
    // own cell is in it too, and drops out as occupied because the unit is already on the live
    // list.
    CellList free_cells = unit.mHex18WithMe;
    std::erase_if(free_cells, [](Cell cell) {
      return !LogicMapManager::instance()->IsMapColRowValid(cell, PLACEMENT::BOTH, false) ||
             Units().GetUnitOnPosition(cell);
    });
    LOG_INFO("une: サルトビ候補数={}", free_cells.size());
    // With no free cell left there is nothing to pick from, so the unit keeps its attack bonus and
    // lays no trap.
    if (!free_cells.empty()) {
      const Cell cell = PickAny(free_cells);
      TrapManager::instance()->PutTrap(unit, cell, PickAny(kTraps), 0);
    }
    return Records::Skip;
  }

  // Without a unit before it, it gains one block; otherwise its attack and defence grow by the
  // row's shares, so 200 attack with a factor of 0.1 becomes 220. A trait without rows leaves the
  // stats as they are.
  static Records LeadOrFollow(UnitEntity& unit, SkillID trait) {
    if (!Units().GetBeforeUnit(unit)) {
      LOG_INFO("une: ジェイド素質 : {}", ToString(unit.mUnitID));
      unit.AddBlockCapacity(1);
    } else {
      const BattleParams row = FirstRowOf(trait);
      unit.mPrmAttack += unit.mPrmAttack * row.factorAttack;
      unit.mPrmDefense += unit.mPrmDefense * row.factorDefense;
    }
    return Records::Skip;
  }

  static Records RefundWhenAlone(UnitEntity& unit, SkillID) {
    if (!Neighbours(unit).empty()) return Records::Register;
    LOG_INFO("誰もいないので cost + 2");
    Cost().AddCost(kLoneWolfRefund);
    return Records::Register;
  }

  // The unit is on the live list by now, so it has to be passed over by address. Skip keeps the
  // records from reaching it by way of the caller.
  static Records BuffEveryoneElse(UnitEntity& unit, SkillID trait) {
    for (UnitEntity* ally : Units().GetAllUnits()) {
      if (ally != &unit) GiveVisibly(*ally, trait, kTraitLevel);
    }
    return Records::Skip;
  }

  // The next unit takes the trait over.
  static Records SaveForSuccessor(UnitEntity&, SkillID) { return Records::Skip; }

  static Records HealTheBadlyHurt(UnitEntity& unit, SkillID) {
    for (UnitEntity* ally : Units().GetAllUnitsInRangeExcludeMe(&unit, unit.mTargetRange)) {
      // The comparison is strict, so an ally exactly at the threshold is not healed. The heal is a
      // flat amount, not a share of the ally's maximum.
      if (ally->getHPPercent() < unit.TraitRow().sp0) ally->EntityHeal(kFullHeal, true, true);
    }
    return Records::Skip;
  }

  static Records BuffFirstFew(UnitEntity& unit, SkillID) {
    LOG_WARNING("アニバルーク");
    UnitList allies = AlliesInRange(unit);
    // The live list is in order of deployment, so this keeps those longest on the field. The
    // minimum matters: growing the list, say from 2 to 3, would add a null pointer that the loop
    // then follows.
    allies.resize(std::min(allies.size(), kRookFollowers));
    for (UnitEntity* ally : allies) Skills().AddNewBuff(*ally, unit.TraitRow().givenSkill, kTraitLevel);
    return Records::Register;
  }

  static Records FullSpWhenFirst(UnitEntity& unit, SkillID) {
    if (Units().GetBeforeUnit(unit)) return Records::Skip;
    LOG_WARNING("{} SP最大発動", ToString(unit.mUnitID));
    unit.mSkillSP = unit.mSkillSPMax;
    return Records::Skip;
  }

  static Records TakeTwoStances(UnitEntity& unit, SkillID trait) {
    const BattleParams row = FirstRowOf(trait);
    // The columns sp1 and sp2 name two skills, and the unit receives both as buffs on top of the
    // trait's own records.
    for (float stored : {row.sp1, row.sp2}) Skills().AddNewBuff(unit, AsSkill(stored), kTraitLevel);
    return Records::Register;
  }

  static Records HandOutRandomGifts(UnitEntity& unit, SkillID trait) {
    const BattleParams row = FirstRowOf(trait);
    const std::array gifts{AsSkill(row.sp0), AsSkill(row.sp1), AsSkill(row.sp2)};
    for (UnitEntity* ally : Units().GetAllUnitsInRangeExcludeMe(&unit, unit.mTargetRange)) {
      // Drawn inside the loop, so each ally has its own draw and two allies may get the same gift.
      const SkillID gift = PickAny(gifts);
      LOG_WARNING(" ニトロVL-> {} : {}", ally->name(), ToString(gift));
      GiveVisibly(*ally, gift, kTraitLevel);
    }
    return Records::Register;
  }

  static Records ShieldNeighbours(UnitEntity& unit, SkillID trait) {
    LOG_WARNING("カフカ動かすよー");
    for (UnitEntity* ally : Neighbours(unit)) {
      Skills().AddNewBuff(*ally, trait, kTraitLevel);
      // Raises the barrier without stacking: with sp0 at 200, an ally that has 300 keeps 300 and
      // one that has 50 goes to 200.
      ally->AddBuffBarrier(unit.TraitRow().sp0, false);
    }
    return Records::Skip;
  }

  using OnDeploy = Records(UnitEntity&, SkillID trait);

  // Searched before kByUnit. A trait listed here decides alone, and the unit's own entry there is
  // then not run.
  static constexpr Rule<SkillID, OnDeploy> kByTrait[] = {
      {SkillID::yuno_2305_604490, HardenInCompany},
      {SkillID::folker_2305_604390, CleanseRange},
  };

  // An entry also matters for what it answers: without the one for flet_summer, setCharacteristic
  // would answer true and the trait's records would count for her too.
  static constexpr Rule<UnitID, OnDeploy> kByUnit[] = {
      {UnitID::flet, BuffPredecessor},
      {UnitID::kongoh, BlockMoreBesideAllies},
      {UnitID::lute, StrongerAlone},
      {UnitID::sarutobi, TryLuckAndLayTrap},
      {UnitID::jade, LeadOrFollow},
      {UnitID::rougarouhuman, RefundWhenAlone},
      {UnitID::anima, BuffEveryoneElse},
      {UnitID::flet_summer, SaveForSuccessor},
      {UnitID::pugi_summer, HealTheBadlyHurt},
      {UnitID::rook_aniv, BuffFirstFew},
      {UnitID::jinnosuke_qv, FullSpWhenFirst},
      {UnitID::rashooni_qv, TakeTwoStances},
      {UnitID::nitro_vl, HandOutRandomGifts},
      {UnitID::kafka_2304, ShieldNeighbours},
  };
};

// Without a trait the unit gets neither hand-over nor bond. Both come before the unit's own rule
// and do not affect the answer; a trait with no rule in either table answers true.
bool UnitEntity::setCharacteristic(SkillID charData) {
  if (charData == SkillID::None) return false;
  TraitRules::TakeHandOver(*this);
  TraitRules::FormBond(*this);
  auto* rule = FindRule(TraitRules::kByTrait, charData);
  if (!rule) rule = FindRule(TraitRules::kByUnit, mUnitID);
  return !rule || rule(*this, charData) == TraitRules::Records::Register;
}

void UnitEntity::AddBuffBarrier(float b, bool addflag) {
  // From a barrier of 100, a `b` of 60 gives 160 with `addflag` and leaves 100 without. A negative
  // `b` can take the sum below zero, which is cut off at 0.
  mBarrier = std::max(0.0f, addflag ? mBarrier + b : std::max(mBarrier, b));
  LOG_WARNING("バリア {} :B={}", ToString(mUnitID), b);
}

// Cuts this side of the bond, and with `flag` the partner's side too. With `dead` the partner
// begins to die as well, before either link is cleared here.
void UnitEntity::ProcessLinkCut(bool flag, bool dead) {
  UnitEntity* partner = mLinkTarget;
  if (!partner) return;
  LOG_WARNING(" 親: {}", partner->name());
  if (dead) partner->startDeadProcess();
  // Passing false for both keeps the partner from calling back, so the cut ends after one step.
  if (flag) partner->ProcessLinkCut(false, false);
  mLinkTarget = nullptr;
  // Stays true for units in kBondOnce, which is what makes FormBond turn down a second bond with
  // Kankuro; for others it returns to false.
  mLinkUse = Listed(TraitRules::kBondOnce, mUnitID);
}

}  // namespace hexwatch
