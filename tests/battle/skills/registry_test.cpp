/*
 * Hands records straight to the skill manager and reads their effect from the cost, the HP lost
 * and the summed bonuses. A record has an owner, a type that decides what it does, a time it lasts
 * and an area its bonuses reach; without a time it runs once. Several tests use heal_2 with a
 * givenCost of 1, which turns the cost into a counter of runs. Tests that change master rows do so
 * before the units or records that use them appear.
 */
#include "battle/flow/update_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/unit_panel.h"
#include "battle/skills/skill_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using enum SkillID;

class SkillRegistryTest : public BattleTest {
 protected:
  // Marks a record so that a test can ask for it or consume it later.
  static constexpr SkillID kGift{777};

  static SkillManager& Registry() { return *SkillManager::instance(); }
  static void Register(UnitEntity& owner, const BattleParams& record) {
    Registry().RegListBattleParams(owner, std::span(&record, 1));
  }
  static int Cost() { return CostView::instance()->GetCost(); }
};

TEST_F(SkillRegistryTest, ARecordRunsEachSecondAndOnceMoreAsItEnds) {
  UnitEntity& unit = Deploy(UnitID::sol);
  // Runs at 1, 2 and 3 seconds, which makes 3 by 3.4 s, and a fourth time as it ends at 3.5 s.
  Register(unit, {.id = kGift, .skillType = heal_2, .time = 3.5f, .givenCost = 1});
  // A record without time whose counter already stands at 1 does not run, so its 50 must not show
  // up in the cost.
  Register(unit, {.skillType = heal_2, .counter = 1, .givenCost = 50});
  Run(3.4f);
  EXPECT_EQ(Cost(), 3);
  Run(2);
  EXPECT_EQ(Cost(), 4);
  EXPECT_FALSE(Registry().IsExistMySkill(unit, kGift));
}

TEST_F(SkillRegistryTest, AOneShotRunsOnceEvenWhilePaused) {
  Register(Deploy(UnitID::sol), {.skillType = heal_2, .givenCost = 1});
  UpdateManager::SetSpeedMultiplier(0);
  // Ten steps would show a second run; the pause does not hold back the first.
  Step(10);
  EXPECT_EQ(Cost(), 1);
}

TEST_F(SkillRegistryTest, AStunPausesEffectsButNotTheirTime) {
  UnitEntity& unit = Deploy(UnitID::sol);
  Register(unit, {.id = kGift, .skillType = heal_2, .time = 2.5f, .givenCost = 1});
  // The stun outlasts the record, 3 s against 2.5 s, so even the run at its end is lost.
  unit.dbfStun(3);
  Run(5);
  EXPECT_EQ(Cost(), 0);
  EXPECT_FALSE(Registry().IsExistMySkill(unit, kGift));
}

TEST_F(SkillRegistryTest, FormationTraitsActOnlyThroughTheSetUp) {
  Row(seals_901) = {.id = seals_901, .skillType = seals_901, .givenCost = 3};
  Row(factoradd_guard_902) = {
      .id = factoradd_guard_902, .skillType = factoradd_guard_902, .time = 9999, .factorAttack = 0.5f};
  Master(UnitID::sol).ClassID = static_cast<int>(UNIT_CLASS::GUARD);
  UnitEntity& guard = Deploy(UnitID::sol);
  // Added like an ordinary buff, a formation trait is turned away with 0 and changes nothing.
  EXPECT_EQ(Registry().AddNewBuff(guard, factoradd_guard_902, 1), 0);
  EXPECT_EQ(Registry().GetBuffedBattleParams(guard).factorAttack, 0);

  // Set up from the unit ids of a formation, the same rows take effect: one pays 3 cost at once,
  // the other gives every guard half its attack more. Gaia is of another class and gets nothing.
  Registry().InitSkillEnvironment(std::array{UnitID::seals, UnitID::billford});
  EXPECT_EQ(Cost(), 3);
  EXPECT_EQ(Registry().GetBuffedBattleParams(guard).factorAttack, 0.5f);
  EXPECT_EQ(Registry().GetBuffedBattleParams(Deploy(UnitID::gaia, {1, 1})).factorAttack, 0);
}

