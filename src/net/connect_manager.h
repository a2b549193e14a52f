// The game's one connection to the game server and the account service.
//
// Calls wait in a queue and go out strictly one at a time. Each reply is screened for the states that end the game
// (maintenance, a barred account, a new version, a bad token, any failure), its player block is copied into the player
// data, and only then is the caller's callback called. A call is dropped, without a callback, after a fatal error and
// while another with the same path is queued. Scenes wait for their calls by polling IsApiConnecting().
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"
#include "net/api/requests.h"
#include "net/api/responses.h"
#include "net/api_connect.h"
#include "net/asset_load_manager.h"

namespace hexwatch {

struct Sprite;
struct Template;

class ConnectManager : public Component {
 public:
  using MASTER_ID = ApiMaster::MASTER_ID;

  enum class APIServerDirection { DEVELOP, STAGING, RELEASE, DEVELOP2 };

  enum class ErrorCode {
    FATAL_ERROR,
    TOKEN_ERROR,
    CHANGE_MAIL_ADDRESS,
    MAINTENANCE,
    CHANGE_VERSION,
    CHANGE_ASSET_LOADS,
    CHANGE_MASTER,
    USER_CREATION_FAILED,
    BAN_ERROR,
    NETWORK_DISABLED,
    CHANGE_VERSION_UNINSTALL,
  };

  // How long scenes trust announcements, mail and gacha banners before they fetch them again.
  static constexpr int kRefetchSeconds = 600;

  static ConnectManager* Instance() { return Slot<ConnectManager>(); }

  // --- The queue

  template <class Envelope>
  // NOLINTNEXTLINE(performance-unnecessary-value-param): both are moved on
  static void ApiCall(std::string base_address, std::unique_ptr<IApi> api_class, ApiConnectCallback callback) {
    Enqueue(std::move(base_address), std::move(api_class), &DecodeResponse<Envelope>, std::move(callback));
  }
  // Still true inside the last call's callback: a finished call leaves the queue a step later.
  static bool IsApiConnecting();
  // Also cancels the call in transfer.
  static void ClearApiConnectList();
  static std::string GetServerAddress();

  // --- Fatal errors

  // While this is set no call is accepted and the scenes stand still.
  static bool IsFatalError();
  static void SetFatalError(bool is_fatal);
  // Set once the player has confirmed a fatal error.
  static bool IsErrorDialogClose();
  static void SetErrorDialogClose(bool is_closed);
  // Sets the fatal flag and shows the error. `info_str` is the message of BAN_ERROR.
  static void RaiseError(ErrorCode error_code, const std::string& info_str = {});
  static void ShowErrorDialog(ErrorCode error_code, const std::string& info_str = {});

  static void DebugSetAppVersion(std::string i_app_version);
  static std::string DebugGetAppVersion();

  // --- Time

  static std::int64_t GetServerTimeAtMilliseconds();
  static DateTime GetServerTimeAtDateTime_UTC();
  static DateTime GetServerTimeAtDateTime_Local();

  // When each path, or for the master bundle each set of groups, was last sent.
  static void SetLastApiCallUtcTime(std::string_view api_url, std::vector<int> mst_params = {});
  // True when it never was, or at least `over_sec` seconds ago.
  static bool CheckLastApiCallUtcTime(int over_sec, std::string_view api_url, std::vector<int> mst_params = {});
  static void ClearLastApiCallUtcTime();

  // --- Copying parts of replies into the player data

  static void UpdatePlayer(const std::optional<ApiResponsePlayer>& player);
  static void UpdateUnits(const std::vector<ApiResponseUnitData>& unit_data_array);
  static void UpdateItems(const std::vector<ApiResponseItemData>& item_data_array);
  static void UpdateItems(const std::vector<ApiResponseAttachedItem>& item_data_array);
  static void UpdateParties(const std::vector<ApiResponsePartyData>& party_data_array);

  // --- Operations. A callback takes the place of the default handler below, which it may call itself.

