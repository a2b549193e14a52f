// UserDataManager: the save. Each key holds one whole record as JSON.
#include "data/player/player_state.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "engine/core/log.h"
#include "engine/io/key_value_store.h"
#include "engine/io/secret_sealer.h"
#include "engine/platform/device.h"

namespace hexwatch {
namespace {

// These texts are part of the save format. A changed key makes Read miss the stored record and
// hand out the default instead.
constexpr const char* kUuidKey = "UUID";
constexpr const char* kPlayerKey = "PlayerData";
constexpr const char* kVersionKey = "AddressableVersionDate";
constexpr const char* kSystemKey = "UserSystemData";
constexpr const char* kCharactersKey = "CharacterData";
constexpr const char* kPartiesKey = "PartyData";
constexpr const char* kSettingsKey = "SettingData";
constexpr const char* kAnnounceLogKey = "AnnounceLog";
constexpr const char* kLastStageKey = "LastPlayStageData";
constexpr const char* kBackgroundsKey = "UsedHomeBackgroundListData";
constexpr const char* kHomeLayoutKey = "HomeCharPosScaleData3";
constexpr const char* kOldHomeLayoutKey = "HomeCharPosScaleData2";  // One position per unit. Only ever read.

// The store and the sealer have a file each, and DeleteSaveFile acts on the store alone.
struct SaveFiles {
  KeyValueStore store{Device::DataFolder() / "save.db"};
  SecretSealer sealer{Device::DataFolder() / "save.key"};
};

SaveFiles& Files() { return Shared<SaveFiles>(); }
PlayerState& State() { return PlayerState::Instance(); }

// A key that is missing gives the default. So does one that is unreadable, which alone answers false.
template <typename T>
bool Read(const char* key, T& value) {
  // Cleared first, so that a missing or unreadable key leaves the default and a reload keeps
  // nothing of the old value.
  value = T{};
  const std::optional<std::string> text = Files().store.Read(key);
  if (!text) return true;
  Result<T> saved = FromJsonText<T>(*text);
  if (saved) {
    value = std::move(*saved);
  } else {
    LOG_WARNING("The saved \"{}\" is unreadable and starts afresh", key);
  }
  return static_cast<bool>(saved);
}

template <typename T>
void Write(const char* key, const T& value) {
  Files().store.Write(key, ToJsonText(value));
}

}  // namespace

void UserDataManager::OnCreate() {
  // Pending bits belong to the state that loading is about to replace, so they are dropped first.
  State().dataDirtyFlag = 0;
  loadUserData();
}

// Writes each record whose bit is raised, once and whole, however many changes were made to it.
// The home layout has no entry here, because UpdateHomeCharPosScale saves it at once.
void UserDataManager::Flush() {
  static constexpr std::pair<int, void (*)()> kWriters[] = {
      {UUID_DIRTY, SaveUUID},
      {SYSTEM_DIRTY, SaveSystemData},
      {PLAYER_DATA_DIRTY, SavePlayerData},
      {ANNOUNCE_LOG_DIRTY, SaveAnnounceLog},
      {CHARACTER_DIRTY, SaveCharacterData},
      {LAST_PLAY_STAGE_DATA_DIRTY, SaveLastPlayStageData},
      {PARTY_DIRTY, SavePartyData},
      {HOME_BACKGROUND_DIRTY, SaveUsedHomeBackgroundListData},
      {SETTING_DIRTY, SaveSettingData},
      {ASSET_LOAD_VERSION_DATE_DIRTY, SaveAssetLoadVersionDate},
  };
  // Taken and cleared in one step before the writers run, so a bit raised during a save would wait
  // for the next Flush instead of being lost.
  const int dirty = std::exchange(State().dataDirtyFlag, 0);
  for (const auto& [bit, save] : kWriters) {
    if (dirty & bit) save();
  }
}

void UserDataManager::loadUserData() {
  LoadAssetLoadVersionDate();
  LoadSystemData();
  // Must come before LoadUUID. The player record carries a UUID too, and reading it replaces the
  // whole of PlayerData; LoadUUID then puts the value of the id's own key on top. That is also how
  // the empty id written by ResetUUID takes effect when the token is lost.
  LoadPlayerData();
  LoadUUID();
  LoadCharacterData();
  LoadPartyData();
  LoadSettingData();
  LoadAnnounceLog();
  LoadHomeCharPosScaleData3();
  LoadLastPlayStageData();
  LoadUsedHomeBackgroundListData();
}

void UserDataManager::LoadPlayerData() {
  UserPlayerData& player = State().PlayerData;
  const bool is_readable = Read(kPlayerKey, player);
  // An empty token means that none was saved, as on a first start, and counts as present. Only an
  // Unseal that yields nothing leaves this without a value and leads to the reset below.
  const std::optional<std::string> token = player.token.empty() ? "" : Files().sealer.Unseal(player.token);
  player.token = token.value_or("");
  if (is_readable && token) return;

  // An id without its token would be refused at every start. With neither, the title asks for the account log-in,
  // which finds the player again.
  LOG_WARNING("The saved token is lost: the player has to log in again");
  ResetUUID();
}

void UserDataManager::SavePlayerData() {
  // Works on a copy, so that sealing changes only what is written and the token in memory stays
  // usable for requests.
  UserPlayerData player = State().PlayerData;
  if (!player.token.empty()) player.token = Files().sealer.Seal(player.token);
  Write(kPlayerKey, player);
}

// Like the other plain loaders below, this ignores Read's answer: the default it leaves is all the
// recovery these records need.
void UserDataManager::LoadUUID() { Read(kUuidKey, State().PlayerData.UUID); }
void UserDataManager::SaveUUID() { Write(kUuidKey, State().PlayerData.UUID); }
void UserDataManager::LoadAssetLoadVersionDate() { Read(kVersionKey, State().asset_load_version_date); }
void UserDataManager::SaveAssetLoadVersionDate() { Write(kVersionKey, State().asset_load_version_date); }
void UserDataManager::LoadSystemData() { Read(kSystemKey, State().user_system_data); }
void UserDataManager::SaveSystemData() { Write(kSystemKey, State().user_system_data); }
void UserDataManager::LoadCharacterData() { Read(kCharactersKey, State().CharacterData); }
void UserDataManager::SaveCharacterData() { Write(kCharactersKey, State().CharacterData); }
void UserDataManager::LoadPartyData() { Read(kPartiesKey, State().PartyData); }
void UserDataManager::SavePartyData() { Write(kPartiesKey, State().PartyData); }
void UserDataManager::LoadSettingData() { Read(kSettingsKey, State().SettingData); }
void UserDataManager::SaveSettingData() { Write(kSettingsKey, State().SettingData); }
void UserDataManager::LoadAnnounceLog() { Read(kAnnounceLogKey, State().announce_log); }
void UserDataManager::SaveAnnounceLog() { Write(kAnnounceLogKey, State().announce_log); }
void UserDataManager::LoadLastPlayStageData() { Read(kLastStageKey, State().LastPlayStageData); }
void UserDataManager::SaveLastPlayStageData() { Write(kLastStageKey, State().LastPlayStageData); }
void UserDataManager::LoadUsedHomeBackgroundListData() { Read(kBackgroundsKey, State().UsedHomeBackgroundListData); }
void UserDataManager::SaveUsedHomeBackgroundListData() { Write(kBackgroundsKey, State().UsedHomeBackgroundListData); }
void UserDataManager::SaveHomeCharPosScaleData3() { Write(kHomeLayoutKey, State().HomeCharPosScaleData_v3); }

void UserDataManager::LoadHomeCharPosScaleData3() {
  UnitPositionMaster::Layout& layout = State().HomeCharPosScaleData_v3;
  Read(kHomeLayoutKey, layout);
  // A layout that is missing, unreadable or empty is filled from the old key. The result is not
  // written here, so the conversion repeats at each load until UpdateHomeCharPosScale saves the
  // new form.
  if (!layout.empty()) return;
  std::map<int, UnitPositionMaster::UnitPosition> old_layout;
  Read(kOldHomeLayoutKey, old_layout);
  // The old single position becomes the one for rank 0: an entry for unit 100 ends up in
  // layout[100][0].
  for (const auto& [unit_id, position] : old_layout) layout[unit_id][0] = position;
}

// Resets

void UserDataManager::DeleteSaveFile() {
  Files().store.DeleteFile();
  LOG_INFO("Deleted the save file");
}

void UserDataManager::DebugRemoveSaveData(bool is_after_load) {
  DeleteSaveFile();
  // Without a reload, the records in memory and their pending bits stay as they are.
  if (!is_after_load) return;
  // Otherwise the next Flush would write records for changes that the deletion has just discarded.
  State().dataDirtyFlag = 0;
  loadUserData();
}

// Each step saves its own record at once, without waiting for Flush. The id goes last because
// ResetPlayerData carries it over. The announcement log, last stage, list settings, backgrounds
// and home layout are not touched.
void UserDataManager::ResetAllData() {
  ResetCharacterData();
  ResetPartyData();
  ResetSettingData();
  ResetPlayerData();
  ResetUUID();
}

void UserDataManager::ResetCharacterData() {
  State().CharacterData.clear();
  SaveCharacterData();
}

void UserDataManager::ResetPartyData() {
  State().PartyData.clear();
  SavePartyData();
}

void UserDataManager::DebugResetParty() {
  ResetPartyData();
  LOG_INFO("Clear Party data");
}

void UserDataManager::ResetSettingData() {
  State().SettingData = {};
  SaveSettingData();
}

void UserDataManager::DebugResetSetting() {
  ResetSettingData();
  LOG_INFO("Clear Setting data");
}

void UserDataManager::ResetPlayerData() {
  // Everything returns to its default except the three fields copied back below, so the token is
  // dropped and the currencies fall to 0.
  const UserPlayerData old = std::exchange(State().PlayerData, {});
  State().PlayerData.UUID = old.UUID;
  State().PlayerData.Name = old.Name;
  State().PlayerData.advFirstPerson = old.advFirstPerson;
  SavePlayerData();
}

void UserDataManager::DebugResetPlayerData() {
  const UserPlayerData old = std::exchange(State().PlayerData, {});
  State().PlayerData.UUID = old.UUID;
  SaveUUID();
}

void UserDataManager::ResetUUID() {
  // Only the id's own key is rewritten. The copy inside the saved player record may still hold the
  // old id, but LoadUUID overrides it at the next load.
  State().PlayerData.UUID.clear();
  SaveUUID();
}

void UserDataManager::ResetAnnounceLog() {
  State().announce_log.clear();
  SaveAnnounceLog();
}

}  // namespace hexwatch
