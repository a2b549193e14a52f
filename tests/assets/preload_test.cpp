/*
 * Takes a set of masters through the three preload stages: asking for sizes, downloading, and
 * loading what stays resident. The masters are loaded first, because the addresses to fetch are
 * worked out from their rows. One list of expected addresses serves the whole test, and at the end
 * each must have been downloaded exactly once.
 */
#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "engine/render/sprite.h"
#include "support/master_test.h"

namespace hexwatch {
namespace {

using PreloadTest = MasterTest;

TEST_F(PreloadTest, SizesThenDownloadsThenLoadsWhatTheMastersName) {
  // Class 2, region 4 and skills 11 and 33 of unit 9 give the icons. Item 130000 gives the two
  // backgrounds, and the remaining three come from the shop, gacha and audio data.
  std::vector<std::string> wanted = {"ClassIcon_2",       "EmblemIcon_4",          "SkillIcon_11",
                                     "SkillIcon_33",      "BackgroundHome_130000", "BackgroundHome_Thumb_130000",
                                     "ShopReaction_wink", "main_EN.png",           "tune"};
  // Unit 9 has a levelmax above zero in its first and third battle_params, hence the suffixes 1
  // and 3 without a 2.
  for (const std::string kind : {"BSP", "BDP", "SSP", "FULL", "FS"})
    wanted.insert(wanted.end(), {kind + "_9_1", kind + "_9_3"});
  for (const std::string& address : wanted) PutPicture(address);
  PutAtlas("ItemIcon/ItemIconImages.asset", {"30", "1"});
  wanted.emplace_back("ItemIcon/ItemIconImages.asset");
  server.Put("ShopReactionMaster.asset", R"({"data": [{"SituationID": 1, "ImageFileName2": "wink"}]})");
  server.Put("AudioFileList", R"({"bgm_file_dic": {"title": "tune", "home": "tune"}})");
  StartLoader();

  ResourceManager& cache = ResourceManager::Instance();
  cache.LoadAudioFileList();
  MasterDataManager::LoadShopReactionMaster();
  Fetch([] { CharacterMaster::Instance().LoadUnitMaster(); }, R"({"master_units": [{"id": 9, "class_id": 2, "region": 4,
      "skill01": 11, "skill03": 33, "battle_params": [{"levelmax": 30}, {"levelmax": 0}, {"levelmax": 5}]}]})");
  Fetch(MasterDataManager::LoadItemDatas,
        R"({"master_items": [{"id": 30, "major_category": 1}, {"id": 130000, "major_category": 7}]})");
  Fetch(MasterDataManager::LoadGachaHousingData, R"({"master_world_gacha_housings": [
      {"housing_id": "main", "gacha_type": "Premium", "pull_type": 1},
      {"housing_id": "ten", "gacha_type": "Premium", "pull_type": 2}, {"housing_id": "plain", "pull_type": 1}]})");
  Settle();
  // Loading the masters has left sizes of its own, which would otherwise count towards the total
  // below.
  Loader().ClearDownloadFileSizeList();

  int64_t done = 0;
  int64_t total = 0;
  cache.PreGetFileSize();
  Settle();
  Loader().GetBundleDownloadProgress(done, total);
  EXPECT_TRUE(done == 0 && total > 0);
  // Each of these would come from a row or field that has to be skipped, such as the zero
  // levelmax, the absent skill02 or the second pull type.
  for (const char* address : {"BSP_9_2", "SkillIcon_0", "BackgroundHome_30", "ShopReaction_", "", "ten_EN.png",
                              "plain_EN.png", "main_JP.png"}) {
    EXPECT_FALSE(HasRecord(address)) << address;
  }

  // The next progress call overwrites total, so the announced figure is kept apart.
  const int64_t announced = total;
  cache.PreDownload();
  Settle();
  Loader().GetBundleDownloadProgress(done, total);
  EXPECT_TRUE(done == announced && total == announced);
  // Downloading puts nothing in the cache; a getter still gives null.
  EXPECT_EQ(cache.GetClassIcon(2), nullptr);

  cache.LoadResidentResource();
  Settle();
  // The emblem was downloaded but is not resident, and the atlas has no picture named 2.
  EXPECT_TRUE(cache.GetClassIcon(2) && cache.GetSkillIcon(33) && !cache.GetEmblemIcon(4) && !cache.GetItemIcon(2));
  EXPECT_EQ(cache.GetItemIcon(1)->size.x, 8);
  for (const std::string& address : wanted) EXPECT_EQ(server.Downloads(address), 1) << address;
}

}  // namespace
}  // namespace hexwatch
