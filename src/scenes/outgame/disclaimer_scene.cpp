/*
 * Resets what earlier play had loaded, then loads the basics while the notice is on screen.
 * readyScene does the reset and settles the language, updateScene starts the LoadEveryThing
 * coroutine once the fade in is over, and the coroutine moves goto_title_state_ forward step by
 * step. updateScene leaves the scene only when that state has reached GOTO_TITLE and the shortest
 * showing time has passed.
 */
#include "scenes/outgame/disclaimer_scene.h"

#include "assets/by_language.h"
#include "assets/dicing_texture_manager.h"
#include "assets/font_manager.h"
#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/image.h"
#include "framework/common/common_scene.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/first_language.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;

constexpr double kShortestShowSeconds = 2;

void ReleaseLastRun() {
  ConnectManager::ClearLastApiCallUtcTime();
  ConnectManager::AllAssetRelease();
  MasterDataManager::AllRelease();
  DicingTextureManager::Instance().ReleaseFolioCharacterMaster();
  DicingTextureManager::Instance().AllReleaseDicingTextures();
  ResourceManager::Instance().AllRelease();
}

}  // namespace

bool DisclaimerScene::readyScene() {
  ReleaseLastRun();
  // Has to come before any loading: the picture here and the font and texts in LoadEveryThing
  // depend on the language chosen.
  CheckUpdateLanguage();
  if (!FadeManager::IsOn()) FadeManager::In();
  return true;
}

void DisclaimerScene::updateScene() {
  if (FadeManager::IsIn()) return;
  if (goto_title_state_ == State::eUpdateLanguage) {
    SetSoundVolume();
    // Counted from the end of the fade in, so the fade does not use up the two seconds. If loading
    // takes 5 seconds there is no further wait; if it takes 0.5, the notice stays for another 1.5.
    start_time_ = Time::Now();
    StartRoutine(LoadEveryThing());
  } else if (goto_title_state_ == State::GOTO_TITLE && Time::Now() - start_time_ >= kShortestShowSeconds) {
    // Leaves GOTO_TITLE at once, or the next frame would ask for the scene change again.
    goto_title_state_ = State::ENDALL;
    const LaunchOptions& launch = Shared<LaunchOptions>();
    // A tool scene that must wait for the log in still goes by way of the title.
    const bool tool_now = !launch.tool_scene.empty() && !launch.tool_after_log_in;
    FadeToScene(tool_now ? launch.tool_scene : scene_name::kTitle);
  }
}

bool DisclaimerScene::endScene() { return FadeManager::IsOff(); }

void DisclaimerScene::CheckUpdateLanguage() {
  ChooseFirstLanguage();
  const Language language = UserDataManager::GetSettingData().language;
  discObject->SetSprite(ByLanguage(language, DiscImage[0], DiscImage[1], DiscImage[2]));
  UserDataManager::SetFirstPerson(UsualFirstPerson());
  LOG_DEBUG("DISC:LANG SETUP{}", EnumName(language));
  goto_title_state_ = State::eUpdateLanguage;
}

void DisclaimerScene::SetSoundVolume() {
  const UserSettingData& settings = UserDataManager::GetSettingData();
  SAudio::SetBGMVolume(settings.bgm_volume);
  SAudio::SetSEVolume(settings.se_volume);
}

Routine DisclaimerScene::LoadEveryThing() {
  // Leaves eUpdateLanguage, the state in which updateScene would start another routine.
  goto_title_state_ = State::START_COROUTINE;
  ConnectManager::InitializeAssetLoads();
  co_await WaitUntil([] { return ConnectManager::IsInitializeCompleted(); });
  ConnectManager::UpdateCatalog();
  co_await WaitWhile([] { return ConnectManager::IsCatalogUpdateConnect() && !ConnectManager::IsFatalError(); });
  // Ends short of GOTO_TITLE, so the scene stays where it is.
  if (ConnectManager::IsFatalError()) co_return;

  goto_title_state_ = State::LOAD_FONT;
  const Language language = UserDataManager::GetSettingData().language;
  FontManager::Instance().LoadFontAsset(language);
  co_await WaitWhile([] { return FontManager::Instance().IsAssetLoading(); });

  goto_title_state_ = State::LOAD_LOCALIZE_MASTER;
  MasterDataManager::LoadLocalizeMasters(language);
  ResourceManager::Instance().LoadAudioFileList();
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  ConnectManager::ClearDownloadProgress();

  // Nothing after this scene works without all of them.
  if (AssetLoadManager::Instance().HasFailedLoad()) {
    ConnectManager::RaiseError(ConnectManager::ErrorCode::NETWORK_DISABLED);
    co_return;
  }
  co_await NextFrame();
  goto_title_state_ = State::GOTO_TITLE;
}

}  // namespace hexwatch
