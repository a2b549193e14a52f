// UserDataManager: the operations on the records. The inventory and the save are under player/.
#include "data/user_data_manager.h"

#include <algorithm>

#include "data/character_master.h"
#include "data/master/find_row.h"
#include "data/master_data_manager.h"
#include "data/player/player_state.h"
#include "engine/core/log.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;
using FieldStatus = UserStoryData::FieldStatus;

PlayerState& State() { return PlayerState::Instance(); }

// The state, with a dirty bit raised for what the caller is about to change.
PlayerState& Edit(int dirty_bit) {
  // The bit is added to those already pending for other records. Nothing is written until Flush,
  // so the caller may go on changing the record after this returns.
  State().dataDirtyFlag |= dirty_bit;
  return State();
}

// Changes made through this raise no bit. They still reach the save whenever PLAYER_DATA_DIRTY is
// raised for another reason, since SavePlayerData writes the whole record.
UserPlayerData& Player() { return State().PlayerData; }
UserPlayerData& EditPlayer() { return Edit(UserDataManager::PLAYER_DATA_DIRTY).PlayerData; }
// Log-in bonuses have no dirty bit, as they are never saved.
UserLoginBonusData& Bonus() { return State().LoginBonusData; }

}  // namespace

// Identity

const std::string& UserDataManager::GetUUID() { return Player().UUID; }
void UserDataManager::SetUUID(std::string uuid) { EditPlayer().UUID = std::move(uuid); }

// Raises the bit for the id's own key, which is the copy that wins when the save is loaded.
void UserDataManager::UpdateUUID(std::string uuid) { Edit(UUID_DIRTY).PlayerData.UUID = std::move(uuid); }

// Like the other getters that return a reference, this shows the live record: a later setter
// changes the text behind it, so copy it to keep the old value.
const std::string& UserDataManager::GetToken() { return Player().token; }
// The token is held here in plain form; SavePlayerData seals it on the way out.
void UserDataManager::SetToken(std::string token) { EditPlayer().token = std::move(token); }

// Profile

void UserDataManager::UpdatePlayerData() { Edit(PLAYER_DATA_DIRTY); }
const std::string& UserDataManager::GetPlayerName() { return Player().Name; }
void UserDataManager::SetPlayerName(std::string name) { EditPlayer().Name = std::move(name); }
const std::string& UserDataManager::GetHeroName() { return Player().HeroName; }
void UserDataManager::SetHeroName(std::string name) { EditPlayer().HeroName = std::move(name); }
const std::string& UserDataManager::GetFirstPerson() { return Player().advFirstPerson; }

void UserDataManager::SetFirstPerson(std::string name) {
  // Logged before the move below, after which the parameter's text can no longer be relied on.
  LOG_INFO("Set First Person : {}", name);
  EditPlayer().advFirstPerson = std::move(name);
}

const std::string& UserDataManager::GetPlayerMessage() { return Player().message; }
// Raises no bit, and neither do the setters from here down to SetBgImage. Call UpdatePlayerData
// afterwards when the change itself has to be saved.
void UserDataManager::SetPlayerMessage(std::string message) { Player().message = std::move(message); }
int UserDataManager::GetPlayerChangeTime() { return Player().debug_time_shift_sec; }
void UserDataManager::SetPlayerChangeTime(int sec) { Player().debug_time_shift_sec = sec; }
const std::string& UserDataManager::GetCreateDate() { return Player().CreateDate; }
void UserDataManager::SetCreateDate(std::string date) { Player().CreateDate = std::move(date); }
const std::string& UserDataManager::GetLastLoginDate() { return Player().LastLoginDate; }
void UserDataManager::SetLastLoginDate(std::string date) { Player().LastLoginDate = std::move(date); }
int UserDataManager::GetBgImage() { return Player().bg_image; }
void UserDataManager::SetBgImage(int bg_image) { Player().bg_image = bg_image; }

// Currencies, experience and stamina

