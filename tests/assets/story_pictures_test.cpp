/*
 * Covers the pictures that stories use: banners, backgrounds and symbols whose addresses come from
 * story masters, and character pictures looked up by unit, rank and expression. In both cases the
 * master has to be loaded and settled first, since a request without a matching row finds nothing
 * to load. The character lookups yield a file and a pattern within it, which a DicedImage then
 * shows.
 */
#include "assets/dicing_texture_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/diced_image.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

using Masters = MasterDataManager;
using StoryPicturesTest = AssetTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(StoryPicturesTest, AddressesComeFromTheMasterRows) {
  // Story 100 names the background isle, field 5 names the symbol keep, and chapter 7 has a row
  // but no name, so its image address is built from the number.
  server.Put("StoryMaster.asset", R"({"story_data_list": [{"StoryID": 100, "FieldBackgroundName": "isle"}]})");
  server.Put("StoryFieldMaster.asset", R"({"field_data_list": [{"StoryFieldID": 5, "SymbolPrefabName": "keep"}]})");
  server.Put("StoryChapterMaster.asset", R"({"story_chapter_data_list": [{"StoryChapterID": 7}]})");
  server.Put("FieldSymbolObject_keep", R"("symbols/keep")");
  AddLayout("symbols/keep", "name: Keep");
  for (const char* address : {"EN/StoryCategoryBanner_CategoryBanner_1", "EN/StoryBanner_StoryBanner_100",
                              "StoryFieldBackground_isle", "StageMapImage_MapImage_7", "StageMapImage_MapImage_8"}) {
    PutPicture(address);
  }
  StartLoader();
  Masters::LoadStoryMaster();
  Masters::LoadStoryFieldMaster();
  Masters::LoadStoryChapterMaster();
  Settle();

  Masters::LoadStoryCategoryBanner(1);
  Masters::LoadStoryBanner(100);
  Masters::LoadFieldBackground(100);
  Masters::LoadFieldSymbolObject(5);
  Masters::LoadStageMapImage(7);
  // The picture is on the server, so it is the absent row alone that stops this request.
  Masters::LoadStageMapImage(8);  // Has no row.
  // Releases a load that is still under way. Its record goes at once, and the request below starts
  // it anew.
  Masters::ReleaseStageMapImage(7);
  EXPECT_FALSE(HasRecord("StageMapImage_MapImage_7") || HasRecord("StageMapImage_MapImage_8"));
  Masters::LoadStageMapImage(7);
  Settle();
  EXPECT_TRUE(Masters::GetStoryCategoryBanner(1) && Masters::GetStoryBanner(100) && Masters::GetFieldBackground(100) &&
              Masters::GetStageMapImage(7));
  EXPECT_EQ(Masters::GetFieldSymbolObject(5)->Instantiate()->name(), "Keep");

  UserDataManager::GetSettingData().language = UserSettingData::Language::JP;
  // The lookup goes by the current language, so the English banner can no longer be reached.
  // AllRelease must still drop it.
  EXPECT_EQ(Masters::GetStoryBanner(100), nullptr);
  Masters::AllRelease();
  EXPECT_FALSE(HasRecord("EN/StoryBanner_StoryBanner_100") || HasRecord("FieldSymbolObject_keep"));
}

