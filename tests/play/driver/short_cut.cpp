/*
 * Brings the game to the point where a battle can begin, without playing through the title.
 * StartPastTitle loads texts, logs in and loads masters, with AwaitTransfers between the stages
 * that build on each other. TakeChapter starts the game that way or waits for a running one, then
 * looks the chapter up and clears the screen. HandOverChapter and ChooseSupporter fill the data
 * kept in the common scene; they must run in that order, since the first forgets the supporter.
 */
#include "play/driver/short_cut.h"

#include "assets/font_manager.h"
#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "play/driver/playthrough.h"
#include "play/driver/script.h"
#include "scenes/outgame/first_language.h"
#include "scenes/outgame/title/start_up_load.h"

namespace hexwatch::play {
namespace {

// The language is chosen first, because the font and the localized tables are loaded for it. Asset
// loading is set up and awaited before the catalog is updated, and the catalog before anything is
// loaded.
void LoadTexts(Playthrough& play) {
  ChooseFirstLanguage();
  const auto language = UserDataManager::GetSettingData().language;
  ConnectManager::InitializeAssetLoads();
  AwaitTransfers(play);
  ConnectManager::UpdateCatalog();
  AwaitTransfers(play);
  FontManager::Instance().LoadFontAsset(language);
  MasterDataManager::LoadLocalizeMasters(language);
  ResourceManager::Instance().LoadAudioFileList();
}

void LoadMasters(Playthrough& play) {
  LoadMasterFiles();
  // The connection takes one request for masters at a time.
  MasterDataManager::LoadItemDatas();
  AwaitTransfers(play);
  CharacterMaster::Instance().LoadUnitMaster();
  AwaitTransfers(play);
  MasterDataManager::LoadEventMaster();
  AwaitTransfers(play);
  MasterDataManager::LoadShopData();
  AwaitTransfers(play);
  // Not awaited here; StartPastTitle waits after the call.
  MasterDataManager::LoadGachaHousingData();
}

}  // namespace

void AwaitTransfers(Playthrough& play) {
  // Comes before the first test, so at least one step passes even when nothing is loading.
  play.Step();
  // The wait ends once the text is empty; until then it tells what is being waited for.
  play.StepUntilClear([] {
    const bool busy = !ConnectManager::IsInitializeCompleted() || ConnectManager::IsCatalogUpdateConnect() ||
                      ConnectManager::IsApiConnecting() || ConnectManager::IsAssetConnect();
    return std::string(busy ? "the game is still loading" : "");
  });
}

void StartPastTitle(Playthrough& play) {
  play.server().EditPlayer([](auto&, const auto&) {});  // Makes one if there is none.
  play.EnsureStarted(/*first_scene_name=*/"");
  LoadTexts(play);
  // The user check, the login and the masters are each awaited before the next begins.
  ConnectManager::ConnectUserCheck(Common().TolvarToken());
  AwaitTransfers(play);
  ConnectManager::ConnectLogin();
  AwaitTransfers(play);
  LoadMasters(play);
  AwaitTransfers(play);

  // Unlike the masters, these requests are made together and share the one wait below.
  ConnectManager::ConnectUpdateInventoryInfo();
  ConnectManager::ConnectUpdateQuestInfo();
  ConnectManager::ConnectGetUnits();
  ConnectManager::ConnectGetParty();
  ResourceManager::Instance().LoadResidentResource();
  AwaitTransfers(play);
  CommonScene::CheckInitStoryOpen();
  ConnectManager::ClearDownloadProgress();
}

void CloseScenes(Playthrough& play) {
  FadeManager::Off();
  for (const std::string& scene : SceneManager::getAllSceneDuringStartup()) {
    if (scene != scene_name::kCommon) SceneManager::EndScene(scene);
  }
  // The scenes are stepped until they have ended. The one that may remain is "Common", which the
  // loop above passes over.
  play.StepUntilClear([] {
    return std::string(SceneManager::getAllSceneDuringStartup().size() == 1 ? "" : "the open scenes have not ended");
  });
}

StoryChapterData TakeChapter(Playthrough& play, Words& words) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  // Looked up before the scenes are closed, so a wrong id fails with the screen as it was.
  const StoryChapterData* row = MasterDataManager::GetStoryChapterData(words.TakeInteger());
  if (!row) throw ScriptFailure("the game knows no such chapter; has the player logged in?");
  // A copy, so that the chapter handed back does not hang on the table's row while the scenes end.
  const StoryChapterData chapter = *row;
  CloseScenes(play);
  return chapter;
}

void HandOverChapter(const StoryChapterData& chapter, int party, int guests, bool challenge) {
  CommonScene& common = Common();
  common.ClearBattleCompanions();
  // Replaces the whole of keepData, so a field not named here goes back to its default and nothing
  // stays from an earlier sortie.
  common.keepData = {.SelectedPartyID = party, .SelectedChapterData = chapter, .Is4StarChallenge = challenge};
  common.keepStoryData.story_category_id = chapter.StoryCategoryID;
  common.keepStoryData.story_id = chapter.StoryID;
  common.keepStoryData.story_field_id = chapter.StoryFieldID;
  common.keepStoryData.story_chapter_id = chapter.StoryChapterID;
  CommonScene::Set4StarChallenge(challenge);
  // With an id that has no row, nothing is written and the guest party stays as
  // ClearBattleCompanions left it.
  if (const GuestPartyData* lent = MasterDataManager::GetGuestPartyData(guests)) common.keepGuestPartyData = *lent;
}

// The reply is handled while AwaitTransfers steps, so the supporter can be checked only after it.
// The check sees just whether one is kept, so one left from before would pass even if the server
// offered none; HandOverChapter clears it beforehand.
void ChooseSupporter(Playthrough& play) {
  ConnectManager::ConnectGetRecommendedPlayer([](ApiConnect& connect) {
    const auto& offered = connect.GetPayload<ApiResponseRecommendedPlayerParamBase>().recommended_players;
    if (!offered.empty()) Common().keepSelectSupporter = offered.front();
  });
  AwaitTransfers(play);
  if (!Common().keepSelectSupporter) throw ScriptFailure("the server offers no supporter");
}

}  // namespace hexwatch::play
