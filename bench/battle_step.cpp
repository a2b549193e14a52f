// One logic step of a crowded battle: twelve units with traits and auras against a column of enemies that keeps coming.
#include <benchmark/benchmark.h>

#include "battle/enemies/enemy_entity_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class CrowdedBattle : public BattleTest {
 public:
  // The constructor does all the untimed setup: traits and the enemy file go in before anything is
  // deployed or spawned, then the field is filled.
  explicit CrowdedBattle(int enemies) : enemies_(enemies) {
    using enum UnitID;
    int place = 0;
    for (UnitID id : {sol, bantu, leonhart, gaia, pirateshooter, ballista, goblincaster, piratecaster, wrecker, harimau,
                      elaine, yurt}) {
      Master(id).Rank1_LowerRange = kAllAround;
      BattleParams& trait = Row(UnitCharDef::Find(id)->dbgCh1);
      trait.skillType = SkillID::timebuff_199;
      // Places 0, 3, 6 and 9 get the trait over their target range, the other eight on themselves.
      trait.rangeType = place % 3 == 0 ? RangeType::TargetRange : RangeType::Me;
      trait.enemyMoveSpeed = trait.factorAttack = 0.1f;
      // Columns run 3, 5, 7, 9 and start again in the next row: place 5 lands in column 5, one row
      // below kCentre.row in number.
      Deploy(id, {3 + place % 4 * 2, kCentre.row + std::array{0, -1, 1}[place / 4]});
      ++place;
    }
    Resources::AddFile("MasterData/EnemyData/walker.json", ToJsonText(Dummy()));
    EnemyEntityManager::instance()->PreloadEnemyData("walker");
    for (int step = 0; step < kCrossingSteps; ++step) Advance();
  }

  // Spawns often enough to keep the count up, however many are blocked, killed or through.
  void Advance() {
    // The target climbs evenly and then stays at enemies_: with 100 enemies it is 51 halfway
    // through the crossing. At most one enemy is spawned a step.
    const int wanted = std::min(enemies_, ++steps_ * enemies_ / kCrossingSteps + 1);
    if (spawned_ - EnemyEntityManager::instance()->AllDeadEnemies() < wanted) {
      EnemyEntityManager::instance()->CreateEnemyEntity("Enemy", "walker", kMainRoute);
      ++spawned_;
    }
    Step();
  }

 private:
  static constexpr int kCrossingSteps = (kWidth - 1) * kStepsPerSecond;

  // The fixture is built directly, outside the test runner, so the body it must define stays
  // empty.
  void TestBody() override {}

  int enemies_;
  int spawned_ = 0;
  int steps_ = 0;
};

void BattleStep(benchmark::State& state) {
  CrowdedBattle battle(static_cast<int>(state.range(0)));
  for ([[maybe_unused]] auto step : state) battle.Advance();
  state.counters["units"] = UnitEntityManager::instance()->LiveUnitNum();
  state.counters["enemies"] = static_cast<double>(EnemyEntityManager::instance()->GetAllEnemies().size());
}

BENCHMARK(BattleStep)->Arg(100)->Arg(400)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace hexwatch
