/*
 * Plays out unit skills in a small simulated battle: when they may start, what they change and
 * when they end. A test first writes the skill's master row, then deploys units and enemies,
 * starts the skill and lets battle time run before it compares attack, SP or lost HP. Units here
 * have 1000 HP and a plain attack of 100, which most of the expected numbers build on. The two
 * parameterised suites run one scenario over many rules or units.
 */
#include "battle/hud/cost_view.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class UnitSkillTest : public BattleTest {
 protected:
  static float Sp(const UnitEntity& unit) { return unit.GetSkillPoints().current; }
  // Hands out the shared master row itself, not a copy, so a test's changes reach the units that
  // use this skill.
  static BattleParams& SkillOf(UnitID id) { return Row(UnitCharDef::Find(id)->dbgSkill); }
};

TEST_F(UnitSkillTest, SpIsGatheredUpToTheChargesAndRestsWhileTheSkillRuns) {
  BattleParams& row = SkillOf(UnitID::sol);
  row.skillType = SkillID::timebuff_199;
  row.skillCharge = 1;
  row.startSp = 5;
  row.time = 3;
  row.coolTime = 2;
  row.factorAttack = 0.5f;
  UnitEntity& unit = Deploy(UnitID::sol);
  Run(10);
  // 5 SP at the start plus 10 seconds at 1.05 a second.
  EXPECT_NEAR(Sp(unit), 15.5f, 0.01);
  // 15.5 SP do not pay for the skill, so this call must change nothing.
  unit.ActivateSkill();
  EXPECT_FALSE(unit.pSkillActiveNow());
  Run(30);
  // Another 31.5 SP would make 47, but one stored charge on top of the usual one stops the gauge
  // at 40.
  EXPECT_EQ(Sp(unit), 40);

  unit.ActivateSkill();
  Run(2.9f);
  // The skill took 20 of the 40 SP, and none came back in the 2.9 seconds it has been running.
  EXPECT_EQ(Sp(unit), 20);
  EXPECT_EQ(unit.GetPmAttack(), 150);
  // This passes the 3 second mark, at 3.1 seconds after the start.
  Run(0.2f);
  EXPECT_FALSE(unit.pSkillActiveNow());
  EXPECT_EQ(unit.GetPmAttack(), 100);
  Run(1.8f);
  // At 4.9 seconds the 20 SP left would be enough, so it is the cooldown, lasting from 3 to 5
  // seconds, that still forbids the skill.
  EXPECT_FALSE(unit.canUseSkill());
  Run(0.2f);
  EXPECT_TRUE(unit.canUseSkill());
}

TEST_F(UnitSkillTest, TheSpBoostHasACeiling) {
  Row(SkillID::sol_516).skillType = SkillID::timebuff_199;
  Row(SkillID::sol_516).modSp = 11;
  const UnitEntity& unit = Deploy(UnitID::sol);
  Run(1);
  // A modSp of 11 is held to a factor of 9.9 on the usual 1.05 SP a second.
  EXPECT_NEAR(Sp(unit), 1.05f * 9.9f, 0.01);
}

TEST_F(UnitSkillTest, TheDragonsFormsShareOneUse) {
  UnitEntity& on_ground = Deploy(UnitID::barborosza);
  UseSkill(on_ground);
  EXPECT_TRUE(on_ground.pSkillActiveNow());
  on_ground.Retreat();
  UnitEntity& on_high = Deploy(UnitID::barboroszb, {4, 0});
  UseSkill(on_high);
  // The second form stands on the field as a unit of its own, yet the use made by the first one,
  // already withdrawn, counts against it.
  EXPECT_FALSE(on_high.pSkillActiveNow());
}

struct AutoCase {
  int rule;
  std::string fires_at;  // The first of the events below that makes it fire.
};

// Pairs an autoActive rule with the event expected to set it off.
class AutoSkillTest : public UnitSkillTest, public testing::WithParamInterface<AutoCase> {};

