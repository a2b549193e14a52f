// Puts every row of the behaviour table through a fight on the game's real numbers, which the content build makes.
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/sortie_view.h"
#include "battle/skills/trap_manager.h"
#include "battle/units/unit_entity_manager.h"
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "engine/core/random.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

enum class Ending { Retreat, Death };

class EveryUnitTest : public BattleTest, public testing::WithParamInterface<UnitID> {
 protected:
  static constexpr int kWest = 3;
  static constexpr Cell kFreeCell{4, 2};
  static constexpr Cell kAllyAhead{3, 3};
  static constexpr Cell kAllyBehind{5, 3};
  static constexpr float kFightSeconds = 9;

  EveryUnitTest() {
    Resources::Mount(ContentFolder() / "resources");
    ApiResponseMasterData bundle;
    ReadMaster("master_units", bundle.master_units);
    ReadMaster("master_skill_paramaters", bundle.master_skill_paramaters);
    CharacterMaster::Instance().Fill(bundle);
  }

  static void ReadMaster(const std::string& name, auto& rows) {
    const Result<Json> json =
        Json::Parse(ReadFile(ContentFolder() / fmt::format("masters/{}.json", name)).value_or(""));
    ASSERT_TRUE(json && FromJson(*json, rows)) << "Build the target 'content' first";
  }

  static UnitEntityManager& Units() { return *UnitEntityManager::instance(); }

  // As the player does it, for the skills that ask for a cell too.
  static void Fire(UnitEntity& unit) {
    const UnitID companion = UnitCharDef::GetCompanionUnitID(unit.UnitId());
    if (unit.UnitId() == UnitID::kafka_2304) {
      unit.MovePrepare(kFreeCell);
    } else if (companion != UnitID::None) {
      EXPECT_TRUE(TrapManager::instance()->PutTrap(unit, kFreeCell, TrapManager::GetTrapType(companion), 0));
    } else if (UnitCharDef::IsTrapTypeUnit(unit.UnitId())) {
      TrapManager::instance()->RemoveOldTrap(unit);
      EXPECT_TRUE(TrapManager::instance()->PutTrap(unit, kFreeCell, TrapObject::Types::SaruYellow, 0));
    } else {
      UseSkill(unit);
      EXPECT_TRUE(unit.pSkillActiveNow());
    }
  }

  // An attacker that gets well through the unit's defence, so that a change of defence shows.
  void SetUpon(const UnitEntity& unit) {
    EnemyData kind = Dummy();
    kind.MaxHP = 1'000'000;
    kind.Defense = 40;
    kind.Resistance = 20;
    kind.Attack = ToInt(5 * (2 * unit.PrmDefense() + 40));
    Stand(unit.ColRow(), kind).ApplyPercentDamage(0.65f);  // Some skills wait for a weakened enemy.
    kind.IsFly = kind.IsLongRange = kind.IsMagicAttack = true;
    kind.Attack /= 4;
    Stand({2, 3}, kind);
  }

  // Two hurt allies, and enemies on every cell that matters: some blocked, some flying, one walking past.
  void SetScene(UnitEntity& unit) {
    SetUpon(unit);
    for (Cell cell : {kAllyAhead, kAllyBehind}) {
      UnitEntity& ally = *Units().GetUnitOnPosition(cell);
      ally.putCurrentHP(ally.MaxHP() / 3);
      if (cell == kAllyAhead) SetUpon(ally);
    }
    for (Cell cell : {Cell{2, 3}, {1, 3}, {4, 4}, {3, 2}, unit.ColRow()}) Stand(cell);
    Spawn();
    unit.putCurrentHP(unit.MaxHP() * 0.7f);
  }

