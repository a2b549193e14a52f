/*
 * Checks how character master data is read from a JSON bundle and turned into levels, stats and
 * costs. The fixture fills the shared CharacterMaster from one small bundle, and the expected
 * numbers follow from its rows. Experience is looked up in a table to give a level, and the level
 * then places a stat between the minimum and maximum of its rank. The last test uses no bundle and
 * checks that skill rows are copied field by field, by position.
 */
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "engine/core/codec.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using Calculator = CharacterDataCalcurator;
using testing::ElementsAre;

// The experience rows are not in level order, so a lookup that relied on their position would
// fail. In battle_params position does count: the rows are promotions 0, 1 and 2. An edit here
// shifts the numbers expected below.
constexpr const char* kBundle = R"({
  "master_units": [
    {"id": 3001, "group_id": 3001, "rarity": 3, "class_id": 5, "hill": 1, "skill01": 30010, "battle_params": [
      {"levelmax": 4, "hpmin": 100, "hpmax": 1001, "attackmin": 10, "attackmax": 40, "defensemin": 5, "defensemax": 8,
       "hplimit": 50, "hplimitpattern": 2, "cost": 9, "block": 1, "regist": 10, "replace": 30, "speed": 1.5,
       "lower_range": 64, "upper_range": 2, "file_name": "alcana_1", "painter": "Ida"},
      {"levelmax": 3, "rank_item_id": 31, "hpmin": 1000, "hpmax": 2000, "hplimit": 999, "hplimitpattern": 7, "cost": 11,
       "file_name": "alcana_2", "rankupgreeting": 300110},
      {"levelmax": 2, "rank_item_id": 32, "hpmin": 2000, "hpmax": 3000, "cost": 12}]},
    {"id": 5022, "group_id": 4007, "rarity": 5, "class_id": 7, "battle_params": [{"levelmax": 1, "hpmin": 70, "hpmax": 90}]}],
  "master_unit_exps": [
    {"level": 3, "rank1_total": 250, "rank2_s3_total": 1500},
    {"level": 1, "rank1_total": 0, "rank2_s3_total": 1000, "rank2_s0_total": 7},
    {"level": 2, "rank1_total": 100, "rank2_s3_total": 1200},
    {"level": 4, "rank1_total": 450, "rank2_s3_total": 1900},
    {"level": 5, "rank1_total": 700}],
  "master_unit_promotions": [{"id": 31, "rare": 3, "level": 4, "item_id_1": 3, "need_num_1": 500, "item_id_6": 50005, "need_num_6": 2}],
  "master_unit_limit_breaks": [
    {"limit_break_num": 2, "prob_s7": 0.25, "doller_s0": 100, "required_s3": 4, "growth5": 0.5}, {"limit_break_num": 1}],
  "master_skill_level_up": [{"class_id": 5, "rarity": 3, "level2_item_id_1": 50020, "level2_item_num_1": 2,
    "level2_item_num_2": 9, "level2_item_id_6": 3, "level2_item_num_6": 800, "level7_item_id_3": 50022, "level7_item_num_3": 6}],
  "master_skill_paramaters": [{"id": 30010, "level": 7, "factor_speed": 0.25}, {"id": 30010, "level": 1}, {"id": 101, "level": 2}]
})";

class UnitMasterTest : public EngineTest {
 protected:
  // The EngineTest base and the master reference are initialized before this body runs, so
  // Instance() is first called once the base is constructed.
  UnitMasterTest() { master.Fill(*FromJsonText<ApiResponseMasterData>(kBundle)); }

  CharacterMaster& master = CharacterMaster::Instance();
};

TEST_F(UnitMasterTest, RanksGoByPositionAndLimitBreaksByTheFirst) {
  const CharacterData& unit = *master.GetCharacterData(UnitID::alcana);
  // Promotion 3 lies past the last row and gives 0 instead of an error.
  EXPECT_EQ(std::tuple(unit.GetCost(0), unit.GetCost(1), unit.GetCost(2), unit.GetCost(3)), std::tuple(9, 11, 12, 0));
  EXPECT_EQ(std::tuple(unit.GetRegist(0), unit.GetReplace(0), unit.GetAtkSpd(0)), std::tuple(10.0f, 30.0f, 1.5f));
  EXPECT_EQ(std::tuple(unit.GetBlock(0), unit.GetLowerRange(0), unit.GetUpperRange(0)), std::tuple(1, 64, 2));
  EXPECT_EQ(std::tuple(unit.GetPainterName(0), unit.GetFileName(1), unit.GetFileName(-1)),
            std::tuple("Ida", "alcana_2", ""));
  // The item for leaving a rank is stored on the row of the next one: promotion 0 answers 31,
  // which stands on the second row. The last rank has nowhere to go and gives 0.
  EXPECT_EQ(std::tuple(unit.GetRankUpItemGUID(0), unit.GetRankUpItemGUID(1), unit.GetRankUpItemGUID(2)),
            std::tuple(31, 32, 0));
  // The second row says 999 and 7, yet 50 and 2 are expected, because limit break values come from
  // the first row at any promotion.
  EXPECT_EQ(std::pair(unit.HpLimit, unit.GetHpLimitPattern(1)), std::pair(50.0f, 2));
  EXPECT_EQ(unit.GetMaxPromotion(), 2);
  EXPECT_TRUE(unit.HillFlag && !unit.PlaneFlag && unit.IsCharacterLongRange() && !unit.IsRank2Start());

  const CharacterData& variant = *master.GetCharacterData(5022);
  // A rank without a row has a level maximum of -1, which tells it apart from a real one.
  EXPECT_EQ(std::tuple(variant.Rank2_LevelMax, variant.Rank3_LevelMax, variant.GetMaxPromotion()),
            std::tuple(-1, -1, 0));
  EXPECT_TRUE(variant.IsRank2Start() && !variant.IsCharacterLongRange());
}

