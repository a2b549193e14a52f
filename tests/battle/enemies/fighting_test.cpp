/*
 * Plays short fights between units and enemies on the battle map and checks the damage and
 * ailments that result. Most tests change master or skill rows first, then deploy units, stand
 * enemies next to them and let time run until a hit lands. NextHit measures one hit as it comes,
 * while Lost gives the total so far. The later tests fire shots directly, without waiting for
 * anyone to attack.
 */
#include "battle/enemies/shooting_manager.h"
#include "battle/skills/skill_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class EnemyFightTest : public BattleTest {
 protected:
  EnemyFightTest() {
    // With no attack of their own, units do not wear down the enemies under test. The counter test
    // gives mashtora an attack for itself.
    for (const UnitChar& unit : UnitCharDef::Rows()) Master(unit.Id).Rank1_AtkMin = 0;
  }

  // Its hits are worth 40, and 10 always gets through.
  static EnemyData Brute(std::string attribute = "", std::string status = "", int first = 0, int interval = 0) {
    EnemyData kind = Dummy();
    kind.Attack = 200;
    kind.Attribute = std::move(attribute);
    kind.spAttack = std::move(status);
    kind.spAttackPrm = 60;
    kind.spAttackFst = first;
    kind.spAttackInt = interval;
    return kind;
  }

  // What the next hit takes off; 0 when none comes.
  float NextHit(const EntityBase& victim) {
    const float before = victim.CurrentHP();
    // Running into the four-second limit is a valid outcome, so the result is ignored and the
    // difference is then 0. The time spent waiting stays spent.
    std::ignore = StepUntil([&] { return victim.CurrentHP() != before; }, 4 * kStepsPerSecond);
    return before - victim.CurrentHP();
  }

  static void Buff(UnitEntity& unit, BattleParams buff) {
    // Overrides whatever skill the caller named, and the long time below keeps the buff from
    // running out during a test.
    buff.skillType = SkillID::timebuff_199;
    buff.time = 9999;
    SkillManager::instance()->RegListBattleParams(unit, std::span(&buff, 1));
  }
};

TEST_F(EnemyFightTest, APhysicalHitIsAFifthOfTheAttackLessDefence) {
  UnitEntity& unit = Deploy(UnitID::sol);
  Stand(kCentre, Brute());
  // 200 / 5 is 40, less a defence of 10.
  EXPECT_FLOAT_EQ(NextHit(unit), 30);
  Buff(unit, {.factorDefense = 0.5f});  // It counts twice: 10 * 1.5 * 1.5.
  // The defence is now 22.5, and 40 - 22.5 leaves 17.5.
  EXPECT_FLOAT_EQ(NextHit(unit), 17.5f);
  Buff(unit, {.enemyAttack = 0.5f});
  // Half the attack makes 20. Whether defence takes 10 or 22.5 from that, the hit is worth the
  // minimum of 10.
  EXPECT_FLOAT_EQ(NextHit(unit), 10);
  Buff(unit, {.parryAttack = 1});
  // A full parry stops even that minimum.
  EXPECT_EQ(NextHit(unit), 0);
}

TEST_F(EnemyFightTest, AShooterHoldsItsShotUntilSomeoneIsInRangeAndMagicMeetsResistance) {
  Master(UnitID::sol).Rank1_Regist = 25;
  EnemyData caster = Brute();
  caster.IsLongRange = caster.IsMagicAttack = true;
  caster.AttackRange = 2.5f;
  caster.ShootInterval = 3;
  Stand(kCentre, caster);
  const UnitEntity& distant = Deploy(UnitID::gaia, {7, 3});
  // Longer than the shoot interval, so the shot is ready before anyone is in range. The near unit
  // is then hit within half a second instead of after another three.
  Run(5);
  const UnitEntity& near = Deploy(UnitID::sol, {6, 3});
  Run(0.5f);
  // 40 less a resistance of 25.
  EXPECT_FLOAT_EQ(Lost(near), 15);
  EXPECT_EQ(Lost(distant), 0);
}

TEST_F(EnemyFightTest, ThorkellWeakensHisAttackerAndRookIsNotAttackedDuringHisSkill) {
  Row(SkillID::thorkell_adjust_attack_512).enemyAttack = 0.75f;
  Row(SkillID::thorkell_adjust_attack_512).generalTimer = 5;
  const UnitEntity& thorkell = Deploy(UnitID::thorkell);
  UnitEntity& rook = Deploy(UnitID::rook, {1, 1});
  UseSkill(rook);
  Stand(kCentre, Brute());
  Stand({1, 1}, Brute());
  // Three quarters of 200 is 150, a fifth of that is 30, and defence takes 10.
  EXPECT_FLOAT_EQ(NextHit(thorkell), 20);
  EXPECT_EQ(NextHit(rook), 0);
}

