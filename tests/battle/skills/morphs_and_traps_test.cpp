/*
 * Plays through what a skill can bring onto the field besides its user: another form that takes
 * the unit's place, and traps or companions that belong to an owner. The tests act through the
 * battle's shared managers and then look at who stands on a cell, how much HP was lost and how
 * many sorties are left. Play time matters throughout, so the runs are cut to end just before or
 * just after a change is due.
 */
#include <fmt/core.h>

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/sortie_view.h"
#include "battle/map/logic_map_manager.h"
#include "battle/skills/skill.h"
#include "battle/skills/trap_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using enum TrapObject::Types;

class MorphTest : public BattleTest {
 protected:
  MorphTest() { PrepareMorphs(); }

  static UnitEntity* OnCentre() { return LogicMapManager::instance()->GetGroundUnit(kCentre); }
  // Counts the objects in the scene itself, so a unit left behind shows up even if no cell holds
  // it.
  int UnitObjects() const { return static_cast<int>(battle->GetComponentsInChildren<UnitEntity>().size()); }

  // The unit must stand on the centre cell, where Deploy puts it unless told otherwise, because
  // the result is whoever stands there after half a second. It works in both directions, from base
  // to form and back.
  UnitEntity& Transform(UnitEntity& unit) {
    UseSkill(unit);
    Run(0.5f);
    return *OnCentre();
  }
};

TEST_F(MorphTest, TheDragonLandsWithABombAndStaysThirtySecondsOfPlay) {
  UnitEntity& base = Deploy(UnitID::smallbarboros);
  const EnemyEntity& enemy = Stand({2, 3});
  base.ApplyDamage(300);
  UnitEntity& form = Transform(base);
  EXPECT_EQ(form.UnitId(), UnitID::barboros);
  EXPECT_EQ(Lost(form), 0);
  EXPECT_EQ(Lost(enemy), 150);

  // Paused time does not count towards the thirty seconds. The half second in Transform and 14.5 s
  // at double speed make 29.5 s of play, and the last half second brings it to 30.5.
  UpdateManager::SetSpeedMultiplier(0);
  Run(5);
  UpdateManager::SetSpeedMultiplier(2);
  Run(14.5f);
  EXPECT_NE(OnCentre(), &base);
  Run(0.5f);
  EXPECT_EQ(OnCentre(), &base);
  // The base comes back with the 300 it had lost before, not with the full HP of its form.
  EXPECT_EQ(Lost(base), 300);
  EXPECT_EQ(UnitObjects(), 1);
  EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits - 1);
}

TEST_F(MorphTest, RashoTakesWoundsAndBondThereAndBack) {
  const UnitEntity& kankuro = Deploy(UnitID::kankuro, {3, 3});
  UnitEntity& base = Deploy(UnitID::rasho);
  base.putCurrentHP(700);
  UnitEntity& form = Transform(base);
  EXPECT_EQ(form.CurrentHP(), 700);
  EXPECT_EQ(kankuro.pLinkTarget(), &form);
  form.putCurrentHP(400);
  EXPECT_EQ(&Transform(form), &base);
  // Unlike the dragon, this pair shares its HP: 700 went over to the form, and the form's 400
  // comes back.
  EXPECT_EQ(base.CurrentHP(), 400);
  EXPECT_EQ(kankuro.pLinkTarget(), &base);
  EXPECT_FLOAT_EQ(base.pCorrectAtk(), 0.1f);
}

// The form's retreat or fall has already sent its panel back, so even an order to change back in the same frame must
// not bring the base unit onto the field again: it would stand there twice counted, or with the fallen form's HP.
TEST_F(MorphTest, NoGhostReturnsAfterTheFormRetreatsOrFallsEvenWhenTheReturnIsOrderedInThatFrame) {
  for (const auto& [base, form_id] : UnitCharDef::GetMorphCharList()) {
    for (bool retreats : {true, false}) {
      for (bool return_ordered : {false, true}) {
        SCOPED_TRACE(fmt::format("{} {} {}", ToString(base), retreats ? "retreats" : "falls",
                                 return_ordered ? "as it is told to return" : ""));
        UnitEntity& form = Transform(Deploy(base));
        ASSERT_EQ(form.UnitId(), form_id);
        // No step runs between this order and the retreat or fall, so both fall into the same
        // frame.
        if (return_ordered) Skill::instance()->MORPH.ReturnNormal(form_id);
        retreats ? form.Retreat() : form.startDeadProcess();
        // Longer than the thirty seconds a form may stay, so a timed return would show up as well.
        Run(31);
        EXPECT_EQ(UnitObjects(), 0);
        EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits);
      }
    }
  }
}

