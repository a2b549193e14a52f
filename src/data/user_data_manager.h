// The player's state on this device. Most of it mirrors what the server sends with its answers; the settings, the list
// preferences, the read log and the home layout exist only here.
//
// Every operation is static. The component, which lives in the common scene, ties the state to the save file: it loads
// when it is created, and once a frame and at exit it writes each record whose dirty bit is raised. A setter marked
// "lazy" raises no bit, so its change goes out with the record's next write. The inventory, the log-in bonuses and the
// story progress are never saved.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/master/unit_position_master.h"
#include "data/player/records.h"
#include "engine/scene/component.h"

namespace hexwatch {

struct ApiResponseItemData;
struct ApiResponseLoginSheets;

class UserDataManager : public Component {
 public:
  static constexpr int UUID_DIRTY = 1;
  static constexpr int PLAYER_DATA_DIRTY = 2;
  static constexpr int ANNOUNCE_LOG_DIRTY = 4;
  static constexpr int CHARACTER_DIRTY = 8;
  static constexpr int LAST_PLAY_STAGE_DATA_DIRTY = 16;
  static constexpr int PARTY_DIRTY = 32;
  static constexpr int SYSTEM_DIRTY = 64;
  static constexpr int HOME_BACKGROUND_DIRTY = 128;
  static constexpr int SETTING_DIRTY = 512;
  static constexpr int ASSET_LOAD_VERSION_DATE_DIRTY = 1024;

  // Identity.
  static const std::string& GetUUID();
  static void SetUUID(std::string uuid);     // Saves the player record.
  static void UpdateUUID(std::string uuid);  // Saves the id's own key, which is the one read at start.
  static const std::string& GetToken();
  static void SetToken(std::string token);

  // Profile.
  static void UpdatePlayerData();  // Only marks the player record for saving.
  static const std::string& GetPlayerName();
  static void SetPlayerName(std::string name);
  static const std::string& GetHeroName();
  static void SetHeroName(std::string name);
  static const std::string& GetFirstPerson();
  static void SetFirstPerson(std::string name);
  static const std::string& GetPlayerMessage();
  static void SetPlayerMessage(std::string message);  // Lazy.
  static int GetPlayerChangeTime();
  static void SetPlayerChangeTime(int sec);  // Lazy.
  static const std::string& GetCreateDate();
  static void SetCreateDate(std::string date);  // Lazy.
  static const std::string& GetLastLoginDate();
  static void SetLastLoginDate(std::string date);  // Lazy.
  static int GetBgImage();
  static void SetBgImage(int bg_image);  // Lazy.

  // Currencies and experience.
  static int GetDoller();
  static void SetDoller(int value);
  static void AddDoller(int value);
  static int64_t GetPlayerExp();
  static void SetPlayerExp(int64_t value);
  static void AddPlayerExp(int64_t value);
  static int64_t GetPlayerSWL();
  static void SetPlayerSWL(int64_t value);
  static int64_t GetPlayerFreeSWL();
  static void SetPlayerFreeSWL(int64_t value);
  static int64_t GetPlayerTotalSWL();

  // Stamina. The setters are lazy, and the maximum is the caller's concern.
  static int GetStamina();
  static void SetStamina(int stamina);
  static void AddStamina(int stamina);
  static int64_t GetStaminaRecoveryTime();
  static void SetStaminaRecoveryTime(int64_t recovery_time);

  // Partner and supporter.
  static UnitID GetPartnerID();
  static int GetPartnerRank();
  static void SetPartner(UnitKey partner_id, int rank);
  static UnitID GetSupporterID();
  static void SetSupporterID(UnitKey supporter_id);

  // Owned characters. A record keeps its address for as long as the unit is owned, and may be edited in place.
  static UserCharacterData* GetCharacterData(UnitKey unit_id);
  static void SetCharacterData(const UserCharacterData& character_data);  // Lazy.
  static void AddCharacterData(UnitKey unit_id);                          // Leaves an owned unit as it is.
  static void DeleteCharacterData(UnitKey unit_id);
  static bool IsCharacterDataExist(UnitKey unit_id);
  static void SetCharacterDataDirty();
  static std::vector<UnitID> GetCharacterPossessionArray();  // By ascending id.
  static std::vector<UnitID> GetCharacterPossessionList();   // In the order of arrival.
  // The highest favour among the unit and the owned variants that share its favour.
  static int GetCharacterLike(UnitKey unit_id);

  // Parties 1 to 4. A party that is missing and one without units both answer no units.
  static std::vector<UnitID> GetParty(int party_no);
  static void UpdatePartyData(int party_no, const std::vector<UnitID>& party_array);  // Creates a missing party.
  static std::string GetPartyName(int party_no);
  static void UpdatePartyName(int party_no, std::string party_name);
  static void ClearParty(int party_no);

  // Inventory. An update sets the amount of the entry with that expiry; it does not add.
  static void UpdateInventoryData(int item_id, int num, const std::string& expiring = {});
  static int GetInventoryNum(int item_id);  // Without what has expired.
  // What is held, of every item or of these major categories, with entries that expire within the same day summed up.
  // None while the inventory has never held anything.
  static std::optional<std::vector<UserInventoryData>> GetInventoryPossessionList(
      const std::optional<std::vector<int>>& categories = std::nullopt);

