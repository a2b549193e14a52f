/*
 * Fills one chapter's panel from master data and the player's stage status. Init keeps a copy of
 * the chapter and sets the row, buttons, toggles and description, while uiShow builds the reward
 * icons from that copy, so Init has to run before the panel is shown. The numeric stage status
 * drives the stars, the enabled controls and the rewards marked as won. Taps change nothing here
 * and go out as actions to the panel's listener.
 */
#include "scenes/outgame/select_stage/ui_stage_info.h"

#include <algorithm>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/toggle.h"
#include "net/connect_manager.h"
#include "scenes/outgame/select_stage/ui_chapter_frame.h"
#include "scenes/shared/item_icon_panel.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;

constexpr std::string_view kFirstNormalRewardFrame = "FirstNormalRewardFrame";

// The status is used as a plain number because the code below subtracts from it and compares it
// with thresholds.
int StatusOf(int chapter_id) { return static_cast<int>(UserDataManager::GetStageStatus(chapter_id)); }

void SetUsable(Button& button, bool usable) { button.SetInteractable(usable); }

const char* Flag(bool on) { return on ? "true" : "false"; }

}  // namespace

// The map image stays hidden until SetMapImageVisible is called. Both toggles start off without
// raising a change notification.
void UIStageInfo::uiAwake() {
  map_info_frame->SetActive(false);
  auto_toggle->SetOn(false, Notify::No);
  star_4_challenge_toggle->SetOn(false, Notify::No);
}

// Answers false for as long as an asset connection runs. The download progress is cleared only
// after that, so a running download keeps its progress.
bool UIStageInfo::uiReady() {
  if (ConnectManager::IsAssetConnect()) return false;
  ConnectManager::ClearDownloadProgress();
  return true;
}

// An id without master data leaves the stored chapter empty. The panel then counts as a battle
// chapter, both episode buttons are disabled, the description is blank and RewardIds gives no
// rewards.
void UIStageInfo::Init(int chapter_id) {
  param_chapter_id_ = chapter_id;
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id);
  param_story_chapter_data_ = chapter ? std::optional(*chapter) : std::nullopt;
  // An empty ResourceLinkString is what marks a chapter as story only. This flag picks between the
  // proceed and sortie buttons, disables the battle controls and decides the layout of the reward
  // frames.
  param_is_no_battle_ = chapter && chapter->ResourceLinkString.empty();
  const int status = StatusOf(chapter_id);
  proceed_button->object().SetActive(param_is_no_battle_);
  if (sortie_button) sortie_button->object().SetActive(!param_is_no_battle_);

  UIChapterFrameBattle& row = *ui_chapter_frame;
  row.Init(chapter_id);
  if (chapter) {
    row.SetSectionName(chapter->GetStageName());
    row.SetTitle(chapter->GetStageTitle());
    row.SetUseStamina(chapter->NeedStamina);
    row.SetRecommendedLevel(std::to_string(chapter->RecommendedLevel));
  }
  const bool cleared = status > static_cast<int>(StageStatus::OPEN);
  row.SetNewActive(!cleared);
  // Stars are the status less two, so a status of 5 shows 3 stars. A chapter not yet cleared gets
  // 0 directly, which keeps the subtraction from going negative.
  row.SetStar(cleared ? status - 2 : 0);

  const bool is_battle = !param_is_no_battle_;
  for (Button* control : {map_info_button.get(), enemy_info_button.get()}) SetUsable(*control, is_battle);
  for (Toggle* toggle : {auto_toggle.get(), star_4_challenge_toggle.get()}) toggle->SetInteractable(is_battle);
  // The masks follow whether the chapter is cleared, whereas the toggles' interactable state above
  // follows whether it has a battle.
  auto_toggle_disabled_mask->SetActive(!cleared);
  star_4_challenge_toggle_disabled_mask->SetActive(!cleared);
  // Each episode button needs its own scenario label. The first opens from status 2 onwards; the
  // second also needs a cleared chapter with a battle, so a story-only chapter never enables it.
  SetUsable(*scenario1_button, status >= 2 && chapter && !chapter->BeforeBattleScenarioLabel.empty());
  SetUsable(*scenario2_button, cleared && chapter && !chapter->ClearBattleScenarioLabel.empty() && is_battle);

  LayOutFrames();
  stage_info_text->SetText(chapter ? chapter->GetStageDescription() : "");
}

void UIStageInfo::SetMapImage(std::shared_ptr<Sprite> sprite) { map_info_image->SetSprite(std::move(sprite)); }
void UIStageInfo::SetMapImageVisible(bool visible) { map_info_frame->SetActive(visible); }
bool UIStageInfo::IsShowMapImage() const { return map_info_frame->IsActive(); }

void UIStageInfo::UpdateLanguage() {
  UIBase::UpdateLanguage();
  ui_chapter_frame->UpdateLanguage();
}

// The icons must exist before the rows are sized, since the width comes from the number of icons
// made.
void UIStageInfo::uiShow() {
  makeRewardIcons();
  SizeRewardRows();
  LayOutFrames();
  UpdateLanguage();
}