TEST_F(MorphTest, AWolfThatRetreatsDuringHerAnimationNeverTransforms) {
  UnitEntity& base = Deploy(UnitID::rougarouhuman);
  UseSkill(base);
  Step();
  // One step in, the animation still plays and the base is on the field. The change is pending
  // when she retreats, and the second that follows is twice what a change is given elsewhere.
  ASSERT_EQ(OnCentre(), &base);
  base.Retreat();
  Run(1);
  EXPECT_EQ(UnitObjects(), 0);
}

class TrapsTest : public BattleTest {
 protected:
  // So far from an owner on the centre cell that enemies here lose HP to the traps alone.
  static constexpr Cell kFarOff{8, 3};

  static TrapManager& Traps() { return *TrapManager::instance(); }
  static UnitEntity* Find(UnitID id) { return UnitEntityManager::instance()->IsUnitLived(id); }
};

TEST_F(TrapsTest, AYellowTrapGoesOffByItselfAndSharesItsDamage) {
  UnitEntity& owner = Deploy(UnitID::balt);
  const EnemyEntity& enemy = Stand(kFarOff);
  Stand({9, 3});
  EXPECT_TRUE(Traps().PutTrap(owner, kFarOff, SaruYellow, 0));
  // A cell that already holds a trap takes no second one.
  EXPECT_FALSE(Traps().PutTrap(owner, kFarOff, SaruBlue, 0));
  Run(2.9f);
  EXPECT_EQ(Lost(enemy), 0);
  Run(0.4f);
  EXPECT_EQ(Lost(enemy), 125);
  EXPECT_EQ(Traps().GetMyTrapCount(owner), 0);
}

TEST_F(TrapsTest, TheOldestBombGoesOffOnlyIfItIsArmedAndHitsItsCentreHardest) {
  // The two values come back as damage below: 3 as the 300 on the bomb's own cell, 2 as the 200 on
  // the cell beside it.
  Row(SkillID::balt_1530).sp0 = 3;
  Row(SkillID::balt_1530).sp1 = 2;
  UnitEntity& owner = Deploy(UnitID::balt);
  const EnemyEntity& centre = Stand(kFarOff);
  const EnemyEntity& beside = Stand({9, 3});
  Traps().PutTrap(owner, kFarOff, Bomb_Balt, 0);
  // Removed at once, the first bomb is not yet armed and disappears without harm. The second has
  // ten seconds to arm, does nothing by itself in that time, and goes off when it is removed.
  Traps().RemoveOldTrap(owner);
  Traps().PutTrap(owner, kFarOff, Bomb_Balt, 0);
  Run(10);
  EXPECT_EQ(Lost(centre), 0);
  Traps().RemoveOldTrap(owner);
  EXPECT_EQ(Lost(centre), 300);
  EXPECT_EQ(Lost(beside), 200);
}

TEST_F(TrapsTest, ACompanionLendsItsOwnerABlockAndItsDeathDoesNotCount) {
  UnitEntity& hanzo = Deploy(UnitID::hanzo);
  // Hanzo stands on this cell himself, so there is no room for the companion.
  EXPECT_FALSE(Traps().PutTrap(hanzo, kCentre, Basho, 0));
  EXPECT_TRUE(Traps().PutTrap(hanzo, {5, 3}, Basho, 0));
  // One block is lent by the companion: 2 + 1 = 3, and back to 2 when it falls.
  EXPECT_EQ(hanzo.BlockCapacity(), 3);
  Find(UnitID::basho)->ApplyDamage(kHP);
  EXPECT_EQ(hanzo.BlockCapacity(), 2);
  EXPECT_EQ(Traps().GetMyTrapCount(hanzo), 0);
  EXPECT_EQ(BattleGameManager::instance()->pUnitDeathCount(), 0);
  // Hanzo alone takes up a sortie; his companion neither used one nor gave one back.
  EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits - 1);
}

TEST_F(TrapsTest, CompanionsLeaveWithTheirOwnerExceptInVictory) {
  UnitEntity& summer_hanzo = Deploy(UnitID::hanzo_summer);
  // Refused for this companion, while Anima's token is accepted on the same cell further down.
  EXPECT_FALSE(Traps().PutTrap(summer_hanzo, {4, 0}, BashoSummer, 0));
  Traps().PutTrap(summer_hanzo, {5, 3}, BashoSummer, 0);
  summer_hanzo.Retreat();
  EXPECT_EQ(Find(UnitID::basho_summer), nullptr);

  Traps().PutTrap(Deploy(UnitID::anima), {4, 0}, AnimaToken, 0);
  UnitEntityManager::instance()->StartWinProcess();
  EXPECT_NE(Find(UnitID::animatoken), nullptr);
}

}  // namespace
}  // namespace hexwatch
