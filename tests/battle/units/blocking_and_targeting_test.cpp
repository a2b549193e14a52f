/*
 * Checks which enemies a unit holds up and whom units choose as targets. Holding is read from the
 * unit's list, the enemy's own flag and the row of block icons. Targeting tests place enemies
 * named by letters, set a rule and compare the order of the letters. Blocking is worked out as the
 * battle runs, so a test that places an enemy on a unit steps before it looks, while target lists
 * are refreshed by a direct call.
 */
#include "battle/units/unit_entity_manager.h"
#include "engine/render/sprite_renderer.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

class BlockingTest : public BattleTest {
 protected:
  static EnemyData Flyer() {
    EnemyData kind = Dummy();
    kind.IsFly = true;
    return kind;
  }

  // One mark for each icon: x is taken, o is free and - is hidden.
  static std::string Icons(const UnitEntity& unit) {
    std::string marks;
    for (const SpriteRenderer* icon : unit.mBlockIcons)
      marks += !icon->IsEnabled() ? '-' : icon->color == Color::White() ? 'o' : 'x';
    return marks;
  }
};

TEST_F(BlockingTest, HoldsAsManyAsItCanAndTheRestWalkOn) {
  UnitEntity& unit = Deploy(UnitID::sol);
  EXPECT_EQ(Icons(unit), "oo---");
  // The pauses of 0.2 seconds fix the order of arrival, which decides who is held and who walks
  // on.
  EnemyEntity& first = Spawn();
  Run(0.2f);
  EnemyEntity& second = Spawn();
  Run(0.2f);
  const EnemyEntity& third = Spawn();
  Run(6);
  EXPECT_THAT(unit.getBlockingEnemies(), ElementsAre(&first, &second));
  EXPECT_GT(third.ColRow().col, kCentre.col);
  EXPECT_EQ(Icons(unit), "xx---");

  first.ApplyPercentDamage(1);
  EXPECT_EQ(Icons(unit), "xo---");
  unit.Retreat();
  EXPECT_FALSE(second.IsBlocked());
}

TEST_F(BlockingTest, OnlyDionHoldsFlyersAndNobodyHoldsTheUnblockable) {
  EnemyData slippery = Dummy();
  slippery.Attribute = "nb";
  for (const auto& [id, cell] : {std::pair{UnitID::sol, Cell{2, 2}}, {UnitID::dion, Cell{2, 5}}}) {
    Deploy(id, cell);
    const EnemyEntity& flyer = Stand(cell, Flyer());
    const EnemyEntity& runner = Stand(cell, slippery);
    Step();
    EXPECT_EQ(flyer.IsBlocked(), id == UnitID::dion);
    EXPECT_FALSE(runner.IsBlocked());
  }
}

TEST_F(BlockingTest, ASkillsAdditionHasNoLimitButTheBaseCapacityHas) {
  UnitEntity& unit = Deploy(UnitID::sol);
  unit.AddBlockCapacity(9);
  // The base of 2 plus 9 would be 11, but the capacity stops at 5.
  EXPECT_EQ(unit.BlockCapacity(), 5);
  unit.KeepBlockAdd(9999);
  for (int i = 0; i < 7; ++i) Stand(kCentre);
  Step();
  ASSERT_EQ(unit.GetBlockingEnemiesCount(), 7);
  // A fallen enemy leaves the list at once, so index 2 is a different enemy in each round. Four of
  // the seven go and three stay held, which the five icons show as three taken. The assertion
  // above guards the index, which needs at least three entries.
  for (int i = 0; i < 4; ++i) unit.getBlockingEnemies()[2]->ApplyPercentDamage(1);
  EXPECT_EQ(Icons(unit), "xxxoo");

  unit.zeroBlockCapacity();
  Step();
  EXPECT_EQ(Icons(unit), "-----");
  EXPECT_FALSE(unit.isBlockingEnemy());
  unit.resetBlockCapacity();  // A guest has no owner's record to take the rank from.
  Step();
  EXPECT_EQ(Icons(unit), "xx---");
}