int UserDataManager::GetDoller() { return Player().Doller; }
void UserDataManager::SetDoller(int value) { EditPlayer().Doller = value; }
// A negative value subtracts: 100 with -30 leaves 70. The sum is not clamped, so the caller has to
// keep it within range.
void UserDataManager::AddDoller(int value) { EditPlayer().Doller += value; }
int64_t UserDataManager::GetPlayerExp() { return Player().Exp; }
void UserDataManager::SetPlayerExp(int64_t value) { EditPlayer().Exp = value; }
void UserDataManager::AddPlayerExp(int64_t value) { EditPlayer().Exp += value; }
int64_t UserDataManager::GetPlayerSWL() { return Player().SWL; }
void UserDataManager::SetPlayerSWL(int64_t value) { EditPlayer().SWL = value; }
int64_t UserDataManager::GetPlayerFreeSWL() { return Player().FreeSWL; }
void UserDataManager::SetPlayerFreeSWL(int64_t value) { EditPlayer().FreeSWL = value; }
// Worked out on each call from the two balances, so it cannot drift from them: 300 paid and 50
// free give 350.
int64_t UserDataManager::GetPlayerTotalSWL() { return Player().SWL + Player().FreeSWL; }
int UserDataManager::GetStamina() { return Player().Stamina; }
// The stamina setters, like the one for the recovery time, change memory only and leave the dirty
// bits alone.
void UserDataManager::SetStamina(int stamina) { Player().Stamina = stamina; }
// Applies no upper limit and does not move the recovery time, so both are up to the caller.
void UserDataManager::AddStamina(int stamina) { Player().Stamina += stamina; }
int64_t UserDataManager::GetStaminaRecoveryTime() { return Player().StaminaRecoveryTime; }
void UserDataManager::SetStaminaRecoveryTime(int64_t recovery_time) { Player().StaminaRecoveryTime = recovery_time; }

// Takes the new total, where AddExperience takes a gain: with 500 stored, 20 leaves 20 here and
// 520 there. Both go through setters that mark the player record.
int64_t UserExperienceManager::UpdateExperience(int64_t experience) {
  UserDataManager::SetPlayerExp(experience);
  return GetExperience();
}

int64_t UserExperienceManager::AddExperience(int64_t experience) {
  UserDataManager::AddPlayerExp(experience);
  return GetExperience();
}

// Partner and supporter

UnitID UserDataManager::GetPartnerID() { return Player().PartnerId(); }
int UserDataManager::GetPartnerRank() { return Player().PartnerRank; }

// The rank is stored beside the id and not looked up, so the two have to be set together to stay a
// matching pair.
void UserDataManager::SetPartner(UnitKey partner_id, int rank) {
  EditPlayer().PartnerID = partner_id.number;
  EditPlayer().PartnerRank = rank;
}

UnitID UserDataManager::GetSupporterID() { return Player().SupporterId(); }
void UserDataManager::SetSupporterID(UnitKey supporter_id) { EditPlayer().SupporterID = supporter_id.number; }

// Owned characters

UserCharacterData* UserDataManager::GetCharacterData(UnitKey unit_id) {
  // Null when the unit is not owned, so callers have to check. The pointer leads into the live
  // map: edits through it raise no bit and need SetCharacterDataDirty, and it must not be kept
  // once its entry may have been deleted or reset.
  UserCharacterData* character = State().CharacterData.Find(unit_id.Id());
  if (!character) LOG_INFO("No Character Data: {}", ToString(unit_id.Id()));
  return character;
}

void UserDataManager::SetCharacterData(const UserCharacterData& character_data) {
  // The key comes from the record's own unitId, so an existing entry for that unit is replaced
  // whole. No bit is raised; after one or many of these calls, SetCharacterDataDirty gets them
  // saved.
  State().CharacterData[character_data.UnitId()] = character_data;
}

void UserDataManager::AddCharacterData(UnitKey unit_id) {
  // An owned unit keeps its record, growth included; only a new one gets the defaults, with an Id
  // of 0 and skill levels of 1. The bit is raised in both cases.
  Edit(CHARACTER_DIRTY).CharacterData.try_emplace(unit_id.Id(), UserCharacterData{.unitId = unit_id.number});
}