TEST_P(AutoSkillTest, FiresWhenItsRuleIsMet) {
  SkillOf(UnitID::sol).autoActive = GetParam().rule;
  // The unit starts with the full price of its skill, so a lack of SP cannot hide whether the rule
  // was met.
  SkillOf(UnitID::sol).startSp = kSkillCost;
  SkillOf(UnitID::sol).sp0 = 0.5f;
  UnitEntity& unit = Deploy(UnitID::sol);
  UnitEntity& neighbour = Deploy(UnitID::gaia, {3, 3});
  // The events pile up in this order and are never undone, so an event must not meet a rule that
  // is meant for a later one. Sol is at {4, 3}: the enemy at {2, 3} is behind him, the one at {6,
  // 3} in front and the one at {4, 2} beside him.
  const std::pair<std::string, std::function<void()>> events[] = {
      {"start", [] {}},
      {"enemy two behind",
       [&] {
         Stand({2, 3});
       }},
      {"enemy in range",
       [&] {
         Stand({6, 3});
       }},
      {"enemy adjacent",
       [&] {
         Stand({4, 2});
       }},
      {"hurt", [&] { unit.ApplyDamage(1); }},
      {"neighbour hurt", [&] { neighbour.ApplyDamage(1); }},
      {"ally in range hurt",
       [&] {
         // 900 of 1000 HP lost is well past the half set in sp0, but Lute is two cells away, so
         // the rule about a badly hurt neighbour must wait for the last event.
         Deploy(UnitID::lute, {6, 3}).ApplyDamage(900);
       }},
      {"neighbour badly hurt", [&] { neighbour.ApplyDamage(600); }},
  };
  std::string fired_at = "never";
  for (const auto& [event, happen] : events) {
    happen();
    Step();
    // Keeps the first event only, because the skill may still be running when later ones happen.
    if (unit.pSkillActiveNow() && fired_at == "never") fired_at = event;
  }
  EXPECT_EQ(fired_at, GetParam().fires_at);
}

INSTANTIATE_TEST_SUITE_P(Rules, AutoSkillTest,
                         testing::Values(AutoCase{0, "never"}, AutoCase{1, "start"}, AutoCase{10, "hurt"},
                                         AutoCase{20, "enemy in range"}, AutoCase{30, "ally in range hurt"},
                                         AutoCase{40, "neighbour hurt"}, AutoCase{50, "enemy two behind"},
                                         AutoCase{60, "enemy adjacent"}, AutoCase{5003, "neighbour badly hurt"}),
                         [](const auto& info) { return std::to_string(info.param.rule); });

TEST_F(UnitSkillTest, ACountedSkillLastsSoManyAttacks) {
  BattleParams& row = SkillOf(UnitID::sol);
  row.skillType = SkillID::next_attack_3;
  row.counter = 2;
  row.factorAttack = 1;
  UnitEntity& unit = Deploy(UnitID::sol);
  UseSkill(unit);
  const EnemyEntity& enemy = Stand({5, 3});
  Run(3.5f);
  // Two attacks doubled by factorAttack and then a plain one, which shows that the counter ran out
  // after the second.
  EXPECT_EQ(Lost(enemy), 200 + 200 + 100);
  EXPECT_FALSE(unit.pSkillActiveNow());
}

TEST_F(UnitSkillTest, KazardGetsHisRangeBackButAtomsKeepsTheNewOne) {
  // Each unit gets a row of its own, since the first pair is still on the field when the second
  // arrives.
  for (const auto& [id, row] : {std::pair{UnitID::kazard, 2}, {UnitID::atoms, 5}}) {
    SkillOf(id).sp0 = 1 << 3;  // The fourth cell ahead.
    SkillOf(id).time = 2.5f;
    UnitEntity& unit = Deploy(id, {2, row});
    const EnemyEntity& distant = Stand({6, row});
    UseSkill(unit);
    Run(4.95f);
    // The enemy can be reached only with the added cell. Kazard hits it twice within the 2.5
    // seconds of his skill, while Atoms goes on to four hits in the 4.95 seconds.
    EXPECT_EQ(Lost(distant), id == UnitID::atoms ? 400 : 200);
  }
}

TEST_F(UnitSkillTest, BeelzebubTurnsEveryonesSpIntoAttack) {
  SkillOf(UnitID::beelzebub).skillType = SkillID::beelzebub_501700;
  SkillOf(UnitID::beelzebub).sp2 = 2;
  UnitEntity& unit = Deploy(UnitID::beelzebub);
  UnitEntity& donor = Deploy(UnitID::sol, {1, 1});
  donor.SetSp(10);
  Deploy(UnitID::gaia, {1, 5}).SetSp(5);
  UseSkill(unit);
  // Read before the next step, so that no newly gathered SP blur the zero.
  EXPECT_EQ(Sp(donor), 0);
  Step();
  // 10 + 5 SP taken, times the 2 in sp2, make 30 percent more attack.
  EXPECT_EQ(unit.GetPmAttack(), 130);
}

