/*
 * Builds a field's rows and the information part from the master data and the player's chapter
 * status, and turns taps into actions for the listener. Init makes the head and the rows first and
 * then opens or closes the information part. The numeric status ties it together: it decides which
 * rows exist, their stars, which buttons work and which first-time rewards are still listed. A tap
 * on a row does not open the information part by itself; that takes a call of ShowInfoPanel.
 */
#include "scenes/outgame/select_stage/ui_chapter_list.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"
#include "scenes/outgame/select_stage/ui_chapter_frame.h"
#include "scenes/outgame/select_stage/ui_stage_object.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;

constexpr int kFirstClearLabel = 13004;
constexpr int kFirstStar3ClearLabel = 13005;
constexpr int kFirstStar4ClearLabel = 13006;
constexpr int kSortieLabel = 13008;
constexpr int kReadLabel = 13009;
constexpr int kSkipLabel = 13014;
constexpr int kLotteryTicketItem = 20000;

int StatusOf(int chapter_id) { return static_cast<int>(UserDataManager::GetStageStatus(chapter_id)); }

// An unknown chapter does not count as story only, so code that needs a chapter has to test for
// null itself.
bool IsStoryOnly(const StoryChapterData* chapter) { return chapter && chapter->ResourceLinkString.empty(); }

// The item ids of some reward ids' rows, each once, in master order.
std::vector<int> ItemsOf(std::initializer_list<int> reward_ids) {
  std::vector<int> items;
  for (const int reward_id : reward_ids) {
    for (const BattleRewardData& row : MasterDataManager::GetRewardDataArray(reward_id)) {
      if (std::ranges::find(items, row.ItemID) == items.end()) items.push_back(row.ItemID);
    }
  }
  return items;
}

// Keeps two questions apart: whether the chapter has this button at all, and whether the player
// has come far enough to press it.
void SetUsable(Button& button, bool shown, bool usable) {
  button.object().SetActive(shown);
  button.SetInteractable(usable);
}

}  // namespace

// Puts the larger SortNo first: 20 against 10 returns -1, so 20 is listed above 10. Equal numbers
// return 0, and the stable sort then keeps their order.
int UIChapterList::Sort_ChapterData(const StoryChapterData& a, const StoryChapterData& b) {
  if (a.SortNo > b.SortNo) return -1;
  if (a.SortNo < b.SortNo) return 1;
  return 0;
}

void UIChapterList::uiAwake() {
  Hide();
  template_reward_item_object->SetActive(false);
}

// The rows must be made before ShowInfoPanel, which puts the select frame on one of them. The map
// picture is cleared so that none is left from the last field. A chapter_id of 0 or less opens the
// list with nothing chosen.
void UIChapterList::Init(int field_id, int chapter_id) {
  param_story_field_id_ = field_id;
  MakeHead(field_id);
  makeChapterFrames();
  SetMapImage(nullptr);
  if (chapter_id > 0) {
    ShowInfoPanel(chapter_id);
  } else {
    HideInfoPanel();
  }
  UpdateLanguage();
}

// Uses the field's map symbol as a heading, so its NEW mark and its taps are switched off. A field
// without a symbol template gets an empty head.
void UIChapterList::MakeHead(int field_id) {
  symbol_parent_rt->DestroyChildren();
  const std::shared_ptr<Template> symbol_template = MasterDataManager::GetFieldSymbolObject(field_id);
  UIStageObject* symbol =
      symbol_template ? symbol_template->Instantiate<UIStageObject>(symbol_parent_rt.get()) : nullptr;
  if (!symbol) return;
  symbol->SetNewVisible(false);
  symbol->SetSelectDisabled(true);
  if (const StoryFieldData* field = MasterDataManager::GetStoryFieldData(field_id)) {
    symbol->SetStageName(field->GetStageName());
  }
}

