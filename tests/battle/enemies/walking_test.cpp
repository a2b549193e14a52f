/*
 * Runs a battle in fixed steps to check how enemies walk a route, how the roster finds and counts
 * them, and how waves bring them in. Each test lays out a route, a crowd or a schedule first, then
 * runs the clock and reads positions, counters, warning lines or logged errors. The wave tests
 * build on the walking fixture, and all of them work on one shared roster and one set of counters,
 * where killed enemies and those that reach the goal add to the same progress. The expected times
 * rest on the dummy enemy walking one cell a second.
 */
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/wave_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/character_animation_component.h"
#include "engine/render/line_renderer.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

class WalkingTest : public BattleTest {
 protected:
  static EnemyEntityManager& Roster() { return *EnemyEntityManager::instance(); }
  static const BattleGameManager::BattleParam& Counters() { return BattleGameManager::instance()->Counters(); }

  void SetMainRoute(std::vector<MainRoutePoint> points) {
    stage->mLogicMapData->mListEnemyRoute[kMainRoute] = {.mListMainRoutePoint = std::move(points)};
  }

  // In cells.
  float WalkedIn(float seconds, const EnemyEntity& enemy) {
    // Only x is compared, so the result holds for a walk along a row. The enemy is read again
    // after the run and must still exist by then.
    const float from = enemy.GetPosition().x;
    Run(seconds);
    return (enemy.GetPosition().x - from) / HEX_DEFINES::UNIT_DISTANCE;
  }
};

TEST_F(WalkingTest, WalksWaitsAndCostsOneLifeAtTheGoal) {
  SetMainRoute({{0, 3}, {2, 3, ROUTE_MODE::WAIT, 3}, {3, 3}});
  const Handle<EnemyEntity> enemy = &Spawn();
  EXPECT_EQ(enemy->ColRow(), (Cell{0, 3}));
  // The distance counts route segments, not cells: three cells lie ahead, but only two segments.
  EXPECT_EQ(enemy->goalDistance(), 2);
  Run(1);
  // One cell of the two-cell segment is done, so half of it and the whole last segment remain:
  // 1.5.
  EXPECT_NEAR(enemy->goalDistance(), 1.5f, 0.01);
  // The corner is reached at 2 s and the wait lasts until 5 s. This run ends at 4.9 s, so it
  // covers one cell and leaves the enemy idle.
  EXPECT_NEAR(WalkedIn(3.9f, *enemy), 1, 0.01);
  EXPECT_EQ(enemy->Anim()->Action(), AnimAction::IDLE);

  // The poison would kill it while it fades, but it has been counted.
  Run(0.9f);
  enemy->dbfPoison(9, 1.5f);
  Run(0.4f);
  EXPECT_FALSE(enemy->pActive() || enemy->IsDead());
  EXPECT_TRUE(Roster().IsInDeadEnemy("dummy"));
  Run(1);
  EXPECT_FALSE(enemy);
  EXPECT_FALSE(Roster().IsInDeadEnemy("dummy"));
  EXPECT_EQ(Counters().CurrentLife, Counters().MaxLife - 1);
  EXPECT_EQ(Counters().CurrentProgress, 1);
}

TEST_F(WalkingTest, ASegmentOfNoLengthIsCrossedAtOnce) {
  // The first and last segments have no length, so the whole route is one cell and takes one
  // second. The extra 0.1 s leaves no room for a stop on either.
  SetMainRoute({{0, 3}, {0, 3}, {1, 3}, {1, 3}});
  Spawn();
  Run(1.1f);
  EXPECT_EQ(Counters().CurrentProgress, 1);
}

TEST_F(WalkingTest, ItsOwnSlowWearsOffTwiceAsFastAndAnAreaOverridesIt) {
  EnemyEntity& enemy = Spawn();
  enemy.dbfCastMoveSlow(0.5f, 2);
  // This second slow must leave no trace: the next second still runs at half speed, and the one
  // after at full speed, because the first slow's 2 seconds are used up in one.
  enemy.dbfCastMoveSlow(0.1f, 60);
  EXPECT_NEAR(WalkedIn(1, enemy), 0.5f, 0.02);
  EXPECT_NEAR(WalkedIn(1, enemy), 1, 0.02);

  BattleGameManager::instance()->setExParam(static_cast<int>(BattleGameManager::ExCondition::EnemySpeed), 2);
  EXPECT_NEAR(WalkedIn(1, enemy), 2, 0.05);  // Time left at a corner is scaled twice.
  const BattleParams areas[] = {{.rangeType = RangeType::Always, .time = 9, .enemyMoveSpeed = 0.3f},
                                {.rangeType = RangeType::Always, .time = 9, .enemyMoveSpeed = 0.6f}};
  SkillManager::instance()->RegListBattleParams(Deploy(UnitID::sol, {0, 6}), areas);
  // With the challenge's factor of 2, 0.4 cells means that the areas together leave 0.2 of the
  // speed. Either area alone would give 0.6 or 1.2 cells, and their product 0.36, all outside the
  // tolerance.
  EXPECT_NEAR(WalkedIn(1, enemy), 0.4f, 0.02);
}

