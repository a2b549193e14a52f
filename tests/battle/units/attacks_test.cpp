/*
 * Sets up small battles and checks what an attack or a heal does to its target. Some tests ask a
 * unit directly for its damage or interval; others let the battle run and then read the health
 * lost or the cost earned. Numbers that a trait uses are written into its skill row or unit master
 * before the unit is deployed. The expected values rest on a base attack of 100 and, unless a
 * trait changes it, one action a second.
 */
#include "battle/hud/cost_view.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit/projectiles.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class AttacksTest : public BattleTest {
 protected:
  static constexpr Cell kNext{5, 3};
  static constexpr Cell kTwoAway{6, 3};

  static EnemyData Enemy(int defense, int resistance = 0, int hp = 10000) {
    EnemyData kind = Dummy();
    kind.Defense = defense;
    kind.Resistance = resistance;
    kind.MaxHP = hp;
    return kind;
  }

  void Buff(UnitEntity& unit, BattleParams buff) {
    buff.skillType = SkillID::timebuff_199;
    buff.time = 9999;
    SkillManager::instance()->RegListBattleParams(unit, std::span(&buff, 1));
    Step();
  }

  // The first action comes after a second; any shot has landed before the second one.
  void RunOneAction() { Run(1.9f); }
};

TEST_F(AttacksTest, DamageFollowsTheFormula) {
  UnitEntity& unit = Deploy(UnitID::sol);
  EnemyEntity& free = Stand(kNext, Enemy(40, 30));
  EnemyEntity& blocked = Stand(kCentre, Enemy(40, 30));
  // 100 - 120 would be negative, but 5 still gets through. Magic ignores the defence of 40 and
  // loses 31 to a resistance of 30, just as a resistance of 9 costs 10 in the cases further down.
  // The factor of 0.8 scales the attack before the defence comes off: 80 - 40 = 40, not 60 * 0.8 =
  // 48.
  EXPECT_FLOAT_EQ(unit.getPhysicalDamage(Stand(kNext, Enemy(120))), 5);
  EXPECT_FLOAT_EQ(unit.getMagicDamage(free), 100 - 31);
  EXPECT_FLOAT_EQ(unit.getPhysicalDamage(free, 0.8f), 40);

  Buff(unit, {.factorAttack = 0.2f,
              .enemyBlkDefense = -0.5f,
              .enemyBlkMagic = -1,
              .factorDamage = 0.5f,
              .factorBMkDamage = 0.25f});
  // The buff lifts the attack to 120. factorDamage raises the physical hit on the free enemy but
  // not the blocked one's, and it leaves magic alone. Against the blocked enemy the defence is
  // halved to 20, and the resistance drops to nothing, which removes the whole 31 before
  // factorBMkDamage makes 150.
  EXPECT_FLOAT_EQ(unit.getPhysicalDamage(free), (120 - 40) * 1.5f);
  EXPECT_FLOAT_EQ(unit.getPhysicalDamage(blocked), 120 - 20);
  EXPECT_FLOAT_EQ(unit.getMagicDamage(free), 120 - 31);
  EXPECT_FLOAT_EQ(unit.getMagicDamage(blocked), 120 * 1.25f);

  Buff(unit, {.directAttack = -500});
  EXPECT_EQ(unit.getPhysicalDamage(free), 0);
}

TEST_F(AttacksTest, TraitsChangeTheFormula) {
  Row(SkillID::whiteknightb_505) = {
      .id = SkillID::whiteknightb_505, .skillType = SkillID::whiteknightb_505, .time = 9999, .factorAttack = 0.3f};
  Row(SkillID::stun_501) = {.id = SkillID::stun_501,
                            .skillType = SkillID::stun_501,
                            .time = 9999,
                            .factorAttack = 0.5f,
                            .enemyDefense = -0.25f,
                            .sp0 = 1,
                            .sp1 = 2};
  Row(SkillID::amorey_adjust_attack_513).factorAttack = 0.4f;
  Row(SkillID::wrecker_50051).directAttack = 70;
  Row(SkillID::alcana_300190).factorAttack = 0.1f;
  Row(SkillID::rothhart_501690).enemyDefense = 0.5f;
  EnemyData archer = Enemy(40);
  archer.IsLongRange = true;
  EnemyEntity& armoured = Stand({9, 1}, Enemy(200));
  EnemyEntity& plain = Stand({9, 2}, Enemy(40));
  EnemyEntity& shooter = Stand({9, 4}, archer);

  EXPECT_FLOAT_EQ(Deploy(UnitID::whiteknightb, {0, 1}).getPhysicalDamage(armoured), 30);
  // An attack of 150 meets a defence cut by a quarter, from 40 to 30. Working out this damage also
  // stuns the target for the 2 in sp1, so the next check depends on this call having run.
  EXPECT_FLOAT_EQ(Deploy(UnitID::goblinshooter, {0, 2}).getPhysicalDamage(plain), 150 - 30);
  EXPECT_EQ(plain.pStunTimer(), 2);

  UnitEntity& amorey = Deploy(UnitID::amorey);
  EXPECT_FLOAT_EQ(amorey.getPhysicalDamage(plain), 60);
  EXPECT_FLOAT_EQ(amorey.getPhysicalDamage(shooter), 100);

  UnitEntity& wrecker = Deploy(UnitID::wrecker, {0, 5});
  EXPECT_FLOAT_EQ(wrecker.getPhysicalDamage(shooter), 60);
  // This leaves 15 percent of the health, and the wrecker's extra 70 comes in: 170 - 40 = 130.
  shooter.ApplyPercentDamage(0.85f);
  EXPECT_FLOAT_EQ(wrecker.getPhysicalDamage(shooter), 130);

  Deploy(UnitID::alcana, {3, 3});
  Deploy(UnitID::rothhart, {8, 2});
  // Two other units help here: alcana lifts the attack to 110 and rothhart halves the defence to
  // 20. Rothhart's 0.5 is positive, while the stun row lowers a defence with a negative number.
  EXPECT_FLOAT_EQ(amorey.getPhysicalDamage(plain), 110 - 20);
}

