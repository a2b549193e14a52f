/*
 * Exercises the sprite and audio cache that sits in front of the loader. A load builds an address
 * from its arguments, and the finished sprite is kept under a key for the matching getter and
 * release call. The cache and the loader keep separate books, so the tests compare what a getter
 * returns with whether the loader still has a record. Language is shared state that banner keys
 * depend on.
 */
#include "assets/resource_manager.h"

#include "data/user_data_manager.h"
#include "engine/render/sprite.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;
using testing::ElementsAre;

class ResourceManagerTest : public AssetTest {
 protected:
  // Writes to the shared user settings, so the change applies to every later banner call in the
  // test.
  static void SetLanguage(Language language) { UserDataManager::GetSettingData().language = language; }

  ResourceManager& cache = ResourceManager::Instance();
};

TEST_F(ResourceManagerTest, EveryKindHasItsAddressAndAllReleaseSparesTheBackgrounds) {
  // The order matters: the picture at index i is expected to be i + 1 wide, so a getter that
  // returned a neighbour's sprite would fail the size check. The list of getters below has to keep
  // the same order.
  const std::vector<std::string> addresses = {"BSP_1_1",
                                              "BDP_1_2",
                                              "SSP_1001_3",
                                              "FULL_5_1",
                                              "FS_7_2",
                                              "ClassIcon_3",
                                              "EmblemIcon_4",
                                              "SkillIcon_1001",
                                              "HomeBannerImagesEN/fair.png",
                                              "ShopRecommendBannerEN/pack.png",
                                              "ShopItemFrame/gold.png",
                                              "ShopReaction_smile",
                                              "main_TC.png",
                                              "BackgroundHome_130000",
                                              "BackgroundHome_Thumb_130000"};
  for (const std::string& address : addresses) PutPicture(address);
  StartLoader();
  // UnitID::gaia and the number 1 name the same unit; the load uses one form and the getter the
  // other.
  cache.LoadBSP(UnitID::gaia, 1);
  cache.LoadBDP(1, 2);
  cache.LoadSSP(1001, 3);
  cache.LoadFULL(5, 1);
  cache.LoadFS(7, 2);
  cache.LoadClassIcon(3);
  cache.LoadEmblemIcon(4);
  cache.LoadSkillIcon(1001);
  cache.LoadHomeBanner("fair");
  cache.LoadShopRecommendBanner("pack");
  cache.LoadShopItemBanner("gold");
  cache.LoadShopReactionImage("smile");
  // The address for CN ends in TC, not CN.
  cache.LoadScoutBanner("main", Language::CN);
  cache.LoadBackgroundHome(130000);
  cache.LoadBackgroundHomeThumb(130000);
  Settle();

  // These pointers keep the sprites alive, so their sizes can still be read after the cache has
  // let go of them.
  const std::vector<std::shared_ptr<Sprite>> got = {cache.GetBSP(1, 1),
                                                    cache.GetBDP(UnitID::gaia, 2),
                                                    cache.GetSSP(1001, 3),
                                                    cache.GetFULL(5, 1),
                                                    cache.GetFS(7, 2),
                                                    cache.GetClassIcon(3),
                                                    cache.GetEmblemIcon(4),
                                                    cache.GetSkillIcon(1001),
                                                    cache.GetHomeBanner("fair"),
                                                    cache.GetShopRecommendBanner("pack"),
                                                    cache.GetShopItemBanner("gold"),
                                                    cache.GetShopReactionImage("smile"),
                                                    cache.GetScoutBanner("main", Language::CN),
                                                    cache.GetBackgroundHome(130000),
                                                    cache.GetBackgroundHomeThumb(130000)};
  cache.AllRelease();
  for (size_t i = 0; i < addresses.size(); ++i) {
    ASSERT_NE(got[i], nullptr) << addresses[i];
    EXPECT_EQ(got[i]->size.x, i + 1) << addresses[i];
    // Both home backgrounds must keep their records through AllRelease, and the other thirteen
    // must lose theirs.
    EXPECT_EQ(HasRecord(addresses[i]), addresses[i].starts_with("Background")) << addresses[i];
  }
  EXPECT_EQ(cache.GetBSP(1, 1), nullptr);
}

