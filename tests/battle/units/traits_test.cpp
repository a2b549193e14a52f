/*
 * Checks the traits that work without being activated: bonuses that depend on neighbours, on the
 * order of arrival, on deaths or on kills. Tests fill the trait's master row first and deploy
 * afterwards, because many traits act at the moment a unit arrives. What a trait did is then read
 * from attack, block capacity, HP, barrier or the player's cost. Where a trait passes a skill on,
 * the row of the made-up skill kGift says what the receiver gets.
 */
#include "battle/hud/cost_view.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class TraitsTest : public BattleTest {
 protected:
  // Traits with a givenSkill field are pointed at this id, so the tests decide what is given
  // without touching a real skill.
  static constexpr SkillID kGift{777};

  // Makes the skill a plain buff of the attack.
  static BattleParams& AttackBuff(SkillID skill, float bonus) {
    // Returns the shared row, so that a caller can go on to set fields such as factorHP or sp0 in
    // it.
    BattleParams& row = Row(skill);
    row.skillType = SkillID::timebuff_199;
    row.factorAttack = bonus;
    return row;
  }

  float Attack(const UnitEntity& unit) {
    // Buffs are counted in a step, so a figure read right after a deployment could still be the
    // old one. The step also takes battle time, which matters for buffs that run out.
    Step();
    return unit.GetPmAttack();
  }

  static int Cost() { return CostView::instance()->GetCost(); }
};

TEST_F(TraitsTest, AnHpBonusCountsFromTheStart) {
  AttackBuff(SkillID::sol_516, 0).factorHP = 0.2f;
  EXPECT_EQ(Deploy(UnitID::sol).CurrentHP(), 1200);
}

TEST_F(TraitsTest, SomeDependOnWhoStandsNextToThem) {
  // The first Lute has nobody beside her and gets 5 percent. The second arrives next to the first
  // and gets nothing.
  EXPECT_FLOAT_EQ(Deploy(UnitID::lute, {1, 1}).PrmAttack(), 105);
  EXPECT_EQ(Deploy(UnitID::lute, {2, 1}).PrmAttack(), 100);
  EXPECT_EQ(Deploy(UnitID::kongoh, {3, 1}).BlockCapacity(), 3);
  Deploy(UnitID::kagura, {7, 1});
  // Kongoh blocks 2 alone, 3 beside Lute and 4 beside Kagura, so the kind of neighbour matters.
  EXPECT_EQ(Deploy(UnitID::kongoh, {8, 1}).BlockCapacity(), 4);
  EXPECT_EQ(Deploy(UnitID::kongoh, {8, 5}).BlockCapacity(), 2);
  Deploy(UnitID::rougarouhuman, {1, 5});
  Deploy(UnitID::rougarouhuman, {2, 5});
  // The second of the pair arrived beside the first, and that paid 2 cost.
  EXPECT_EQ(Cost(), 2);
}

TEST_F(TraitsTest, SomeDependOnComingFirst) {
  Row(SkillID::jade_60161).factorAttack = 0.25f;
  UnitEntity& leading_jade = Deploy(UnitID::jade);
  EXPECT_EQ(leading_jade.BlockCapacity(), 3);
  UnitEntity& following_jinnosuke = Deploy(UnitID::jinnosuke_qv, {1, 1});
  EXPECT_FALSE(following_jinnosuke.canUseSkill());
  // With both gone the field is empty again. Whoever comes next counts as first, although others
  // were deployed earlier in the battle.
  leading_jade.Retreat();
  following_jinnosuke.Retreat();

  EXPECT_TRUE(Deploy(UnitID::jinnosuke_qv, {1, 1}).canUseSkill());
  // Jade now comes second and has 0.25 more attack in place of the extra block.
  EXPECT_EQ(Deploy(UnitID::jade).PrmAttack(), 125);
}

