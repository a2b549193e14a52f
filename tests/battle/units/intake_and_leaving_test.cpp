/*
 * Follows a unit from the hits it takes to the way it leaves its cell. The first part sends damage
 * into ApplyDamage, which returns the health that is left, and checks what barriers, dodges,
 * guards and other units make of it. The second part checks what a death, a retreat, a move or a
 * victory leaves behind in the map, the cost, the redeploy wait and the sprite. The numbers rest
 * on a unit health of 1000.
 */
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_panel.h"
#include "battle/map/logic_map_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "engine/render/sprite_renderer.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class IntakeTest : public BattleTest {
 protected:
  static constexpr Cell kNext{5, 3};
};

TEST_F(IntakeTest, ABarrierSwallowsAnyOneHitButTheCounterStillStrikes) {
  Row(SkillID::mashtora_503490).skillType = SkillID::mashtora_503490;
  Row(SkillID::mashtora_503490).factorAttack = 0.4f;
  UnitEntity& unit = Deploy(UnitID::mashtora);
  EnemyEntity& enemy = Stand({9, 3});
  unit.AddBuffBarrier(30, false);
  unit.AddBuffBarrier(20, false);
  unit.AddBuffBarrier(5, true);
  // 20 does not replace the larger 30, while the flag true adds its 5 on top, which makes 35. One
  // hit uses up the barrier whatever its size, so the 50 further down comes through in full.
  EXPECT_EQ(unit.pBarrier(), 35);
  EXPECT_EQ(unit.ApplyDamage(5000, false, &enemy), kHP);
  EXPECT_FLOAT_EQ(Lost(enemy), 40);
  EXPECT_EQ(unit.ApplyDamage(50), kHP - 50);
}

TEST_F(IntakeTest, SiddeleyRalliesOnceAndIsGuardedForThreeSeconds) {
  UnitEntity& unit = Deploy(UnitID::siddeley);
  unit.ApplyDamage(600);
  unit.ApplyDamage(300);
  // The two hits add up to 900, yet 900 is left. At 2.9 seconds the guard turns a hit of 5000 into
  // a loss of 400. At 3.1 seconds a hit of 400 costs its full 400, and no second rally follows.
  EXPECT_EQ(unit.CurrentHP(), 900);
  Run(2.9f);
  unit.ApplyDamage(5000);
  EXPECT_EQ(unit.CurrentHP(), 500);
  Run(0.2f);
  unit.ApplyDamage(400);
  EXPECT_EQ(unit.CurrentHP(), 100);
}

TEST_F(IntakeTest, NeitherADodgeNorAnEmergencyHealStopsALethalHit) {
  Row(SkillID::hellion_601890).sp1 = 0.5f;
  Row(SkillID::hellion_601890).sp2 = 1;
  Row(SkillID::harimau_50121).sp0 = 0.5f;
  Row(SkillID::harimau_50121).sp1 = 0.1f;
  for (const auto& [id, hp] : {std::pair{UnitID::hellion, 500}, {UnitID::harimau, 600}}) {
    UnitEntity& unit = Deploy(id);
    unit.ApplyDamage(500);
    unit.ApplyDamage(100);
    // The hits alone would leave 400. hellion lost nothing to the second one, and harimau has won
    // back 200 in all; even so, the 600 that follows is enough to kill either.
    EXPECT_EQ(unit.CurrentHP(), hp);
    EXPECT_EQ(unit.ApplyDamage(600), 0);
    EXPECT_TRUE(unit.IsDead());
  }
}

