/*
 * Builds a row of category buttons and a row of story buttons, and reports what the player picks.
 * Init works out the clear rates first, because story_clear_rate_dic_ also decides which stories
 * and categories get a button at all. Choosing a category with a story banner rebuilds the story
 * row in place, while one without leads straight to a story. After each rebuild the row is
 * scrolled to the kept story over the following updates.
 */
#include "scenes/outgame/select_story/ui_select_story.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;

constexpr float kScreenWidth = kReferenceWidth;

// Gives null when either the child or its component is missing, so callers can store the result
// and test it later.
template <class T>
T* ChildComponent(GameObject& object, std::string_view name) {
  GameObject* child = Util::TryFindChildGameObjectByName(object, name);
  return child ? child->GetComponent<T>() : nullptr;
}

// A category with EventID 0 belongs to no event and is always open. Otherwise at least one event
// must name this category and be inside its exchange period at this moment.
bool IsEventOpen(const StoryCategoryData& category) {
  if (category.EventID == 0) return true;
  return std::ranges::any_of(MasterDataManager::GetEventDataArray(), [&](const ApiResponseMasterEvent& event) {
    return event.story_category_id == category.StoryCategoryID &&
           Util::IsOpenNow(event.exchanging_available_start, event.exchanging_available_end);
  });
}

}  // namespace

// Parts that the template lacks leave their handles empty. The setters below check for that, so a
// simpler template still works.
void UISelectStory::StoryButtonParam::FindComponents(GameObject& object) {
  button = object.GetComponent<Button>();
  image = object.GetComponent<Image>();
  if (GameObject* frame = Util::TryFindChildGameObjectByName(object, "ClearRateFrame")) {
    clear_rate_label_text = ChildComponent<RichText>(*frame, "ClearRateLabel");
    clear_rate_value_text = ChildComponent<RichText>(*frame, "ClearRateValue");
    clear_rate_label_localize = ChildComponent<LocalizeRichText>(*frame, "ClearRateLabel");
    clear_rate_value_localize = ChildComponent<LocalizeRichText>(*frame, "ClearRateValue");
  }
  if (GameObject* debug = Util::TryFindChildGameObjectByName(object, "DebugClearButton")) debug->Destroy();
  lock_object = Util::TryFindChildGameObjectByName(object, "LockPanel");
}

void UISelectStory::StoryButtonParam::SetInfo(int id, const std::string& value_text) {
  story_id = id;
  if (clear_rate_value_text) clear_rate_value_text->SetText(value_text);
}

// Locking hides the clear rate and tints the banner black; unlocking restores the plain white
// tint.
void UISelectStory::StoryButtonParam::SetLock(bool lock) {
  if (clear_rate_label_text) clear_rate_label_text->object().SetActive(!lock);
  if (clear_rate_value_text) clear_rate_value_text->object().SetActive(!lock);
  if (lock_object) lock_object->SetActive(lock);
  if (image) image->SetColor(lock ? Color(0, 0, 0, 1) : Color(1, 1, 1, 1));
}

void UISelectStory::StoryButtonParam::SetClearRate(int rate) {
  if (clear_rate_value_text) clear_rate_value_text->SetText(std::to_string(rate));
}

// Answers whether the story has a chapter that is open to the player, and sets `clear_rate` in
// either case. Chapters whose open date is still ahead count for nothing, but closed ones past
// that date do count in the total. Two cleared out of three give 66, as the fraction is cut off.
bool UISelectStory::CheckExistOpenStage(int category_id, int story_id, int& clear_rate) {
  int counted = 0;
  int cleared = 0;
  bool any_open = false;
  for (const StoryChapterData& chapter : MasterDataManager::GetStoryChapterDataArray()) {
    if (chapter.StoryCategoryID != category_id || chapter.StoryID != story_id) continue;
    if (!Util::IsOpenNow(chapter.open_date, "")) continue;
    const StageStatus status = UserDataManager::GetStageStatus(chapter.StoryChapterID);
    ++counted;
    cleared += status > StageStatus::OPEN;
    any_open |= status > StageStatus::CLOSE;
  }
  // The check for zero avoids a division by zero for a story without chapters.
  clear_rate = counted == 0 ? 0 : static_cast<int>(std::floor(static_cast<float>(cleared) / counted * 100));
  return any_open;
}