TEST_F(SkillRegistryTest, BonusesAddUpAndSpeedsMultiply) {
  Master(UnitID::sol).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
  UnitEntity& unit = Deploy(UnitID::sol);
  UnitEntity& neighbour = Deploy(UnitID::gaia, {5, 3});
  Register(unit, {.skillType = timebuff_199, .time = 9, .factorAttack = 0.1f, .factorSpeed = 0.9f});
  // This type's 5 stays out of the sum, so attack adds up to 0.1 + 0.2 + 0.05 = 0.35. The last
  // part reaches the unit through its class. Speed multiplies instead: 0.9 * 0.8 = 0.72.
  Register(unit, {.skillType = selfbuf_1, .time = 9, .factorAttack = 5});
  Register(neighbour, {.rangeType = RangeType::Around6Hex, .time = 9, .factorAttack = 0.2f, .factorSpeed = 0.8f});
  Register(neighbour, {.skillType = factoradd_vanguard_401, .time = 9, .factorAttack = 0.05f});
  EXPECT_FLOAT_EQ(Registry().GetBuffedBattleParams(unit).factorAttack, 0.35f);
  EXPECT_FLOAT_EQ(Registry().GetBuffedBattleParams(unit).factorSpeed, 0.72f);
  // Both bonuses of the neighbour leave with it, and the unit's own 0.1 remains.
  neighbour.Retreat();
  EXPECT_FLOAT_EQ(Registry().GetBuffedBattleParams(unit).factorAttack, 0.1f);
}

TEST_F(SkillRegistryTest, EachAreaCoversItsCells) {
  using enum RangeType;
  UnitEntity& owner = Deploy(UnitID::sol);
  // Behind it, itself, one and two ahead, and far off.
  const std::array units{&Deploy(UnitID::gaia, {3, 3}), &owner, &Deploy(UnitID::gaia, {5, 3}),
                         &Deploy(UnitID::gaia, {6, 3}), &Deploy(UnitID::gaia, {9, 3})};
  // Each letter stands for one unit in the order of the array, x where the bonus arrives. In
  // "x.x.." the cells next to the owner are covered but not its own. The last case is a value
  // without a name, which covers nobody.
  const std::pair<RangeType, std::string_view> cases[] = {
      {TargetRange, ".xxx."},      {Around6Hex, "x.x.."}, {Around18Hex, "xxxx."}, {Around18HexNoCenter, "x.xx."},
      {Around6HexCenter, "xxx.."}, {Backward, "xx..."},   {Always, "xxxxx"},      {RangeType{7}, "....."}};
  for (const auto& [area, expected] : cases) {
    Register(owner, {.id = kGift, .rangeType = area, .time = 9, .factorAttack = 1});
    std::string covered;
    for (UnitEntity* unit : units) covered += Registry().GetBuffedBattleParams(*unit).factorAttack > 0 ? 'x' : '.';
    EXPECT_EQ(covered, expected) << static_cast<int>(area);
    // Without this the areas of earlier cases would still cover their units in the next one.
    Registry().ConsumeMySkill(owner, kGift);
  }
}

TEST_F(SkillRegistryTest, AFinishersAreaHurtsEnemiesBelowFortyPercentMore) {
  Register(Deploy(UnitID::kantoken),
           {.id = karetovi_40020, .rangeType = RangeType::TargetRange, .time = 9, .factorDamage = 0.5f});
  EnemyEntity& enemy = Stand({5, 3});
  // ApplyDamage returns the HP left. These 6000 leave 4000, exactly forty percent, so the next 100
  // still counts plainly and gives 3900. Now below the limit, another 100 is raised by half to
  // 150, which gives 3750.
  enemy.ApplyDamage(6000);
  EXPECT_EQ(enemy.ApplyDamage(100), 3900);
  EXPECT_EQ(enemy.ApplyDamage(100), 3750);
}

// What a record of one type does when it runs once. Its owner has lost 500 HP, and so have two allies.
struct EffectCase {
  SkillID type;
  // HP won back out of the 500 lost before. A negative number is a further loss.
  float owner_gains, neighbour_gains, far_ally_gains;
  float enemy_loses;  // Two stand next to the owner, with a defence of 30.
  bool enemy_stunned = false;
};

class SkillEffectTest : public SkillRegistryTest, public testing::WithParamInterface<EffectCase> {};

