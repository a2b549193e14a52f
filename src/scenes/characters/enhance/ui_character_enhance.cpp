/*
 * Shows one owned unit from a list, with its numbers, skills and picture, and pages to a neighbour
 * when the player swipes. Init and a finished swipe take the same path: set param_character_id,
 * fill the texts, start the image loads, then place the picture. Images arrive later through
 * callbacks, which compare the unit they were started for with param_character_id before they
 * touch the panel. The param_loaded_image fields record which picture is held, so that the next
 * change can release it. Button presses and page turns leave the panel as named actions.
 */
#include "scenes/characters/enhance/ui_character_enhance.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_manager.h"
#include "battle/units/unit_parameters.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/format.h"
#include "engine/platform/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "framework/common/common_scene.h"
#include "framework/common/indicators.h"
#include "framework/localized_text.h"
#include "net/connect_manager.h"
#include "scenes/characters/enhance/enhance_numbers.h"
#include "scenes/characters/shared/attack_range.h"

namespace hexwatch {
namespace {

// Promotions 1 and 2 have their own badge; any other value, such as 0 or 3, takes the first, which
// keeps the index inside the array.
std::shared_ptr<Sprite> RankBadge(const std::array<std::shared_ptr<Sprite>, 3>& sprites, int promotion) {
  return sprites[promotion == 1 || promotion == 2 ? promotion : 0];
}

}  // namespace

void UICharacterEnhance::uiAwake() {
  // None means that no picture is held, so the first UpdateCharacterImage releases nothing.
  param_loaded_image_character_id = UnitID::None;
  param_loaded_image_character_promotion = 0;
  loading_icon->Hide();
  RegisterTextFixedSizeObject(lv_max_value_text.get(), FixedType::WIDTH, &limit_break_text->object(),
                              ChildLinkDirection::LINK_RIGHT);
  ClearImages();
  UpdateParamaterFromMasterData();
}

void UICharacterEnhance::Init(UnitID character_id, std::vector<UnitID> character_id_array) {
  param_character_id = character_id;
  param_use_character_id_array = std::move(character_id_array);
  const auto found = std::ranges::find(param_use_character_id_array, character_id);
  // A unit missing from the list leaves select_index as it was. StepIndex brings any value back
  // into range, so the next swipe still lands on an entry.
  if (found != param_use_character_id_array.end())
    select_index = static_cast<int>(found - param_use_character_id_array.begin());
  rankup_mask_obj->SetActive(false);
  LeftPanelVisible(true);
  RightPanelVisible(true);
  // This and the two calls after it read param_character_id, so the new id has to be in place
  // first.
  UpdateParamaterFromMasterData();
  UpdateCharacterImage();
  CharacterPositionCenter();
}

void UICharacterEnhance::UpdateParamaterFromMasterData() {
  // Hidden up front, so that it stays hidden when there is no unit to show; the branch for a valid
  // unit decides again.
  rankup_view_btn->SetActive(false);
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  int promotion = 0;
  // An unset id, a unit the player doesn't own and a unit without master data are treated alike:
  // everything is blanked, so nothing of the unit shown before remains.
  if (static_cast<int>(param_character_id) <= 0 || !owned || !master) {
    for (RichText* text : {title_name_text.get(),       name_text.get(),
                           hp_value_text.get(),         replace_value_text.get(),
                           attack_value_text.get(),     cost_value_text.get(),
                           deffence_value_text.get(),   block_value_text.get(),
                           res_value_text.get(),        attack_speed_value_text.get(),
                           like_value_text.get(),       bond_value_text.get(),
                           illustrator_name_text.get(), lv_value_text.get(),
                           lv_max_value_text.get(),     limit_break_text.get(),
                           exp_value_text.get(),        exp_next_value_text.get(),
                           skill_level.get(),           characteristic_text.get(),
                           quality_name_text.get(),     quality_info_text.get()})
      text->SetText("");
    exp_slider->SetRange(0, 1);
    exp_slider->SetValue(0);
    for (auto& icon : skill_icon_array) icon->object().SetActive(false);
    for (auto& mark : skill_select_array) mark->SetActive(false);
    for (auto& lock : skill_lock_array) lock->SetActive(false);
    emblem_image->object().SetActive(false);
    class_image->object().SetActive(false);
    class_name_text->object().SetActive(false);
    promotion_icon->SetSprite(promotion_sprites[0]);
    UpdateRarity(0);
    rankup_lock_obj->SetActive(true);
  } else {
    const UnitParameters parameters(param_character_id);
    const int p = promotion = owned->PromotionNum;
    // A promotion above 0 is not enough: a unit for which IsRank2Start holds doesn't get the
    // button.
    rankup_view_btn->SetActive(p > 0 && !master->IsRank2Start());
    title_name_text->SetText(master->CharTitleText());
    name_text->SetText(master->Name());
    hp_value_text->SetText(std::to_string(parameters.MaxHP));
    replace_value_text->SetText(FormatNumber(parameters.ReplaceTime));
    attack_value_text->SetText(std::to_string(parameters.Attack));
    cost_value_text->SetText(std::to_string(master->GetCost(p)));
    deffence_value_text->SetText(std::to_string(parameters.Defense));
    block_value_text->SetText(std::to_string(master->GetBlock(p)));
    res_value_text->SetText(FormatNumber(parameters.Resistance));
    attack_speed_value_text->SetText(FormatNumber(parameters.AttackTime));
    like_value_text->SetText(std::to_string(UserDataManager::GetCharacterLike(param_character_id)));
    bond_value_text->SetText(std::to_string(owned->Bonds));
    illustrator_name_text->SetText(master->GetPainterName(p));

    // With no experience added, the bar describes the unit as it stands. The level text below
    // comes from UnitParameters instead of the bar.
    const ExpBar bar = ExpBarAfter(param_character_id, owned->Exp, p, 0);
    lv_value_text->SetText(std::to_string(parameters.Level));
    lv_max_value_text->SetText(std::to_string(master->GetMaxLevel(p)));
    limit_break_text->SetText("+" + std::to_string(parameters.mBrkLevel));
    // Hidden at level 0, so that "+0" is not seen.
    limit_break_text->object().SetActive(parameters.mBrkLevel > 0);
    exp_value_text->SetText(std::to_string(bar.exp));
    exp_next_value_text->SetText(std::to_string(bar.next));
    exp_slider->SetRange(static_cast<float>(bar.min), static_cast<float>(bar.max));
    exp_slider->SetValue(static_cast<float>(bar.value));
    // The lock shows when the next rank offers no levels: at promotion 1, a GetMaxLevel(2) of 0
    // turns it on.
    rankup_lock_obj->SetActive(master->GetMaxLevel(p + 1) <= 0);

    const std::array skill_ids = {master->SkillID1, master->SkillID2, master->SkillID3};
    for (std::size_t i = 0; i < skill_ids.size(); ++i) {
      // The three widget arrays are filled elsewhere and may be shorter than the three skill ids,
      // so each has its own bounds check.
      if (i < skill_icon_array.size()) {
        skill_icon_array[i]->SetSprite(skill_ids[i] >= 1 ? ResourceManager::Instance().GetSkillIcon(skill_ids[i])
                                                         : nullptr);
        skill_icon_array[i]->object().SetActive(skill_ids[i] >= 1);
      }
      if (i < skill_select_array.size()) skill_select_array[i]->SetActive(false);
      if (i < skill_lock_array.size()) skill_lock_array[i]->SetActive(false);
    }
    // Just the first skill's level is shown, and the text is blank for a unit without a first
    // skill.
    skill_level->SetText(master->SkillID1 > 0 ? std::to_string(owned->SkillLevels[0]) : "");
    characteristic_text->SetText(master->CharacteristicText() + "\n");
    quality_name_text->SetText(master->QualityID1 > 0 ? master->QualityName(1) : "");
    quality_info_text->SetText(master->QualityID1 > 0 ? master->QualityText(1) : "");

    emblem_image->object().SetActive(true);
    emblem_image->SetSprite(ResourceManager::Instance().GetEmblemIcon(master->Region));
    // The icon may not be available yet, in which case the image stays off until the emblem load
    // in UpdateCharacterImage delivers it.
    emblem_image->SetEnabled(emblem_image->GetSprite() != nullptr);
    class_image->object().SetActive(true);
    class_image->SetSprite(ResourceManager::Instance().GetClassIcon(master->ClassID));
    class_name_text->object().SetActive(true);
    class_name_text->SetText(LocalizedText(EnumLocalize::Category::CLASS, master->ClassID));
    promotion_icon->SetSprite(RankBadge(promotion_sprites, p));
    UpdateRarity(master->Rarity);
  }
  // Runs for the blank panel too, where promotion is still 0.
  attack_range->UpdateAttackRange(static_cast<int>(param_character_id), promotion);
  attack_range->Show();
  UpdateLanguage();
}

void UICharacterEnhance::ClearImages() {
  for (Image* image : {character_image.get(), emblem_image.get()}) {
    image->SetSprite(nullptr);
    image->SetEnabled(false);
  }
}

// Swaps the picture and emblem for those of param_character_id. The old sprite is taken off the
// image before its asset is released, and the new ones appear when their loads finish.
void UICharacterEnhance::UpdateCharacterImage() {
  ClearImages();
  ResourceManager& resources = ResourceManager::Instance();
  if (param_loaded_image_character_id != UnitID::None) {
    // Pictures are numbered from 1, so promotion 0 is picture 1. The number must match the one
    // given to LoadFULL, or a different picture would be released.
    resources.ReleaseFULL(param_loaded_image_character_id, param_loaded_image_character_promotion + 1);
    resources.ReleaseEmblemIcon(param_loaded_image_region);
    // Forgetting the released picture keeps a second call, made before the next load arrives, from
    // releasing it again.
    param_loaded_image_character_id = UnitID::None;
  }
  loading_icon->Show();
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  if (static_cast<int>(param_character_id) <= 0 || !owned || !master) return;

  // The callbacks get copies of these values, because the panel may show another unit, or the same
  // one at a higher rank, by the time they run.
  const UnitID unit = param_character_id;
  const int promotion = owned->PromotionNum;
  const int region = master->Region;
  // A picture that arrives after the player has swiped on belongs to a unit no longer shown.
  resources.LoadFULL(unit, promotion + 1, AssetCallback(this, [this, unit, promotion, region](AssetLoadConnect* load) {
                       auto sprite = load ? load->GetAsset<Sprite>() : nullptr;
                       const UserCharacterData* shown = UserDataManager::GetCharacterData(param_character_id);
                       // The promotion is read again here: a picture requested at promotion 1 is
                       // out of date if the unit has reached 2 meanwhile.
                       if (sprite && param_character_id == unit && shown && shown->PromotionNum == promotion) {
                         param_loaded_image_character_id = unit;
                         param_loaded_image_character_promotion = promotion;
                         param_loaded_image_region = region;
                         character_image->SetSprite(sprite);
                         character_image->SetNativeSize();
                         character_image->SetEnabled(true);
                         loading_icon->Hide();
                       } else if (sprite && param_loaded_image_character_id != unit) {
                         // A picture that isn't shown is not recorded in the fields above, so it
                         // is given back here.
                         ResourceManager::Instance().ReleaseFULL(unit, promotion + 1);
                       }
                       // Runs whether or not the load succeeded or was still wanted.
                       ConnectManager::ClearDownloadProgress();
                     }));
  resources.LoadEmblemIcon(region, AssetCallback(this, [this, unit](AssetLoadConnect* load) {
                             auto sprite = load ? load->GetAsset<Sprite>() : nullptr;
                             // Comparing the unit is enough, since the region comes from master
                             // data and doesn't change with promotion.
                             if (sprite && param_character_id == unit) {
                               emblem_image->SetSprite(sprite);
                               emblem_image->SetEnabled(true);
                             }
                             ConnectManager::ClearDownloadProgress();
                           }));
}

void UICharacterEnhance::CharacterPositionCenter() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  SetCharacterPositionScale(param_character_id, owned ? owned->PromotionNum : 0);
}