// Gives the content's x that brings button `k` of `n` to the middle, as zero or a negative number.
// If the screen were 1000 wide, with five buttons of 400, spacing 20 and no padding, k = 2 gives
// 1200 - 200 - 500 + 10 + 20 = 530, so -530.
float UISelectStory::CenterTarget(float w, int n, int k, float s, float left, float right) {
  float d = w * n + left + right - kScreenWidth;
  if (n > 1) d += s * (n - 1);
  float e = w * (k + 1) - 0.5f * w - kScreenWidth / 2 + left;
  // The first gap before the button counts by half and the later ones in full.
  if (k >= 1) e += 0.5f * s;
  if (k >= 2) e += s * (k - 1);
  // `d` is how far the row sticks out past the screen. In the example it is 1080, so the last
  // button, at 1370, stops at -1080 and no empty space shows behind it. A row narrower than the
  // screen stays at 0, as does the first button.
  const float limit = std::max(d, 0.0f);
  if (e < 0) return 0;
  if (e > limit) return -limit;
  return -e;
}

void UISelectStory::uiAwake() {
  templateStoryButtonObject->SetActive(false);
  templateCategoryButtonObject->SetActive(false);
}

// A kept id below 2, such as the 0 of an unset one, selects category 1. Both rows are built from
// this value.
void UISelectStory::uiStart() {
  const int kept = Common().keepStoryData.story_category_id;
  select_category_id_ = kept >= 2 ? kept : 1;
}

// Only stories with an open chapter get an entry, so a missing entry means "do not show". A story
// already entered is skipped, so its rate is not worked out again if Init is called again on the
// same panel.
void UISelectStory::Init() {
  for (const StoryData& story : MasterDataManager::GetStoryDataArray()) {
    if (story_clear_rate_dic_.contains(story.StoryID)) continue;
    int rate = 0;
    if (CheckExistOpenStage(story.StoryCategoryID, story.StoryID, rate)) story_clear_rate_dic_[story.StoryID] = rate;
  }
  makeCategoryButtons();
  makeStoryButtons();
}

void UISelectStory::makeCategoryButtons() {
  GameObject& content = *categoryScrollRect->content;
  content.DestroyChildren();
  category_button_list_.clear();
  const HandOver::KeepStoryData& story_data = Common().keepStoryData;
  for (const StoryCategoryData& category : story_data.use_category_data_array) {
    const bool has_story = std::ranges::any_of(story_data.use_story_data_array, [&](const StoryData& story) {
      return story.StoryCategoryID == category.StoryCategoryID && story_clear_rate_dic_.contains(story.StoryID);
    });
    // A category needs at least one story that can be shown, otherwise its button would lead to an
    // empty row.
    if (!has_story || !IsEventOpen(category)) continue;
    GameObject& copy = templateCategoryButtonObject->Clone(&content);
    copy.SetName(fmt::format("CategoryButton{}", category.StoryCategoryID));
    copy.SetActive(true);
    CategoryButtonParam param{copy.GetComponent<Button>(), category.StoryCategoryID};
    if (auto* image = copy.GetComponent<Image>()) {
      image->SetSprite(MasterDataManager::GetStoryCategoryBanner(category.StoryCategoryID));
    }
    if (param.button) {
      // The id is captured by value because the loop variable is gone by the time of the tap. The
      // click lock is likewise tested at the tap, not here.
      param.button->on_click.Add({this, [this, id = category.StoryCategoryID] {
                                    if (!IsClickLocked()) CategoryClickListener(id);
                                  }});
    }
    category_button_list_.push_back(param);
  }
  ShowSelectedCategory();
}

void UISelectStory::ShowSelectedCategory() {
  for (const CategoryButtonParam& param : category_button_list_) {
    if (!param.button) continue;
    GameObject* frame = Util::TryFindChildGameObjectByName(param.button->object(), "Selected");
    if (frame) frame->SetActive(param.story_category_id == select_category_id_);
  }
}