TEST_F(WalkingTest, TheRosterFindsEnemiesByPlaceAndKind) {
  EnemyData bat = Dummy();
  bat.IsFly = true;
  bat.NameID = "bat";
  EnemyEntity& flyer = Stand({2, 3}, bat);
  EnemyEntity& follower = Stand({4, 3});
  EnemyEntity& leader = Stand({5, 3});
  EnemyEntity& twin = Stand({5, 3});
  const CellList row{{2, 3}, {3, 3}, {4, 3}, {5, 3}};
  // Enemies level with each other keep the order in which they were placed, and the flyer is left
  // out.
  EXPECT_THAT(Roster().GetGroundEnemyNearest2GoalRange(row), ElementsAre(&leader, &twin, &follower));
  // Unlike the ground list, this one holds just those that share the nearest place, so the
  // follower is missing.
  EXPECT_THAT(Roster().GetAllEnemiesNearest2GoalRange(row), ElementsAre(&leader, &twin));
  EXPECT_EQ(Roster().GetAllEnemyNearest2GoalRangeAirPriority(row), &flyer);
  EXPECT_EQ(Roster().GetGroundEnemyNonBlockedNearest2Goal({2, 3}, BlockTarget::ground), nullptr);
  EXPECT_EQ(Roster().GetGroundEnemyNonBlockedNearest2Goal({2, 3}, BlockTarget::air), &flyer);
  // The enemy passed in stands at the centre of the search itself, and must not be its own answer.
  EXPECT_EQ(Roster().GetFirstEnemyInDistance(&follower, follower.GetPosition(), 1.5f), &leader);

  flyer.KillYou();
  EXPECT_FALSE(Roster().isInLiveEnemy("bat"));
  Roster().KillAllEnemies();
  // The flyer was killed before the sweep and is counted once, not again by it.
  EXPECT_EQ(Roster().AllDeadEnemies(), 4);
  EXPECT_EQ(Counters().CurrentProgress, 4);
}

// A page that changes during the battle is sent to the renderer again, whole, in the frame in which the kind shows.
TEST_F(WalkingTest, AWavesKindIsOnTheBattlePagesBeforeItsFirstEnemyShows) {
  StartBattle();
  CharacterAnimationComponent::InitCharacterAnimationComponent();
  Resources::AddFile("MasterData/EnemyData/walker.json", ToJsonText(Dummy()));
  // No enemy of this kind is spawned here, so preloading alone must move its frames onto the
  // atlas.
  Roster().PreloadEnemyData("walker");
  const auto frames = Resources::Load<CharacterAnimationData>(Dummy().animationData);
  ASSERT_TRUE(frames && !frames->Sprites().empty());
  for (const std::shared_ptr<Sprite>& frame : frames->Sprites()) EXPECT_EQ(frame->texture->name, "runtime atlas");
  CharacterAnimationComponent::FinalizeCharacterAnimationComponent();
  for (const std::shared_ptr<Sprite>& frame : frames->Sprites()) EXPECT_NE(frame->texture->name, "runtime atlas");
}

TEST_F(WalkingTest, TheSinglePicksPassOverAnEnemyAThousandSegmentsFromItsGoal) {
  std::vector<MainRoutePoint> zigzag;
  for (int point = 0; point <= 1000; ++point) zigzag.push_back({static_cast<float>(point % 2), 3});
  SetMainRoute(std::move(zigzag));
  EnemyEntity& wanderer = Spawn();
  ASSERT_EQ(wanderer.goalDistance(), 1000);
  const CellList start{{0, 3}};
  // The cell and the route are no obstacle, as this pick still finds the enemy. The two below
  // return null at a distance of 1000, though one of them accepts both ground and air.
  EXPECT_EQ(Roster().GetAllEnemyNearest2GoalRange(start), &wanderer);
  EXPECT_EQ(Roster().GetAllEnemyNearest2GoalRangeAirPriority(start), nullptr);
  EXPECT_EQ(Roster().GetGroundEnemyNonBlockedNearest2Goal({0, 3}, BlockTarget::both), nullptr);
}

