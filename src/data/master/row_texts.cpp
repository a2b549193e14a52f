// Which localised text belongs to which row.
#include "data/character_data.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/format.h"

namespace hexwatch {
namespace {

using enum EnumLocalize::Category;
using ItemText = EnumLocalize::ItemType;
using ChapterText = EnumLocalize::StoryChapterType;

// The bonus type is added to this, so type 3 reads UI text 32053.
constexpr int kFirstFavBonusText = 32050;

// Takes a finished text number, for rows that store one directly.
std::string Text(EnumLocalize::Category category, int no) { return MasterDataManager::GetLocalizeText(category, no); }

// Builds the text number from a row's id and the kind of text wanted. An id of nullopt, which
// OneOfThree gives for a bad slot, ends as an empty string without a lookup.
template <typename Kind>
std::string Text(EnumLocalize::Category category, std::optional<int> id, Kind kind) {
  return id ? Text(category, EnumLocalize::Number(*id, kind)) : "";
}

// Slots count from 1. Only the slot number is checked, so the id that comes back is whatever the
// row holds there.
std::optional<int> OneOfThree(int no, int first, int second, int third) {
  if (no < 1 || no > 3) return std::nullopt;
  return no == 1 ? first : no == 2 ? second : third;
}

}  // namespace

std::string ApiResponseMasterItemData::Name() const { return Text(ITEM, id, ItemText::NAME); }
std::string ApiResponseMasterItemData::InfoText() const { return Text(ITEM, id, ItemText::DESCRIPTION); }
std::string ApiResponseMasterItemData::FlavorText() const { return Text(ITEM, id, ItemText::FLAVOR); }

std::string StoryData::GetFieldName() const { return Text(STORY, StoryID, EnumLocalize::StoryType::FIELD_NAME); }

std::string StoryFieldData::GetStageName() const {
  return Text(STORY_FIELD, StoryFieldID, EnumLocalize::StoryFieldType::CHAPTER_NAME);
}

std::string StoryChapterData::GetStageName() const {
  return Text(STORY_CHAPTER, StoryChapterID, ChapterText::STAGE_NAME);
}

std::string StoryChapterData::GetStageTitle() const {
  return Text(STORY_CHAPTER, StoryChapterID, ChapterText::STAGE_TITLE);
}

std::string StoryChapterData::GetStageDescription() const {
  return Text(STORY_CHAPTER, StoryChapterID, ChapterText::STAGE_DISCRIPTION);
}

std::string StoryChapterData::GetStar4Description() const {
  return Text(STORY_CHAPTER, StoryChapterID, ChapterText::STAR_4_DISCRIPTION);
}

// Both hero units show the name kept with the user's data; the localised name is read just for the
// other characters.
std::string CharacterData::Name() const {
  if (UnitId() == UnitID::gaia || UnitId() == UnitID::normalgaia) return UserDataManager::GetHeroName();
  return Text(CHARACTER, ID, EnumLocalize::CharacterType::NAME);
}

// The fields used from here to CharacteristicText already hold whole text numbers, so they skip
// EnumLocalize::Number.
std::string CharacterData::VictoryText() const { return Text(CHARACTER, VictoryTextID); }
std::string CharacterData::LooseText() const { return Text(CHARACTER, LooseTextID); }
std::string CharacterData::SkillActiveText() const { return Text(CHARACTER, SkillActiveTextID); }
std::string CharacterData::AppearText() const { return Text(CHARACTER, AppearTextID); }
std::string CharacterData::CharTitleText() const { return Text(CHARACTER, CharTitleID); }
std::string CharacterData::CharacteristicText() const { return Text(CHARACTERISTIC, CharacteristicID); }

std::string CharacterData::SkillName(int no) const {
  return Text(SKILL, OneOfThree(no, SkillID1, SkillID2, SkillID3), EnumLocalize::SkillType::NAME);
}

// The level itself serves as the kind of text, so level 2 reads the skill's text of kind 2. The
// two range checks answer differently: a level outside 1 to kMaxSkillLevel gives nullopt, while a
// slot outside 1 to 3 gives an optional that holds an empty string.
std::optional<std::string> CharacterData::SkillText(int no, int level) const {
  if (level < 1 || level > kMaxSkillLevel) return std::nullopt;
  return Text(SKILL, OneOfThree(no, SkillID1, SkillID2, SkillID3), level);
}

std::string CharacterData::QualityName(int no) const {
  return Text(QUALITY, OneOfThree(no, QualityID1, QualityID2, QualityID3), EnumLocalize::QualityType::NAME);
}

std::string CharacterData::QualityText(int no) const {
  return Text(QUALITY, OneOfThree(no, QualityID1, QualityID2, QualityID3), EnumLocalize::QualityType::DESCRIPTION_LV_1);
}

// Counts from 0, unlike the skill and quality slots: 0 is the greeting for rank 2 and 1 the one
// for rank 3.
std::string CharacterData::GetRankupGreetingText(int no) const {
  if (no != 0 && no != 1) return {};
  return Text(CHARACTER, no == 0 ? Rank2_Rankupgreeting : Rank3_Rankupgreeting);
}

std::string CharacterData::getFavBonusText(int type, float value) {
  const LocalizeData* entry = MasterDataManager::GetLocalizeData(UI, kFirstFavBonusText + type);
  // A type without a text stays visible on screen, as "[undefined: 7]" for type 7.
  if (!entry) return "[undefined: " + std::to_string(type) + "]";
  // The text's last character decides whether the number is shown: "HP+" gets the value appended,
  // while a text ending in anything else is returned as it is and the value is ignored.
  const bool awaits_value = entry->text.ends_with('+') || entry->text.ends_with('-');
  return awaits_value ? entry->text + FormatNumber(value) : entry->text;
}

}  // namespace hexwatch
