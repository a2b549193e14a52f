/*
 * Fills the result panel in one call, then counts the player's experience up frame by frame. Init
 * draws the texts, stars, starting experience and reward rows, and reports Win or GameOver last.
 * On a win it also stores the gain and a start time, from which uiUpdate works out the part of the
 * gain to show. The start time doubles as the flag that the count-up runs, and taps are judged by
 * it. Init leaves the character's picture hidden until SetCharacterImage is given a sprite.
 */
#include "battle/result/ui_battle_result.h"

#include "battle/result/ui_pack_item.h"
#include "data/character_master.h"
#include "data/item_kinds.h"
#include "data/master_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

struct RewardRow {
  std::vector<ApiResponseRewardData> ApiResponseReward::*list;
  int caption;
};

// Rows are built in the order of this table, and a list with nothing to show gets no row.
constexpr RewardRow kRewardRows[] = {
    {&ApiResponseReward::first, 15004},
    {&ApiResponseReward::first_s3, 15005},
    {&ApiResponseReward::first_s4, 15006},
    {&ApiResponseReward::normal, 15007},
    {&ApiResponseReward::rare, 15008},
    {&ApiResponseReward::s2, 15009},
    {&ApiResponseReward::s3, 15010},
    {&ApiResponseReward::anyone, 15011},
    {&ApiResponseReward::lottery_ticket, 15012},
};
constexpr int kStaminaKeptCaption = 15015;
constexpr int kStaminaOfDefeat = 1;

// Units have a presentation of their own.
bool IsListed(const ApiResponseRewardData& reward) {
  // An item missing from the master data is still listed; UIPackItem then shows it without a name.
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(reward.item_id);
  return reward.qty > 0 && (!item || KindOf(*item) != ItemKind::Unit);
}

}  // namespace

void UIBattleResult::uiAwake() {
  items_scroll_rect->object().SetActive(false);
  bonds_object->SetActive(false);
  Hide();
}

void UIBattleResult::Init(std::int64_t before_player_exp, UnitID unit_id, bool win_flag,
                          const ApiResponseBattleEnd& response) {
  param_before_player_exp = before_player_exp;
  SetCharacterImage(nullptr);
  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(unit_id);
  talk_text->SetText(!unit ? "" : win_flag ? unit->VictoryText() : unit->LooseText());
  ShowStars(win_flag);
  if (const auto& chapter = Common().keepData.SelectedChapterData) {
    chapter_label_text->SetText(chapter->GetStageName());
    chapter_title_text->SetText(chapter->GetStageTitle());
  }
  updateUserLvExp(0);
  makePackItem(win_flag, response);
  // A defeat stops here and sets no start time, so the experience stays as drawn above.
  if (!win_flag) return CallAction(Action::GameOver);

  bonds_object->SetActive(true);
  // The gain comes from the chapter named in the response, not from the selected one. An unknown
  // chapter gives 0, and the count-up then runs without changing the number.
  const StoryChapterData* cleared = MasterDataManager::GetStoryChapterData(response.quest.chapter_id);
  gained_exp_ = cleared ? cleared->RewardUserExp : 0;
  exp_anim_start_time = WallClock::UtcNow();
  CallAction(Action::Win);
}

void UIBattleResult::ShowStars(bool win_flag) {
  const bool fourth_star = win_flag && Common().keepData.Is4StarChallenge;
  challenge4_star_parent_object->SetActive(fourth_star);
  normal_star_parent_object->SetActive(!fourth_star);
  // The count falls by one per image: with 2 stars won the tests see 2, 1 and 0, so two images
  // count as won and the third as missed.
  int won = win_flag ? Common().keepResultData.GetStarNum() : 0;
  for (Image* star : normal_star_image_array) star->SetColor(won-- > 0 ? won_star_color : missed_star_color);
}