void UIChapterList::makeChapterFrames() {
  GameObject& content = *scroll_rect->content;
  content.DestroyChildren();
  chapter_frame_list_.clear();
  content.transform().SetAnchoredPosition({0, 0});

  std::vector<StoryChapterData>& chapters = Common().keepStoryData.use_story_chapter_data_array;
  // The test must be < 0: the sort needs a strict order, which <= 0 would break for equal numbers.
  std::ranges::stable_sort(chapters, [](const auto& a, const auto& b) { return Sort_ChapterData(a, b) < 0; });
  for (const StoryChapterData& chapter : chapters) {
    if (chapter.StoryFieldID != param_story_field_id_ || !Util::IsOpenNow(chapter.open_date, "")) continue;
    const int status = StatusOf(chapter.StoryChapterID);
    if (status <= static_cast<int>(StageStatus::CLOSE)) continue;

    const bool story_only = IsStoryOnly(&chapter);
    // The template decides the row's type, and the cast further down finds stamina and level only
    // on a battle row.
    UIChapterFrameBase* row =
        (story_only ? story_frame_template : battle_frame_template).Instantiate<UIChapterFrameBase>(&content);
    if (!row) continue;
    row->Show();
    row->object().SetName("ChapterFrame");
    row->object().SetActive(true);
    row->SetUIActionCallListener({this, &UIChapterList::UIChapterFrameActionListener});
    // Init comes before SetStar, which looks up the chapter by the stored id to decide on the
    // fourth slot.
    row->Init(chapter.StoryChapterID);
    row->SetSectionName(chapter.GetStageName());
    row->SetTitle(chapter.GetStageTitle());
    row->SetSelectFrameVisible(false);
    if (auto* battle = dynamic_cast<UIChapterFrameBattle*>(row)) {
      battle->SetUseStamina(chapter.NeedStamina);
      battle->SetRecommendedLevel(std::to_string(chapter.RecommendedLevel));
    }
    const bool cleared = status > static_cast<int>(StageStatus::OPEN);
    row->SetNewActive(!cleared);
    // A status of 3 gives 3 - 2 = 1 star and 6 gives 4. A row not yet cleared passes 0, which
    // shows its stars dim.
    row->SetStar(cleared ? status - 2 : 0);
    chapter_frame_list_.emplace_back(row);
  }
}

void UIChapterList::ShowInfoPanel(int chapter_id) {
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id);
  const int status = StatusOf(chapter_id);
  info_panel_object->SetActive(true);
  // Must be set before makeRewardItem and UpdateLanguage, which both read the choice from here.
  select_chapter_id_ = chapter_id;
  for (const Handle<UIChapterFrameBase>& row : chapter_frame_list_) {
    row->SetSelectFrameVisible(row->GetChapterID() == select_chapter_id_);
  }
  makeRewardItem();
  info_text->SetText(chapter ? chapter->GetStageDescription() : "");

  const bool has_first_episode = chapter && !chapter->BeforeBattleScenarioLabel.empty();
  SetUsable(*episode_buttons[0], has_first_episode, status > 1);
  // An unknown chapter is laid out like a story one: no battle buttons, and the sortie button
  // labelled for reading.
  if (!chapter || IsStoryOnly(chapter)) {
    episode_buttons[1]->object().SetActive(false);
    star_4_challenge_button->object().SetActive(false);
    skip_button->object().SetActive(false);
    skip_disable_button->SetActive(false);
    sortie_button_label_text->text_no_list = {kReadLabel};
    sortie_button_label_text->UpdateLocalizeText();
  } else {
    const int tickets = UserDataManager::GetInventoryNum(MasterConstants::SKIP_TICKET_ID);
    // The two skip objects stand in for each other: up to STAR2 only the disabled one is shown.
    // Above that, a player without tickets sees the real button with a count of 0 but cannot press
    // it.
    const bool skippable = status > static_cast<int>(StageStatus::STAR2);
    skip_button->object().SetActive(skippable);
    skip_disable_button->SetActive(!skippable);
    skip_button->SetInteractable(skippable && tickets > 0);
    if (skippable) skip_button_text->SetText(UiText(kSkipLabel, tickets));
    sortie_button_label_text->text_no_list = {kSortieLabel};
    sortie_button_label_text->UpdateLocalizeText();
    SetUsable(*episode_buttons[1], !chapter->ClearBattleScenarioLabel.empty(), status > 2);
    // A status of 4 makes the second episode usable, since 4 > 2, but leaves the challenge shown
    // and locked until 5.
    SetUsable(*star_4_challenge_button, !chapter->Star4ResourceLinkString.empty(), status > 4);
  }
  UpdateLanguage();
}

void UIChapterList::HideInfoPanel() {
  reward_scroll_rect->content->DestroyChildren();
  reward_icon_list_.clear();
  // IsInfoPanelShow takes 0 for closed, and UpdateLanguage then leaves the skip label alone.
  select_chapter_id_ = 0;
  for (const Handle<UIChapterFrameBase>& row : chapter_frame_list_) row->SetSelectFrameVisible(false);
  info_panel_object->SetActive(false);
}

void UIChapterList::SetMapImage(std::shared_ptr<Sprite> sprite) { map_image->SetSprite(std::move(sprite)); }