  // Account and profile. The two that hand out an account token send nothing without a callback.
  static void ConnectLauncherLogin(std::string_view email, std::string_view password, ApiConnectCallback callback);
  static void ConnectGetDrevlinToken(ApiConnectCallback callback);
  static void ConnectUserCheck(std::string tolvar_token, ApiConnectCallback callback = {});
  static void ConnectCreatePlayer(std::string player_name, std::string tolvar_token, ApiConnectCallback callback = {});
  static void ConnectLogin(ApiConnectCallback callback = {});
  static void ConnectSetLanguage(ApiConnectCallback callback = {});
  static void ConnectGetLoginBonusInfo(ApiConnectCallback callback = {});
  static void ConnectGetUserInfo(ApiConnectCallback callback = {});
  static void ConnectUpdatePlayerInfo(std::string player_name, std::string hero_name, UnitKey partner_id,
                                      int partner_rank, UnitKey supporter_id, std::string message, int bg_image,
                                      ApiConnectCallback callback = {});
  // Sends the profile as it stands in the player data.
  static void ConnectUpdatePlayerInfo(ApiConnectCallback callback = {});
  static void ConnectGetSWLList(ApiConnectCallback callback = {});

  // Units. An operation on a unit that the player does not own sends nothing.
  static void ConnectGetUnits(ApiConnectCallback callback = {});
  // Takes the server's record ids, and for each a row of items and a row of counts.
  static void ConnectUnitExpUp(const std::vector<int>& unit_id_array,
                               const std::vector<std::vector<int>>& item_id_array,
                               const std::vector<std::vector<int>>& item_num_array, ApiConnectCallback callback = {});
  static void ConnectUnitSkillLevelup(UnitID unit_id, int skill_1_up_num, int skill_2_up_num, int skill_3_up_num,
                                      ApiConnectCallback callback = {});
  static void ConnectUnitPromote(UnitID unit_id, ApiConnectCallback callback = {});
  static void ConnectUnitLimitBreak(UnitID unit_id, int use_item_id, int use_num, ApiConnectCallback callback = {});
  static void ConnectPresent(UnitID unit_id, int itemID, int qty, ApiConnectCallback callback = {});
  static void ConnectPresent2(const std::vector<int>& charIDs, int like, int itemID, int itemQty, int addItemID,
                              ApiConnectCallback callback = {});
  static void ConnectPresent2(const std::vector<UnitID>& unitIDs, int like, int itemID, int itemQty, int addItemID,
                              ApiConnectCallback callback = {});
  static void ConnectPresent2(const std::vector<int>& charIDs, const std::vector<int>& likes, int itemID, int itemQty,
                              int addItemID, ApiConnectCallback callback = {});
  static void ConnectPresent2(const std::vector<UnitID>& unitIDs, const std::vector<int>& likes, int itemID,
                              int itemQty, int addItemID, ApiConnectCallback callback = {});
  static void ConnectSetCharacterFavorite(const std::vector<UnitID>& unit_ids, const std::vector<bool>& is_favorites,
                                          ApiConnectCallback callback = {});
  static void ConnectGetExStill(ApiConnectCallback callback = {});

  // Parties and quests
  static void ConnectGetParty(ApiConnectCallback callback = {});
  // Sends the four parties as they stand in the player data.
  static void ConnectUpdateParty(ApiConnectCallback callback = {});
  static void ConnectUpdateQuestInfo(ApiConnectCallback callback = {});
  // The callback also comes for api_error::kQuestRefused.
  static void ConnectBattleStart(int chapter_id, int party_num, std::string supporter_player_uuid,
                                 UnitKey supporter_unit_id, bool is_star4, ApiConnectCallback callback = {});
  static void ConnectBattleEnd(int chapter_id, bool win_flag, bool damage_flag, bool dead_flag,
                               ApiConnectCallback callback = {});
  // Clears a stage with a skip ticket.
  static void ConnectBattleEnd(int chapter_id, int item_id, int party_no, ApiConnectCallback callback = {});