TEST_F(UnitMasterTest, LevelsFollowTheExperienceTable) {
  struct Case {
    int64_t exp;
    int promotion, level;
    int64_t next;
  };
  // Level and next total are read separately. With 249 the level is 2, as row 2 needs 100 and row
  // 3 needs 250, so 250 is the next total. Promotion 3 does not exist and gives 0 for both.
  for (const Case& c :
       std::initializer_list<Case>{{0, 0, 1, 100},
                                   {249, 0, 2, 250},
                                   {250, 0, 3, 450},
                                   {1LL << 40, 0, 4, 700},  // Capped by the rank, though the table goes on.
                                   {999, 1, 0, 1000},       // Below every row.
                                   {1200, 1, 2, 1500},
                                   {0, 2, 2, 0},  // Rank 3 has no column, so it is always at its maximum.
                                   {500, 3, 0, 0}}) {
    EXPECT_EQ(Calculator::GetCharacterLv(3001, c.exp, c.promotion), c.level) << c.exp;
    EXPECT_EQ(Calculator::GetCharacterTotalExp(3001, c.exp, c.promotion, 1), c.next) << c.exp;
  }
  // The fourth argument is extra experience: 90 + 10 reaches the 100 of level 2.
  EXPECT_EQ(Calculator::GetCharacterLv(3001, 90, 0, 10), 2);
  // Rank 2 ends at level 3, whose total in the column for rarity 3 is 1500.
  EXPECT_EQ(Calculator::GetCharacterMaxLvTotalExp(3001, 1), 1500);
  EXPECT_EQ(master.GetExpDataFromLevel(1)->GetTotalExp(1, 0), 7);
  // There is no column for rarity 8, so the total is 0.
  EXPECT_EQ(master.GetExpDataFromLevel(1)->GetTotalExp(1, 8), 0);
  EXPECT_EQ(Calculator::GetCharacterLv(4242, 500, 0), 0);
}

TEST_F(UnitMasterTest, StatsGrowInEqualStepsRoundedDown) {
  // Level 2 of 4 is one of three steps: 100 + 901 / 3 = 400.33, cut to 400.
  EXPECT_EQ(Calculator::GetCharacterHp(3001, 100, 0), 400);
  EXPECT_EQ(Calculator::GetCharacterHp(3001, 100, 0, 1), 700);
  EXPECT_EQ(Calculator::GetCharacterHp(3001, 1200, 1), 1500);
  EXPECT_EQ(Calculator::GetCharacterAttack(3001, 250, 0), 30);
  EXPECT_EQ(Calculator::GetCharacterDefense(3001, 450, 0), 8);
  // The extra levels stop at the maximum. The result must be exactly 1001; rounding each step to
  // 300 first would give 1000.
  EXPECT_EQ(Calculator::GetCharacterHPwithLevel(3001, 4, 0, 5), 1001);
  // With one level there are no steps to divide by, so the minimum is returned.
  EXPECT_EQ(Calculator::GetCharacterHPwithLevel(5022, 1, 0), 70) << "a level maximum of 1";
  EXPECT_EQ(Calculator::GetCharacterHPwithLevel(3001, 4, 3), 0);
  EXPECT_EQ(Calculator::GetCharacterHp(4242, 0, 0), 0);
}