void UICharacterEnhance::CharacterPositionZoomLeft() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  SetZoomCharacterPositionScale(param_character_id, owned ? owned->PromotionNum : 0);
}

void UICharacterEnhance::SetCharacterPositionScale(UnitID unit_id, int rankup_num) {
  PlacePicture(unit_id, rankup_num, false);
}

void UICharacterEnhance::SetZoomCharacterPositionScale(UnitID unit_id, int rankup_num) {
  PlacePicture(unit_id, rankup_num, true);
}

// Places the picture for the normal or the zoomed view. A position and scale from master data for
// this unit and rank win; without an entry the panel's own defaults apply.
void UICharacterEnhance::PlacePicture(UnitID unit_id, int rankup_num, bool zoomed) {
  using Scene = UnitPositionMaster::SCENE_TYPE;
  const auto* entry =
      MasterDataManager::GetUnitPosition(zoomed ? Scene::ENHANCE_LEFT : Scene::ENHANCE, unit_id, rankup_num);
  Transform& place = character_image->transform();
  // The zoomed picture is anchored at the left edge, the normal one in the middle, so a position
  // made for one view doesn't fit the other.
  const Vec2 anchor = zoomed ? Vec2(0, 0) : Vec2(0.5f, 0);
  place.SetAnchors(anchor, anchor);
  place.SetAnchoredPosition(entry ? entry->position : zoomed ? zoom_position : center_position);
  const float scale = entry ? entry->scale : zoomed ? zoom_scale : center_scale;
  place.SetScale(Vec3(scale, scale, place.Scale().z));
}

