// Whole frames of the real scenes, drawn at 1920 x 1080 into an off-screen context and waited for. The play driver's
// words bring the game there against its own server, as a script would.
#include <benchmark/benchmark.h>

#include <chrono>

#include "battle/enemies/enemy_entity_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit_entity.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/enemy_data.h"
#include "engine/core/codec.h"
#include "engine/render/renderer.h"
#include "play/driver/vocabulary.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

using play::Playthrough;
using play::ScriptFailure;
using play::Vocabulary;
using play::Words;

// A game with a GL context, which outlives it.
class DrawnGame {
 public:
  DrawnGame() : vocabulary_(play_.server()) {}

  // Lines of a play script.
  void Run(std::initializer_list<std::string_view> lines) {
    for (const std::string_view line : lines) {
      Words words(line);
      vocabulary_.Run(play_, words);
    }
  }
  void Step(int count = 1) { play_.Step(count); }

 private:
  OffscreenContext context_;
  Playthrough play_{{}};
  Vocabulary vocabulary_;
};

void DrawFrame(Renderer& renderer) {
  renderer.Draw();
  renderer.GetGpu().Finish();
}

// Times the frame as it stands; `between` changes it between two frames, untimed. The first frame is left in the build
// folder as shots/bench_NAME.png, to show what was measured.
void TimeFrames(benchmark::State& state, std::string_view name, const std::function<void()>& between = {}) {
  Renderer& renderer = Renderer::Instance();
  // Also compiles the shaders and uploads the pictures.
  const Path shot = ProgramFolder().parent_path() / "shots" / fmt::format("bench_{}.png", name);
  if (!WriteFile(shot, EncodePng(renderer.Capture()))) throw ScriptFailure("cannot write " + shot.string());
  DrawFrame(renderer);
  for ([[maybe_unused]] auto frame : state) {
    if (between) {
      state.PauseTiming();
      between();
      state.ResumeTiming();
    }
    DrawFrame(renderer);
  }
  state.counters["draw_calls"] = renderer.GetGpu().DrawCalls();
}

template <class Setup>
void Measure(benchmark::State& state, Setup setup) {
  try {
    setup();
  } catch (const ScriptFailure& failure) {
    state.SkipWithError(failure.what());
  }
}

constexpr std::array kParty{1, 3011, 6008, 5011, 3003, 3002, 3004, 1001, 1005, 2003, 2004, 1009};
constexpr int kMainRoute = 0;
constexpr int kSkyRoute = 1;

// A stage's enemy, slowed so that the crowd stays on the field, and harmless, so that the units stay too.
std::string SlowKind(const std::string& kind) {
  const auto data = Resources::Load<EnemyData>(std::string(EnemyEntityManager::ENEMY_DATA_PATH) + kind);
  if (!data) throw ScriptFailure("there is no enemy " + kind);
  EnemyData slow = *data;
  slow.MoveHexSpeed = 0.8f;
  slow.Attack = 0;
  const std::string name = "slow_" + kind;
  Resources::AddFile(fmt::format("{}{}.json", EnemyEntityManager::ENEMY_DATA_PATH, name), ToJsonText(slow));
  return name;
}

// Puts a unit where it stands, as a drop from its panel does.
void Deploy(UnitID id, UnitPanel& panel, Cell cell) {
  constexpr int kFacingLeft = 3;
  const CellList range = UnitRangeDrawer::CreateRange(cell, kFacingLeft, UnitRangeDrawer::GetRangeList(id, 0));
  UnitEntity* unit = UnitEntityManager::instance()->CreateUnitEntity(
      id, 0, &panel, cell, LogicMapManager::instance()->GetMapHeight(cell), range, kFacingLeft, true);
  if (!unit) throw ScriptFailure(fmt::format("{} could not be deployed", static_cast<int>(id)));
  SkillManager::instance()->ExecSkillWhenUnitDeployed(*unit);
}

UnitPanel& PanelOf(UnitID id) {
  for (UnitPanel* panel : UnitPanelHolder::instance()->pListUnitPanel()) {
    if (panel->pUnitId() == id) return *panel;
  }
  throw ScriptFailure(fmt::format("{} has no panel", static_cast<int>(id)));
}