TEST_F(IntakeTest, SomeUnitsGainFromBeingHit) {
  Row(SkillID::ragnar_summer_602890).sp0 = 0.2f;
  Row(SkillID::ragnar_summer_602890).sp1 = 0.5f;
  Row(SkillID::sigvaldi_502790) = {
      .id = SkillID::sigvaldi_502790, .skillType = SkillID::sigvaldi_502790, .sp0 = 1, .sp1 = 0.1f};
  Row(SkillID::rashooni_qv_603500).factorHeal = 0.25f;
  UnitEntity& ragnar = Deploy(UnitID::ragnar_summer);
  for (int hit = 0; hit < 3; ++hit) ragnar.ApplyDamage(1);
  EXPECT_FLOAT_EQ(ragnar.GetPmDefense(), 15);

  UnitEntity& sigvaldi = Deploy(UnitID::sigvaldi, {1, 1});
  sigvaldi.ApplyDamage(300);
  sigvaldi.ApplyDamage(300, true);
  EXPECT_EQ(Lost(sigvaldi), 200);

  UnitEntity& rasho = Deploy(UnitID::rashooni_qv, {1, 5});
  UseSkill(rasho);
  rasho.ApplyDamage(100);
  rasho.ApplyDamage(200, false, &Stand({9, 3}));
  // The first hit names no attacker and gives nothing back. The second returns a quarter of its
  // 200: 300 - 50 = 250.
  EXPECT_EQ(Lost(rasho), 250);
}

TEST_F(IntakeTest, TheDragonShieldsEveryoneWithinTwoCells) {
  UseSkill(Deploy(UnitID::barboroszb));
  EXPECT_EQ(Deploy(UnitID::sol, {6, 3}).ApplyDamage(5000), kHP);
  EXPECT_EQ(Deploy(UnitID::gaia, {7, 3}).ApplyDamage(5000), 0);
}

TEST_F(IntakeTest, CorcaCoversANeighbourBelowHalf) {
  const UnitEntity& corca = Deploy(UnitID::corca);
  UnitEntity& ward = Deploy(UnitID::sol, kNext);
  ward.ApplyDamage(600);
  ward.ApplyDamage(450);
  // The first hit found the ward at full health and stayed there. The second found 400, below
  // half, so corca took the 450 that would have been lethal.
  EXPECT_EQ(Lost(ward), 600);
  EXPECT_EQ(Lost(corca), 450);
}

TEST_F(IntakeTest, ABondPassesHitsToTheHealthierAndEndsInDeathForBoth) {
  UnitEntity& kankuro = Deploy(UnitID::kankuro);
  UnitEntity& partner = Deploy(UnitID::sol, kNext);
  EXPECT_EQ(Deploy(UnitID::gaia, {3, 3}).pLinkTarget(), nullptr);
  partner.ApplyDamage(100);
  partner.ApplyDamage(300);
  // With equal health the partner keeps the first hit; at 900 against 1000 the next one goes to
  // kankuro. The 950 below is more than either has left, 700 and 900, and the two deaths are both
  // counted.
  EXPECT_EQ(Lost(partner), 100);
  EXPECT_EQ(Lost(kankuro), 300);

  EXPECT_EQ(kankuro.ApplyDamage(950), 0);
  EXPECT_TRUE(partner.IsDead() && kankuro.IsDead());
  EXPECT_EQ(kankuro.CurrentHP(), 0);
  EXPECT_EQ(BattleGameManager::instance()->pUnitDeathCount(), 2);
}

TEST_F(IntakeTest, KankuroSurvivesARetreatAndNeverBondsAgain) {
  const UnitEntity& kankuro = Deploy(UnitID::kankuro);
  Deploy(UnitID::sol, kNext).Retreat();
  EXPECT_FALSE(kankuro.IsDead());
  EXPECT_EQ(Deploy(UnitID::gaia, kNext).pLinkTarget(), nullptr);
  EXPECT_EQ(kankuro.pLinkTarget(), nullptr);
}

TEST_F(IntakeTest, CoverAndBondDoNotPassAHitBackAndForth) {
  UnitEntity& kankuro = Deploy(UnitID::kankuro);
  UnitEntity& corca = Deploy(UnitID::corca, kNext);
  // Below half, kankuro would be covered by corca, and the bond could send the same hit back to
  // the healthier kankuro. The 50 must therefore be settled once, and it stays with kankuro.
  kankuro.putCurrentHP(400);
  corca.putCurrentHP(300);
  kankuro.ApplyDamage(50);
  EXPECT_EQ(kankuro.CurrentHP(), 350);
  EXPECT_EQ(corca.CurrentHP(), 300);
}

class LeavingTest : public IntakeTest {
 protected:
  static int Cost() { return CostView::instance()->GetCost(); }
};