TEST_F(TraitsTest, TheFletsHandTheirBuffToOneUnit) {
  AttackBuff(SkillID::flet_30079, 0.5f);
  Row(SkillID::flet_summer_602690).factorAttack = 0.25f;
  const UnitEntity& before = Deploy(UnitID::sol, {1, 1});
  // Flet gives her buff to the unit already on the field and keeps nothing for herself.
  EXPECT_EQ(Attack(Deploy(UnitID::flet, {3, 1})), 100);
  EXPECT_EQ(Attack(before), 150);

  Deploy(UnitID::flet_summer, {5, 1});
  // The summer form works the other way round and waits for the next unit to arrive, which gets 10
  // SP and a quarter more attack.
  UnitEntity& heir = Deploy(UnitID::gaia);
  EXPECT_EQ(heir.GetSkillPoints().current, 10);
  EXPECT_EQ(Attack(heir), 125);
  heir.Retreat();
  // The same kind of unit deployed again gets nothing, because the gift was spent on the heir.
  EXPECT_EQ(Attack(Deploy(UnitID::gaia)), 100);
  EXPECT_EQ(Row(SkillID::flet_summer_602690).skillType, SkillID::selfbuf_1) << "The master's row was written to";
}

TEST_F(TraitsTest, YunoHardensInCompanyWithoutTouchingTheMaster) {
  BattleParams& row = AttackBuff(SkillID::yuno_2305_604490, 0);
  row.sp0 = 0.5f;
  row.sp1 = 0.8f;
  Deploy(UnitID::sol, {5, 3});
  Deploy(UnitID::gaia, {6, 3});
  const UnitEntity& yuno = Deploy(UnitID::yuno_2305);
  Step();
  // A defence of 10 grows by the 0.8 in sp1.
  EXPECT_FLOAT_EQ(yuno.GetPmDefense(), 18);
  // The bonus belongs to this one unit. Written into the shared row, it would reach every later
  // user of the skill.
  EXPECT_EQ(row.factorDefense, 0);
}

TEST_F(TraitsTest, AnniversaryRookBuffsTheFirstThreeInRange) {
  AttackBuff(kGift, 0.5f);
  Row(SkillID::rook_aniv_603190).givenSkill = kGift;
  Master(UnitID::rook_aniv).Rank1_LowerRange = kAllAround;
  std::vector<const UnitEntity*> units;
  // The order of this list is the order of arrival, so units[2] is the third and units[3] the
  // fourth, and the fourth is left out.
  for (int col : {2, 3, 5, 6}) units.push_back(&Deploy(UnitID::sol, {col, 3}));
  Deploy(UnitID::rook_aniv);
  EXPECT_EQ(Attack(*units[2]), 150);
  EXPECT_EQ(Attack(*units[3]), 100);
}

TEST_F(TraitsTest, SomeTendToTheUnitsAroundThem) {
  Row(SkillID::pugi_summer_602990).sp0 = 0.5f;
  Row(SkillID::kafka_2304_604290).sp0 = 80;
  UnitEntity& badly_hurt = Deploy(UnitID::sol, {5, 3});
  UnitEntity& scratched = Deploy(UnitID::gaia, {6, 3});
  badly_hurt.ApplyDamage(600);
  scratched.ApplyDamage(400);
  scratched.dbfStun(9);
  Deploy(UnitID::pugi_summer);
  // 400 of 1000 HP is under the half in sp0 and is healed in full, while 600 is above it and stays
  // as it is.
  EXPECT_EQ(Lost(badly_hurt), 0);
  EXPECT_EQ(Lost(scratched), 400);
  Deploy(UnitID::folker_2305, {8, 3}, 3);
  EXPECT_FALSE(scratched.IsStunned());
  Deploy(UnitID::kafka_2304, {5, 2});
  // Kafka stands beside the unit at {5, 3} but not beside the one at {6, 3}, so only the first
  // gets the barrier.
  EXPECT_EQ(badly_hurt.pBarrier(), 80);
  EXPECT_EQ(scratched.pBarrier(), 0);
}

TEST_F(TraitsTest, HanzoGrowsWithEachLaterUnitUpToFifteenPercent) {
  const UnitEntity& hanzo = Deploy(UnitID::hanzo, {1, 1});
  const UnitEntity& summer_hanzo = Deploy(UnitID::hanzo_summer, {1, 5});
  // Leaving at once frees the cell for the next Sol and does not take the growth back.
  Deploy(UnitID::sol).Retreat();
  EXPECT_FLOAT_EQ(hanzo.GetPmAttack(), 101);
  for (int i = 0; i < 20; ++i) Deploy(UnitID::sol).Retreat();
  // Twenty more units at 1 percent each would go beyond 15, so this is the ceiling.
  EXPECT_FLOAT_EQ(hanzo.GetPmAttack(), 115);
  EXPECT_EQ(summer_hanzo.GetPmAttack(), 100);
}