TEST_F(ResourceManagerTest, AKeyIsHeldFromTheEndOfItsLoad) {
  PutPicture("ClassIcon_1");
  StartLoader();
  int stored = 0;
  // Counts a callback just when the getter already returns the icon, which proves that the sprite
  // is stored before the callback runs.
  const AssetCallback count{this, [&](AssetLoadConnect*) { stored += cache.GetClassIcon(1) != nullptr; }};
  cache.LoadClassIcon(1, count);
  cache.LoadClassIcon(1, count);
  cache.ReleaseClassIcon(1);  // Not held yet, so the load goes on.
  Settle();
  // Two requests for one icon give two callbacks, although the second came while the first was
  // loading.
  EXPECT_EQ(stored, 2);

  // The loader forgets everything here, but the cache still holds the icon. The third request is
  // therefore answered at once, without Settle, and creates no new record.
  Loader().AllReleaseConnect();
  cache.LoadClassIcon(1, count);
  EXPECT_EQ(stored, 3);
  EXPECT_FALSE(HasRecord("ClassIcon_1"));
}

TEST_F(ResourceManagerTest, AFailedLoadIsNotRepeatedUntilItIsReleased) {
  PutPicture("SSP_1_1");
  // The file exists but cannot be loaded, which leaves a finished request without a sprite.
  server.Corrupt("SSP_1_1");
  StartLoader();
  cache.LoadSSP(1, 1);
  Settle();
  cache.LoadSSP(1, 1);
  // The failure is remembered under its key, so the second request starts no connection. Releasing
  // the key clears that memory, which makes two downloads in all.
  EXPECT_FALSE(Loader().IsAssetConnect());
  cache.ReleaseSSP(1, 1);
  cache.LoadSSP(1, 1);
  Settle();
  EXPECT_EQ(server.Downloads("SSP_1_1"), 2);

  // An empty name is dropped before anything is requested, and its callback is not called either.
  const AssetCallback never = [](AssetLoadConnect*) { ADD_FAILURE(); };
  cache.LoadShopReactionImage("", never);
  cache.LoadShopReactionImage_FileSize("", never);
  cache.LoadAudioSource_Download("", never);
  Settle();
}

TEST_F(ResourceManagerTest, BannersFollowTheLanguageOfTheMoment) {
  PutPicture("HomeBannerImagesJP/fair.png");
  StartLoader();
  SetLanguage(Language::JP);
  // Language::None stands for the language in the settings at the time of the call.
  EXPECT_EQ(ResourceManager::GetScoutBannerAssetName("main", Language::None), "main_JP.png");
  cache.LoadHomeBanner("fair");
  Settle();
  EXPECT_NE(cache.GetHomeBanner("fair"), nullptr);

  SetLanguage(Language::EN);
  // The key includes the language, so "fair" now means the English banner, which was not loaded.
  // The single release misses the Japanese one for the same reason, while ReleaseAllHomeBanner
  // takes it whatever the language.
  EXPECT_EQ(cache.GetHomeBanner("fair"), nullptr);
  cache.ReleaseHomeBanner("fair");
  EXPECT_TRUE(HasRecord("HomeBannerImagesJP/fair.png"));
  cache.ReleaseAllHomeBanner();
  EXPECT_FALSE(HasRecord("HomeBannerImagesJP/fair.png"));
}

TEST_F(ResourceManagerTest, TheAudioListTurnsNamesIntoAddresses) {
  server.Put("AudioFileList",
             R"({"bgm_file_dic": {"title": "B", "home": "A", "shop": "B"}, "se_file_dic": {"tap": "C", "win": "A"}})");
  StartLoader();
  // Before the list has arrived a lookup gives an empty name, not an error.
  EXPECT_EQ(cache.GetAudioBGMFileName("title"), "");
  cache.LoadAudioFileList();
  Settle();
  EXPECT_EQ(cache.GetAudioBGMFileName("title"), "B");
  // The sum is empty only if both parts are: "title" is a BGM name and not an SE name, and "TAP"
  // differs from "tap" in case.
  EXPECT_EQ(cache.GetAudioSEFileName("title") + cache.GetAudioSEFileName("TAP"), "");
  // Names keep the order of the file. The BGM file list repeats B for its two names, whereas the
  // combined list has each file once, in order of first appearance.
  EXPECT_THAT(cache.GetAllAudioBGMName(), ElementsAre("title", "home", "shop"));
  EXPECT_THAT(cache.GetAllAudioBGMFileName(), ElementsAre("B", "A", "B"));
  EXPECT_THAT(cache.GetAllAudioFileName(), ElementsAre("B", "A", "C"));

  cache.LoadResidentSEAudioResource();
  // B is used by BGM alone, so it gets no record. Records exist as soon as a load is requested, so
  // no Settle is needed.
  EXPECT_TRUE(HasRecord("A") && HasRecord("C") && !HasRecord("B"));
}

}  // namespace
}  // namespace hexwatch
