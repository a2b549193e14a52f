/*
 * Puts poison, stun, charm, fire and silence on units and checks what each does to their HP, their
 * timers and the enemies around them. Most waits are chosen to end shortly before or after an
 * ailment or a protection runs out, so changing a duration means changing the runs that follow it.
 * Units stand on chosen cells because blocking, spreading fire and the choice of a target depend
 * on who is near.
 */
#include "battle/flow/update_manager.h"
#include "engine/core/random.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class AilmentsTest : public BattleTest {};

TEST_F(AilmentsTest, OnlyAStrongerPoisonReplacesARunningOne) {
  UnitEntity& unit = Deploy(UnitID::gaia);
  unit.AttackStatus(StatAttack::poison5, 2);
  // Equal strength does not renew the poison and a weaker one does not replace it, so it ends
  // after the first 2 s although both later ones would last 60.
  unit.AttackStatus(StatAttack::poison5, 60);
  unit.AttackStatus(StatAttack::poison1, 60);
  Run(4);
  // 5 HP a step. Each step charges the timer a little more than a tenth of a second.
  EXPECT_THAT(Lost(unit), testing::AllOf(testing::Ge(85), testing::Le(100)));
  EXPECT_EQ(unit.GetEntityStatus(), StatAttack::none);

  unit.AttackStatus(StatAttack::poison, 60);
  // Strength alone decides: the stronger poison takes over even though it cuts the time from 60 to
  // 1.
  unit.AttackStatus(StatAttack::poison10, 1);
  EXPECT_FLOAT_EQ(unit.pPoison(), 100);
  EXPECT_EQ(unit.pPoisonTimer(), 1);
}

TEST_F(AilmentsTest, StunsAddUpAndStopTheUnit) {
  UnitEntity& unit = Deploy(UnitID::gaia);
  const EnemyEntity& enemy = Stand(kCentre);
  Step();
  unit.SetStatusRegist(0.5f, 10);
  // The stronger resistance, 0.5, stays in force: each stun of 2 s is halved, and 1 + 1 = 2.
  unit.SetStatusRegist(0.9f, 10);
  unit.dbfStun(2);
  unit.dbfStun(2);
  EXPECT_EQ(unit.pStunTimer(), 2);
  EXPECT_FALSE(enemy.IsBlocked());

  Run(1.9f);
  EXPECT_EQ(unit.Anim()->Action(), AnimAction::STUN);
  // These are the points from the single step before the stun; none were gained during it.
  EXPECT_EQ(unit.GetSkillPoints().current, 1.05f * kStepSeconds);
  Run(1.2f);
  EXPECT_TRUE(enemy.IsBlocked());
  EXPECT_EQ(Lost(enemy), kAttack);
}

TEST_F(AilmentsTest, CleansingProtectsForAWhileButLeavesFire) {
  UnitEntity& unit = Deploy(UnitID::gaia);
  unit.AttackStatus(StatAttack::flare, 0);
  EXPECT_FLOAT_EQ(unit.pFlareParam(), 0.03f);
  unit.dbfStun(9);
  Step();
  // Removes the stun but not the fire, and turns away the three ailments tried next. The
  // protection lasts 1 s, so after 1.1 s a charm takes hold again.
  unit.ClearAllBadStatus(1);
  for (StatAttack stat : {StatAttack::stun, StatAttack::charm, StatAttack::poison3}) unit.AttackStatus(stat, 9);
  EXPECT_EQ(unit.GetEntityStatus(), StatAttack::flare);
  Run(1.1f);
  EXPECT_NE(unit.Anim()->Action(), AnimAction::STUN);
  unit.dbfCharm(9);
  EXPECT_TRUE(unit.UnControlUnit());
}

