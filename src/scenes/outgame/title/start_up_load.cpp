// Everything that is fetched between the log-in and the first screen. Each stage starts when the last has finished.
#include "scenes/outgame/title/start_up_load.h"

#include <algorithm>

#include "assets/dicing_texture_manager.h"
#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "net/connect_manager.h"
#include "scenes/outgame/first_language.h"
#include "scenes/outgame/title/title_scene.h"
#include "scenes/shared/fav_shared_system.h"

namespace hexwatch {
namespace {

using enum TitleScene::GameStartState;

// Nothing after the title works without them. Another file that failed, such as a sound, is no reason to stop.
bool AMasterFileFailed() {
  // A file without a load record does not count as failed; only a record marked with an error
  // does.
  return std::ranges::any_of(kMasterFileAddresses, [](const char* address) {
    const AssetLoadConnect* record = AssetLoadManager::Instance().GetLoadConnectFromPath(address);
    return record && record->is_error;
  });
}

// Checks the downloads of the stage before it. If one failed, it raises the error and starts no
// item load, so the item tables are never requested on top of missing master files.
void LoadItemsIfMasterFilesCame() {
  if (AMasterFileFailed()) {
    return ConnectManager::RaiseError(ConnectManager::ErrorCode::NETWORK_DISABLED);
  }
  ConnectManager::ClearDownloadProgress();
  MasterDataManager::LoadItemDatas();
}

// Both requests belong to one stage, whose wait lasts until neither keeps the connection busy.
void FetchProgress() {
  ConnectManager::ConnectUpdateInventoryInfo();
  ConnectManager::ConnectUpdateQuestInfo();
}

void MeasureDownloads() {
  CommonScene::CheckInitStoryOpen();
  ResourceManager::Instance().PreGetFileSize();
}

void LoadResidentResources() {
  CommonScene::ShowLoading();
  ResourceManager::Instance().LoadResidentResource();
}

// Takes down the loading display that LoadResidentResources put up. It can do so because its stage
// begins only after the resident resources have finished loading.
void FetchUnits() {
  CommonScene::HideLoading();
  ConnectManager::ClearDownloadProgress();
  ConnectManager::ConnectGetUnits();
}

// The state is `entered` while a stage starts its work, and `waiting` until that work is done.
struct Stage {
  TitleScene::GameStartState entered;
  void (*start)();
  // Defaults to `entered`, so a stage that names no third value, such as LOGIN_WAIT, keeps one
  // state from start to end.
  TitleScene::GameStartState waiting = entered;
};

// The order matters: LoadItemsIfMasterFilesCame must come after LoadMasterFiles, since it judges
// the finished downloads, and FetchUnits after LoadResidentResources. Several stages may share a
// state, which then simply stays the same between them.
constexpr Stage kStages[] = {
    {LOGIN_WAIT, [] { ConnectManager::ConnectLogin(); }},
    {MASTER_DATA_LOAD, LoadMasterFiles, MASTER_DATA_LOAD_WAIT},
    // The connection takes one request for masters at a time.
    {MASTER_DATA_LOAD_WAIT, LoadItemsIfMasterFilesCame},
    {MASTER_DATA_LOAD_WAIT, [] { CharacterMaster::Instance().LoadUnitMaster(); }},
    {MASTER_DATA_LOAD_WAIT, MasterDataManager::LoadEventMaster},
    {MASTER_DATA_LOAD_WAIT, MasterDataManager::LoadShopData},
    {MASTER_DATA_LOAD_WAIT, MasterDataManager::LoadGachaHousingData},
    {MASTER_DATA_LOAD_WAIT, MasterDataManager::LoadLoginBonusData},
    {MASTER_USER_DATA_LOAD, FetchProgress, MASTER_USER_DATA_LOAD_WAIT},
    {DOWNLOAD_ASSET, MeasureDownloads},
    {DOWNLOAD_ASSET, [] { ResourceManager::Instance().PreDownload(); }},
    {DOWNLOAD_ASSET, LoadResidentResources},
    {POSSESSION_UNITS, FetchUnits, POSSESSION_UNITS_WAIT},
    {PARTY, [] { ConnectManager::ConnectGetParty(); }, PARTY_WAIT},
};

// Covers the three kinds of work that a stage can start: API requests, asset downloads and event
// loading. A stage counts as done when all three are idle.
bool IsBusy() {
  return ConnectManager::IsApiConnecting() || ConnectManager::IsAssetConnect() || MasterDataManager::IsEventLoading();
}

}  // namespace

// Starts the loads one after another without waiting between them; LoadAllData waits for the whole
// group.
void LoadMasterFiles() {
  MasterDataManager::LoadUserLevelStaminaMaster();
  MasterDataManager::LoadBattleRewardMaster();
  MasterDataManager::LoadStoryCategoryMaster();
  MasterDataManager::LoadStoryMaster();
  MasterDataManager::LoadStoryFieldMaster();
  MasterDataManager::LoadStoryChapterMaster();
  MasterDataManager::LoadGuestPartyMaster();
  MasterDataManager::LoadUnitPositionMaster();
  MasterDataManager::LoadShopReactionMaster();
  MasterDataManager::LoadFavReactionMaster();
  DicingTextureManager::Instance().LoadFolioCharacterMaster();
}

// Walks through kStages as a coroutine, starting each stage and suspending until its work is idle.
// The stage's state is set before the start and moved to its waiting state right after.
Routine TitleScene::LoadAllData() {
  for (const Stage& stage : kStages) {
    game_start_state_ = stage.entered;
    stage.start();
    game_start_state_ = stage.waiting;
    // A fatal error ends the wait even while something still counts as busy, so the routine cannot
    // hang on it.
    co_await WaitWhile([] { return IsBusy() && !ConnectManager::IsFatalError(); });
    if (ConnectManager::IsFatalError()) {
      // The error may have come while the loading display was up, so it is hidden before leaving.
      // The state stays at the failed stage and GAME_START is not reached.
      CommonScene::HideLoading();
      co_return;
    }
  }
  int& party = Common().keepData.SelectedPartyID;
  // Raises a party ID below 1 to 1: 0 becomes 1, while 3 stays 3.
  party = std::max(party, 1);
  // Only an empty first person is filled in, so one that is already set is kept.
  if (UserDataManager::GetFirstPerson().empty()) UserDataManager::SetFirstPerson(UsualFirstPerson());
  FavSharedSystem::InitFavShare();
  // Set last, so the state says GAME_START only when every stage and the defaults above are
  // complete.
  game_start_state_ = GAME_START;
}

}  // namespace hexwatch