  // Items, exchange, gacha and shop
  static void ConnectUpdateInventoryInfo(ApiConnectCallback callback = {});
  static void ConnectItemUse(int item_id, int item_num, ApiItemUse::Mode mode, ApiConnectCallback callback = {});
  static void ConnectNominationTicket(int item_id, int item_num, UnitKey select_character_id,
                                      ApiConnectCallback callback = {});
  static void ConnectStaminaRecovery(int use_num, ApiConnectCallback callback = {});
  static void ConnectExchangeInfo(ApiConnectCallback callback = {});
  static void ConnectExchange(int event_id, int sort, int count, ApiConnectCallback callback = {});
  static void ConnectExcuteGacha(std::string housingID, int costItemNum, int itemQty, ApiConnectCallback callback = {});
  static void ConnectGetValidGachaHousing(ApiConnectCallback callback = {});
  static void ConnectGetGachaHousingInfo(ApiConnectCallback callback = {});
  static void ConnectProductShopList(ApiConnectCallback callback = {});

  // Friends and mail
  static void ConnectGetFriend(ApiConnectCallback callback = {});
  // The callback also comes for api_error::kPlayerNotFound.
  static void ConnectFriendSearch(std::string target_uuid, ApiConnectCallback callback = {});
  // The callback also comes for api_error::kFollowRefused.
  static void ConnectPostFriend(const std::vector<std::string>& follow, const std::vector<std::string>& remove,
                                const std::vector<std::string>& block, ApiConnectCallback callback = {});
  static void ConnectGetRecommendedPlayer(ApiConnectCallback callback = {});
  static void ConnectGetMail(ApiConnectCallback callback = {});
  static void ConnectPostMailReceive(std::vector<int> ids, ApiConnectCallback callback = {});
  static void ConnectPostMailDelete(std::vector<int> ids, ApiConnectCallback callback = {});

  // The answer is an ApiResponseMasterBase (net/api/master_response.h).
  static void ConnectGetMaster(MASTER_ID master_id, ApiConnectCallback callback = {});
  static void ConnectGetMaster(const std::vector<MASTER_ID>& master_ids, ApiConnectCallback callback = {});
  // Its reply is neither read nor screened.
  static void ConnectHeartBeat();

  // The server's developer interface
  static void DebugConnectGetIndividualItem(int item_id, int item_num, ApiConnectCallback callback = {});
  static void DebugConnectGetUnit(UnitKey unit_id, ApiConnectCallback callback = {});
  static void DebugConnectLoginBonusReset(ApiConnectCallback callback = {});

  // --- Default handlers. An operation without one has nothing to store beyond the player block.

  static void DefaultUserCheckComplete(ApiConnect& connect);
  static void DefaultCreatePlayerComplete(ApiConnect& connect);
  static void DefaultLoginComplete(ApiConnect& connect);
  static void DefaultUpdateQuestInfoComplete(ApiConnect& connect);
  static void DefaultGetUnitsComplete(ApiConnect& connect);
  static void DefaultUnitExpUpComplete(ApiConnect& connect);
  static void DefaultUnitSkillLevelupComplete(ApiConnect& connect);
  static void DefaultUnitPromoteComplete(ApiConnect& connect);
  static void DefaultUnitLimitBreakComplete(ApiConnect& connect);
  static void DefaultPresentComplete(ApiConnect& connect);
  static void DefaultFavoriteComplete(ApiConnect& connect);
  static void DefaultGetExStillComplete(ApiConnect& connect);
  static void DefaultGetPartyComplete(ApiConnect& connect);
  static void DefaultUpdateInventoryInfoComplete(ApiConnect& connect);
  static void DefaultItemUseComplete(ApiConnect& connect);
  static void DefaultNominationTicketComplete(ApiConnect& connect);
  static void ConnectExcuteGachaComplete(ApiConnect& connect);
  static void GetValidGachaHousingComplete(ApiConnect& connect);
  static void GetGachaHousingInfoComplete(ApiConnect& connect);
  static void DefaultConnectHeartBeatComplete(ApiConnect& connect);
  static void DefaultDebugGetItemComplete(ApiConnect& connect);
  static void DebugConnectGetUnitComplete(ApiConnect& connect);

  // --- The asset loader, under the names by which scenes know it