TEST_P(SkillEffectTest, RunsOnce) {
  const std::array units{&Deploy(UnitID::sol), &Deploy(UnitID::gaia, {5, 3}), &Deploy(UnitID::gaia, {9, 3})};
  for (UnitEntity* unit : units) unit->ApplyDamage(500);
  EnemyData kind = Dummy();
  kind.Defense = 30;
  const EnemyEntity& enemy = Stand({3, 3}, kind);
  Stand({3, 3}, kind);
  // One record carries values for all the types, and each type picks its own. With an attack of
  // 100 and a factorAttack of 2, barboros_1750 takes the full 200, while darkalec_40120 is reduced
  // by the defence to 200 - 30 = 170.
  Register(*units[0], {.skillType = GetParam().type,
                       .factorAttack = 2,
                       .factorHeal = 0.5f,
                       .factorHP = 0.1f,
                       .recoverHP = 0.2f,
                       .sp0 = 3,
                       .sp2 = 3});
  Step(2);
  EXPECT_FLOAT_EQ(500 - Lost(*units[0]), GetParam().owner_gains);
  EXPECT_FLOAT_EQ(500 - Lost(*units[1]), GetParam().neighbour_gains);
  EXPECT_FLOAT_EQ(500 - Lost(*units[2]), GetParam().far_ally_gains);
  EXPECT_FLOAT_EQ(Lost(enemy), GetParam().enemy_loses);
  EXPECT_EQ(enemy.IsStunned(), GetParam().enemy_stunned);
}

// The cases are named after their types, and GoogleTest demands unique names, so a type can appear
// here just once.
INSTANTIATE_TEST_SUITE_P(
    Types, SkillEffectTest,
    testing::Values(EffectCase{heal_percent_11, 200, 0, 0, 0}, EffectCase{heal_attack_percent_40, 50, 0, 0, 0},
                    EffectCase{elaine_heal_301, 0, 50, 50, 0}, EffectCase{romanes_heal_302, 0, 100, 100, 0},
                    EffectCase{zacharoff_attack_303, 0, -250, -250, 0}, EffectCase{heal_skill_active_601, 0, 0, 0, 0},
                    EffectCase{flet_1700, 0, 50, 0, 0}, EffectCase{robin_30100, 0, 200, 0, 0},
                    EffectCase{harimau_50120, 50, 50, 0, 0}, EffectCase{thomas_60061, 0, 20, 0, 0},
                    EffectCase{jinnosuke_qv_603400, -100, 0, 0, 0}, EffectCase{barboros_1750, 0, 0, 0, 200},
                    EffectCase{darkalec_40120, 0, 0, 0, 170}, EffectCase{barborosza_700200, 0, 0, 0, 300},
                    EffectCase{kongoh_30130, 0, 0, 0, 0, true}, EffectCase{lisa_401390, 0, 0, 0, 0, true}),
    [](const auto& info) { return ToString(info.param.type); });

TEST_F(SkillRegistryTest, EquusPaysByHeadCountGreetsNewcomersAndHurriesThoseWhoRetreat) {
  Row(kGift) = {.id = kGift, .skillType = timebuff_199, .time = 9, .factorAttack = 0.5f};
  Row(equus_60151) = {
      .id = equus_60151, .skillType = equus_60151, .time = 9999, .factorHeal = 0.1f, .givenSkill = kGift};
  UnitEntity& equus = Deploy(UnitID::equus);
  equus.ApplyDamage(500);
  UnitEntity& newcomer = Deploy(UnitID::sol, {1, 1});
  Register(equus, {.skillType = heal_2, .givenCost = -1, .sp2 = 5});
  // The timer shortens the wait of units that retreat, in whole seconds: 12.7 takes 12 off the 30.
  Register(equus, {.id = equus_60150, .time = 9, .generalTimer = 12.7f});
  Step();
  EXPECT_EQ(Cost(), 4);
  EXPECT_EQ(Lost(equus), 400);
  // Deployed after Equus, the newcomer received kGift, whose factor of 0.5 lifts its attack from
  // 100 to 150.
  EXPECT_EQ(newcomer.GetPmAttack(), 150);
  newcomer.Retreat();
  EXPECT_EQ(newcomer.Panel()->RedeployWait(), 30 - 12);
}

TEST_F(SkillRegistryTest, JalamsVolleyGrowsWithTheNeighboursHeBleeds) {
  // Keeps both units from attacking by themselves, so that the enemies' losses come from the
  // volleys alone.
  Master(UnitID::jalam).Rank1_LowerRange = Master(UnitID::gaia).Rank1_LowerRange = 0;
  Row(jalam_60040) = {
      .id = jalam_60040, .skillType = jalam_60040, .time = 1.2f, .directAttack = 30, .spMax = kSkillCost};
  UnitEntity& jalam = Deploy(UnitID::jalam);
  const UnitEntity& neighbour = Deploy(UnitID::gaia, {3, 3});
  const std::array enemies{&Stand({6, 3}), &Stand({6, 3}), &Stand({6, 3})};
  UseSkill(jalam);
  Run(3);
  EXPECT_EQ(Lost(neighbour), 500);
  // Two volleys of two shots.
  EXPECT_EQ(Lost(*enemies[0]) + Lost(*enemies[1]) + Lost(*enemies[2]), 4 * 130);
}

}  // namespace
}  // namespace hexwatch
