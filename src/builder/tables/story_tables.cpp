/*
 * Publishes the tables of the story mode and checks how they hang together, from rewards and guest
 * parties through categories, stories and fields to chapters. A link by kind and id is handed to
 * the build as a reference, which the closing steps check once the other sources have declared
 * their things. What such a reference cannot express is checked here against kept rows: that
 * several ids of a row agree, and that links do not run in a ring.
 */
#include <limits>
#include <set>

#include "assets/story_resource_manager.h"
#include "builder/pipeline/records.h"
#include "builder/tables/table_steps.h"
#include "builder/text/text_tables.h"
#include "data/master/battle_reward_master.h"
#include "data/master/find_row.h"
#include "data/master/guest_party_master.h"
#include "data/master/master_constants.h"
#include "data/master/story_masters.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;
using ChapterText = EnumLocalize::StoryChapterType;

// For an id below this, id * kTextsPerId plus a text number of up to kTextsPerId - 1 still fits an
// int.
constexpr int kFirstIdWithoutTexts = std::numeric_limits<int>::max() / EnumLocalize::kTextsPerId;
constexpr size_t kSkillsPerUnit = 3;
constexpr std::string_view kSymbolLayouts = "select_stage/symbols/";

// Whether following `next` from a row ever comes to an end. Rows in a ring would wait for each other for ever.
template <class T, class Record>
bool LeadsOut(const std::vector<Row<T>>& rows, const Row<T>& start, int Record::*id, int Record::*next) {
  // A walk without a ring visits a row at most once, so it has left the table after at most
  // rows.size() steps. With three rows linked 1 to 2 to 3 to 0, the third step gives null; if 3
  // links back to 1, the row is still set after the fourth. A ring that `start` merely leads into
  // counts as well.
  const Row<T>* row = &start;
  for (size_t steps = 0; row && steps <= rows.size(); ++steps) {
    const int wanted = row->*next;
    // An id of 0 or less ends the walk, and so does one that no row has, which is left to the
    // reference check.
    row = FindRowIf(rows, [&](const Row<T>& other) { return wanted > 0 && other.*id == wanted; });
  }
  return row == nullptr;
}

class StoryStep {
 public:
  explicit StoryStep(Build& build) : build_(build) {}

  // AddStories must come before AddFields, and AddFields before AddChapters, since each fills the
  // rows that the next one searches. The other tables are tied in through references, which are
  // checked at the end of the build.
  void Run() {
    AddRewards();
    AddGuestParties();
    AddCategories();
    AddStories();
    AddFields();
    AddChapters();
  }

 private:
  template <class Asset, class T>
  std::vector<Row<T>> Publish(const char* table, const char* address, std::vector<T> Asset::*field) {
    return PublishTable(build_, table, Destination::Address(address), field);
  }

  void Require(bool holds, const Where& where, const char* problem) {
    if (!holds) build_.Errors().Report(where, problem);
  }

  // Declares a thing whose texts are numbered from its id, the first being its name.
  void DeclareNamed(const char* kind, int id, Category category, const Where& where) {
    build_.Declare(kind, id, where);
    // An id of 0 is refused too, since ReferIfSet takes it to mean none.
    Require(id > 0 && id < kFirstIdWithoutTexts, where, "the id leaves no room for its text numbers");
    ReferToText(build_, category, EnumLocalize::Number(id, 0), where);
  }

  // For optional links: 0 or less means that the row names nothing.
  void ReferIfSet(const char* kind, int id, const Where& where) {
    if (id > 0) build_.Refer(kind, id, where);
  }

  void AddRewards() {
    std::map<int, Where> first_rows;
    for (const auto& row : Publish("tables/battle_rewards", MasterConstants::BATTLE_REWARD_MASTER_ASSET_PATH,
                                   &BattleRewardMaster::reward_data_list)) {
      // Several rows may share a RewardID. `try_emplace` keeps the first place, so three rows of
      // reward 7 make one declaration, at the first of them.
      first_rows.try_emplace(row.RewardID, row.where);
      build_.Refer("item", row.ItemID, row.where);
      Require(row.ItemNum > 0 && row.Rate > 0, row.where, "a reward needs an ItemNum and a Rate above 0");
    }
    for (const auto& [id, where] : first_rows) build_.Declare("reward", id, where);
  }

  void AddGuestParties() {
    constexpr const char* kTable = "tables/guest_parties";
    GuestPartyMaster master;
    for (const auto& party : ReadRows<GuestPartyData>(build_, kTable)) {
      build_.Declare("guest party", party.guest_party_id, party.where);
      Require(!party.unit_data_array.empty(), party.where, "a guest party needs units");
      for (const GuestUnitData& unit : party.unit_data_array) {
        build_.Refer("unit", unit.unit_id, party.where);
        Require(unit.lv > 0 && unit.skill_lvs.size() == kSkillsPerUnit, party.where,
                "a guest needs a level and three skill levels");
      }
      // This master is keyed by id and is no list, hence it is filled here rather than through
      // Publish.
      master.data_list[party.guest_party_id] = party;
    }
    build_.Publish(Destination::Address(MasterConstants::GUEST_PARTY_MASTER_ASSET_PATH), ToJson(master), {kTable});
  }

  void AddCategories() {
    constexpr const char* kTable = "tables/story_categories";
    for (const auto& category : Publish(kTable, MasterConstants::STORY_CATEGORY_MASTER_ASSET_PATH,
                                        &StoryCategoryMaster::story_category_data_list)) {
      build_.Declare("story category", category.StoryCategoryID, category.where);
    }
    // The code names this category by a constant, so the table must have it. No single row is to
    // blame, hence the table as the place.
    build_.Refer("story category", MasterConstants::MAIN_STORY_CATEGORY_ID, {kTable});
  }