void UserDataManager::DeleteCharacterData(UnitKey unit_id) { Edit(CHARACTER_DIRTY).CharacterData.erase(unit_id.Id()); }
bool UserDataManager::IsCharacterDataExist(UnitKey unit_id) { return State().CharacterData.contains(unit_id.Id()); }
void UserDataManager::SetCharacterDataDirty() { Edit(CHARACTER_DIRTY); }

std::vector<UnitID> UserDataManager::GetCharacterPossessionArray() {
  std::vector<UnitID> ids = GetCharacterPossessionList();
  // Sorted by the number of the id, where GetCharacterPossessionList keeps the order of the map.
  std::ranges::sort(ids);
  return ids;
}

std::vector<UnitID> UserDataManager::GetCharacterPossessionList() {
  std::vector<UnitID> ids;
  for (const auto& [id, character] : State().CharacterData) ids.push_back(id);
  return ids;
}

// The favour of a unit is the highest Like among its own record and those of owned units whose
// FavoriteID names it. With 30 on its own record and 45 on such a unit, the answer is 45; with no
// matching record it is 0.
int UserDataManager::GetCharacterLike(UnitKey unit_id) {
  int highest = 0;
  for (const auto& [id, character] : State().CharacterData) {
    // A record that cannot raise the result is passed over before the master lookup. This also
    // means that a Like of 0 or less never counts.
    if (character.Like <= highest) continue;
    const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(character.unitId);
    // The unit's own record counts even when the master has no row for it; the others need the row
    // to be matched.
    if (character.unitId == unit_id.number || (unit && unit->FavoriteID == unit_id.number)) highest = character.Like;
  }
  return highest;
}

// Parties

std::vector<UnitID> UserDataManager::GetParty(int party_no) {
  const UserPartyData* party = FindValue(State().PartyData, party_no);
  // An unknown party and a cleared one both give an empty list, so this cannot tell them apart.
  return party ? party->UnitList() : std::vector<UnitID>();
}

void UserDataManager::UpdatePartyData(int party_no, const std::vector<UnitID>& party_array) {
  const auto [party, is_new] = Edit(PARTY_DIRTY).PartyData.try_emplace(party_no);
  // Only a party created by this call gets the numbered name, such as "パーティ3" for number 3. An
  // existing one keeps the name that UpdatePartyName gave it.
  if (is_new) party->second.party_name = "パーティ" + std::to_string(party_no);
  party->second.SetUnitList(party_array);
}

std::string UserDataManager::GetPartyName(int party_no) {
  const UserPartyData* party = FindValue(State().PartyData, party_no);
  return party ? party->party_name : "";
}

void UserDataManager::UpdatePartyName(int party_no, std::string party_name) {
  // An unknown number is ignored. Indexing the map without this test would create the party, and
  // UpdatePartyData would then no longer see it as new and give it its members without the
  // numbered name.
  if (State().PartyData.contains(party_no)) Edit(PARTY_DIRTY).PartyData[party_no].party_name = std::move(party_name);
}

void UserDataManager::ClearParty(int party_no) {
  // Empties the slots but keeps the entry, so the party's name outlives the clearing.
  if (State().PartyData.contains(party_no)) Edit(PARTY_DIRTY).PartyData[party_no].character_list.clear();
}

// Settings and preferences

UserSettingData& UserDataManager::GetSettingData() { return State().SettingData; }
// GetSettingData hands out the live record for editing, which raises no bit. Call this after such
// edits, or Flush will pass them by.
void UserDataManager::UpdateSettingData() { Edit(SETTING_DIRTY); }
int UserDataManager::GetCharacterListSortIndex() { return State().user_system_data.character_list_sort_index; }
bool UserDataManager::GetCharacterListArrow() { return State().user_system_data.character_list_sort_arrow; }

void UserDataManager::UpdateCharacterListSortIndex(int index) {
  Edit(SYSTEM_DIRTY).user_system_data.character_list_sort_index = index;
}

void UserDataManager::UpdatecharacterListArrow(bool is_up) {
  Edit(SYSTEM_DIRTY).user_system_data.character_list_sort_arrow = is_up;
}

