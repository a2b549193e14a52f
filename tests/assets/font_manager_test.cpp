/*
 * Switches the font manager between languages and follows which fonts can be fetched and which the
 * loader still has on record. A switch runs over several frames, during which GetFont gives null.
 * The previous language's records outlive it until RemoveNotUseAsset is called.
 */
#include "assets/font_manager.h"

#include "engine/text/font.h"
#include "support/asset_test.h"

namespace hexwatch {
namespace {

using enum FontManager::FontType;
using enum UserSettingData::Language;

class FontManagerTest : public AssetTest {
 protected:
  void SetUp() override {
    const std::optional<std::string> font = Resources::ReadBytes("fonts/fallback.otf");
    ASSERT_TRUE(font) << "build the content first";
    for (const char* address : {"FontJpSans", "FontJpSerif", "FontEnSans"}) server.Put(address, *font);
    StartLoader();
  }

  // Fits just those calls that leave a load running, since the null check comes before the first
  // step.
  void Switch(UserSettingData::Language language) {
    fonts.LoadFontAsset(language);
    EXPECT_EQ(FontManager::GetFont(SANS), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !fonts.IsAssetLoading(); }));
  }

  FontManager& fonts = GameObject::Create("Fonts").AddComponent<FontManager>();
};

TEST_F(FontManagerTest, TheOldLanguageStaysUntilItIsRemoved) {
  fonts.LoadFontAsset(JP);
  Switch(CN);  // Dropped, because a switch is under way.
  EXPECT_EQ(FontManager::GetFont(SERIF), Loader().GetLoadedAsset<Font>("FontJpSerif"));
  EXPECT_NE(FontManager::GetFont(SERIF), nullptr);
  // Japanese is already in place, so asking for it again starts no load.
  fonts.LoadFontAsset(JP);
  EXPECT_FALSE(fonts.IsAssetLoading());

  Switch(EN);
  // The server has no English serif font, so that type is null after the switch.
  EXPECT_TRUE(FontManager::GetFont(SANS) && !FontManager::GetFont(SERIF));
  EXPECT_TRUE(HasRecord("FontJpSans"));
  fonts.RemoveNotUseAsset();
  EXPECT_TRUE(!HasRecord("FontJpSans") && HasRecord("FontEnSans"));
}

TEST_F(FontManagerTest, ReleasedFontsAreLoadedAgain) {
  Switch(JP);
  // This empties the loader without telling the font manager. The same language must then load
  // afresh, unlike the repeated request in the test above.
  Loader().AllReleaseConnect();  // As a restart does.
  Switch(JP);
  fonts.RemoveNotUseAsset();
  EXPECT_TRUE(FontManager::GetFont(SANS) && HasRecord("FontJpSans"));

  fonts.AllRemoveAsset();
  EXPECT_FALSE(FontManager::GetFont(SANS) || HasRecord("FontJpSans"));
  Switch(JP);
  EXPECT_NE(FontManager::GetFont(SANS), nullptr);
}

}  // namespace
}  // namespace hexwatch