  using AssetLoadCompleted = AssetLoadManager::AssetLoadCompleted;

  static void InitializeAssetLoads() { Assets().Initialize(); }
  static bool IsInitializeCompleted() { return Assets().IsInitializeCompleted(); }
  static void UpdateCatalog() { Assets().UpdateCatalog(); }
  static bool IsCatalogUpdateConnect() { return Assets().IsCatalogUpdate(); }
  static bool IsAssetConnect() { return Assets().IsAssetConnect(); }
  static void LoadFileSize(const std::string& path, AssetLoadCompleted callback = {}) {
    Assets().LoadDownloadSize(path, std::move(callback));
  }
  static void DownLoadAssetBundle(const std::string& path, AssetLoadCompleted callback = {}) {
    Assets().DownloadOnly(path, std::move(callback));
  }
  template <class T>
  static void LoadAsset(const std::string& path, AssetLoadCompleted callback = {}) {
    Assets().Load<T>(path, std::move(callback));
  }
  template <class T>
  static std::shared_ptr<T> GetLoadedAsset(const std::string& path) {
    return Assets().GetLoadedAsset<T>(path);
  }
  static void LoadPrefabAsset(const std::string& path, AssetLoadCompleted callback = {});
  static void LoadSpriteAsset(const std::string& path, AssetLoadCompleted callback = {});
  static std::shared_ptr<Template> GetLoadedPrefabAsset(const std::string& path);
  static std::shared_ptr<Sprite> GetLoadedSpriteAsset(const std::string& path);
  static AssetLoadConnect* GetLoadedAssetConnect(const std::string& path) {
    return Assets().GetLoadConnectFromPath(path);
  }
  static void GetDownloadProgress(std::int64_t& value, std::int64_t& max_value) {
    Assets().GetBundleDownloadProgress(value, max_value);
  }
  static void ClearDownloadProgress() { Assets().ClearDownloadFileSizeList(); }
  static void ReleaseAsset(const std::string& path) { AssetLoadManager::Release(path); }
  static void AllAssetRelease() { Assets().AllReleaseConnect(); }
  static void CacheClear() { Assets().CacheClear(); }

  FIELDS(select_server_direction, select_launcher_server_direction)

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  enum class BanState { AwaitingPageOpen, AwaitingPageClose };

  struct ApiCallTime {
    std::string api_url;
    std::string param;
    DateTime last_time;
  };

  static ConnectManager& Self() { return *Slot<ConnectManager>(); }
  // Lets the master data ask for the server's master groups and the mail box.
  void ServeMasterRequests();
  static AssetLoadManager& Assets() { return AssetLoadManager::Instance(); }

  static void Enqueue(std::string base_address, std::unique_ptr<IApi> api_class, ResponseType response_type,
                      ApiConnectCallback callback);
  void StepQueue();
  void StartCall(const std::shared_ptr<ApiConnect>& call);
  ApiCallTime* FindCallTime(std::string_view api_url, std::string_view param);

  void ConnectComplete(ApiConnect& api_connect);
  // Each answers whether the call may go on to its callback.
  bool ScreenSuccess(const ApiConnect& call);
  bool ScreenFailure(const ApiConnect& call);
  // Answers whether it raised a fatal error.
  bool FirstErrorCheck(const ApiResponseBase* res);

  // What OK does in the dialog of a fatal error, and in that of a barred account.
  void UIDialogActionListener();
  void UIDialogBanActionListener();
  void StepBanFlow();

  APIServerDirection select_server_direction = APIServerDirection::RELEASE;
  APIServerDirection select_launcher_server_direction = APIServerDirection::RELEASE;
  std::string select_server_address;
  std::string select_launcher_server_address;
  std::string app_version;
  bool is_fatal_error_ = false;
  bool is_error_dialog_close_ = false;
  std::vector<std::shared_ptr<ApiConnect>> api_connect_list;
  RoutineHandle transfer_;
  std::vector<ApiCallTime> last_call_api_time_list;
  bool is_ban_error = false;
  BanState ban_error_state = BanState::AwaitingPageOpen;
};

}  // namespace hexwatch