TEST_F(UnitMasterTest, CostsAndCaps) {
  // Promotion costs keep their six slots, with zeros for the unused ones, so item and number pair
  // up by index.
  EXPECT_THAT(master.GetRankupItems(31)->ItemIDs, ElementsAre(3, 0, 0, 0, 0, 50005));
  EXPECT_THAT(master.GetRankupItems(31)->ItemNeedNums, ElementsAre(500, 0, 0, 0, 0, 2));
  EXPECT_FALSE(master.GetRankupItems(32));

  // The row for limit break 2 comes first in the bundle, so the maximum is not simply the number
  // on the last row.
  EXPECT_EQ(master.GetLimitBreakMaxLevel(), 2);
  EXPECT_EQ(master.GetLimitBreakProbability(2, 7), 0.25f);
  EXPECT_EQ(master.GetLimitBreakProbability(2, 8), 0);
  EXPECT_EQ(master.GetLimitBreakDoller(2, 0), 100);
  EXPECT_EQ(master.GetLimitBreakDoller(3, 0), 0);
  EXPECT_EQ(master.GetLimitBreakRequiredNum(2, 3), 4);
  EXPECT_EQ(master.GetLimitBreakGrowthParam(2, 5), 0.5f);

  // Unlike promotion costs, these lists are packed. Slot 2 has a number but no item and is
  // dropped, which leaves slots 1 and 6.
  EXPECT_THAT(master.GetSkillLevelupNeedItem(2, 5, 3)->item_ids, ElementsAre(50020, 3));
  EXPECT_THAT(master.GetSkillLevelupNeedItem(2, 5, 3)->item_nums, ElementsAre(2, 800));
  EXPECT_THAT(master.GetSkillLevelupNeedItem(7, 5, 3)->item_ids, ElementsAre(50022));
  // Level 3 is within the row but costs nothing, so the list is empty. Levels 1 and 8, or a rarity
  // without a row, give no result at all.
  EXPECT_THAT(master.GetSkillLevelupNeedItem(3, 5, 3)->item_ids, ElementsAre());
  EXPECT_FALSE(master.GetSkillLevelupNeedItem(1, 5, 3) || master.GetSkillLevelupNeedItem(8, 5, 3) ||
               master.GetSkillLevelupNeedItem(2, 5, 4));

  // The rows of this skill reach level 7, but promotion 0 caps it at 3.
  EXPECT_EQ(master.GetSkillLevelMax(30010, 0), 3);
  EXPECT_EQ(master.GetSkillLevelMax(30010, 2), 7);
  EXPECT_EQ(master.GetSkillLevelMax(101, 1), 2);
  EXPECT_EQ(master.GetSkillLevelMax(5, 1), 0);
}

TEST_F(UnitMasterTest, ABundleWithoutUnitsKeepsThemButReplacesTheTables) {
  master.Fill({});
  EXPECT_NE(master.GetCharacterData(3001), nullptr);
  EXPECT_EQ(master.GetLimitBreakMaxLevel(), 0);
  // The unit is still known here, but its level is 0 because the experience table is now empty.
  EXPECT_EQ(Calculator::GetCharacterLv(3001, 500, 0), 0);
  EXPECT_TRUE(BattleParamsArray::GetBattleParamsList().empty());
}

TEST_F(UnitMasterTest, OnlyUnitsFallBackToTheAnimationsOfRankOne) {
  using enum CharacterAnimationData::CHAR_TYPE;
  Resources::AddFile("CharacterAnimationData/Unit/first.json", R"({"name": "unit"})");
  Resources::AddFile("CharacterAnimationData/Enemy/first.json", R"({"name": "enemy"})");
  // The names are set on the stored unit, so the lookups by id 3001 below see them.
  master.character_datas[0].Rank1_FileName = "first";
  master.character_datas[0].Rank2_FileName = "missing";
  EXPECT_EQ(master.GetCharacterAnimationData(UNIT, 3001, 1)->name, "unit");
  EXPECT_EQ(master.GetCharacterAnimationData(ENEMY, 3001, 0)->name, "enemy");
  EXPECT_EQ(master.GetCharacterAnimationData(ENEMY, 3001, 1), nullptr);
  EXPECT_EQ(master.GetUnitIdleSprite(4242, 0), nullptr);
}

TEST(BattleParamsTest, TakesEveryFieldOfTheRowInOrder) {
  ApiResponseMasterSkillParamaterData row;
  int count = 0;
  // Each field gets its own position as its value, so two swapped or skipped fields show up in the
  // copy.
  row.VisitFields([&]<class T>(std::string_view, T& field) { field = static_cast<T>(++count); });
  ASSERT_EQ(count, 45);

  BattleParams params = BattleParams::FromRow(row);
  params.mCallCounter = 5;
  const BattleParams copy = params.FreshCopy();
  EXPECT_EQ(copy.mCallCounter, 0);
  count = 0;
  copy.VisitFields([&](std::string_view name, auto field) {
    ++count;
    // The speed factor is stored as one minus the row's value, so a row value of 0.25 becomes
    // 0.75.
    EXPECT_EQ(static_cast<int>(field), name == "factorSpeed" ? 1 - count : count) << name;
  });
  EXPECT_EQ(count, 45);
}

}  // namespace
}  // namespace hexwatch
