/*
 * Boots the disclaimer scene with the start-up files it loads and steps it until the title scene
 * is active or a network error holds it back. The fixture registers the scene and a small title
 * layout; each test then sets the device's language, puts the fonts, tables and sound list, may
 * corrupt one of them, and boots last so that the load meets the files in that state. A font or
 * text table that fails to load is fatal, while a failed sound list is not.
 */
#include "scenes/outgame/disclaimer_scene.h"

#include "assets/font_manager.h"
#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/audio/audio.h"
#include "engine/platform/device.h"
#include "engine/text/typefaces.h"
#include "engine/ui/image.h"
#include "framework/localized_text.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;

class DisclaimerTest : public CommonTest {
 protected:
  DisclaimerTest() {
    Shared<ComponentRegistry>().Add<DisclaimerScene>();
    AddLayout("scenes/Title", "{name: Title, TemplateScene: {}}");
  }

  // Puts both fonts, the sound list and one text table per pattern, with the language filled into
  // the pattern. The font prefix is not derived from the language, so the caller has to pass a
  // matching pair, such as CN with "FontCn".
  void PutStartUpFiles(Language language, const std::string& font_prefix) {
    for (const std::string& address : {font_prefix + "Sans", font_prefix + "Serif", std::string("AudioFileList")})
      PutBuilt(address);
    for (const char* pattern : MasterConstants::kLocalizeAssetPaths)
      PutBuilt(MasterDataManager::ReplaceLCString(pattern, language));
  }

  static bool IsAtTitle() { return SceneManager::GetActiveSceneName() == scene_name::kTitle; }
};

TEST_F(DisclaimerTest, LoadsTheDevicesLanguageAndStaysForTwoSeconds) {
  Device::Instance().language = "zh";
  PutStartUpFiles(Language::CN, "FontCn");
  BootInto(scene_name::kDisclaimer);
  // Set after the boot and before further steps, so the 0.25 read from the music at the title must
  // come from this setting.
  UserDataManager::GetSettingData().bgm_volume = 0.25f;
  ASSERT_TRUE(StepUntil(FadeManager::IsOn));
  EXPECT_EQ(FindShown("Notice")->GetComponent<Image>()->GetSprite(), Resources::Load<Sprite>("disclaimer/notice_cn"));

  // Timed from the first step with the fade on to the first with it off; the tolerance of 0.1
  // leaves room for whole steps.
  const double shown_at = Time::Now();
  ASSERT_TRUE(StepUntil([] { return !FadeManager::IsOn(); }));
  EXPECT_NEAR(Time::Now() - shown_at, 2, 0.1);
  ASSERT_TRUE(StepUntil(IsAtTitle));
  EXPECT_EQ(UserDataManager::GetFirstPerson(), "我");
  EXPECT_EQ(UiText(kNoticeTitleText), "提示");
  EXPECT_EQ(Shared<Typefaces>().Get(Typeface::Serif), FontManager::GetFont(FontManager::FontType::SERIF));
  EXPECT_NE(ResourceManager::Instance().GetAudioSEFileName("DECIDE"), "");
  EXPECT_EQ(Shared<Audio>().Music().Volume(), 0.25f);
}

TEST_F(DisclaimerTest, AFailedLoadIsANetworkErrorAndTheRestartTriesAgain) {
  // The device asks for Japanese but only English files are put, so the load can succeed only if
  // the user's setting, made after the boot, wins over the device.
  Device::Instance().language = "ja";
  PutStartUpFiles(Language::EN, "FontEn");
  server.Corrupt("FontEnSerif");
  BootInto(scene_name::kDisclaimer);
  UserDataManager::GetSettingData().language = Language::EN;
  ASSERT_TRUE(StepUntil(ConnectManager::IsFatalError));
  EXPECT_THAT(TextOf("Dialog/InfoText"), testing::HasSubstr("could not be reached"));
  // Three seconds outlast the two that the notice stands, so a title that followed in spite of the
  // error would be seen.
  EXPECT_FALSE(StepUntil(IsAtTitle, 3 * kStepsPerSecond));

  // The good file has to replace the corrupt one before the button is pressed, because the restart
  // loads again.
  PutBuilt("FontEnSerif");
  Click("PositiveButton");
  ASSERT_TRUE(StepUntil(IsAtTitle));
  EXPECT_EQ(UserDataManager::GetFirstPerson(), "I");
}

TEST_F(DisclaimerTest, ABrokenTableIsANetworkError) {
  Device::Instance().language = "en";
  PutStartUpFiles(Language::EN, "FontEn");
  server.Corrupt(
      MasterDataManager::ReplaceLCString(MasterConstants::LOCALIZE_REGION_LC_MASTER_ASSET_PATH, Language::EN));
  BootInto(scene_name::kDisclaimer);
  ASSERT_TRUE(StepUntil(ConnectManager::IsFatalError));
  EXPECT_FALSE(StepUntil(IsAtTitle, 3 * kStepsPerSecond));
  // A single matcher in ElementsAre also demands that no second error was logged.
  EXPECT_THAT(TakeErrors(),
              testing::ElementsAre(testing::HasSubstr("The master LocalizeRegion_EN_Master.asset did not load")));
}

TEST_F(DisclaimerTest, ABrokenListOfSoundsLeavesTheGameSilentButGoesOn) {
  Device::Instance().language = "en";
  PutStartUpFiles(Language::EN, "FontEn");
  server.Corrupt("AudioFileList");
  BootInto(scene_name::kDisclaimer);
  ASSERT_TRUE(StepUntil(IsAtTitle));
  EXPECT_FALSE(ConnectManager::IsFatalError());
  EXPECT_EQ(ResourceManager::Instance().GetAudioSEFileName("DECIDE"), "");
}

}  // namespace
}  // namespace hexwatch