void UICharacterEnhance::LeftPanelVisible(bool visible) { left_panel_object->SetActive(visible); }
void UICharacterEnhance::RightPanelVisible(bool visible) { right_panel_object->SetActive(visible); }

// Leaves the side panels hidden until uiShow or Init turns them on again.
void UICharacterEnhance::Show_BG_Character_Only() {
  LeftPanelVisible(false);
  RightPanelVisible(false);
}

// Both switches drop a swipe in progress, so a press made before the change can't turn the page on
// a release after it.
void UICharacterEnhance::SetSwipeEnabled() {
  is_start_swipe = false;
  is_swipe_disabled = false;
}

void UICharacterEnhance::SetSwipeDisabled() {
  is_start_swipe = false;
  is_swipe_disabled = true;
}

// A rarity of 3 lights the stars at indexes 0 to 2, and 0 hides them all.
void UICharacterEnhance::UpdateRarity(int rare_no) {
  for (std::size_t i = 0; i < rare_star_image_array.size(); ++i)
    rare_star_image_array[i]->object().SetActive(static_cast<int>(i) < rare_no);
}

void UICharacterEnhance::uiUpdate() {
  UpdateTextSizeFixed();
  updateSwipe();
}

void UICharacterEnhance::uiShow() {
  LeftPanelVisible(true);
  RightPanelVisible(true);
  UpdateLanguage();
}