TEST_F(BlockingTest, RookLetsGoWhileBadlyHurt) {
  UnitEntity& rook = Deploy(UnitID::rook);
  const EnemyEntity& enemy = Stand(kCentre);
  // 710 damage leaves 290 of 1000 health and the heal brings it to 350, so the limit for letting
  // go lies between the two.
  rook.ApplyDamage(710);
  Step();
  EXPECT_FALSE(enemy.IsBlocked());
  rook.EntityHeal(60, false, false);
  Step();
  EXPECT_TRUE(enemy.IsBlocked());
}

class TargetingTest : public BlockingTest {
 protected:
  // Named by a letter; the further right, the closer to the goal.
  void Add(char letter, Cell cell, float health, int defense, bool flies = false) {
    EnemyData kind = flies ? Flyer() : Dummy();
    kind.Defense = defense;
    EnemyEntity& enemy = Stand(cell, kind);
    enemy.ApplyPercentDamage(1 - health);
    enemy.object().SetName({letter});
  }

  static std::string Targets(UnitEntity& unit, TARGET_TYPE type) {
    unit.setTargettingType(type);
    unit.UpdateUnitTargetModule();
    std::string letters;
    for (const EnemyEntity* enemy : unit.getAllEnemyTarget()) letters += enemy->name();
    return letters;
  }
};

TEST_F(TargetingTest, EachRulePicksItsOwnOrder) {
  using enum TARGET_TYPE;
  Master(UnitID::sol).Rank1_LowerRange = kAllAround;
  UnitEntity& unit = Deploy(UnitID::sol);
  Add('a', {3, 3}, 0.1f, 20);
  Add('b', {6, 3}, 0.9f, 5);
  Add('c', {5, 3}, 0.5f, 5);
  Add('x', {9, 3}, 0.05f, 0);
  // This rule picks just its leader, b. The others follow in the order they were added, a before
  // c, although c is nearer the goal. x is out of range and stays off the list in spite of its low
  // health.
  EXPECT_EQ(Targets(unit, EnemyAirPrioClose2Goal), "bac");
  EXPECT_EQ(Targets(unit, EnemyAirPrioHPLower), "acb");

  Add('F', {2, 3}, 1.0f, 30, true);
  Add('G', {3, 2}, 0.7f, 30, true);
  // F and G fly, so the air rules either list them alone or put G in front. b and c share the
  // lowest defence, and b is taken. NoSearch keeps the list it finds, so its case must stay right
  // behind EnemyHigherHP, whose order it repeats.
  const std::pair<TARGET_TYPE, std::string_view> cases[] = {
      {EnemyGroundClose2Goal, "bca"}, {EnemyAllClose2Goal, "b"}, {EnemyAirPrioClose2Goal, "GabcF"},
      {EnemyAirPrioHPLower, "GF"},    {EnemyAirHigherHP, "FG"},  {EnemyLowestDef, "b"},
      {EnemyLowestHP, "acGbF"},       {EnemyHigherHP, "FbGca"},  {NoSearch, "FbGca"}};
  for (const auto& [type, expected] : cases) EXPECT_EQ(Targets(unit, type), expected) << static_cast<int>(type);

  Add('h', kCentre, 1.0f, 30);
  Step();
  // After the step the unit holds h, which now comes first. Under the next two rules it is even
  // the sole target, ahead of the flyers.
  EXPECT_EQ(Targets(unit, EnemyGroundClose2Goal), "hbca");
  EXPECT_EQ(Targets(unit, EnemyAllClose2Goal), "h");
  EXPECT_EQ(Targets(unit, EnemyAirPrioClose2Goal), "h");
}