TEST_F(AttacksTest, AUnitThatHasWaitedActsAtOnceAndThenEveryInterval) {
  UnitEntity& unit = Deploy(UnitID::sol);
  Run(5);
  const EnemyEntity& enemy = Stand(kNext);
  Step();
  EXPECT_EQ(Lost(enemy), 100);
  Run(0.9f);
  EXPECT_EQ(Lost(enemy), 100);
  Run(0.2f);
  EXPECT_EQ(Lost(enemy), 200);

  Buff(unit, {.factorSpeed = 0.01f});
  EXPECT_EQ(unit.GetCurrentInterval(), 0.05f);
}

TEST_F(AttacksTest, TraitsShortenTheInterval) {
  UnitEntity& leonhart = Deploy(UnitID::leonhart);
  UnitEntity& pugi = Deploy(UnitID::pugi, {1, 1});
  for (int kill = 0; kill < 7; ++kill) {
    // Checked with 0 to 6 kills made, so pugi's gain comes with the seventh kill and not bit by
    // bit.
    EXPECT_EQ(pugi.GetCurrentInterval(), 1);
    for (UnitEntity* unit : {&leonhart, &pugi}) unit->callApplyDamage(Stand(kNext), 99999);
  }
  EXPECT_FLOAT_EQ(leonhart.GetCurrentInterval(), 0.8f);
  EXPECT_FLOAT_EQ(pugi.GetCurrentInterval(), 0.85f);

  UnitEntity& theodor = Deploy(UnitID::theodor, {1, 5});
  theodor.ApplyDamage(300);
  EXPECT_FLOAT_EQ(theodor.GetCurrentInterval(), 0.7f);
  theodor.ApplyDamage(600);
  // The first 300 damage took 0.3 off the interval. At that rate 900 would leave 0.1, but the
  // interval stops at 0.5.
  EXPECT_FLOAT_EQ(theodor.GetCurrentInterval(), 0.5f);
}

struct ActionCase {
  UnitID unit;
  Cell enemies;  // Two stand here, with a defence of 20 and a resistance of 9.
  float first_loses;
  float second_loses;
};

class ActionTest : public AttacksTest, public testing::WithParamInterface<ActionCase> {};

TEST_P(ActionTest, DealsItsDamage) {
  Deploy(GetParam().unit);
  const EnemyEntity& first = Stand(GetParam().enemies, Enemy(20, 9));
  const EnemyEntity& second = Stand(GetParam().enemies, Enemy(20, 9));
  RunOneAction();
  EXPECT_FLOAT_EQ(Lost(first), GetParam().first_loses);
  EXPECT_FLOAT_EQ(Lost(second), GetParam().second_loses);
}

