/*
 * Runs one picture or loader action at a time and checks the text and level of the line it logs.
 * The fixture loads the character master and drains the loader first, so that the lookups by unit
 * find their row. The cases share one loader and run in order: the release relies on the loads
 * before it.
 */
#include "assets/dicing_texture_manager.h"
#include "support/asset_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::MatchesRegex;
using testing::StrEq;

class AssetLogTest : public AssetTest {
 protected:
  void SetUp() override {
    // This single row ties unit 1, rank 0 and expression 4 to the file hero_1 and the pattern
    // calm, the values the expected lines repeat.
    server.Put("UQuorinCharacter.asset", R"({"data_list": [
        {"ChrID": 1, "Rank": 0, "ExpID": 4, "FileName": "hero_1", "SubFileName": "calm"}]})");
    PutAtlas("Texture/Character/hero_1", {"calm"});
    StartLoader();
    pictures.LoadFolioCharacterMaster();
    Settle();
  }

  DicingTextureManager& pictures = DicingTextureManager::Instance();
  LoggedLines log;
};

TEST_F(AssetLogTest, EachLineAtItsLevel) {
  // Unit 1 is logged by its name, gaia. The release line opens with a number in brackets that can
  // vary, so it is matched by a pattern instead of exact text.
  const struct {
    std::string_view name;
    std::function<void()> act;
    LogLevel level;
    testing::Matcher<const std::string&> message;
  } cases[] = {
      {"a picture's file", [this] { pictures.GetDicingTexturesAssetPathFromUnitID(1, 0, 4); }, LogLevel::Info,
       StrEq("Get Dicing AssetPath :U=gaia :R=0 :P=4 E=4 :N= hero_1")},
      {"a picture's pattern", [this] { pictures.GetDicingTexturesPatternName(1, 0, 4); }, LogLevel::Info,
       StrEq("Get SubName UCharacterData :N= calm")},
      {"a load by unit", [this] { pictures.LoadDicingTextures(1, 0, 4); }, LogLevel::Info,
       StrEq("Load Dicing U=gaia :R=0 :P=4")},
      {"a load by name", [this] { pictures.LoadDicingTextures("hero_1"); }, LogLevel::Info,
       StrEq("LoadDicingTexture : hero_1")},
      {"a release", [] { Loader().ReleaseAsset("Texture/Character/hero_1"); }, LogLevel::Info,
       MatchesRegex(R"(\[[0-9]+\] Unload ''Texture/Character/hero_1)")},
      {"a catalogue check",
       [this] {
         // Added once the loader is running, so that the check has a new address to find.
         server.Put("new", "{}");
         Loader().UpdateCatalog();
         ASSERT_TRUE(StepUntil([] { return !Loader().IsCatalogUpdate(); }));
       },
       LogLevel::Info, StrEq("Check CatalogUpdate ....1")},
  };
  for (const auto& each : cases) {
    each.act();
    Settle();
    // Contains lets an action log other lines as well.
    EXPECT_THAT(log.Take(), Contains(LineAt(each.level, each.message))) << each.name;
  }
}

}  // namespace
}  // namespace hexwatch