// Rebuilds the row for the selected category from nothing, so it can be called after each change
// of category.
void UISelectStory::makeStoryButtons() {
  GameObject& content = *storyScrollRect->content;
  content.DestroyChildren();
  story_button_list_.clear();
  const std::vector<StoryData>& stories = Common().keepStoryData.use_story_data_array;
  for (int i = 0; i < std::ssize(stories); ++i) {
    const StoryData& story = stories[i];
    if (story.StoryCategoryID != select_category_id_) continue;
    // A story listed twice gets one button, since taps and centring go by story id.
    const bool has_button = std::ranges::any_of(
        story_button_list_, [&](const StoryButtonParam& param) { return param.story_id == story.StoryID; });
    const auto rate = story_clear_rate_dic_.find(story.StoryID);
    if (has_button || rate == story_clear_rate_dic_.end()) continue;
    GameObject& copy = templateStoryButtonObject->Clone(&content);
    // The number is the place in the list of all stories, not in this row, so a row may begin at,
    // say, StoryButton04.
    copy.SetName(fmt::format("StoryButton{:02}", i));
    copy.SetActive(true);
    StoryButtonParam param;
    param.FindComponents(copy);
    param.SetInfo(story.StoryID, "0");
    param.SetLock(false);
    if (param.image) param.image->SetSprite(MasterDataManager::GetStoryBanner(story.StoryID));
    param.SetClearRate(rate->second);
    if (param.button) {
      param.button->on_click.Add({this, [this, id = story.StoryID] {
                                    if (!IsClickLocked()) StoryClickListener(id);
                                  }});
    }
    story_button_list_.push_back(param);
  }
  SetStoryBannerPositionCenter(Common().keepStoryData.story_id);
}

// Only sets the target; uiUpdate does the moving. An id without a button, such as 0, leaves the
// target at 0 and shows the start of the row. The found button's width stands for all, so the
// buttons must be equally wide.
void UISelectStory::SetStoryBannerPositionCenter(int story_id) {
  is_story_banner_scroll_ = true;
  target_story_banner_scroll_x_ = 0;
  const auto found = std::ranges::find(story_button_list_, story_id, &StoryButtonParam::story_id);
  if (found == story_button_list_.end() || !found->image) return;
  const float width = found->image->transform().Size().x;
  const LayoutGroup& layout = *storyScrollLayoutGroup;
  target_story_banner_scroll_x_ = CenterTarget(width, static_cast<int>(story_button_list_.size()),
                                               static_cast<int>(found - story_button_list_.begin()), layout.spacing.x,
                                               layout.padding.x, layout.padding.z);
}

void UISelectStory::uiUpdate() {
  if (!is_story_banner_scroll_) return;
  Transform& content = storyScrollRect->content->transform();
  const Vec2 position = content.AnchoredPosition();
  // The position is written again on each update until it reads back as the target, so a change
  // made in between does not win. Exact comparison works because the value is the one just
  // written. After that the flag drops and the player can scroll freely.
  if (position.x != target_story_banner_scroll_x_) {
    content.SetAnchoredPosition({target_story_banner_scroll_x_, position.y});
  } else {
    is_story_banner_scroll_ = false;
  }
}

void UISelectStory::CategoryClickListener(int category_id) {
  // A tap on the selected category does nothing, which keeps the row where the player scrolled it.
  if (category_id == select_category_id_) return;
  select_category_id_ = category_id;
  const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(category_id);
  if (category && category->UseStoryBanner) {
    // Reporting has to come before the rebuild: the listener stores the new category's story id,
    // and makeStoryButtons centres on it.
    CallAction(Action::SelectStoryCategory, {{"story_category_id", category_id}});
    ShowSelectedCategory();
    makeStoryButtons();
    // The buttons were just copied from the template, so their texts still need the current
    // language.
    UpdateLanguage();
    return;
  }
  // Without a story banner there is no row to show, so the category's first story in master data
  // order is selected directly.
  for (const StoryData& story : MasterDataManager::GetStoryDataArray()) {
    if (story.StoryCategoryID != category_id) continue;
    CallAction(Action::SelectStory, {{"story_category_id", category_id}, {"story_id", story.StoryID}});
    return;
  }
}

void UISelectStory::StoryClickListener(int story_id) { CallAction(Action::SelectStory, {{"story_id", story_id}}); }

void UISelectStory::UpdateLanguage() {
  UIBase::UpdateLanguage();
  // The clear rate texts on the copied buttons are refreshed one by one, the font before the text;
  // buttons without these parts are skipped.
  for (const StoryButtonParam& param : story_button_list_) {
    for (const Handle<LocalizeRichText>& text : {param.clear_rate_label_localize, param.clear_rate_value_localize}) {
      if (!text) continue;
      text->UpdateFont();
      text->UpdateLocalizeText();
    }
  }
}

}  // namespace hexwatch