// The order here has to match the reward rows, the `received` flags in makeRewardIcons and the
// scroll views, as all are joined by index alone. Without a chapter every id is 0, which
// makeRewardIcons treats as no reward.
std::array<int, UIStageInfo::kRewardRows> UIStageInfo::RewardIds() const {
  if (!param_story_chapter_data_) return {};
  const StoryChapterData& c = *param_story_chapter_data_;
  return {c.NormalRewardID,          c.RareRewardID,           c.AnyRewardID,
          c.Star2RewardID,           c.Star3RewardID,          c.FirstClearRewardID,
          c.FirstStar3ClearRewardID, c.FirstStar4ClearRewardID};
}

void UIStageInfo::makeRewardIcons() {
  // Read again on every show, so a reward won since Init is marked. With status 5 the first clear
  // (5 > 2) and first three stars (5 > 4) are marked as won.
  const int status = StatusOf(param_chapter_id_);
  // Which first-time rewards have already been won.
  const std::array<bool, kRewardRows> received = {
      false, false, false, false, false, status > 2, status > 4, status == static_cast<int>(StageStatus::STAR4)};
  const std::array<int, kRewardRows> reward_ids = RewardIds();
  for (int i = 0; i < kRewardRows && i < std::ssize(reward_scroll_rect_array); ++i) {
    GameObject& content = *reward_scroll_rect_array[i]->content;
    // Clearing comes before the check of the id, so a row without a reward also loses the icons of
    // the chapter shown before.
    content.DestroyChildren();
    reward_icon_list_[i].clear();
    if (reward_ids[i] <= 0) continue;
    for (const BattleRewardData& reward : MasterDataManager::GetRewardDataArray(reward_ids[i])) {
      ItemIconPanel* icon = icon_template.Instantiate<ItemIconPanel>(&content);
      if (!icon) continue;
      icon->object().SetName("RewardIcon");
      icon->transform().SetSizeDelta({kIconSize, kIconSize});
      icon->Init(reward.ItemID, false, true, true, "");
      icon->SetClickListener({this, &UIStageInfo::IconClickListener});
      icon->SetNum(reward.ItemNum);
      icon->SetGetTextVisible(received[i]);
      reward_icon_list_[i].emplace_back(icon);
    }
  }
}

// Widens each row's content to hold its icons. Three icons with a spacing of 10 and 20 of padding
// in total need 100 * 3 + 10 * 2 + 20 = 340. A row without icons collapses to zero, which also
// avoids counting -1 gaps.
void UIStageInfo::SizeRewardRows() {
  for (int i = 0; i < kRewardRows && i < std::ssize(reward_scroll_rect_array); ++i) {
    ScrollView& view = *reward_scroll_rect_array[i];
    Transform& content = view.content->transform();
    if (reward_icon_list_[i].empty()) {
      content.SetSizeDelta({0, 0});
      continue;
    }
    const auto* layout = view.content->GetComponent<LayoutGroup>();
    const float spacing = layout ? layout->spacing.x : 0;
    const float padding = layout ? layout->padding.x + layout->padding.z : 0;
    const float count = static_cast<float>(reward_icon_list_[i].size());
    const float width = kIconSize * count + spacing * (count - 1) + padding;
    // The parent's width is the lower limit: if it is 500, the 340 above becomes 500 and the
    // content still fills the view.
    const float viewport = view.object().parent() ? view.object().parent()->transform().Size().x : 0;
    content.SetSizeDelta({std::max(width, viewport), content.SizeDelta().y});
  }
}

// In a story-only chapter just the frame named kFirstNormalRewardFrame stays, moved to its
// position for standing alone. The frame is found by its object name, so renaming it in the layout
// would hide it along with the rest.
void UIStageInfo::LayOutFrames() {
  for (const Handle<GameObject>& frame : reward_frame_transform_array) {
    if (frame->name() == kFirstNormalRewardFrame) {
      frame->transform().SetAnchoredPosition(param_is_no_battle_ ? first_frame_alone_position
                                                                 : first_frame_among_others_position);
    } else {
      frame->SetActive(!param_is_no_battle_);
    }
  }
}

void UIStageInfo::IconClickListener(ItemIconPanel& icon) {
  CallAction(Action::SelectItemIcon, {{"ItemID", icon.GetID()}});
}

void UIStageInfo::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "MapInfoButton") CallAction(Action::MapInfo);
  if (name == "EnemyInfoButton") CallAction(Action::EnemyInfo);
  if (name == "Scenario1Button") CallAction(Action::Scenario1);
  if (name == "Scenario2Button") CallAction(Action::Scenario2);
  // Both buttons report the same action, so a listener need not know whether the chapter has a
  // battle.
  if (name == "SortieButton" || name == "ProceedButton") {
    // A toggle counts only while it can be used. One left on from a battle chapter is therefore
    // sent as "false" once Init has disabled it for a story-only chapter.
    const auto on = [](const Toggle& toggle) { return toggle.IsInteractable() && toggle.IsOn(); };
    CallAction(Action::Sortie, {{"AUTO", Flag(on(*auto_toggle))}, {"STAR4", Flag(on(*star_4_challenge_toggle))}});
  }
}

}  // namespace hexwatch