TEST_F(LeavingTest, TheFallenFreeTheirCellAtOnceAndFadeForTwoSeconds) {
  // The handle turns false once the unit is gone, where a plain reference would dangle.
  const Handle<UnitEntity> unit = &Deploy(UnitID::sol);
  EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits - 1);
  unit->ApplyDamage(kHP);
  // A second hit and a retreat after death change nothing: one death is counted and one place is
  // given back.
  unit->ApplyDamage(kHP);
  unit->Retreat();
  EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits);
  EXPECT_EQ(BattleGameManager::instance()->pUnitDeathCount(), 1);
  EXPECT_EQ(LogicMapManager::instance()->GetGroundUnit(kCentre), nullptr);
  EXPECT_EQ(unit->Panel()->RedeployWait(), kReplaceTime);
  Run(1.5f);
  EXPECT_NEAR(unit->mSpriteRenderer->color.a, 0.5f, 0.01);
  Run(0.6f);
  EXPECT_FALSE(unit);
}

TEST_F(LeavingTest, ARetreatWaitsWholeSecondsAndRefundsOnlyVanguardsAndRook) {
  Master(UnitID::alec).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
  Row(SkillID::rook_aniv_603190).sp0 = 4;
  UnitEntity& fighter = Deploy(UnitID::sol);
  BattleGameManager::instance()->setExParam(static_cast<int>(BattleGameManager::ExCondition::AllyCost), 0.5f);
  fighter.Retreat();
  EXPECT_EQ(fighter.Panel()->RedeployWait(), 30);
  EXPECT_EQ(Cost(), 0);
  Deploy(UnitID::alec).Retreat();  // His id lies among the alternate forms, but he is his own base.
  EXPECT_EQ(Cost(), 6);
  Deploy(UnitID::rook_aniv).Retreat();
  // The cost runs on through the test: 0 after sol, 6 after alec, then 8 more.
  EXPECT_EQ(Cost(), 6 + 8);
}

TEST_F(LeavingTest, ADeathThatDoesNotCountIsRefunded) {
  Master(UnitID::sol).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
  UnitEntity& unit = Deploy(UnitID::sol);
  unit.SetNoCountUnit(true);
  unit.ApplyDamage(kHP);
  EXPECT_EQ(BattleGameManager::instance()->pUnitDeathCount(), 0);
  EXPECT_EQ(Cost(), kCost);
}

TEST_F(LeavingTest, KafkaMovesAndShieldsHisNewNeighbours) {
  Row(SkillID::kafka_2304_604200).sp0 = 60;
  UnitEntity& kafka = Deploy(UnitID::kafka_2304);
  const UnitEntity& ally = Deploy(UnitID::sol, {8, 1});
  const EnemyEntity& enemy = Stand(kCentre);
  Step();
  // The move takes effect within this call, with no step after it: the held enemy is let go, the
  // old cell is free, the new one is taken and the neighbour gets the 60 from sp0.
  kafka.MovePrepare({8, 0});
  EXPECT_FALSE(enemy.IsBlocked());
  EXPECT_EQ(LogicMapManager::instance()->GetGroundUnit(kCentre), nullptr);
  EXPECT_EQ(LogicMapManager::instance()->GetGroundUnit({8, 0}), &kafka);
  EXPECT_EQ(kafka.GetPosition().y, 1.2f);
  // The outer parentheses keep the macro from splitting the list at its comma.
  EXPECT_EQ(kafka.pTargetRange(), (CellList{{8, 0}}));
  EXPECT_EQ(ally.pBarrier(), 60);
}

TEST_F(LeavingTest, WinnersPoseAndStopFighting) {
  Deploy(UnitID::sol).dbfPoison(9, 0.1f);
  const EnemyEntity& enemy = Stand(kNext);
  UnitEntityManager& units = *UnitEntityManager::instance();
  units.StartWinProcess();
  EXPECT_FALSE(units.IsAllAnimationFinished());
  // Two seconds would be enough for an attack on the neighbouring enemy, and the unit is poisoned
  // as well, so the two losses of 0 show that the fight has stopped.
  Run(2);
  EXPECT_TRUE(units.IsAllAnimationFinished());
  EXPECT_EQ(Lost(enemy), 0);
  EXPECT_EQ(Lost(*units.GetAllUnits()[0]), 0);
}

}  // namespace
}  // namespace hexwatch