  // Everything that a skill could change, but not the skill's own state.
  static void Observe(std::vector<float>& trace) {
    trace.push_back(static_cast<float>(CostView::instance()->GetCost()) + CostView::instance()->CostFactor());
    for (const UnitEntity* unit : Units().GetAllUnits()) {
      trace.insert(trace.end(), {static_cast<float>(unit->UnitId()), unit->CurrentHP(), unit->pBarrier(),
                                 static_cast<float>(unit->BlockCapacity()), unit->NoCountUnit() ? 1.0f : 0.0f});
    }
    for (const EnemyEntity* enemy : EnemyEntityManager::instance()->GetAllEnemies()) {
      trace.insert(trace.end(), {enemy->CurrentHP(), enemy->goalDistance(), enemy->pStunTimer(), enemy->pCharmTimer()});
    }
  }

  // Runs without anyone falling and without any skill but the one that the test fires.
  void Hold(float seconds, std::vector<float>& trace) {
    for (int step = 0; step < ToInt(seconds * kStepsPerSecond); ++step) {
      for (UnitEntity* unit : Units().GetAllUnits()) {
        unit->SetSp(0);
        if (unit->getHPPercent() < 0.3f || (unit->getHPPercent() < 0.55f && unit->isBlockingEnemy()))
          unit->putCurrentHP(unit->MaxHP() * 0.8f);
      }
      Step();
      Observe(trace);
    }
  }

  // Deploys the unit, or the owner that brings it.
  Handle<UnitEntity> Bring(UnitID id, std::vector<float>& trace) {
    const UnitID owner = id == UnitID::barboroszb ? id : UnitCharDef::GetBaseUnitID(id);
    UnitEntity& deployed = Deploy(owner, kCentre, kWest);
    if (owner != id) {
      Fire(deployed);
      Hold(2, trace);
    }
    return Units().GetAllUnits().back();
  }

  std::vector<float> Fight(bool with_skill, Ending ending) {
    Random::Seed(7);
    std::vector<float> trace;
    for (Cell cell : {kAllyAhead, kAllyBehind}) Deploy(UnitID::sol, cell, kWest);
    const Handle<UnitEntity> unit = Bring(GetParam(), trace);
    EXPECT_EQ(unit->UnitId(), GetParam());
    SetScene(*unit);
    Hold(0.5f, trace);
    if (with_skill) Fire(*unit);
    Hold(kFightSeconds, trace);

    // Only the unit that was deployed can leave; a companion goes with it.
    UnitEntity& leaver = *Units().GetAllUnits().at(2);
    ending == Ending::Retreat ? leaver.Retreat() : leaver.startDeadProcess();
    std::vector<float> afterwards;
    Hold(2.5f, afterwards);
    EXPECT_EQ(battle->GetComponentsInChildren<UnitEntity>().size(), 2u);
    EXPECT_EQ(SortieView::instance()->LeftUnits(), kMaxUnits - 2);
    EndBattle();
    return trace;
  }
};

TEST_P(EveryUnitTest, ChangesTheFightWithItsSkillAndLeavesCleanly) {
  // Her skill reports each unit whose death it excuses as an error.
  if (GetParam() == UnitID::flet_summer) TakeErrorsAsTheyCome(" : NoDeadChar ");
  const bool has_skill = UnitCharDef::Find(GetParam())->dbgSkill != SkillID::None;
  const std::vector<float> with_skill = Fight(has_skill, Ending::Retreat);
  EXPECT_TRUE(with_skill == Fight(has_skill, Ending::Death)) << "The same seed gave another battle";
  EXPECT_TRUE(!has_skill || with_skill != Fight(false, Ending::Death)) << "The skill changed nothing";
}

std::vector<UnitID> AllUnits() {
  std::vector<UnitID> ids;
  for (const UnitChar& row : UnitCharDef::Rows()) ids.push_back(row.Id);
  return ids;
}

INSTANTIATE_TEST_SUITE_P(Table, EveryUnitTest, testing::ValuesIn(AllUnits()),
                         [](const auto& info) { return ToString(info.param); });

}  // namespace
}  // namespace hexwatch