void UserDataManager::UpdateLastPlayStageData(int category_id, int story_id, int stage_id, int chapter_id,
                                              bool is_battle) {
  UserLastPlayStageData& last = Edit(LAST_PLAY_STAGE_DATA_DIRTY).LastPlayStageData;
  // A tuple of references, so one list of values can fill both sets of fields. Its order has to
  // match the two ties below, since most of the fields are plain ints and a swap would still
  // compile.
  const auto played = std::tie(category_id, story_id, stage_id, chapter_id, is_battle);
  std::tie(last.category_id, last.story_id, last.stage_id, last.chapter_id, last.is_battle) = played;
  // Outside the main story the main_ fields stay as they were. After a main stage and then one of
  // another category, they still name the main stage while the plain fields name the newer one.
  if (category_id == MasterDataManager::MAIN_STORY_CATEGORY_ID) {
    std::tie(last.main_category_id, last.main_story_id, last.main_stage_id, last.main_chapter_id, last.main_is_battle) =
        played;
  }
}

const UserLastPlayStageData& UserDataManager::GetLastPlayStageData() { return State().LastPlayStageData; }

// Log-in bonuses

void UserDataManager::UpdateLoginBonusSheetData(const std::vector<ApiResponseLoginSheets>& login_sheets) {
  // Replaces the earlier cards instead of adding to them, as the other bonus updates below do with
  // their own parts.
  Bonus().login_sheets = login_sheets;
}

const std::vector<ApiResponseLoginSheets>& UserDataManager::GetLoginBonusData() { return Bonus().login_sheets; }

void UserDataManager::UpdateAcquiredLoginBonusData(const std::vector<ApiResponseLoginSheets>& acquired_login_sheets) {
  Bonus().acquired_login_bonus = acquired_login_sheets;
}

const std::vector<ApiResponseLoginSheets>& UserDataManager::GetAcquiredLoginBonusData() {
  return Bonus().acquired_login_bonus;
}

void UserDataManager::UpdateSubscriptionLoginBonusData(int doller, int swl,
                                                       const std::vector<ApiResponseItemData>& items) {
  // The amounts are overwritten and not summed: calls with 100 and then 50 leave 50.
  Bonus().subscription_doller = doller;
  Bonus().subscription_swl = swl;
  Bonus().subscription_items = items;
}

int UserDataManager::GetSubscriptionLoginBonusDoller() { return Bonus().subscription_doller; }
int UserDataManager::GetSubscriptionLoginBonusSwl() { return Bonus().subscription_swl; }
const std::vector<ApiResponseItemData>& UserDataManager::GetSubscriptionLoginBonusItems() {
  return Bonus().subscription_items;
}

// Kept apart from the subscription's amounts, so either group can be updated without disturbing
// the other.
void UserDataManager::UpdateDistributionLoginBonusData(int doller, int swl,
                                                       const std::vector<ApiResponseItemData>& items) {
  Bonus().distribution_doller = doller;
  Bonus().distribution_swl = swl;
  Bonus().distribution_items = items;
}

int UserDataManager::GetDistributionLoginBonusDoller() { return Bonus().distribution_doller; }
int UserDataManager::GetDistributionLoginBonusSwl() { return Bonus().distribution_swl; }
const std::vector<ApiResponseItemData>& UserDataManager::GetDistributionLoginBonusItems() {
  return Bonus().distribution_items;
}

// Story progress

std::map<int, StageStatus>& UserDataManager::GetStageStatusDic() { return State().StoryData.GetStageStatusDic(); }
std::map<int, FieldStatus>& UserDataManager::GetFieldStatusDic() { return State().StoryData.GetFieldStatusDic(); }
// Adds the entry or overwrites it, with no check that the status moves forward. Progress is never
// saved, so no bit is raised.
void UserDataManager::UpdateStageStatus(int stage_id, StageStatus status) { GetStageStatusDic()[stage_id] = status; }
void UserDataManager::UpdateFieldStatus(int field_id, FieldStatus status) { GetFieldStatusDic()[field_id] = status; }

