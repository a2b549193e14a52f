// The story in four levels: categories hold stories, a story's map holds fields, and a field holds chapters, which are
// the playable stages. Each master is a data asset of the catalogue. In a lookup the first row with the id wins; texts
// are in the player's language and empty when there is none.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace hexwatch {

// The main story, or the stories of one event.
struct StoryCategoryData {
  int StoryCategoryID = 0;
  int SortNumber = 0;
  bool UseStoryBanner = false;
  int EventID = 0;  // 0 outside events.
  FIELDS(StoryCategoryID, SortNumber, UseStoryBanner, EventID)
};

// One map of fields.
struct StoryData {
  int StoryCategoryID = 0;
  int StoryID = 0;
  std::string FieldBackgroundName;
  FIELDS(StoryCategoryID, StoryID, FieldBackgroundName)

  std::string GetFieldName() const;
};

// A place on a story's map.
struct StoryFieldData {
  int StoryCategoryID = 0;
  int StoryID = 0;
  int StoryFieldID = 0;
  int LinkFieldID = 0;  // Above 0: the field through which this one is reached.
  float PosX = 0;
  float PosY = 0;
  std::string SymbolPrefabName;
  FIELDS(StoryCategoryID, StoryID, StoryFieldID, LinkFieldID, PosX, PosY, SymbolPrefabName)

  std::string GetStageName() const;
  Vec2 GetPosition() const { return {PosX, PosY}; }
};

// One stage. Its StoryChapterID is what the rest of the game calls the stage id.
struct StoryChapterData {
  // What the four-star challenge changes.
  enum class TargetEffect {
    NONE = -1,
    ENEMY_HP,
    ENEMY_ATK,
    ENEMY_DEF,
    ENEMY_SPD,
    NOT_COST_RECOVER,
    ALLIES_COST,
    ALLIES_HP,
    ALLIES_ATK,
    ALLIES_DEF
  };

  int StoryCategoryID = 0;
  int StoryID = 0;
  int StoryFieldID = 0;
  int StoryChapterID = 0;
  int SortNo = 0;
  int ProgressNumber = 0;    // Place in the main story; 0 or less outside it.
  int ClearOpenStageID = 0;  // The stage whose clear opens this one; 0 or less: open from the start.
  std::string BeforeBattleScenarioLabel;
  std::string ClearBattleScenarioLabel;
  int NeedStamina = 0;
  int RecommendedLevel = 0;
  int GuestPartyID = 0;                 // Above 0: this guest party plays in place of the player's.
  std::string ResourceLinkString;       // Names the battle data; empty for a stage that is story only.
  std::string Star4ResourceLinkString;  // Empty without a four-star challenge.
  int Star4ParamaterType = 0;           // TargetEffect.
  float Star4ParamaterPercent = 0;      // A plain multiplier, in spite of its name.
  int RewardUserExp = 0;
  int LotteryTicketFlag = 0;
  int NormalRewardID = 0;
  int RareRewardID = 0;
  int AnyRewardID = 0;
  int Star2RewardID = 0;
  int Star3RewardID = 0;
  int FirstClearRewardID = 0;
  int FirstStar3ClearRewardID = 0;
  int FirstStar4ClearRewardID = 0;
  int BgmID = 0;  // Used while BgmName is empty.
  std::string BgmName;
  std::string open_date;  // Empty: always shown.
  FIELDS(StoryCategoryID, StoryID, StoryFieldID, StoryChapterID, SortNo, ProgressNumber, ClearOpenStageID,
         BeforeBattleScenarioLabel, ClearBattleScenarioLabel, NeedStamina, RecommendedLevel, GuestPartyID,
         ResourceLinkString, Star4ResourceLinkString, Star4ParamaterType, Star4ParamaterPercent, RewardUserExp,
         LotteryTicketFlag, NormalRewardID, RareRewardID, AnyRewardID, Star2RewardID, Star3RewardID, FirstClearRewardID,
         FirstStar3ClearRewardID, FirstStar4ClearRewardID, BgmID, BgmName, open_date)

  std::string GetStageName() const;
  std::string GetStageTitle() const;
  std::string GetStageDescription() const;
  std::string GetStar4Description() const;
  TargetEffect GetStar4ParamaterType() const { return static_cast<TargetEffect>(Star4ParamaterType); }
  float GetStar4ParamaterPercent() const { return Star4ParamaterPercent; }
  const std::string& GetOpenDate() const { return open_date; }
};

struct StoryCategoryMaster {
  std::vector<StoryCategoryData> story_category_data_list;
  FIELDS(story_category_data_list)

  const StoryCategoryData* GetStoryCategoryData(int story_category_id) const;
  // Sorts the list itself by SortNumber first.
  const std::vector<StoryCategoryData>& GetStoryCategoryDataArray();
  static int SortNumber_Asc(const StoryCategoryData& a, const StoryCategoryData& b);
};

struct StoryMaster {
  std::vector<StoryData> story_data_list;
  FIELDS(story_data_list)

  const StoryData* GetStoryData(int story_id) const;
  const std::vector<StoryData>& GetStoryDataArray() const { return story_data_list; }
};

struct StoryFieldMaster {
  std::vector<StoryFieldData> field_data_list;
  FIELDS(field_data_list)

  const StoryFieldData* GetFieldData(int story_field_id) const;
  const std::vector<StoryFieldData>& GetFieldDataArray() const { return field_data_list; }
};

struct StoryChapterMaster {
  std::vector<StoryChapterData> story_chapter_data_list;
  FIELDS(story_chapter_data_list)

  const StoryChapterData* GetStoryChapterData(int story_chapter_id) const;
  const std::vector<StoryChapterData>& GetStoryChapterDataArray() const { return story_chapter_data_list; }
};

}  // namespace hexwatch