// Redraws from the starting experience plus the offset, so repeated calls do not add up and a gain
// may cross several levels.
void UIBattleResult::updateUserLvExp(std::int64_t offset_exp) {
  const std::int64_t exp = param_before_player_exp + offset_exp;
  const std::int64_t shown = std::max<std::int64_t>(exp, 0);
  const std::int64_t next = UserDataCalculator::GetPlayerNextExp(exp);
  const int level = UserDataCalculator::GetPlayerLevel(exp);
  lv_text->SetText(std::to_string(level));
  for (RichText* text : exp_text_array) text->SetText(std::to_string(shown));
  for (RichText* text : exp_next_text_array) text->SetText(std::to_string(next));
  exp_slider->SetRange(static_cast<float>(UserDataCalculator::GetPlayerBeforeExp(exp)), static_cast<float>(next));
  exp_slider->SetValue(static_cast<float>(shown));

  // Compared with the level before the battle, not with the last frame, so the colour stays once a
  // level is gained.
  const bool risen = level > UserDataCalculator::GetPlayerLevel(param_before_player_exp);
  lv_text->SetColor(risen ? level_up_color : Color::White());
  exp_text_array[0]->SetColor(risen ? level_up_color : Color::White());
  exp_text_array[1]->SetColor(risen ? level_up_color : Color::Black());
}

void UIBattleResult::uiUpdate() {
  if (!exp_anim_start_time) return;
  const double seconds = std::chrono::duration<double>(WallClock::UtcNow() - *exp_anim_start_time).count();
  if (seconds >= EXP_ANIMATION_TIME) return EndExpAnimation();
  // With a gain of 100, 1.5 of the 3 seconds give 50.
  updateUserLvExp(ToInt(seconds / EXP_ANIMATION_TIME * static_cast<double>(gained_exp_)));
}

void UIBattleResult::EndExpAnimation() {
  // Clearing the start time in the same step makes a second call do nothing. The redraw uses the
  // full gain, whatever part the last frame showed.
  if (std::exchange(exp_anim_start_time, std::nullopt)) updateUserLvExp(gained_exp_);
}

void UIBattleResult::uiButtonClick(Button& button) {
  if (button.name() == "BG") exp_anim_start_time ? EndExpAnimation() : CallAction(Action::BGTap);
}

void UIBattleResult::makePackItem(bool win_flag, const ApiResponseBattleEnd& response) {
  items_scroll_rect->content->DestroyChildren();
  // AddRewardRow switches the list on again when it builds a row, so at the end its active state
  // tells whether there is one.
  items_scroll_rect->object().SetActive(false);
  if (win_flag) {
    for (const auto& [list, caption] : kRewardRows) AddRewardRow(caption, response.reward_details.*list);
  } else if (const auto& chapter = Common().keepData.SelectedChapterData) {
    // A stage that costs 10 shows 9 as kept; one that costs 1 gives a quantity of 0, which
    // IsListed drops, so no row is built.
    AddRewardRow(kStaminaKeptCaption,
                 {{.item_id = MasterDataManager::ITEM_STAMINA_ID, .qty = chapter->NeedStamina - kStaminaOfDefeat}});
  }
  if (no_rewards_note) no_rewards_note->SetActive(!items_scroll_rect->object().IsActive());
}

void UIBattleResult::AddRewardRow(int caption, const std::vector<ApiResponseRewardData>& rewards) {
  std::vector<int> ids;
  std::vector<int> counts;
  for (const ApiResponseRewardData& reward : rewards) {
    if (!IsListed(reward)) continue;
    ids.push_back(reward.item_id);
    counts.push_back(reward.qty);
  }
  if (ids.empty()) return;
  UIPackItem::PackItemParam param;
  param.Set(static_cast<int>(ids.size()), ids, counts, UiText(caption), item_space);
  items_scroll_rect->object().SetActive(true);
  auto* row = pack_item_prefab.Instantiate<UIPackItem>(items_scroll_rect->content);
  row->object().SetName("PackItem");
  row->Init(param);
}

void UIBattleResult::SetCharacterImage(std::shared_ptr<Sprite> sprite) {
  // Tested before the move below, which leaves the pointer null.
  character_image->object().SetActive(sprite != nullptr);
  character_image->SetSprite(std::move(sprite));
  character_image->SetNativeSize();
}

void UIBattleResult::SetCharacterPositionScale(UnitID unit_id, int rankup_num) {
  const auto* row =
      MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::BATTLE_RESULT, unit_id, rankup_num);
  // Only x and y take this scale; z keeps its own.
  const float scale = row ? row->scale : default_character_scale;
  Transform& placement = character_image->transform();
  placement.SetAnchoredPosition(row ? row->position : default_character_position);
  placement.SetScale({scale, scale, placement.Scale().z});
}

}  // namespace hexwatch
