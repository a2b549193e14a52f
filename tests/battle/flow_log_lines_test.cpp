// The lines that the battle's flow, input and overlays write to the log, each at its level.
#include "battle/components.h"
#include "battle/events/battle_event.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/update_manager.h"
#include "battle/input/skill_aiming.h"
#include "battle/skills/trap_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/unit_char_def.h"
#include "framework/scene/scene_manager.h"
#include "support/battle_test.h"
#include "support/common_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using testing::IsSupersetOf;

class BattleFlowLogTest : public BattleTest {
 protected:
  // Members are built after the base class, so this comes into being once the battle fixture has
  // been set up.
  LoggedLines log;
};

// The lines of the battle's rules, dispatcher and skills; those of the whole battle are checked by playing one.
TEST_F(BattleFlowLogTest, EachLineAtItsLevel) {
  // The limit that the bomb case runs into: its first bomb uses up the one allowed, and the logged
  // line ends with this 1.
  Row(SkillID::balt_1530).sp2 = 1;
  UnitEntity& balt = Deploy(UnitID::balt);
  // The inner lambda copies both values, because it runs long after this call has returned. The
  // manager is looked up only when the case runs.
  const auto challenge = [](int type, float param) {
    return [=] { BattleGameManager::instance()->setExParam(type, param); };
  };
  using enum LogLevel;
  // The cases share one battle and run in this order, so units, traps and challenges from one are
  // still there for the next. Moving a case can change what later ones log.
  const struct {
    std::string_view name;
    std::function<void()> act;
    std::vector<LoggedLine> lines;
  } cases[] = {
      {"no challenge", challenge(-1, 0), {{Info, " 星４ parameter Set Type=-1 : 0"}, {Info, "EX: なにもないよ"}}},
      {"enemy HP", challenge(0, 2), {{Info, " 星４ parameter Set Type=0 : 2"}, {Info, "EX: 敵 HP+2"}}},
      {"ally cost", challenge(5, 1.5f), {{Info, "EX: 味 Cost↑ 5"}}},
      {"no recovery", challenge(4, 1), {{Info, "EX: 指定不可 4"}}},
      {"cost speed", challenge(10, 2), {{Info, "EX: SP2"}, {Warning, "COST SPEED= 2"}}},
      {"a method leaves the dispatcher",
       [this] {
         // No priority is given here, so the logged line shows the default one, NORMAL.
         const UpdateManager::UpdateMethod method{battle->GetComponent<UpdateManager>(), [](float) {}};
         UpdateManager::RegisterUpdateMethod(method);
         UpdateManager::UnregisterUpdateMethod(method);
       },
       {{Info, "REMOVEBattle: Priority=NORMAL"}}},
      {"a bomb over the limit",
       [&] {
         // The first bomb is put down directly and the second goes through aiming, which is where
         // the limit is reported.
         TrapManager::instance()->PutTrap(balt, {8, 3}, TrapObject::Types::Bomb_Balt, 0);
         skill_aiming::UseOnCell(balt, kCentre);
       },
       {{Info, "skl: trp:バルト"}, {Info, " トラップ最大数を超えた: balt : 1"}}},
      {"a token anywhere",
       [this] {
         // The target is far from the unit, which only a token that may go anywhere allows. The
         // next case aims at a neighbouring cell instead.
         skill_aiming::UseOnCell(Deploy(UnitID::kankuro, {2, 2}), {9, 5});
       },
       {{Info, " 全領域配置可能"}}},
      {"a token beside",
       [this] {
         skill_aiming::UseOnCell(Deploy(UnitID::hellion_2304, {2, 4}), {3, 4});
       },
       {{Info, " 自分の周囲６"}}},
      {"one token too many",
       [] {
         // This is the unit that the case "a token anywhere" deployed. Without that case before it
         // there would be no unit to dereference.
         UnitEntity& kankuro = *UnitEntityManager::instance()->IsUnitLived(UnitID::kankuro);
         const auto token = TrapManager::GetTrapType(UnitCharDef::GetCompanionUnitID(UnitID::kankuro));
         TrapManager::instance()->PutTrap(kankuro, {8, 3}, token, 0);
         skill_aiming::UseOnCell(kankuro, {9, 5});
       },
       {{Info, "kankuro : トークンが指定数以上置かれている 0"}}},
      {"a battle without the common scene",
       [this] {
         Build("{name: Alone, BattleScene: {}}").GetComponent<BattleScene>()->PlayBGM();
         Step();
       },
       {{Info, "単独起動での音楽設定だよ"}}},
      {"a script's steps",
       [this] {
         using Code = BattleEventScript::Code;
         // The kill count of 0 is met at once, with nobody killed, so the script passes it and
         // logs 0 : 0. It then waits for an enemy that this test never brings in, which keeps it
         // from running to its end.
         Build("{name: Event, BattleEvent: {mObjPlaySpeed: ., mBtnPause: .}}", battle.get())
             .GetComponent<BattleEvent>()
             ->Run({Code::AddCost(5), Code::WaitKillEnemyCount(0), Code::WaitEnemy("nobody")});
         Step(3);
       },
       {{Info, "Bev: コスト追加 5"}, {Info, "Bev: 殺した数が指定を超えた 0 : 0"}}},
  };
  for (const auto& each : cases) {
    each.act();
    // Other lines may appear among the expected ones, and their order is not checked; only a
    // missing line or a wrong level fails.
    EXPECT_THAT(log.Take(), IsSupersetOf(each.lines)) << each.name;
  }
}

// A battle scene opened without a stage goes home.
class BattleWithoutStageTest : public CommonTest {
 protected:
  // Nothing here selects a stage, which is the condition under test. The home layout can be bare,
  // since the test only waits for that scene to become active.
  BattleWithoutStageTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());
    AddLayout("scenes/Battle",
              "{name: Battle, SetupManager: {}, UpdateManager: {}, BattleScene: {}, BattleGameManager: {}, "
              "BattleMode: {}}");
    AddLayout("scenes/Home", "{name: Home, TemplateScene: {}}");
    Boot();
  }

  // This is built before the constructor's body runs, so it already exists when Boot is called.
  LoggedLines log;
};

TEST_F(BattleWithoutStageTest, SaysSo) {
  SceneManager::AddScene(scene_name::kBattle);
  // The change of scene takes some steps, so the log is read only once home is active.
  ASSERT_TRUE(StepUntil([] { return SceneManager::IsActiveScene(scene_name::kHome); }));
  EXPECT_THAT(log.Take(), testing::Contains(LoggedLine{LogLevel::Info, "SelectedStageData is NULL!!"}));
}

}  // namespace
}  // namespace hexwatch