// Twelve units on the drill ground, as many enemies as the argument says walking into them, skills going off, and the
// HUD.
void BattleDraw(benchmark::State& state) {
  Measure(state, [&] {
    const auto field_enemies = static_cast<int>(state.range(0));
    DrawnGame game;
    std::string party = "player party 1";
    for (const int id : kParty) party += fmt::format(" {}", id);
    game.Run({"player clear 1001000", "player unit all level 30", party, "patience 300",
              "battle 1001001 party 1 stage sample_drill", "wait state = IN_GAME"});
    // High ground above and below the road, and the road itself.
    const std::array<Cell, kParty.size()> cells{
        {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {2, 4}, {3, 4}, {5, 4}, {6, 4}, {1, 2}, {2, 2}}};
    for (size_t i = 0; i < cells.size(); ++i) Deploy(UnitID{kParty[i]}, PanelOf(UnitID{kParty[i]}), cells[i]);

    EnemyEntityManager& enemies = *EnemyEntityManager::instance();
    const std::string walker = SlowKind("slime");
    const std::string flier = SlowKind("bat");
    // A few a second, so that they spread out along the road.
    constexpr int kSpawnSteps = 8 * kStepsPerSecond;
    for (int step = 0; step < kSpawnSteps; ++step) {
      for (int n = step * field_enemies / kSpawnSteps; n < (step + 1) * field_enemies / kSpawnSteps; ++n) {
        enemies.CreateEnemyEntity("Enemy", n % 5 == 0 ? flier : walker, n % 5 == 0 ? kSkyRoute : kMainRoute, 1, 1,
                                  1000);
      }
      game.Step();
    }
    game.Step(kStepsPerSecond);
    for (UnitEntity* unit : UnitEntityManager::instance()->GetAllUnits()) {
      unit->AddSpPercent(1);
      unit->ActivateSkill();
    }
    game.Step(kStepsPerSecond / 2);
    TimeFrames(state, fmt::format("battle_{}", field_enemies));
    state.counters["units"] = UnitEntityManager::instance()->LiveUnitNum();
    state.counters["enemies"] = static_cast<double>(enemies.GetAllEnemies().size());
  });
}
BENCHMARK(BattleDraw)->Arg(100)->Arg(400)->Arg(1000)->UseRealTime()->Unit(benchmark::kMillisecond);

// The first stage of the player's own, played as the story's script plays it and drawn after every step, as the game
// does on a machine that keeps up. Counts the longest step with its frame while the battle is on, after its first
// second, in ms.
void StageFrames(benchmark::State& state) {
  Measure(state, [&] {
    DrawnGame game;
    // The battle logs the end of its waves as an error, as its rules say.
    game.Run({"player clear 1001001", "player unit 1 level 8", "player unit 3004 level 6", "player unit 3011 level 6",
              "player unit 3002 level 6", "player party 2 1 3004 3011 3002", "patience 300",
              "expect error \"ウェーブ終わりました！！！\"", "battle 1001002 party 2", "wait state = IN_GAME"});
    Renderer& renderer = Renderer::Instance();
    DrawFrame(renderer);
    game.Run({"deploy 1 3,2 right", "deploy 3011 4,1 right", "deploy 3002 2,1 right", "deploy 3004 5,2 right"});
    const auto is_on = [] { return BattleScene::instance()->GetPlayStat() == BattlePlayStat::IN_GAME; };
    double longest = 0;
    for ([[maybe_unused]] auto pass : state) {
      for (int step = 0; is_on(); ++step) {
        const auto started = std::chrono::steady_clock::now();
        game.Step();
        DrawFrame(renderer);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - started;
        if (step >= kStepsPerSecond && is_on()) longest = std::max(longest, took.count());
      }
    }
    state.counters["longest_ms"] = longest;
  });
}
BENCHMARK(StageFrames)->Iterations(1)->UseRealTime()->Unit(benchmark::kMillisecond);

// Home after the day's bonus, with its carousel and menus, a step of the game between frames.
void HomeDraw(benchmark::State& state) {
  Measure(state, [&] {
    DrawnGame game;
    game.Run({"player veteran", "player unit all level 30", "wait scene Title", "tap Background", "wait scene Home",
              "wait reachable BT_Quest", "wait 2"});
    TimeFrames(state, "home", [&] { game.Step(); });
  });
}
BENCHMARK(HomeDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

// Every unit owned, the list scrolling by a notch between frames. Each card's pictures are decoded when it is first
// drawn, which is loading, not drawing: one trip down and up before the timing has them all.
void CharacterListDraw(benchmark::State& state) {
  Measure(state, [&] {
    DrawnGame game;
    game.Run({"player unit all level 30", "characters list", "wait shown CharacterFrame", "wait 1"});
    constexpr int kNotchesDown = 20;
    int notches = 0;
    const auto scroll = [&] {
      game.Run(
          {notches++ % (2 * kNotchesDown) < kNotchesDown ? "scroll CharacterFrame 1" : "scroll CharacterFrame -1"});
      game.Step();
    };
    for (int notch = 0; notch < 2 * kNotchesDown; ++notch) {
      scroll();
      DrawFrame(Renderer::Instance());
    }
    TimeFrames(state, "character_list", scroll);
  });
}
BENCHMARK(CharacterListDraw)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace hexwatch
