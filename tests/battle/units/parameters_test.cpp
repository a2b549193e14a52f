/*
 * Checks the battle figures worked out from a unit's master data and the player's record of it.
 * The fixture writes small experience, limit break and growth rows into the shared masters, and
 * the tests read the results from UnitParameters directly or through BattleUnitData once a battle
 * has started. Level 2 of 3 is used because it lies halfway between a unit's lowest and highest
 * HP.
 */
#include "battle/units/battle_unit_data.h"
#include "data/character_master.h"
#include "data/master/guest_party_master.h"
#include "data/user_data_manager.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

class UnitParametersTest : public BattleTest {
 protected:
  UnitParametersTest() {
    CharacterMaster::Instance().exp_datas = {{.level = 1}, {.level = 2, .rank1_total = 100}};
    CharacterMaster::Instance().limitBreakMasterData = {{.limit_break_num = 99, .growth0 = 0.5f}};
    for (UnitID id : {UnitID::hanzo, UnitID::basho}) {
      CharacterData& master = Master(id);
      master.Rank1_LevelMax = 3;
      master.Rank1_HpMax = id == UnitID::hanzo ? 2000 : 1200;
      master.Rank1_Replace = 12;
      master.Rank1_AtkSpd = 0.5f;
      master.HpLimit = 101;
      master.ReplaceLimit = 10;
      master.AtkSpdLimit = 0.9f;
    }
  }

  const UserCharacterData hanzo{.unitId = 5011, .Exp = 100, .LimitBreakNum = 150, .SkillLevels = {4, 1, 1}};
};

TEST_F(UnitParametersTest, LimitBreaksRoundUpAndStopAtTheFloors) {
  UserDataManager::SetCharacterData(hanzo);
  const UnitParameters unit(UnitID::hanzo);
  EXPECT_EQ(unit.Level, 2);
  EXPECT_EQ(unit.mBrkLevel, 99);
  // Halfway from 1000 to 2000 is 1500, and the limit break adds 101 * 0.5 = 50.5, rounded up to
  // 51.
  EXPECT_EQ(unit.MaxHP, 1500 + 51);
  // Unbounded, these would be 12 - 10 * 0.5 = 7 and 0.5 - 0.9 * 0.5 = 0.05, so both show their
  // floors.
  EXPECT_EQ(unit.ReplaceTime, 10);
  EXPECT_EQ(unit.AttackTime, 0.1f);
}

TEST_F(UnitParametersTest, AnAlternateFormHasItsOwnersLevelButNoLimitBreak) {
  StartBattle();
  BattleUnitData::instance()->LoadUnitData(UnitID::hanzo, &hanzo);
  const UnitParameters& basho = *BattleUnitData::instance()->Unit(UnitID::basho);
  // Loading hanzo alone brought basho in too, at halfway from 1000 to 1200.
  EXPECT_EQ(basho.MaxHP, 1100);
  EXPECT_EQ(basho.SkillLevel(), 4);
  EXPECT_EQ(basho.ReplaceTime, 12);
}

TEST_F(UnitParametersTest, EveryGuestBringsItsAlternateForm) {
  StartBattle();
  BattleUnitData& data = *BattleUnitData::instance();
  data.LoadUnitDatawithGuestUnit({.unit_id = 6025, .lv = 1});
  EXPECT_NE(data.Unit(UnitID::basho_summer), nullptr);

  data.LoadUnitData(UnitID::lute, nullptr);  // The player does not own her.
  EXPECT_EQ(data.Unit(UnitID::lute), nullptr);
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::SizeIs(1),
                             testing::ElementsAre(testing::HasSubstr(": failed: Battle Unit Data [lute] not found!"))));
}

}  // namespace
}  // namespace hexwatch