void UICharacterEnhance::uiButtonClick(Button& button) {
  static constexpr ButtonAction kButtonActions[] = {
      {"LimitBreakButton", "LimitBreak"}, {"LvPlusButton", "Level"}, {"RankupButton", "Rankup"},
      {"SkillButton", "Skill"},           {"HideButton", "Hide"},    {"RankupViewButton", "RankupView"},
  };
  CallButtonAction(button, kButtonActions);
}

// Moves one entry and wraps at both ends: with 3 units, 2 + 1 gives 0 and 0 - 1 gives 2. The list
// must not be empty, which updateSwipe checks beforehand.
UnitID UICharacterEnhance::StepIndex(int direction) {
  const int count = static_cast<int>(param_use_character_id_array.size());
  select_index += direction;
  if (select_index >= count) select_index = 0;
  if (select_index < 0) select_index = count - 1;
  return param_use_character_id_array[select_index];
}

// Judges a swipe on release, from the distance to where the press began. Nothing moves while the
// finger is still down.
void UICharacterEnhance::updateSwipe() {
  if (is_swipe_disabled) return;
  const PointerState& pointer = Input::Pointer();
  if (pointer.pressed) {
    is_start_swipe = true;
    start_pos = pointer.position;
    return;
  }
  if (!pointer.released) return;
  // Each release uses up its press, whatever the outcome. A release whose press came while swiping
  // was off finds no start and is ignored.
  const bool started = std::exchange(is_start_swipe, false);
  if (!started || param_use_character_id_array.empty()) return;
  const Vec2 moved = pointer.position - start_pos;
  // Height limits the vertical drift and distance sets the least length. If they were 100 and 200,
  // a move of (-250, 40) would count, being about 253 long, while (-250, 120) would not.
  const bool swiped = -swipe_height < moved.y && moved.y < swipe_height &&
                      std::sqrt(moved.x * moved.x + moved.y * moved.y) >= swipe_distance;
  // A purely vertical move has no direction and would otherwise count as a step back.
  if (!swiped || moved.x == 0) return;

  // Dragging left goes to the next unit, dragging right to the previous one.
  const int direction = moved.x < 0 ? 1 : -1;
  UnitID unit = StepIndex(direction);
  const auto& supporter = Common().keepSelectSupporter;
  // The kept supporter's unit is passed over by one more step the same way. In a list holding
  // nothing else, that step comes back to it.
  if (supporter && !supporter->uuid.empty() && static_cast<UnitID>(supporter->supporter.unit_id) == unit)
    unit = StepIndex(direction);

  // Set before the refresh, which reads it; from here on, loads still running for the previous
  // unit count as out of date.
  param_character_id = unit;
  UpdateParamaterFromMasterData();
  UpdateCharacterImage();
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  SetCharacterPositionScale(unit, owned ? owned->PromotionNum : 0);
  // Sent last, so the listener finds the panel already on the new unit.
  CallAction(Action::UpdatePage, {{"CharacterID", static_cast<int>(unit)}});
}

void UICharacterEnhance::UpdateTextSizeFixed() {
  const float height = quality_info_text->PreferredHeight();
  // Checked every frame, but the size is written only when the text's preferred height has
  // changed. The width is kept.
  if (height == quality_info_text_height) return;
  quality_info_text_height = height;
  Transform& place = quality_info_text->transform();
  place.SetSize({place.Size().x, height});
}

}  // namespace hexwatch