TEST_F(UnitSkillTest, FolkersFortressEndsWhenHeLeaves) {
  SkillOf(UnitID::folker).sp0 = 0.5f;
  SkillOf(UnitID::folker).sp1 = 2;
  UnitEntity& folker = Deploy(UnitID::folker);
  const UnitEntity& ally = Deploy(UnitID::sol, {5, 3});
  UseSkill(folker);
  EXPECT_EQ(ally.BlockCapacity(), 4);
  EXPECT_EQ(CostView::instance()->CostFactor(), 0.5f);
  // His death alone must take back both effects: the two extra blocks for the ally and the halved
  // cost. No step runs before they are read.
  folker.ApplyDamage(kHP);
  EXPECT_EQ(ally.BlockCapacity(), 2);
  EXPECT_EQ(CostView::instance()->CostFactor(), 1);
}

TEST_F(UnitSkillTest, DyneStrikesAllHeBlocksOnlyInALastStand) {
  SkillOf(UnitID::dyne_qv).skillType = SkillID::dyne_qv_603300;
  SkillOf(UnitID::dyne_qv).sp0 = 0.5f;
  UnitEntity& dyne = Deploy(UnitID::dyne_qv);
  Stand(kCentre);
  Stand(kCentre);
  const EnemyEntity& third = Stand(kCentre);
  // 400 of 1000 HP are left, which is below the half set in sp0.
  dyne.ApplyDamage(600);
  UseSkill(dyne);
  Run(1.5f);
  // The third enemy in the cell was hit as well, not just the first one blocked.
  EXPECT_EQ(Lost(third), 100);
}

struct SpecialCase {
  UnitID unit;
  float leader_loses;    // It stands two cells ahead.
  float follower_loses;  // It stands next to the unit.
  float ally_gains;      // It stands behind the unit.
};

class SpecialFunctionTest : public UnitSkillTest, public testing::WithParamInterface<SpecialCase> {};

// One action is enough to use up the skill, as the counter is 1. Each row of the table gives what
// the enemy ahead and the enemy adjacent lose and what the ally behind gets back, all within the
// same 1.9 seconds.
TEST_P(SpecialFunctionTest, ComesOnTopOfOneActionAndIsUsedUp) {
  const SpecialCase& expected = GetParam();
  Master(expected.unit).Rank1_LowerRange = 0b111 << 5;
  // An empty range keeps Lute from acting on the enemies, so what they lose comes from the tested
  // unit.
  Master(UnitID::lute).Rank1_LowerRange = 0;
  BattleParams& row = SkillOf(expected.unit);
  row.counter = 1;
  row.sp0 = expected.unit == UnitID::pius ? 1 : 0.6f;
  row.sp2 = 1.5f;
  row.factorHeal = expected.unit == UnitID::brut ? 0.7f : 0;
  UnitEntity& unit = Deploy(expected.unit);
  UnitEntity& ally = Deploy(UnitID::lute, {3, 3});
  // Makes room for healing, which full HP would swallow.
  ally.ApplyDamage(500);
  EnemyData kind = Dummy();
  kind.Resistance = 9;
  const EnemyEntity& leader = Stand({6, 3}, kind);
  const EnemyEntity& follower = Stand({5, 3}, kind);
  UseSkill(unit);
  Run(1.9f);
  EXPECT_FLOAT_EQ(Lost(leader), expected.leader_loses);
  EXPECT_FLOAT_EQ(Lost(follower), expected.follower_loses);
  // She began 500 short, so what is no longer missing is the gain. Brut, for example, heals 0.7 of
  // an attack of 100, which leaves 430 missing and gives 70.
  EXPECT_FLOAT_EQ(500 - Lost(ally), expected.ally_gains);
  EXPECT_FALSE(unit.pSkillActiveNow());
}

INSTANTIATE_TEST_SUITE_P(Units, SpecialFunctionTest,
                         testing::Values(SpecialCase{UnitID::leonhart, 200, 90, 0},
                                         SpecialCase{UnitID::romanes, 0, 0, 200}, SpecialCase{UnitID::brut, 100, 0, 70},
                                         SpecialCase{UnitID::gymnos, 80, 0, 95},
                                         SpecialCase{UnitID::jinnosuke, 80, 100, 0},
                                         SpecialCase{UnitID::zacharoff, 90 + 45, 90 + 45, 0},
                                         SpecialCase{UnitID::pius, 140, 0, 100}),
                         [](const auto& info) { return ToString(info.param.unit); });

}  // namespace
}  // namespace hexwatch
