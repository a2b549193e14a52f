// The game's texts in the player's language. There is one table per category and language, each a data asset of the
// catalogue; the master data manager merges those of one language.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/core/codec.h"

namespace hexwatch {

struct EnumLocalize {
  enum class Category {
    UI,
    ITEM,
    CHARACTER,
    SKILL,
    CHARACTERISTIC,
    QUALITY,
    STORY,
    STORY_FIELD,
    STORY_CHAPTER,
    ERROR,
    EDGAR,
    CLASS,
    REGION,
    REACTION,  // These two have no table.
    STILL,
  };

  // The texts of an item, a skill and so on are numbered from its id times kTextsPerId. These are the offsets.
  static constexpr int kTextsPerId = 100;
  enum class ItemType { NAME, DESCRIPTION, FLAVOR };
  enum class CharacterType {
    NAME,
    RESULT_VICTORY,
    RESULT_DEFEAT,
    USE_SKILL_TALK,
    ILLUSTRATOR_NAME,
    CLASS_NAME,
    TITLE_NAME
  };
  enum class SkillType {
    NAME,
    DESCRIPTION_LV_1,
    DESCRIPTION_LV_2,
    DESCRIPTION_LV_3,
    DESCRIPTION_LV_4,
    DESCRIPTION_LV_5,
    DESCRIPTION_LV_6,
    DESCRIPTION_LV_7
  };
  enum class CharacteristicType { DESCRIPTION };
  enum class QualityType { NAME, DESCRIPTION_LV_1, DESCRIPTION_LV_2, DESCRIPTION_LV_3 };
  enum class StoryType { FIELD_NAME };
  enum class StoryFieldType { CHAPTER_NAME };
  enum class StoryChapterType { STAGE_NAME, STAGE_TITLE, STAGE_DISCRIPTION, STAR_4_DISCRIPTION };

  // The number of one kind of text of the thing with this id. An id too large for that wraps instead of overflowing.
  template <typename Kind>
  static constexpr int Number(int id, Kind kind) {
    return static_cast<int>(static_cast<long long>(id) * kTextsPerId + static_cast<int>(kind));
  }
};

struct LocalizeData {
  int No = 0;
  std::string text;  // May hold rich-text mark-up and "<br>".
  FIELDS(No, text)
};

struct LocalizeMaster {
  using Texts = std::map<int, LocalizeData>;  // By text number.

  std::map<int, std::shared_ptr<Texts>> data;  // By category. A merged table shares them with the loaded ones.
  FIELDS(data)

  const LocalizeData* GetData(int category, int no) const;
  // Takes over every category of the other table, replacing one that is already here.
  void MargeData(const LocalizeMaster* localizeMaster);
  void ReleaseData(int category) { data.erase(category); }
};

// In a file the texts of a category stand in place.
HEXWATCH_DECLARE_CODEC(std::shared_ptr<LocalizeMaster::Texts>);

}  // namespace hexwatch