class DicingTest : public AssetTest {
 protected:
  void SetUp() override {
    // Unit 1 has expressions 4 and 5 at rank 0 but just 4 at rank 2, and unit 3002 has no rank 0
    // row. The fallbacks below rest on these gaps.
    server.Put("UQuorinCharacter.asset", R"({"data_list": [
        {"ChrID": 1, "Rank": 0, "ExpID": 4, "FileName": "hero_1", "SubFileName": "calm", "Signature": "y"},
        {"ChrID": 1, "Rank": 0, "ExpID": 5, "FileName": "hero_1", "SubFileName": "glad"},
        {"ChrID": 1, "Rank": 2, "ExpID": 4, "FileName": "hero_3", "SubFileName": "proud", "Signature": "y"},
        {"ChrID": 3002, "Rank": 1, "ExpID": 4, "FileName": "elaine_2", "SubFileName": "calm"}]})");
    PutAtlas("Texture/Character/hero_1", {"calm", "glad"});
    StartLoader();
    pictures.LoadFolioCharacterMaster();
    Settle();
  }

  // Joins the results of both lookups, so a bare "/" means that neither found anything.
  std::string Picture(int unit, int rank, int expression) const {
    return pictures.GetDicingTexturesAssetPathFromUnitID(unit, rank, expression) + "/" +
           pictures.GetDicingTexturesPatternName(unit, rank, expression);
  }

  DicingTextureManager& pictures = DicingTextureManager::Instance();
};

TEST_F(DicingTest, FallsBackToTheBaseRankAndThenToAnyExpression) {
  EXPECT_EQ(Picture(1, 2, 4), "hero_3/proud");
  // Rank 2 has no expression 5, so the rank 0 row with that expression is used. A rank of -1 ends
  // there too.
  EXPECT_EQ(Picture(1, 2, 5), "hero_1/glad");
  EXPECT_EQ(Picture(1, -1, 5), "hero_1/glad");
  EXPECT_EQ(Picture(0, 0, 4), "/");
  // Falling back to rank 0 logs no error, and neither does unit 0.
  EXPECT_THAT(TakeErrors(), ElementsAre());
  // No rank has expression 9, so the unit's expression 4 row stands in, and this time an error
  // tells of it.
  EXPECT_EQ(Picture(1, 0, 9), "hero_1/calm");
  // Neither rank 2 nor rank 0 exists for this unit, and its rank 1 row is not used instead.
  EXPECT_EQ(Picture(3002, 2, 4), "/");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("R=OUT :U=gaia :P=9 E=4"), HasSubstr("Get SubName NULL : elaine")));

  EXPECT_EQ(pictures.GetUCharacterDataFromSignature(1, 2, "y")->Rank, 2);
  // A signature search also falls back from rank 1 to rank 0, but unlike the picture lookup it
  // refuses a negative rank.
  EXPECT_EQ(pictures.GetUCharacterDataFromSignature(1, 1, "y")->Rank, 0);
  EXPECT_EQ(pictures.GetUCharacterDataFromSignature(1, -1, "y"), nullptr);
  // hero_1 fills two rows yet is listed once.
  EXPECT_THAT(pictures.getAllDicingTexturesFileName(), ElementsAre("hero_1", "hero_3", "elaine_2"));
}

TEST_F(DicingTest, AFailedLoadIsTriedAgainAndThePatternShows) {
  server.Corrupt("Texture/Character/hero_1");
  pictures.LoadDicingTextures(UnitID::gaia, 0, 5);
  Settle();
  EXPECT_EQ(pictures.GetDicingTextures("hero_1"), nullptr);

  PutAtlas("Texture/Character/hero_1", {"calm", "glad"});
  // No release is needed before this second try, in contrast to the sprite cache, which remembers
  // a failure.
  pictures.LoadDicingTextures("hero_1");
  Settle();
  auto& image = GameObject::Create("Partner").AddComponent<DicedImage>();
  image.SetDicingTextures(pictures.GetDicingTextures(UnitID::gaia, 0, 5));
  EXPECT_TRUE(pictures.ChangeDicingImage(image, UnitID::gaia, 0, 5));
  EXPECT_EQ(image.transform().Size(), Vec2(8, 4));
  // UnitID::None has no row, so there is no pattern to show and the call reports false.
  EXPECT_FALSE(pictures.ChangeDicingImage(image, UnitID::None, 0, 5));

  pictures.AllReleaseDicingTextures();
  EXPECT_FALSE(pictures.GetDicingTextures("hero_1") || HasRecord("Texture/Character/hero_1"));
}

}  // namespace
}  // namespace hexwatch
