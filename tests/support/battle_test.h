// The base of tests that step a battle without drawing it and without any built content.
//
// Every unit of the behaviour table starts as a plain fighter with round numbers, and every skill and trait as a row
// that does nothing; a test edits what it is about through Master and Row before it deploys. The stage is open ground
// with a row of high ground at the top and goals down its right edge.
//
// The end of the waves is logged as an error by the game's rules. A battle whose waves have all gone out (these stages
// have none unless the test schedules some) must log it once, at the step where they do; a second one, or one at any
// other time, fails the test as any other error does.
#pragma once

#include <vector>

#include "battle/enemies/enemy_entity.h"
#include "battle/units/unit_entity.h"
#include "data/battle/stage_data.h"
#include "data/character_data.h"
#include "support/engine_test.h"

namespace hexwatch {

class BattleTest : public EngineTest {
 protected:
  static constexpr int kWidth = 12;
  static constexpr int kHeight = 7;
  static constexpr Cell kCentre{4, 3};
  // Runs along the centre's row from the left edge to the goal.
  static constexpr int kMainRoute = 0;

  // What every unit starts with. Its range is its own cell and the two ahead, and it blocks two enemies.
  static constexpr float kHP = 1000;
  static constexpr float kAttack = 100;
  static constexpr float kDefense = 10;
  static constexpr float kInterval = 1;
  static constexpr int kCost = 12;
  static constexpr float kReplaceTime = 30.7f;
  static constexpr int kSkillCost = 20;
  static constexpr int kMaxUnits = 12;
  // A range mask: every cell within two steps.
  static constexpr int kAllAround = 0b111 << 27 | 0b1111 << 16 | 0b1111 << 5;

  BattleTest();
  void TearDown() override;

  static CharacterData& Master(UnitID unit);
  // The skill's first row, which is added if the table has none. It is permanent and has no effect.
  static BattleParams& Row(SkillID skill);
  // A further row of the skill.
  static BattleParams& AddRow(SkillID skill);
  // A harmless enemy with 10000 HP and no defence, open to every ailment, that walks one cell a second.
  static EnemyData Dummy();

  // Builds the battle on `stage` and puts it in play. Deploy and Spawn do this if the test has not.
  void StartBattle();
  // Takes it down, so that another can start.
  void EndBattle();
  // As a guest of level 1, from a panel of its own.
  UnitEntity& Deploy(UnitID unit, Cell cell = kCentre, int direction = 0, int rank = 0);
  EnemyEntity& Spawn(const EnemyData& kind = Dummy(), int route = kMainRoute);
  // An enemy that stays on its cell. The further right it stands, the closer it is to its goal.
  EnemyEntity& Stand(Cell cell, const EnemyData& kind = Dummy());

  // Starts the battle with these waves on `stage`, their enemies being of the kind Dummy named "dummy".
  void Schedule(std::vector<EnemyWave::Cycle> cycles);
  // Each transformation's base and form use their skill through its own type, and a timed form lasts 5 s.
  static void PrepareMorphs();

  // Fills the unit's SP and uses its skill.
  static void UseSkill(UnitEntity& unit);
  void Run(float seconds) { Step(RoundToInt(seconds * kStepsPerSecond)); }
  static float Lost(const EntityBase& entity) { return entity.MaxHP() - entity.CurrentHP(); }

  // May be edited until the battle starts.
  std::shared_ptr<StageData> stage;
  Handle<GameObject> battle;

 private:
  // Takes the wave end where it is expected, and checks that it came.
  bool TakeWaveEnd(std::string_view line);
  void CheckWaveEnd();

  Handle<GameObject> dormant_;
  int enemy_kinds_ = 0;
  // Wave ends taken since the waves were last set up.
  int wave_ends_ = 0;
};

}  // namespace hexwatch