class WavesTest : public WalkingTest {
 protected:
  // The default is a list of one default pop, which is one enemy. Passing {} instead gives a cycle
  // with no enemies.
  static EnemyWave::Cycle Dummies(float wait, std::vector<EnemyWave::Pop> pops = {{}}, int route = kMainRoute) {
    return {.mEnemyNameId = "dummy", .mWait = wait, .mRouteId = route, .mPopList = std::move(pops)};
  }

  int LinesShown() const {
    return static_cast<int>(
        std::ranges::count_if(battle->GetComponentsInChildren<LineRenderer>(), &LineRenderer::IsActiveAndEnabled));
  }
};

TEST_F(WavesTest, CyclesAndPopsFollowEachOthersWaitsWhileInPlay) {
  EnemyWave::Cycle switched_off = Dummies(2);
  switched_off.mOff = true;
  EnemyWave::Cycle strong = Dummies(1, {{0.5f}});
  strong.mHPMulti = 2;
  Schedule({Dummies(1, {{0}, {0}, {1.5f}}), switched_off, strong});
  BattleScene::instance()->SetPlayStat(BattlePlayStat::IN_START);
  // These three seconds must not count towards the waits, or the first enemy would come at once
  // when play begins.
  Run(3);
  BattleScene::instance()->SetPlayStat(BattlePlayStat::IN_GAME);

  std::vector<float> spawn_times;
  for (int step = 1; step <= 6 * kStepsPerSecond; ++step) {
    Step();
    // At most one time is noted per step, so two enemies that came in the same step are recorded
    // one step apart.
    if (Roster().GetAllEnemies().size() > spawn_times.size())
      spawn_times.push_back(static_cast<float>(step) * kStepSeconds);
  }
  // A cycle's wait runs from the start of the cycle before, not from its last enemy, and a
  // switched-off cycle still spends its own: 1 + 2 + 1, then the pop's 0.5, gives 4.5.
  EXPECT_THAT(spawn_times, ElementsAre(FloatNear(1, 0.03f), FloatNear(1.02f, 0.03f), FloatNear(2.5f, 0.03f),
                                       FloatNear(4.5f, 0.03f)));
  // The name holds the cycle's and the pop's index, and the switched-off cycle keeps its number.
  EXPECT_EQ(Roster().GetAllEnemies().back()->name(), "W:2-0:dummy");
  EXPECT_EQ(Roster().GetAllEnemies().back()->MaxHP(), 20000);
  EXPECT_TRUE(WaveManager::instance()->IsWaveFinished());
}

TEST_F(WavesTest, OnlyARoutesFirstCycleShowsAWarningLine) {
  Schedule({Dummies(5), Dummies(2)});
  // The checks fall at 0.9, 1.1, 4.6, 5.6 and 6.6 s. The cycles are due at 5 and 7 s, so the last
  // check would catch a line for the second one.
  for (const auto& [seconds, lines] : {std::pair{0.9f, 0}, {0.2f, 1}, {3.5f, 1}, {1.0f, 0}, {1.0f, 0}}) {
    Run(seconds);
    EXPECT_EQ(LinesShown(), lines);
  }
}

TEST_F(WavesTest, EnemiesWithoutADefinitionOrARouteCountAsGone) {
  EnemyWave::Cycle unknown = Dummies(0, {{}, {}});
  unknown.mEnemyNameId = "../nobody";
  // Two enemies lack a definition, one lacks a route and the last cycle has none at all. The
  // battle can be won only if those three count as gone.
  Schedule({unknown, Dummies(0, {{}}, 9999), Dummies(0, {})});
  Run(1);
  EXPECT_EQ(BattleGameManager::instance()->CheckWinLose(), BattlePlayStat::WIN);
  // Each enemy that cannot come says so once.
  EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()),
                                           testing::UnorderedElementsAre(
                                               testing::HasSubstr("W:0-0:../nobody cannot spawn: it has no definition"),
                                               testing::HasSubstr("W:0-1:../nobody cannot spawn: it has no definition"),
                                               testing::HasSubstr("W:1-0:dummy cannot spawn: it has no route 9999"))));
}

}  // namespace
}  // namespace hexwatch