// A plain physical hit is worth 100 - 20 = 80 and a magic one 100 - 10 = 90, so goblinfighter's
// 160 equals two hits and piratecaster's 45 is half of one. Test names carry just the unit and the
// column, so two cases of one unit must differ in column or their names would clash.
INSTANTIATE_TEST_SUITE_P(
    Units, ActionTest,
    testing::Values(ActionCase{UnitID::pirateshooter, {6, 3}, 80, 0}, ActionCase{UnitID::gaia, {5, 3}, 80, 0},
                    ActionCase{UnitID::gaia, {6, 3}, 60, 0}, ActionCase{UnitID::sigvaldi, {6, 3}, 70, 0},
                    ActionCase{UnitID::goblinfighter, {5, 3}, 160, 0}, ActionCase{UnitID::saturn, {5, 3}, 80, 0},
                    ActionCase{UnitID::ballista, {6, 3}, 40, 40}, ActionCase{UnitID::bantu, {4, 3}, 80, 80},
                    ActionCase{UnitID::bantu, {5, 3}, 80, 0}, ActionCase{UnitID::dyne_qv, {4, 3}, 80, 0},
                    ActionCase{UnitID::pino, {6, 3}, 82, 0}, ActionCase{UnitID::goblincaster, {6, 3}, 90, 0},
                    ActionCase{UnitID::piratecaster, {6, 3}, 45, 45}, ActionCase{UnitID::kantoken, {5, 3}, 0, 0}),
    [](const auto& info) { return fmt::format("{}_at_{}", ToString(info.param.unit), info.param.enemies.col); });

TEST_F(AttacksTest, AShotOfAKindWithoutADefaultTypeIsReportedAndKeepsAuto) {
  using enum FlyObjID;
  using enum RangeDamageType;
  struct Case {
    FlyObjID kind;
    RangeDamageType at_enemy, at_unit;
  };
  for (const Case& c : {Case{Arrow2Enemy, enemyPhysical, playerPhysical},
                        Case{Magic2EnemyBomb, enemyMBomb, playerAreaHex6}, Case{sprite150m, enemyMagic, playerMagic}}) {
    EXPECT_EQ(DefaultDamageType(c.kind, false), c.at_enemy) << ToString(c.kind);
    EXPECT_EQ(DefaultDamageType(c.kind, true), c.at_unit) << ToString(c.kind);
  }
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());

  std::vector<testing::Matcher<std::string>> each_twice;
  for (const auto& [kind, name] : {std::pair{Arrow2Unit, "Arrow2Unit"}, std::pair{MagicFire2Unit, "MagicFire2Unit"},
                                   std::pair{lightningBlue, "lightningBlue"}, std::pair{sprite300m, "sprite300m"}}) {
    EXPECT_EQ(DefaultDamageType(kind, false), auto_);
    EXPECT_EQ(DefaultDamageType(kind, true), auto_);
    each_twice.insert(each_twice.end(), 2, testing::EndsWith(std::string("sht: FlyObject Type Error: ") + name));
  }
  EXPECT_THAT(TakeErrors(), testing::ElementsAreArray(each_twice));
}

TEST_F(AttacksTest, DrainHealsThirtyAtMost) {
  UnitEntity& jalam = Deploy(UnitID::jalam);
  jalam.ApplyDamage(500);
  EnemyEntity& soft = Stand(kNext, Enemy(50));
  RunOneAction();
  // The hit deals 50 but heals 30. The next enemy's defence of 88 lets 12 through, which is below
  // the limit, so those 12 are healed in full: 470 - 12 = 458.
  EXPECT_EQ(Lost(jalam), 470);
  soft.ApplyPercentDamage(1);
  Stand(kNext, Enemy(88));
  Run(1);
  EXPECT_EQ(Lost(jalam), 458);
}

TEST_F(AttacksTest, FortesSweepOfTheSkyUsesUpHisAction) {
  EnemyData flyer = Dummy();
  flyer.IsFly = true;
  UseSkill(Deploy(UnitID::forte));
  const EnemyEntity& enemy = Stand(kNext, flyer);
  RunOneAction();
  EXPECT_EQ(Lost(enemy), 100);
}

TEST_F(AttacksTest, CombosMoveOnAfterAKill) {
  Row(SkillID::saturn_604100).sp2 = 3;
  Row(SkillID::saturn_604100).factorAttack = 0.5f;
  Row(SkillID::baron_603600).sp0 = 0b11 << 5;
  Row(SkillID::baron_603600).sp1 = 4;
  UseSkill(Deploy(UnitID::saturn));
  // This enemy is nearer the goal and is hit first. Its 50 health can't survive that, and the same
  // action must then reach the tough one behind it.
  const EnemyEntity& weak = Stand(kTwoAway, Enemy(0, 0, 50));
  const EnemyEntity& tough = Stand(kNext);
  UseSkill(Deploy(UnitID::baron, {4, 5}));
  Stand({6, 5}, Enemy(0, 0, 50));
  const EnemyEntity& next_in_line = Stand({5, 5});
  RunOneAction();
  EXPECT_TRUE(weak.IsDead());
  EXPECT_EQ(Lost(tough), 100);
  EXPECT_EQ(Lost(next_in_line), 100);
  EXPECT_EQ(CostView::instance()->GetCost(), 4);
}