  // Settings are edited in place and then marked for saving.
  static UserSettingData& GetSettingData();
  static void UpdateSettingData();
  static int GetCharacterListSortIndex();
  static void UpdateCharacterListSortIndex(int index);
  static bool GetCharacterListArrow();
  static void UpdatecharacterListArrow(bool is_up);

  static void UpdateLastPlayStageData(int category_id, int story_id, int stage_id, int chapter_id, bool is_battle);
  static const UserLastPlayStageData& GetLastPlayStageData();

  // What the last log-in brought.
  static void UpdateLoginBonusSheetData(const std::vector<ApiResponseLoginSheets>& login_sheets);
  static void UpdateAcquiredLoginBonusData(const std::vector<ApiResponseLoginSheets>& acquired_login_sheets);
  static void UpdateSubscriptionLoginBonusData(int doller, int swl, const std::vector<ApiResponseItemData>& items);
  static void UpdateDistributionLoginBonusData(int doller, int swl, const std::vector<ApiResponseItemData>& items);
  static const std::vector<ApiResponseLoginSheets>& GetLoginBonusData();
  static const std::vector<ApiResponseLoginSheets>& GetAcquiredLoginBonusData();
  static int GetSubscriptionLoginBonusDoller();
  static int GetSubscriptionLoginBonusSwl();
  static const std::vector<ApiResponseItemData>& GetSubscriptionLoginBonusItems();
  static int GetDistributionLoginBonusDoller();
  static int GetDistributionLoginBonusSwl();
  static const std::vector<ApiResponseItemData>& GetDistributionLoginBonusItems();

  // Story progress.
  static UserStoryData::StageStatus GetStageStatus(int stage_id);
  static void UpdateStageStatus(int stage_id, UserStoryData::StageStatus status);
  static std::map<int, UserStoryData::StageStatus>& GetStageStatusDic();
  static UserStoryData::FieldStatus GetFieldStatus(int field_id);
  static void UpdateFieldStatus(int field_id, UserStoryData::FieldStatus status);
  static std::map<int, UserStoryData::FieldStatus>& GetFieldStatusDic();
  // The earliest main-story stage that is open but not cleared, or 0. `before_last_id` gets the main story's last
  // stage.
  static int GetLastMainStoryChapterId(int& before_last_id);

  // Whether the announcement is unread, or has changed since it was read.
  static bool CheckUpdateAnnounceLog(int announce_id, const std::string& date);
  static const std::map<int, std::string>& GetAnnounceLog();
  static void UpdateAnnounceLog(int announce_id, const std::string& date);

  // The home screen. A change of its layout is written at once.
  static void UpdateHomeCharPosScale(UnitKey char_id, int rank_num, Vec2 pos, float scale);
  static const UnitPositionMaster::UnitPosition* GetHomeCharPosScale(UnitKey char_id, int rank_num);
  static void AddUpdateUsedHomeBackground(int used_item_id);
  static bool CheckUsedHomeBackground(int used_item_id);

  // The version of the content catalogue that the server named last.
  static const std::string& GetAssetLoadVersion();
  static void UpdateAssetLoadVersionDate(std::string version);

  // The save, one key at a time. A key that is missing or unreadable gives its default.
  static void loadUserData();
  static void LoadAssetLoadVersionDate();
  static void LoadSystemData();
  static void LoadPlayerData();
  static void LoadUUID();
  static void LoadCharacterData();
  static void LoadPartyData();
  static void LoadSettingData();
  static void LoadAnnounceLog();
  static void LoadHomeCharPosScaleData3();
  static void LoadLastPlayStageData();
  static void LoadUsedHomeBackgroundListData();
  static void SaveUUID();
  static void SaveSystemData();
  static void SavePlayerData();
  static void SaveAnnounceLog();
  static void SaveCharacterData();
  static void SaveLastPlayStageData();
  static void SavePartyData();
  static void SaveUsedHomeBackgroundListData();
  static void SaveSettingData();
  static void SaveAssetLoadVersionDate();
  static void SaveHomeCharPosScaleData3();

  // Resets, for developers. They write at once.
  static void DeleteSaveFile();
  static void DebugRemoveSaveData(bool is_after_load);
  static void ResetAllData();
  static void ResetCharacterData();
  static void DebugResetCharacterData() { ResetCharacterData(); }
  static void ResetPartyData();
  static void DebugResetParty();
  static void ResetSettingData();
  static void DebugResetSetting();
  static void ResetPlayerData();       // Keeps the id, the name and the pronoun.
  static void DebugResetPlayerData();  // Keeps only the id.
  static void ResetUUID();
  static void DebugResetUUID() { ResetUUID(); }
  static void ResetAnnounceLog();

 protected:
  void OnCreate() override;
  void OnUpdate() override { Flush(); }
  void OnDestroy() override { Flush(); }

 private:
  static void Flush();
};

// The player's experience, answering the new total after each change.
struct UserExperienceManager {
  static int64_t GetExperience() { return UserDataManager::GetPlayerExp(); }
  static int64_t UpdateExperience(int64_t experience);
  static int64_t AddExperience(int64_t experience);
};

}  // namespace hexwatch
