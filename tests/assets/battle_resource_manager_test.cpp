/*
 * Loads battle parts through the static MasterDataManager calls and checks what is held
 * afterwards. Each test first puts its assets on the fixture's server, then starts the loader,
 * sends its requests and calls Settle before it reads a result. Both end by releasing what they
 * loaded and checking that the loader's records went with it.
 */
#include "assets/battle_resource_manager.h"

#include "data/battle/stage_data.h"
#include "data/master_data_manager.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

using Masters = MasterDataManager;
using BattleResourceManagerTest = AssetTest;

TEST_F(BattleResourceManagerTest, AStageBringsItsPartsAndTakesThemAway) {
  server.Put("BattleData_Stage_a", R"({"Life": 7})");
  server.Put("BattleData_EnemyWave_a", "{}");
  server.Put("BattleData_VisualSetting_a", R"({"mVisualMapName": "Forest"})");
  server.Put("VisualMap_Forest", R"("forest")");
  AddLayout("forest", "name: Forest");
  StartLoader();
  // The second pass asks again for what the first already holds, and must give the same answers.
  for (int twice = 0; twice < 2; ++twice) {
    Masters::LoadStageData("a");
    Masters::LoadStageData("missing");
    Masters::LoadVisualMapObject("Forest");
    Settle();
    const std::shared_ptr<StageData> stage = Masters::GetStageData("a");
    EXPECT_EQ(stage->Life, 7);
    // No map was put on the server, so that part stays null while the stage itself still arrives.
    EXPECT_TRUE(stage->mEnemyWave && !stage->mLogicMapData);
    EXPECT_EQ(Masters::GetVisualMapPrefab(stage->GetVisualMapName())->path, "forest");
  }

  Masters::AllRelease();
  for (const char* address : {"BattleData_Stage_a", "BattleData_Map_a", "BattleData_EnemyWave_a",
                              "BattleData_VisualSetting_a", "BattleData_Stage_missing", "VisualMap_Forest"}) {
    EXPECT_FALSE(HasRecord(address)) << address;
  }
  EXPECT_EQ(Masters::GetStageData("a"), nullptr);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("failed: not found stage data [a]")));
}

TEST_F(BattleResourceManagerTest, ChipsAreNumberedAsAskedForNotAsTheyArrive) {
  Resources::AddFile("Battle/Setting/VisualMapData.json", "{}");
  for (const std::string name : {"slow", "cached"}) {
    server.Put("low/grass/" + name, '"' + name + '"');
    AddLayout(name, "name: Chip");
  }
  StartLoader();
  // Fetching this chip ahead gives it a head start over "slow", so numbering by arrival would swap
  // the two.
  Loader().DownloadOnly("low/grass/cached");
  Settle();

  Masters::LoadVisualMapData();
  Masters::LoadHexChip("low/grass/slow");
  Masters::LoadHexChip("low/grass/cached");
  Settle();
  BattleResourceManager::Instance().SetHexChipObjects();
  const auto chip = [](uint32_t number) {
    return Masters::GetVisualMapData()->GetHexChipPrefabRotHeight2(HexChipUtility::GetHexChipFlag(number)).prefab;
  };
  EXPECT_EQ(chip(0)->path, "slow");
  EXPECT_EQ(chip(1)->path, "cached");

  Masters::AllReleaseHexChip();
  // The number still resolves after the release, but to an empty prefab.
  EXPECT_FALSE(chip(0) || HasRecord("low/grass/slow"));
}

}  // namespace
}  // namespace hexwatch