TEST_F(TraitsTest, SummerLuteRefundsCostlyUnits) {
  Row(SkillID::lute_summer_603090).sp0 = 10;
  Row(SkillID::lute_summer_603090).sp1 = 15;
  Deploy(UnitID::lute_summer, {1, 1});
  // The totals run on: cost 9 is below sp0 and pays nothing, 12 adds 1, and 15 reaches sp1 and
  // adds 2 more.
  for (const auto& [cost, total] : {std::pair{9, 0}, {12, 1}, {15, 3}}) {
    Master(UnitID::sol).Rank1_Cost = cost;
    Deploy(UnitID::sol).Retreat();
    EXPECT_EQ(Cost(), total);
  }
}

TEST_F(TraitsTest, StackedBonusesRunOutAndStartAnew) {
  Master(UnitID::sol).Rarity = 2;
  for (const auto& [id, most] : {std::pair{UnitID::corca_qv, 150}, {UnitID::yuno, 175}}) {
    BattleParams& row = AttackBuff(UnitCharDef::Find(id)->dbgCh1, 0);
    // Both fields get the same 2 seconds, so one loop body serves both traits.
    row.time = row.sp0 = 2;
    row.sp1 = 0.25f;
    row.sp2 = 0.5f;
    UnitEntity& host = Deploy(id, {1, 1});
    // Five arrivals at 0.25 each would give 225, so both units show their ceilings, 150 and 175.
    for (int i = 0; i < 5; ++i) Deploy(UnitID::sol).Retreat();
    EXPECT_EQ(Attack(host), most);
    Run(2.1f);
    EXPECT_EQ(Attack(host), 100);
    Deploy(UnitID::sol).Retreat();
    // Only a single bonus of 0.25 is back, so the earlier stack was dropped and not merely paused.
    EXPECT_EQ(Attack(host), 125);
    // Clears {1, 1} for the second unit of the loop.
    host.Retreat();
  }
}

TEST_F(TraitsTest, DyneAvengesANeighbourOnce) {
  AttackBuff(kGift, 0.5f);
  Row(SkillID::dyne_qv_603390).givenSkill = kGift;
  const UnitEntity& dyne = Deploy(UnitID::dyne_qv);
  // A unit that is far off and merely withdraws must not count as a fallen neighbour.
  Deploy(UnitID::sol, {8, 3}).Retreat();
  EXPECT_EQ(Attack(dyne), 100);
  // Each death empties the cell for the next Sol. Two deaths still give 150 and not 200.
  for (int i = 0; i < 2; ++i) Deploy(UnitID::sol, {5, 3}).ApplyDamage(kHP);
  EXPECT_EQ(Attack(dyne), 150);
}

// Snowbanman's trait heals him by its id, Hellion's by the type of its record.
TEST_F(TraitsTest, SomeHealWithEachKill) {
  Row(SkillID::snowbanman_201890).factorHeal = 0.1f;
  BattleParams& hellions = Row(SkillID::hellion_2304_503390);
  hellions.skillType = SkillID::hellion_2304_503390;
  hellions.factorHeal = 0.2f;
  struct Case {
    UnitID unit;
    Cell cell;
    float healed;
  };
  for (const Case& c :
       {Case{UnitID::snowbanman, {1, 1}, 100}, Case{UnitID::hellion_2304, {1, 5}, 200}, Case{UnitID::sol, {7, 1}, 0}}) {
    UnitEntity& unit = Deploy(c.unit, c.cell);
    // Leaves room for the healing, 0.1 or 0.2 of 1000 HP. Sol has no such trait and must stay at
    // 500 lost.
    unit.ApplyDamage(500);
    unit.callApplyDamage(Stand({c.cell.col + 1, c.cell.row}), 99999);
    EXPECT_EQ(Lost(unit), 500 - c.healed) << ToString(c.unit);
  }
}

}  // namespace
}  // namespace hexwatch
