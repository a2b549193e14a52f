// What the device knows about the player. The saved records are written by field name, so those names are part of the
// save format.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/fields.h"

namespace hexwatch {

// The home background of a player who has not chosen one.
inline constexpr int kDefaultHomeBackground = 130000;

struct UserPlayerData {
  std::string UUID;   // The player's id on the game server.
  std::string token;  // A credential: sealed before it is saved, and never logged.
  std::string Name;
  std::string HeroName;
  std::string advFirstPerson;  // What the hero calls themselves in the story.
  std::string message;
  int64_t Exp = 0;
  int64_t SWL = 0;  // Premium currency that was paid for.
  int64_t FreeSWL = 0;
  int Doller = 0;  // Soft currency.
  int Stamina = 0;
  int64_t StaminaRecoveryTime = 0;  // Server milliseconds from which the next recovery is counted.
  int PartnerID = 0;
  int PartnerRank = 0;
  int SupporterID = 0;
  std::string CreateDate;
  std::string LastLoginDate;
  int debug_time_shift_sec = 0;
  int bg_image = kDefaultHomeBackground;
  FIELDS(UUID, token, Name, HeroName, advFirstPerson, message, Exp, SWL, FreeSWL, Doller, Stamina, StaminaRecoveryTime,
         PartnerID, PartnerRank, SupporterID, CreateDate, LastLoginDate, debug_time_shift_sec, bg_image)

  UnitID PartnerId() const { return static_cast<UnitID>(PartnerID); }
  void SetPartnerId(UnitID id) { PartnerID = static_cast<int>(id); }
  UnitID SupporterId() const { return static_cast<UnitID>(SupporterID); }
  void SetSupporterId(UnitID id) { SupporterID = static_cast<int>(id); }
};

// One owned character.
struct UserCharacterData {
  int Id = 0;  // The server's record id, which requests about the unit name.
  int unitId = 0;
  int64_t Exp = 0;
  int Like = 0;  // Favour.
  int PromotionNum = 0;
  int LimitBreakNum = 0;
  std::array<int, 3> SkillLevels = {1, 1, 1};
  int SelectSkillIndex = 0;
  int Bonds = 0;
  bool favorite = false;
  FIELDS(Id, unitId, Exp, Like, PromotionNum, LimitBreakNum, SkillLevels, SelectSkillIndex, Bonds, favorite)

  UnitID UnitId() const { return static_cast<UnitID>(unitId); }
  void SetUnitId(UnitID id) { unitId = static_cast<int>(id); }
};

struct UserPartyData {
  std::string party_name;
  std::vector<int> character_list;  // Unit ids in slot order.
  FIELDS(party_name, character_list)

  std::vector<UnitID> UnitList() const;
  void SetUnitList(const std::vector<UnitID>& units);
};

struct UserSettingData {
  enum class Language { None, JP, EN, CN };  // None until the first start picks one.

  float bgm_volume = 0.5f;
  float se_volume = 0.5f;
  float voice_volume = 0.5f;
  std::string tolvar_account;
  std::string twitter_account;
  std::string link_code;
  Language language = Language::None;
  FIELDS(bgm_volume, se_volume, voice_volume, tolvar_account, twitter_account, link_code, language)
};

struct UserSystemData {
  int character_list_sort_index = 0;
  bool character_list_sort_arrow = false;
  FIELDS(character_list_sort_index, character_list_sort_arrow)
};

// The stage played last: in the main story, and in any category.
struct UserLastPlayStageData {
  int main_category_id = 0;
  int main_story_id = 0;
  int main_stage_id = 0;
  int main_chapter_id = 0;
  bool main_is_battle = false;
  int category_id = 0;
  int story_id = 0;
  int stage_id = 0;
  int chapter_id = 0;
  bool is_battle = false;
  FIELDS(main_category_id, main_story_id, main_stage_id, main_chapter_id, main_is_battle, category_id, story_id,
         stage_id, chapter_id, is_battle)
};

// What is held of one item with one expiry. Never saved.
struct UserInventoryData {
  int item_id = 0;
  int amount = 0;
  std::string expiring;  // Empty: never.
};

// Progress through the story. Never saved; whatever is not in a map is closed.
struct UserStoryData {
  enum class StageStatus { CLOSE, OPEN_NEW, OPEN, STAR1, STAR2, STAR3, STAR4 };
  enum class FieldStatus { CLOSE, OPEN_BEFORE, OPEN_NEW, OPEN };

  std::map<int, StageStatus> StageStatusDic;
  std::map<int, FieldStatus> FieldStatusDic;

  std::map<int, StageStatus>& GetStageStatusDic() { return StageStatusDic; }
  std::map<int, FieldStatus>& GetFieldStatusDic() { return FieldStatusDic; }
  void Clear() { *this = {}; }
};

}  // namespace hexwatch
