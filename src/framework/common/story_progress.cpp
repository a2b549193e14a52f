// The common scene's bookkeeping of stars, and of the chapters and fields that they open.
#include <algorithm>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;
using FieldStatus = UserStoryData::FieldStatus;

StageStatus StatusForStars(int stars) { return static_cast<StageStatus>(static_cast<int>(StageStatus::OPEN) + stars); }

StageStatus StatusOf(const StoryChapterData& chapter) {
  return UserDataManager::GetStageStatus(chapter.StoryChapterID);
}

// `opens` is given the id of the chapter whose clear a closed chapter waits for.
template <class Predicate>
void OpenChapters(Predicate opens) {
  for (const StoryChapterData& chapter : MasterDataManager::GetStoryChapterDataArray()) {
    if (StatusOf(chapter) == StageStatus::CLOSE && opens(chapter.ClearOpenStageID)) {
      UserDataManager::UpdateStageStatus(chapter.StoryChapterID, StageStatus::OPEN_NEW);
    }
  }
}

// What a field's chapters that are not closed are like.
struct FieldChapters {
  bool any_new = false;
  bool any_visited = false;
};

FieldChapters ChaptersOf(const StoryFieldData& field) {
  FieldChapters found;
  for (const StoryChapterData& chapter : MasterDataManager::GetStoryChapterDataArray()) {
    if (chapter.StoryFieldID != field.StoryFieldID) continue;
    found.any_new |= StatusOf(chapter) == StageStatus::OPEN_NEW;
    found.any_visited |= StatusOf(chapter) > StageStatus::OPEN_NEW;
  }
  return found;
}

bool WasBranchVisited(int link_field_id) {
  return std::ranges::any_of(MasterDataManager::GetStoryFieldDataArray(), [&](const StoryFieldData& field) {
    return field.LinkFieldID == link_field_id && ChaptersOf(field).any_visited;
  });
}

FieldStatus StatusOf(const StoryFieldData& field) {
  const FieldChapters chapters = ChaptersOf(field);
  if (!chapters.any_new) return chapters.any_visited ? FieldStatus::OPEN : FieldStatus::CLOSE;

  // A field that has just been reached waits in OPEN_BEFORE for the map to reveal it, unless the player has already
  // been to it or to another field that branches off the same one.
  const bool was_revealed = UserDataManager::GetFieldStatus(field.StoryFieldID) >= FieldStatus::OPEN_NEW;
  const bool needs_reveal = !was_revealed && field.LinkFieldID > 0 && !WasBranchVisited(field.LinkFieldID);
  return needs_reveal ? FieldStatus::OPEN_BEFORE : FieldStatus::OPEN_NEW;
}

}  // namespace

void CommonScene::SetIsResultGameOver(bool flag) { Common().keepResultData.IsGameOver = flag; }
void CommonScene::Set4StarChallenge(bool flag) { Common().keepResultData.Is4StarChallenge = flag; }
void CommonScene::SetResultNoDamage(bool flag) { Common().keepResultData.IsNoDamage = flag; }
void CommonScene::SetResultNoUnitDeath(bool flag) { Common().keepResultData.IsNoUnitDeath = flag; }

void CommonScene::BattleWin() {
  KeepResultData& result = Common().keepResultData;
  if (result.IsGameOver) return;
  const int chapter_id = Common().keepStoryData.story_chapter_id;
  const StageStatus before = UserDataManager::GetStageStatus(chapter_id);
  const StageStatus earned = StatusForStars(result.GetStarNum());
  const auto is_first = [&](StageStatus status) { return before < status && earned >= status; };

  result.IsFirstClear = is_first(StageStatus::STAR1);
  result.IsFirstStar3Clear = is_first(StageStatus::STAR3);
  result.IsFirstStar4Clear = is_first(StageStatus::STAR4);
  Common().keepStoryData.clear_chapter_id = chapter_id;
  if (earned <= before) return;
  UserDataManager::UpdateStageStatus(chapter_id, earned);
  UpdateClearOpenStageStatus();
}

void CommonScene::CheckInitStoryOpen() {
  OpenChapters([](int needed_id) { return needed_id <= 0; });
  UpdateClearOpenStageStatus();
  UpdateFieldStatus();
}

void CommonScene::UpdateClearStageOpen(int clear_chapter_id) {
  OpenChapters([&](int needed_id) { return needed_id == clear_chapter_id; });
  UpdateClearOpenStageStatus();
  UpdateFieldStatus();
}

// One pass is enough, because a chapter that it opens is not yet cleared.
void CommonScene::UpdateClearOpenStageStatus() {
  OpenChapters([](int needed_id) {
    const StoryChapterData* needed = needed_id > 0 ? MasterDataManager::GetStoryChapterData(needed_id) : nullptr;
    return needed && StatusOf(*needed) >= StageStatus::STAR1;
  });
}

void CommonScene::UpdateFieldStatus() {
  for (const StoryFieldData& field : MasterDataManager::GetStoryFieldDataArray()) {
    UserDataManager::UpdateFieldStatus(field.StoryFieldID, StatusOf(field));
  }
}

}  // namespace hexwatch