TEST_F(EnemyFightTest, TheAilmentComesByItsCountdown) {
  UnitEntity& unit = Deploy(UnitID::sol);
  // One plain hit comes before the first poison, then two plain hits between one poison and the
  // next.
  Stand(kCentre, Brute("", "p1", 1, 2));
  std::string hits;
  for (int hit = 0; hit < 8; ++hit) {
    NextHit(unit);
    hits += unit.GetEntityStatus() == StatAttack::poison ? 'P' : '.';
    // Poison left in place would mark the following hits as well.
    unit.ClearPoison();
  }
  EXPECT_EQ(hits, ".P..P..P");
}

TEST_F(EnemyFightTest, ASplashSharesHalfAmongTheNeighbours) {
  Master(UnitID::sol).Rank1_DefMin = 0;
  UnitEntity& blocker = Deploy(UnitID::sol);
  Stand(kCentre, Brute("h6"));
  // With nobody beside it the blocker takes the full 40.
  EXPECT_FLOAT_EQ(NextHit(blocker), 40);
  const UnitEntity& neighbour = Deploy(UnitID::gaia, {3, 3});
  Deploy(UnitID::lute, {5, 3});
  // Half of the 40 stays with the blocker, and the other 20 is split between two neighbours.
  EXPECT_FLOAT_EQ(NextHit(blocker), 20);
  EXPECT_FLOAT_EQ(Lost(neighbour), 10);
}

TEST_F(EnemyFightTest, AnAreaBlowGoesOnWhenABondTakesTheBlockerDown) {
  UnitEntity& kankuro = Deploy(UnitID::kankuro, {3, 3});
  UnitEntity& blocker = Deploy(UnitID::sol);
  const UnitEntity& bystander = Deploy(UnitID::gaia, {5, 3});
  // Both have less health than one hit takes, so the blocker falls in the middle of the blow. The
  // bystander must still get its full 30 and the stun.
  kankuro.putCurrentHP(5);
  blocker.putCurrentHP(5);
  Stand(kCentre, Brute("r6", "st", 0, 2));
  EXPECT_FLOAT_EQ(NextHit(bystander), 30);
  EXPECT_TRUE(bystander.IsStunned());
  EXPECT_TRUE(blocker.IsDead());
}

TEST_F(EnemyFightTest, AnEnemyThatACounterKillsStrikesNobodyElse) {
  Master(UnitID::mashtora).Rank1_AtkMin = 100;
  Master(UnitID::mashtora).Rank1_LowerRange = 0;
  Row(SkillID::mashtora_503490).skillType = SkillID::mashtora_503490;
  // Large enough for a single counter to kill the enemy before its area blow reaches the blocker.
  Row(SkillID::mashtora_503490).factorAttack = 1000;
  const UnitEntity& blocker = Deploy(UnitID::sol);
  Deploy(UnitID::mashtora, {3, 3});
  const EnemyEntity& enemy = Stand(kCentre, Brute("r6"));
  Run(1.5f);
  EXPECT_TRUE(enemy.IsDead());
  EXPECT_EQ(Lost(blocker), 0);
}

TEST_F(EnemyFightTest, ACharmedEnemyHitsAnotherInFullAndElseItself) {
  EnemyEntity& charmed = Stand(kCentre, Brute());
  EnemyEntity& other = Stand(kCentre);
  charmed.dbfCharm(10);
  // Between enemies the whole attack of 200 counts, not a fifth of it.
  EXPECT_EQ(NextHit(other), 200);
  other.KillYou();
  const float before = charmed.pCharmTimer();
  const double began = Time::Now();
  EXPECT_EQ(NextHit(charmed), 200);
  // Hitting itself takes 2 seconds off the charm on top of the time that has passed.
  EXPECT_NEAR(before - charmed.pCharmTimer(), Time::Now() - began + 2, 0.02);
}