StageStatus UserDataManager::GetStageStatus(int stage_id) {
  // Looked up without indexing, which would add an entry for each id that is merely asked about.
  // An id that is not listed counts as CLOSE.
  const StageStatus* status = FindValue(GetStageStatusDic(), stage_id);
  return status ? *status : StageStatus::CLOSE;
}

FieldStatus UserDataManager::GetFieldStatus(int field_id) {
  const FieldStatus* status = FindValue(GetFieldStatusDic(), field_id);
  return status ? *status : FieldStatus::CLOSE;
}

// Returns the main-story row with the lowest positive ProgressNumber whose status is OPEN_NEW or
// OPEN, or 0 when there is none. Take rows 101, 102 and 103 with progress 1, 2 and 3 and the
// statuses STAR3, OPEN_NEW and CLOSE: the answer is 102, and before_last_id becomes 103.
int UserDataManager::GetLastMainStoryChapterId(int& before_last_id) {
  before_last_id = 0;
  const StoryChapterData* earliest = nullptr;
  for (const StoryChapterData& stage : MasterDataManager::GetStoryChapterDataArray()) {
    if (stage.StoryCategoryID != MasterDataManager::MAIN_STORY_CATEGORY_ID) continue;
    // Set before the status is tested, so it ends as the id of the last main-story row in table
    // order, open or not. It stays 0 if there is no such row.
    before_last_id = stage.StoryChapterID;
    const StageStatus status = GetStageStatus(stage.StoryChapterID);
    if ((status != StageStatus::OPEN_NEW && status != StageStatus::OPEN) || stage.ProgressNumber <= 0) continue;
    // The strict comparison lets the earlier row win when two have the same ProgressNumber.
    if (!earliest || stage.ProgressNumber < earliest->ProgressNumber) earliest = &stage;
  }
  return earliest ? earliest->StoryChapterID : 0;
}

// Announcements, the home screen and the content version

bool UserDataManager::CheckUpdateAnnounceLog(int announce_id, const std::string& date) {
  const std::string* read = FindValue(State().announce_log, announce_id);
  // Any difference in the date counts, not only a later one, so an announcement whose date was
  // changed shows as unread again. One that was never read also answers true.
  return !read || *read != date;
}

const std::map<int, std::string>& UserDataManager::GetAnnounceLog() { return State().announce_log; }

void UserDataManager::UpdateAnnounceLog(int announce_id, const std::string& date) {
  // Reading the same announcement again changes nothing, so it raises no bit and costs no write.
  if (CheckUpdateAnnounceLog(announce_id, date)) Edit(ANNOUNCE_LOG_DIRTY).announce_log[announce_id] = date;
}

void UserDataManager::UpdateHomeCharPosScale(UnitKey char_id, int rank_num, Vec2 pos, float scale) {
  State().HomeCharPosScaleData_v3[char_id.number][rank_num] = {pos, scale};
  // Written straight away because this record has no dirty bit: Flush would never save it.
  SaveHomeCharPosScaleData3();
}

const UnitPositionMaster::UnitPosition* UserDataManager::GetHomeCharPosScale(UnitKey char_id, int rank_num) {
  return UnitPositionMaster::Find(State().HomeCharPosScaleData_v3, char_id.number, rank_num);
}

void UserDataManager::AddUpdateUsedHomeBackground(int used_item_id) {
  std::vector<int>& used = Edit(HOME_BACKGROUND_DIRTY).UsedHomeBackgroundListData;
  // Keeps each id in the list once, in the order of first use. The bit is raised even when the id
  // is already there.
  if (!CheckUsedHomeBackground(used_item_id)) used.push_back(used_item_id);
}

bool UserDataManager::CheckUsedHomeBackground(int used_item_id) {
  return std::ranges::count(State().UsedHomeBackgroundListData, used_item_id) > 0;
}

const std::string& UserDataManager::GetAssetLoadVersion() { return State().asset_load_version_date; }

void UserDataManager::UpdateAssetLoadVersionDate(std::string version) {
  // Only records the version and marks it; the new value reaches its key at the next Flush.
  Edit(ASSET_LOAD_VERSION_DATE_DIRTY).asset_load_version_date = std::move(version);
}

}  // namespace hexwatch