void UIChapterList::makeRewardItem() {
  reward_scroll_rect->content->DestroyChildren();
  reward_icon_list_.clear();
  reward_scroll_rect->content->transform().SetAnchoredPosition({0, 0});
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(select_chapter_id_);
  if (!chapter) return;
  const int status = StatusOf(select_chapter_id_);

  struct Group {
    bool shown;
    std::vector<int> items;
    int label;
  };
  // The labelled groups drop out as the status rises: at 4 the first-clear items are gone but the
  // three-star and four-star ones remain, and at 6 only the unlabelled group is left. Duplicates
  // are removed within a group only, so an item can appear once with a label and again without
  // one.
  const Group groups[] = {
      {status <= 2, ItemsOf({chapter->FirstClearRewardID}), kFirstClearLabel},
      {status < 5, ItemsOf({chapter->FirstStar3ClearRewardID}), kFirstStar3ClearLabel},
      {status <= 5, ItemsOf({chapter->FirstStar4ClearRewardID}), kFirstStar4ClearLabel},
      {true, ItemsOf({chapter->AnyRewardID, chapter->NormalRewardID, chapter->Star2RewardID, chapter->Star3RewardID}),
       0},
  };
  for (const Group& group : groups) {
    if (!group.shown) continue;
    for (const int item : group.items) AddRewardIcon(item, group.label);
  }
  if (chapter->LotteryTicketFlag != 0) AddRewardIcon(kLotteryTicketItem, 0);
}

void UIChapterList::AddRewardIcon(int item_id, int label) {
  GameObject& copy = template_reward_item_object->Clone(reward_scroll_rect->content.get());
  copy.SetName("RewardIcon");
  copy.SetActive(true);
  RewardIcon icon{.item_id = item_id,
                  .Obj = &copy,
                  .button = copy.GetComponent<Button>(),
                  .icon_image = copy.GetComponent<Image>()};
  if (icon.icon_image) icon.icon_image->SetSprite(ResourceManager::Instance().GetItemIcon(item_id));
  if (icon.button) {
    // The id is captured by value because the button keeps this handler after the call has ended.
    // Taps are ignored while clicks are locked.
    icon.button->on_click.Add({this, [this, item_id] {
                                 if (!IsClickLocked()) RewardIconClickListener(item_id);
                               }});
  }
  // Relies on the template's layout: the first child is the label's frame, and the first child of
  // that is its text. A label of 0, or one whose text is empty, hides the frame.
  if (!copy.children().empty()) {
    GameObject& label_obj = *copy.children().front();
    icon.label_obj = &label_obj;
    if (!label_obj.children().empty()) {
      icon.localize_label_text = label_obj.children().front()->GetComponent<LocalizeRichText>();
    }
    const std::string text = label > 0 ? UiText(label) : "";
    label_obj.SetActive(!text.empty());
    if (icon.localize_label_text && !text.empty()) {
      icon.localize_label_text->text_no_list = {label};
      icon.localize_label_text->UpdateLocalizeText();
    }
  }
  reward_icon_list_.push_back(std::move(icon));
}

void UIChapterList::UpdateLanguage() {
  UIBase::UpdateLanguage();
  for (const Handle<UIChapterFrameBase>& row : chapter_frame_list_) row->UpdateLanguage();
  // The skip label contains the ticket count, so it is put together again with the number the
  // player holds now.
  if (select_chapter_id_ > 0 && skip_button->object().IsActive()) {
    skip_button_text->SetText(UiText(kSkipLabel, UserDataManager::GetInventoryNum(MasterConstants::SKIP_TICKET_ID)));
  }
}

void UIChapterList::UIChapterFrameActionListener(UIBase& panel, std::string_view action, const Params&) {
  if (action != "Select") return;
  // The listener is given only to the rows made in makeChapterFrames, so the cast holds.
  const int chapter_id = static_cast<UIChapterFrameBase&>(panel).GetChapterID();
  const bool story_only = IsStoryOnly(MasterDataManager::GetStoryChapterData(chapter_id));
  CallAction(story_only ? Action::SelectEpisode : Action::SelectChapter, {{"ChapterID", chapter_id}});
}

void UIChapterList::RewardIconClickListener(int item_id) { CallAction(Action::SelectItemIcon, {{"ItemID", item_id}}); }

void UIChapterList::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  // Both buttons send the same action and differ only in STAR4, which travels as text. The sortie
  // button sends it for a story-only chapter too.
  if (name == "Star4ChallengeButton" || name == "SortieButton") {
    CallAction(Action::Sortie, {{"STAR4", name == "Star4ChallengeButton" ? "true" : "false"}});
    return;
  }
  if (name == "Episode_1_Button") CallAction(Action::Episode1);
  if (name == "Episode_2_Button") CallAction(Action::Episode2);
  if (name == "SkipButton") CallAction(Action::Skip);
}

}  // namespace hexwatch