TEST_F(AttacksTest, KillsPayVanguardsAndFeedHulkNineteenTimes) {
  Master(UnitID::hulk).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
  UnitEntity& hulk = Deploy(UnitID::hulk);
  for (int kill = 0; kill < 21; ++kill) hulk.callApplyDamage(Stand(kNext), 99999);
  RunOneAction();
  // All 21 kills pay cost, but growth ends with the 19th: 1.01 to the power of 19 is about 1.208.
  // Current health grows along with the maximum, so nothing counts as lost.
  EXPECT_NEAR(hulk.MaxHP(), kHP * std::pow(1.01f, 19), 0.1);
  EXPECT_NEAR(Lost(hulk), 0, 0.01);
  EXPECT_EQ(CostView::instance()->GetCost(), 21);
}

TEST_F(AttacksTest, AHitOnAFallenEnemyIsNoSecondKill) {
  Master(UnitID::hulk).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
  UnitEntity& hulk = Deploy(UnitID::hulk);
  EnemyEntity& enemy = Stand(kNext);
  EXPECT_LT(hulk.callApplyDamage(enemy, 99999), 0);
  const float max_hp = hulk.MaxHP();
  EXPECT_EQ(hulk.callApplyDamage(enemy, 99999), 0);
  EXPECT_EQ(CostView::instance()->GetCost(), 1);
  EXPECT_EQ(hulk.MaxHP(), max_hp);
}

TEST_F(AttacksTest, JadeGorgesUpToHisCap) {
  Row(SkillID::jade_60160).sp1 = 1;
  Row(SkillID::jade_60160).sp2 = 1.5f;
  UnitEntity& jade = Deploy(UnitID::jade);
  UseSkill(jade);
  const EnemyEntity& enemy = Stand(kNext);
  Run(7.5f);
  EXPECT_EQ(jade.MaxHP(), 1500);
  EXPECT_EQ(jade.CurrentHP(), 1500);
  // Seven actions fit into 7.5 seconds. The first five add their 100 damage to the maximum, 1000 +
  // 5 * 100 = 1500, which is the limit of 1.5 in sp2; the two after that hit for 120.
  EXPECT_EQ(Lost(enemy), 5 * 100 + 2 * 120);
}

class HealingTest : public AttacksTest {
 protected:
  UnitEntity& Wounded(UnitID id, Cell cell, float damage = 500) {
    UnitEntity& unit = Deploy(id, cell);
    unit.ApplyDamage(damage);
    return unit;
  }
};

TEST_F(HealingTest, AHealIsSharedExceptByKaretovi) {
  // Elaine divides 100 between her two patients, while karetovi_vl gives 100 to both. Rows 1 and 5
  // keep the two groups apart.
  for (const auto& [id, row, each] : {std::tuple{UnitID::elaine, 1, 50.0f}, {UnitID::karetovi_vl, 5, 100.0f}}) {
    UseSkill(Deploy(id, {4, row}));
    const UnitEntity& first = Wounded(UnitID::sol, {5, row});
    const UnitEntity& second = Wounded(UnitID::gaia, {6, row});
    RunOneAction();
    EXPECT_EQ(Lost(first), 500 - each);
    EXPECT_EQ(Lost(second), 500 - each);
  }
}

TEST_F(HealingTest, BonusesOfHealerPatientAndNeighbourAddUp) {
  Row(SkillID::brut_114).factorHeal = 0.3f;
  Row(SkillID::gymnos_qv_603290).factorHeal = 0.2f;
  UnitEntity& healer = Deploy(UnitID::piratehealer);
  Deploy(UnitID::gymnos_qv, {3, 3});
  const UnitEntity& brut = Wounded(UnitID::brut, kNext);
  Buff(healer, {.factorAttack = 0.25f, .factorHeal = 0.75f});
  RunOneAction();
  // The healer's own factors add up to 1 + 0.25 + 0.75 = 2, a heal of 200. The patient's 0.3 and
  // the neighbour's 0.2 are added as well and make 1.5; multiplying them would give 1.56 and a
  // heal of 312 instead of 300.
  EXPECT_NEAR(Lost(brut), 500 - 200 * 1.5f, 0.01);
}

TEST_F(HealingTest, CharlotteHealsMoreAfterARest) {
  Row(SkillID::charlotte_adjust_heal_517).factorHeal = 0.5f;
  Deploy(UnitID::charlotte);
  Run(5.5f);
  // The patient is placed after the wait, because an earlier heal would break the rest. The first
  // heal is then 150 and the next one an ordinary 100.
  const UnitEntity& patient = Wounded(UnitID::sol, kNext);
  Step();
  EXPECT_EQ(Lost(patient), 350);
  Run(1.1f);
  EXPECT_EQ(Lost(patient), 250);
}

}  // namespace
}  // namespace hexwatch