TEST_F(AilmentsTest, FireSpreadsAtEveryPlaySpeed) {
  for (float speed : {1.0f, 2.0f}) {
    UnitEntity& burning = Deploy(UnitID::gaia);
    UnitEntity& neighbour = Deploy(UnitID::lute, {5, 3});
    UnitEntity& far_away = Deploy(UnitID::sol, {8, 3});
    UpdateManager::SetSpeedMultiplier(speed);
    // A fixed seed makes the spread of the fire come out the same in each run.
    Random::Seed(1);
    burning.AttackStatus(StatAttack::flare5, 0);
    // Dividing by the speed gives both rounds the same 1.15 s of play, so the same losses are
    // expected.
    Run(1.15f / speed);
    EXPECT_NEAR(Lost(burning), 55, 0.01) << speed;
    EXPECT_FLOAT_EQ(neighbour.pFlareParam(), 0.05f) << speed;
    EXPECT_FALSE(far_away.IsBurning());
    EXPECT_FLOAT_EQ(burning.GetPmAttack(), 85);
    // Clears the cells for the next round, which deploys the same three units.
    for (UnitEntity* unit : {&burning, &neighbour, &far_away}) unit->Retreat();
  }
}

TEST_F(AilmentsTest, AFireThatWentOutCannotBeLitForFiveSeconds) {
  UnitEntity& unit = Deploy(UnitID::gaia);
  // The fire is this weak so that the unit outlives it.
  unit.dbfFlare(0.001f);
  ASSERT_TRUE(StepUntil([&] { return !unit.IsBurning(); }, 6000));
  const auto catches_fire = [&] {
    // Twenty tries, so that a single one that fails to light does not pass for protection.
    for (int attempt = 0; attempt < 20; ++attempt) unit.dbfFlare(0.001f);
    return unit.IsBurning();
  };
  Run(4.8f);
  EXPECT_FALSE(catches_fire());
  // Makes 5.3 s in all. The failed tries at 4.8 s did not start the wait anew.
  Run(0.5f);
  EXPECT_TRUE(catches_fire());
}

TEST_F(AilmentsTest, ACharmedUnitTurnsOnAnAllyAndElseOnItself) {
  UnitEntity& unit = Deploy(UnitID::sol);
  UnitEntity& ally = Deploy(UnitID::lute, {3, 3});
  const EnemyEntity& enemy = Stand(kCentre);
  // A charmed unit no longer blocks, although the enemy stands on its own cell.
  unit.dbfCharm(10);
  Run(1.1f);
  EXPECT_EQ(Lost(ally), kAttack - kDefense);
  EXPECT_FALSE(enemy.IsBlocked());

  ally.Retreat();
  Run(1);
  EXPECT_EQ(Lost(unit), kAttack - kDefense);
  // The runs account for 2.1 s of the charm, and a further 0.9 s has gone by then, which leaves 7.
  EXPECT_NEAR(unit.pCharmTimer(), 10 - 2.1f - 0.9f, 0.01);
}

TEST_F(AilmentsTest, ACharmedHealerTreatsTheEnemyAndACharmedCasterShootsAllies) {
  // The caster's shot is reduced by this resistance of 30 and not by the defence.
  Master(UnitID::lute).Rank1_Regist = 30;
  Master(UnitID::lute).Rank1_AtkMin = 0;
  Deploy(UnitID::piratehealer, {1, 1}).dbfCharm(10);
  EnemyEntity& enemy = Stand({2, 1});
  enemy.ApplyDamage(500);
  Deploy(UnitID::goblincaster).dbfCharm(10);
  const UnitEntity& ally = Deploy(UnitID::lute, {6, 3});
  Run(1.9f);
  // The charmed healer gave the enemy back 100 of the 500 it had lost.
  EXPECT_EQ(Lost(enemy), 400);
  EXPECT_EQ(Lost(ally), kAttack - 30);
}

TEST_F(AilmentsTest, SilenceStopsSpellsAndSkillsButNotBlows) {
  UnitEntity& caster = Deploy(UnitID::goblincaster, {1, 1});
  Deploy(UnitID::sigvaldi).dbfSilence(3);
  caster.dbfSilence(3);
  const EnemyEntity& spared = Stand({2, 1});
  const EnemyEntity& struck = Stand({5, 3});
  // Ordered while silenced, the skill does not start. The caster's ordinary shots are held back
  // too and resume once the 3 s are over, whereas Sigvaldi strikes on under the same silence.
  UseSkill(caster);
  Run(2);
  EXPECT_FALSE(caster.pSkillActiveNow());
  EXPECT_EQ(Lost(spared), 0);
  EXPECT_GT(Lost(struck), 0);
  Run(1.5f);
  EXPECT_GT(Lost(spared), 0);
}

}  // namespace
}  // namespace hexwatch
