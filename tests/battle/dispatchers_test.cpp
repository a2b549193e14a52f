/*
 * Tests the order and timing in which the battle calls registered methods, and the rules that
 * decide its outcome. Callbacks are registered with an optional priority; DoSetup runs the setup
 * ones, and each step hands the update ones a time scaled by the speed multiplier. The play state
 * decides which update lists get that time. The later tests put exits, damage and challenge
 * conditions straight into the game manager.
 */
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using enum DispatchPriority;

class DispatchersTest : public BattleTest {
 protected:
  DispatchersTest() { StartBattle(); }

  // Each callback leaves its mark in the shared string, which then spells out the order of the
  // calls.
  Callback Note(char mark) {
    return {this, [this, mark] { order += mark; }};
  }

  std::string order;
  int calls = 0;
};

TEST_F(DispatchersTest, SetUpRunsOnceByPriorityAndThenNewestFirst) {
  // CAMERA runs first and LOW last. Of the two with default priority the later registration goes
  // first, so b comes before c.
  SetupManager::RegisterSetupMethod(Note('d'), LOW);
  SetupManager::RegisterSetupMethod(Note('c'));
  SetupManager::RegisterSetupMethod(Note('a'), CAMERA);
  SetupManager::RegisterSetupMethod(Note('b'));
  // A method registered during setup is not run, neither in that pass nor by the second DoSetup.
  SetupManager::RegisterSetupMethod({this, [this] { SetupManager::RegisterSetupMethod(Note('x')); }});
  SetupManager::instance()->DoSetup();
  SetupManager::instance()->DoSetup();
  EXPECT_EQ(order, "abcd");
}

TEST_F(DispatchersTest, OnlyTheSystemListPlaysOnOnceTheOutcomeIsDecided) {
  Vec3 times;
  UpdateManager::RegisterSystemUpdateMethod({this, [&](float dt) { times.x = dt; }});
  UpdateManager::RegisterUpdateMethod({this, [&](float dt) { times.y = dt; }});
  UpdateManager::RegisterSystemLateUpdateMethod({this, [&](float dt) { times.z = dt; }});
  UpdateManager::SetSpeedMultiplier(2);

  using enum BattlePlayStat;
  for (const auto& [state, runs] :
       {std::pair{IN_GAME, 1}, {WIN, 0}, {WIN_WAIT, 1}, {LOSE, 0}, {LOSE_TAPWAIT, 0}, {LOSE_END, 1}}) {
    BattleScene::instance()->SetPlayStat(state);
    Step();
    // The values are not cleared between states. A zero right after a running state therefore
    // shows that the callback was called with no time, not that it was skipped.
    EXPECT_EQ(times, Vec3(1, runs, runs) * (2 * kStepSeconds)) << static_cast<int>(state);
  }

  UpdateManager::SetSpeedMultiplier(0);
  Step();
  EXPECT_EQ(times, Vec3(0));
  // A multiplier of 0 stops the system list as well, but the raw time still shows the real step.
  EXPECT_EQ(UpdateManager::instance()->GetRawDeltaTime(), kStepSeconds);
}

TEST_F(DispatchersTest, UnregisteringRemovesOneEntryFromTheNextFrameOn) {
  const UpdateManager::UpdateMethod count(this, [this](float) { ++calls; });
  UpdateManager::RegisterUpdateMethod(count);
  UpdateManager::RegisterUpdateMethod(count);
  // Runs ahead of the counters in each frame, yet its removal counts from the next. Frame one
  // makes two calls, frame two makes one and the last two make none, where unregistering finds
  // nothing left to remove.
  UpdateManager::RegisterUpdateMethod({this, [&](float) { UpdateManager::UnregisterUpdateMethod(count); }}, HIGH);
  Step(4);
  EXPECT_EQ(calls, 2 + 1);
}

TEST_F(DispatchersTest, TheClockFlagsEachSecondOfBattleTime) {
  UpdateManager& clock = *UpdateManager::instance();
  UpdateManager::RegisterUpdateMethod({this, [&](float) { calls += clock.pSecondFlag(); }});
  // Two seconds pass before the timer starts, and they must raise no flag.
  Run(2);
  clock.TimerStart();
  UpdateManager::SetSpeedMultiplier(2);
  Run(1.75f);
  // 1.75 seconds at double speed are 3.5 seconds of battle, which pass three whole seconds.
  EXPECT_EQ(calls, 3);
  EXPECT_NEAR(clock.BattleTimer(), 3.5f, 1e-3);
}

class BattleRulesTest : public BattleTest {};

TEST_F(BattleRulesTest, LosingTheLastLifeWithTheLastEnemyIsALoss) {
  stage->Life = 1;
  // One wave with a single enemy, so one exit finishes the stage.
  stage->mEnemyWave = std::make_shared<EnemyWave>(EnemyWave{{{.mPopList = {{}}}}});
  StartBattle();
  BattleGameManager& game = *BattleGameManager::instance();
  EXPECT_EQ(game.CheckWinLose(), BattlePlayStat::IN_GAME);
  game.AddExit();
  EXPECT_EQ(game.CheckWinLose(), BattlePlayStat::WIN);
  EXPECT_TRUE(game.IsNoDamage());
  game.DamageLife();
  // The exit still counts, but the lost life outweighs it.
  EXPECT_EQ(game.CheckWinLose(), BattlePlayStat::LOSE);
}

TEST_F(BattleRulesTest, OneChallengeConditionHoldsAtATime) {
  StartBattle();
  BattleGameManager::instance()->setExParam(5, 1.5f);
  EXPECT_EQ(BattleGameManager::pExPlCost(), 1.5f);
  BattleGameManager::instance()->setExParam(11, 24.6f);
  // The limit 24.6 is rounded to the text 25, and setting it puts the cost factor back to 1.
  EXPECT_EQ(BattleGameManager::pExLimitPattern(), "25");
  EXPECT_EQ(BattleGameManager::pExPlCost(), 1);
}

TEST_F(BattleRulesTest, TheCostSpeedAndClassLimitConditionsAreWarned) {
  StartBattle();
  std::vector<std::string> warned;
  // Keeps warnings alone, so lines of other levels cannot upset the comparison.
  Shared<Log>().written.Add({this, [&](const LogLine& line) {
                               if (line.level == LogLevel::Warning) warned.emplace_back(line.Message());
                             }});
  const struct {
    int type;
    float param;
    std::vector<std::string> warned;
  } cases[] = {
      {10, 2, {"COST SPEED= 2"}},
      {10, 1.5f, {"COST SPEED= 1.5"}},
      {11, 135, {"EX: Class= 135"}},
      {11, 24.6f, {"EX: Class= 25"}},
      {5, 1.5f, {}},
      {-1, 0, {}},
  };
  for (const auto& c : cases) {
    // Emptied for each case, because the last two expect no warning at all.
    warned.clear();
    BattleGameManager::instance()->setExParam(c.type, c.param);
    EXPECT_EQ(warned, c.warned) << c.type << " " << c.param;
  }
}

}  // namespace
}  // namespace hexwatch