  void AddStories() {
    constexpr const char* kTable = "tables/stories";
    stories_ = Publish(kTable, MasterConstants::STORY_MASTER_ASSET_PATH, &StoryMaster::story_data_list);
    for (const auto& story : stories_) {
      DeclareNamed("story", story.StoryID, Category::STORY, story.where);
      build_.Refer("story category", story.StoryCategoryID, story.where);
    }
    build_.Refer("story", MasterConstants::MAIN_STORY_ID, {kTable});
  }

  void AddFields() {
    fields_ = Publish("tables/story_fields", MasterConstants::STORY_FIELD_MASTER_ASSET_PATH,
                      &StoryFieldMaster::field_data_list);
    for (const auto& field : fields_) {
      DeclareNamed("story field", field.StoryFieldID, Category::STORY_FIELD, field.where);
      // A reference by StoryID alone would also accept a story that lies in another category, so
      // both ids must match in one row.
      const auto is_its_story = [&](const StoryData& story) {
        return story.StoryID == field.StoryID && story.StoryCategoryID == field.StoryCategoryID;
      };
      Require(FindRowIf(stories_, is_its_story), field.where, "there is no such story in this category");
      ReferIfSet("story field", field.LinkFieldID, field.where);
      Require(LeadsOut(fields_, field, &StoryFieldData::StoryFieldID, &StoryFieldData::LinkFieldID), field.where,
              "the links from this field run in a ring");
      PublishSymbol(field);
    }
  }

  // A field's symbol is downloaded by the name of its kind, and stands for the built-in layout of that kind.
  void PublishSymbol(const Row<StoryFieldData>& field) {
    // Fields may share a symbol, which is then published with the first of them: `insert` answers
    // false for a name already seen.
    if (field.SymbolPrefabName.empty() || !symbols_.insert(field.SymbolPrefabName).second) return;
    const std::string layout = std::string(kSymbolLayouts) + field.SymbolPrefabName;
    // The reference carries the prefix layouts/ and the published value does not: for a symbol
    // Castle they are layouts/select_stage/symbols/Castle and select_stage/symbols/Castle.
    build_.Refer("resource", "layouts/" + layout, field.where);
    build_.Publish(
        Destination::Address(std::string(StoryResourceManager::kSymbolObjectPrefix) + field.SymbolPrefabName),
        Json(layout), field.where);
  }

  void AddChapters() {
    constexpr const char* kTable = "tables/story_chapters";
    const auto chapters =
        Publish(kTable, MasterConstants::STORY_CHAPTER_MASTER_ASSET_PATH, &StoryChapterMaster::story_chapter_data_list);
    for (const auto& chapter : chapters) {
      DeclareNamed("chapter", chapter.StoryChapterID, Category::STORY_CHAPTER, chapter.where);
      const auto is_its_field = [&](const StoryFieldData& field) {
        return field.StoryFieldID == chapter.StoryFieldID && field.StoryID == chapter.StoryID &&
               field.StoryCategoryID == chapter.StoryCategoryID;
      };
      Require(FindRowIf(fields_, is_its_field), chapter.where, "there is no such field in this story and category");
      // ClearOpenStageID names the chapter that must be cleared before this one opens, so in a
      // ring each would wait for another.
      Require(LeadsOut(chapters, chapter, &StoryChapterData::StoryChapterID, &StoryChapterData::ClearOpenStageID),
              chapter.where, "this chapter can never open: the chapters before it run in a ring");
      ReferFrom(chapter);
    }
    build_.Refer("chapter", MasterConstants::LAST_TUTORIAL_STAGE_ID, {kTable});
  }

  void ReferFrom(const Row<StoryChapterData>& chapter) {
    const auto refer_to_text = [&](ChapterText kind) {
      ReferToText(build_, Category::STORY_CHAPTER, EnumLocalize::Number(chapter.StoryChapterID, kind), chapter.where);
    };
    refer_to_text(ChapterText::STAGE_TITLE);
    refer_to_text(ChapterText::STAGE_DISCRIPTION);
    if (!chapter.Star4ResourceLinkString.empty()) refer_to_text(ChapterText::STAR_4_DISCRIPTION);

    ReferIfSet("chapter", chapter.ClearOpenStageID, chapter.where);
    // The battle's stage, and that of its four-star challenge. A chapter without one is story only.
    for (const std::string* stage : {&chapter.ResourceLinkString, &chapter.Star4ResourceLinkString}) {
      if (!stage->empty()) build_.Refer("stage", *stage, chapter.where);
    }
    ReferIfSet("guest party", chapter.GuestPartyID, chapter.where);
    if (!chapter.BgmName.empty()) build_.Refer("music", chapter.BgmName, chapter.where);
    for (const std::string* label : {&chapter.BeforeBattleScenarioLabel, &chapter.ClearBattleScenarioLabel}) {
      if (!label->empty()) build_.Refer("scenario label", *label, chapter.where);
    }
    // The kind is the one that AddRewards declares. An id of 0 leaves that prize out.
    for (const int reward : {chapter.NormalRewardID, chapter.RareRewardID, chapter.AnyRewardID, chapter.Star2RewardID,
                             chapter.Star3RewardID, chapter.FirstClearRewardID, chapter.FirstStar3ClearRewardID,
                             chapter.FirstStar4ClearRewardID}) {
      ReferIfSet("reward", reward, chapter.where);
    }
  }

  Build& build_;
  // Kept from AddStories and AddFields for the searches across several ids.
  std::vector<Row<StoryData>> stories_;
  std::vector<Row<StoryFieldData>> fields_;
  std::set<std::string> symbols_;
};

}  // namespace

void BuildStoryTables(Build& build) { StoryStep(build).Run(); }

}  // namespace hexwatch