TEST_F(TargetingTest, AirPriorityPassesOverEnemiesAThousandSegmentsFromTheGoal) {
  // A route that keeps its enemy beside the unit with that many segments still to walk.
  const auto zigzag = [&](int segments) {
    std::vector<MainRoutePoint> points{{3, 2, ROUTE_MODE::WAIT, 9999}};
    for (int point = 1; point <= segments; ++point) points.push_back({point % 2 == 1 ? 2.0f : 3.0f, 2});
    stage->mLogicMapData->mListEnemyRoute.push_back({.mListMainRoutePoint = std::move(points)});
    return static_cast<int>(stage->mLogicMapData->mListEnemyRoute.size()) - 1;
  };
  const int far = zigzag(1000);
  const int nearly_as_far = zigzag(999);
  const auto named = [](EnemyEntity& enemy, char letter) -> EnemyEntity& {
    enemy.object().SetName({letter});
    return enemy;
  };
  Master(UnitID::sol).Rank1_LowerRange = kAllAround;
  UnitEntity& unit = Deploy(UnitID::sol);
  ASSERT_EQ(named(Spawn(Flyer(), far), 'F').goalDistance(), 1000);
  EnemyEntity& walker = named(Stand({5, 3}), 'g');
  // F flies but is 1000 segments from the goal, so the walker g leads. Once g is dead, neither F
  // nor W, at 999, takes over, and the list is empty.
  EXPECT_EQ(Targets(unit, TARGET_TYPE::EnemyAirPrioClose2Goal), "gF");

  ASSERT_EQ(named(Spawn(Dummy(), nearly_as_far), 'W').goalDistance(), 999);
  EXPECT_EQ(Targets(unit, TARGET_TYPE::EnemyAirPrioClose2Goal), "gFW");
  walker.KillYou();
  EXPECT_EQ(Targets(unit, TARGET_TYPE::EnemyAirPrioClose2Goal), "") << "with no leader nobody is a target";
}

TEST_F(TargetingTest, AHealerPicksTheWeakestWhoMayBeHealed) {
  Master(UnitID::elaine).Rank1_LowerRange = kAllAround;
  UnitEntity& healer = Deploy(UnitID::elaine);
  Deploy(UnitID::gaia, {3, 3});
  Deploy(UnitID::patty, {2, 3}).ApplyDamage(900);
  Deploy(UnitID::sol, {9, 3}).ApplyDamage(900);
  UnitEntity& weakest = Deploy(UnitID::lute, {5, 3});
  weakest.ApplyDamage(600);
  healer.ApplyDamage(100);
  healer.UpdateUnitTargetModule();
  // gaia is unhurt, sol is out of range, and patty is left out in spite of losing 900. The other
  // two are sorted by health, 400 before 900. Index 5 is past the end and gives the last entry.
  EXPECT_THAT(healer.getUnitTargetList(), ElementsAre(&weakest, &healer));
  EXPECT_EQ(healer.getSingleUnitTarget(0), &weakest);
  EXPECT_EQ(healer.getSingleUnitTarget(5), &healer);
}

TEST_F(TargetingTest, RangedEnemiesPickTheNewestUnitThatIsNotHidden) {
  UnitEntity& oldest = Deploy(UnitID::gaia, {3, 3});
  UnitEntity& rook = Deploy(UnitID::rook, {5, 3});
  UnitEntity& fu = Deploy(UnitID::fu_summer);
  const auto pick = [&] { return UnitEntityManager::instance()->GetLastPutUnitInDistance(fu.GetPosition(), 1.5f); };
  // fu is the newest unit here but is passed over for rook, and the skill then hides rook too.
  // Once sol is placed, too far away to count, fu is no longer the newest and is chosen before the
  // older gaia.
  EXPECT_EQ(pick(), &rook);
  UseSkill(rook);
  EXPECT_EQ(pick(), &oldest);
  Deploy(UnitID::sol, {9, 3});
  EXPECT_EQ(pick(), &fu);
}

}  // namespace
}  // namespace hexwatch