TEST_F(EnemyFightTest, OnlyAStrongerDebuffReplacesOneAndFireSpreads) {
  EnemyData armoured = Dummy();
  armoured.Defense = 100;
  EnemyEntity& enemy = Stand(kCentre, armoured);
  const EnemyEntity& neighbour = Stand({5, 3});
  enemy.dbfCastPDefDown(0.5f, 1);
  // Weaker than the debuff in force, so it is dropped and not kept for later. When the first one
  // ends after a second, defence returns to 100 and not to 80.
  enemy.dbfCastPDefDown(0.2f, 60);
  enemy.dbfFlare(0.01f);
  EXPECT_EQ(enemy.GetEnemyPyDefense(), 50);
  Run(1.2f);
  EXPECT_EQ(enemy.GetEnemyPyDefense(), 100);
  EXPECT_TRUE(neighbour.IsBurning());
}

class ShotsTest : public EnemyFightTest {
 protected:
  // Starts a shot of 100 damage from the shooter's own position; the type decides how that is
  // dealt out.
  static void Shoot(UnitEntity& shooter, EnemyEntity& target, RangeDamageType type,
                    StatAttack effect = StatAttack::none) {
    ShootingManager::instance()->ShootEnemy(target, shooter, FlyObjID::sprite010f, shooter.GetPosition(), 100, type,
                                            effect, 5);
  }
};

TEST_F(ShotsTest, FliesAtItsSpeedAndCarriesItsAilmentButNeverAUnitsCharm) {
  UnitEntity& shooter = Deploy(UnitID::kantoken, {1, 3});
  EnemyEntity& target = Stand(kCentre);
  Shoot(shooter, target, RangeDamageType::enemyPhysical, StatAttack::charm);
  Shoot(shooter, target, RangeDamageType::enemyMagic, StatAttack::stun);
  Run(0.45f);  // Three cells at 30 units a second.
  EXPECT_EQ(Lost(target), 0);
  Run(0.1f);
  // Both shots land between 0.45 and 0.55 seconds and deal 100 each. The charm shot does its
  // damage but leaves no charm.
  EXPECT_EQ(Lost(target), 200);
  EXPECT_TRUE(target.IsStunned());
  EXPECT_FALSE(target.IsCharmed());
}

TEST_F(ShotsTest, VanishesWithItsShooterAndArrivesAtOnceOverNoDistance) {
  UnitEntity& shooter = Deploy(UnitID::kantoken, {1, 3});
  EnemyEntity& target = Stand(kCentre);
  Shoot(shooter, target, RangeDamageType::enemyPhysical);
  // Takes the shooter away while its shot is in the air, and the shot goes with it.
  shooter.CompanionErase();
  Run(1);
  EXPECT_EQ(Lost(target), 0);

  // Shooter and target are the same enemy and the shot starts where it stands, so one step is
  // enough to land it.
  ShootingManager::instance()->ShootEnemy(target, target, FlyObjID::Arrow2Enemy, target.GetPosition(), 100,
                                          RangeDamageType::enemyPhysical);
  Step();
  EXPECT_EQ(Lost(target), 100);
}

TEST_F(ShotsTest, BombsShareTheirDamage) {
  using enum RangeDamageType;
  struct Case {
    RangeDamageType type;
    float centre, beside, two_along;  // Two stand on the centre cell and two beside it.
  };
  UnitEntity& shooter = Deploy(UnitID::kantoken, {0, 3});
  // The first two bombs split 100 evenly: four enemies within one cell get 25 each, or five within
  // two cells get 20 each. The other two deal fixed amounts by distance.
  for (const Case& expected : {Case{enemyPBomb, 25, 25, 0},
                               {enemyBomb_OBS8Hex, 20, 20, 20},
                               {enemyBomb_NITRO_SKILL, 90, 50, 0},
                               {enemyBOMB_NITRO_CHAR, 50, 15, 0}}) {
    SCOPED_TRACE(static_cast<int>(expected.type));
    const std::array enemies{&Stand(kCentre), &Stand(kCentre), &Stand({5, 3}), &Stand({4, 2}), &Stand({6, 3})};
    Shoot(shooter, *enemies[0], expected.type, StatAttack::stun);
    Run(1);
    // Reads the second enemy on the centre cell, the one not aimed at, so the value shows the
    // blast itself.
    EXPECT_NEAR(Lost(*enemies[1]), expected.centre, 0.01);
    EXPECT_NEAR(Lost(*enemies[2]), expected.beside, 0.01);
    EXPECT_NEAR(Lost(*enemies[4]), expected.two_along, 0.01);
    // The shot was given a stun, but bombs do not pass it on.
    EXPECT_FALSE(enemies[0]->IsStunned());
    // Clears the field, since survivors would take a share of the next bomb.
    for (EnemyEntity* enemy : enemies) enemy->KillYou();
  }
}

}  // namespace
}  // namespace hexwatch
