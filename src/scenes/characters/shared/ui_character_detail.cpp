/*
 * Copies a unit's numbers into one Paramaters value, from the player's own records or from a
 * supporter's row, and fills the panel from that copy and the unit's master row. Init and
 * InitGuest store the id, the supporter and the numbers before they call UpdateDisplay, which
 * works from what they stored. UpdateDisplay also hides the picture and marks the remembered text
 * heights as out of date, so SetCharacterImage has to come after it. The next frame update then
 * measures the texts, sizes them and stacks the frames around them.
 */
#include "scenes/characters/shared/ui_character_detail.h"

#include <cmath>

#include "assets/resource_manager.h"
#include "battle/units/unit_parameters.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "data/util/csv_converter.h"
#include "engine/core/format.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "scenes/characters/shared/attack_range.h"

namespace hexwatch {
namespace {

// What the limit break may take the replace time and the attack interval down to, in seconds.
constexpr float kShortestReplace = 10.0f;
constexpr float kShortestAttackInterval = 1.0f;

void SetHeight(GameObject& object, float height) { object.transform().SetSize({object.transform().Size().x, height}); }

// The frame methods pass y as the middle of the object, counted from its parent's top, with down
// as negative.
void SetY(GameObject& object, float y) {
  object.transform().SetAnchoredPosition({object.transform().AnchoredPosition().x, y});
}

void ShowNumber(RichText& text, FormatArgument value) { text.SetText(FormatNumber(value)); }

}  // namespace

// Level and fighting stats come from UnitParameters, rank, affection, bond and skill levels from
// the player's row, cost and block from the master at that rank. Both lookups are checked before
// either pointer is used.
UICharacterDetail::Paramaters UICharacterDetail::ParamaterInit(int unit_id) {
  Paramaters values;
  const UserCharacterData* owned = UserDataManager::GetCharacterData(UnitID{unit_id});
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitID{unit_id});
  if (!owned || !master) {
    LOG_WARNING("no record of unit {} to show", unit_id);
    return values;
  }
  const UnitParameters unit(UnitID{unit_id});
  const int p = owned->PromotionNum;
  values.lv = unit.Level;
  values.limit_break_num = owned->LimitBreakNum;
  values.promotion_num = p;
  values.hp = unit.MaxHP;
  values.atk = unit.Attack;
  values.def = unit.Defense;
  values.res = unit.Resistance;
  values.replace = unit.ReplaceTime;
  values.atk_spd = unit.AttackTime;
  values.like = owned->Like;
  values.bond = owned->Bonds;
  values.cost = master->GetCost(p);
  values.block = master->GetBlock(p);
  values.skill_id_array = {master->SkillID1, master->SkillID2, master->SkillID3};
  values.skill_lv_array = owned->SkillLevels;
  return values;
}

// Works out the values for the supporter's exp and rank first and adds the limit break last.
// Nothing is read from the player's own records, so the player need not own the unit.
UICharacterDetail::Paramaters UICharacterDetail::ParamaterInitGuest(const ApiResponseFriendUnit& supporter) {
  Paramaters values;
  const UnitID unit{supporter.unit_id};
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(unit);
  if (!master) {
    LOG_WARNING("no master row for the supporter's unit {}", supporter.unit_id);
    return values;
  }
  const int p = supporter.promotion_num;
  const int k = supporter.limit_break_num;
  values.lv = CharacterDataCalcurator::GetCharacterLv(unit, supporter.exp, p, 0);
  values.limit_break_num = k;
  values.promotion_num = p;
  values.hp = CharacterDataCalcurator::GetCharacterHp(unit, supporter.exp, p, 0);
  values.atk = CharacterDataCalcurator::GetCharacterAttack(unit, supporter.exp, p, 0);
  values.def = CharacterDataCalcurator::GetCharacterDefense(unit, supporter.exp, p, 0);
  values.res = master->GetRegist(p);
  values.replace = master->GetReplace(p);
  values.cost = master->GetCost(p);
  values.block = master->GetBlock(p);
  values.atk_spd = master->GetAtkSpd(p);
  values.like = supporter.like;
  values.bond = supporter.bonds;
  values.skill_id_array = {master->SkillID1, master->SkillID2, master->SkillID3};
  // A text that does not parse counts as an empty list, and a skill past the list's end gets level
  // 0: "7,4" gives 7, 4 and 0. Entries after the third are ignored.
  const std::vector<int> levels = CSVConverter::CSVToIntArray(supporter.skill_levels).value_or(std::vector<int>{});
  for (int i = 0; i < kSkillCount; ++i) values.skill_lv_array[i] = i < std::ssize(levels) ? levels[i] : 0;

  if (k > 0) {
    const auto growth = [&](int pattern) { return CharacterMaster::Instance().GetLimitBreakGrowthParam(k, pattern); };
    // The gain is a share of the rank's maximum stat, not of the current one, so a unit with
    // little exp gains as many points as a fully grown one. Fractions round up: a growth of 0.05
    // on a maximum of 130 is 6.5 and adds 7.
    const auto gain = [&](int pattern, int rank_max) {
      return ToInt(std::ceil(growth(pattern) * static_cast<float>(rank_max)));
    };
    values.hp += gain(master->Rank1_HpLimitPattern, master->GetHpMax(p));
    values.atk += gain(master->Rank1_AtkLimitPattern, master->GetAtkMax(p));
    values.def += gain(master->Rank1_DefLimitPattern, master->GetDefMax(p));
    // The cut is rounded up to whole seconds before it is subtracted. A cut of 2.5 counts as 3, so
    // 70 becomes 67, while 12 would become 9 and is held at 10.
    values.replace = std::max(values.replace - std::ceil(growth(master->ReplaceLimitPattern) * master->ReplaceLimit),
                              kShortestReplace);
    // The interval keeps its fractions: 1.2 less 0.4 would be 0.8 and is held at 1.
    values.atk_spd =
        std::max(values.atk_spd - growth(master->AtkSpdLimitPattern) * master->AtkSpdLimit, kShortestAttackInterval);
  }
  return values;
}

// UpdateScrollSize visits only as many skill texts as this list has entries, so the list needs one
// for each skill item.
void UICharacterDetail::uiAwake() { skill_info_height_array_.assign(skill_items.size(), 0); }

// The supporter of an earlier InitGuest is dropped, because SetCharacterImage would otherwise
// place the picture by that supporter's rank.
void UICharacterDetail::Init(int unit_id) {
  param_character_id_ = unit_id;
  param_supporter_data_.reset();
  paramaters_ = ParamaterInit(unit_id);
  UpdateDisplay();
}

void UICharacterDetail::InitGuest(const ApiResponseFriendUnit& supporter_data) {
  param_supporter_data_ = supporter_data;
  param_character_id_ = supporter_data.unit_id;
  paramaters_ = ParamaterInitGuest(supporter_data);
  UpdateDisplay();
}

void UICharacterDetail::UpdateDisplay() {
  // The former unit's picture must not stand beside the new numbers. Every call hides it, even for
  // the same unit, until SetCharacterImage runs again.
  character_image->object().SetActive(false);
  const Paramaters& values = paramaters_;
  // Ranks 1 and 2 have their own badge and any other number falls back to the first. If the list
  // is too short for the badge, the icon keeps its present sprite.
  const int badge = values.promotion_num == 1 || values.promotion_num == 2 ? values.promotion_num : 0;
  if (badge < std::ssize(promotion_sprites)) promotion_icon->SetSprite(promotion_sprites[badge]);

  ShowNumber(*lv_value_text, values.lv);
  lv_add_value_text->SetText("+" + std::to_string(values.limit_break_num));
  lv_add_value_text->object().SetActive(values.limit_break_num > 0);
  ShowNumber(*hp_text, values.hp);
  ShowNumber(*atk_text, values.atk);
  ShowNumber(*def_text, values.def);
  ShowNumber(*like_text, values.like);
  ShowNumber(*cost_text, values.cost);
  ShowNumber(*block_text, values.block);
  ShowNumber(*bond_text, values.bond);
  ShowNumber(*res_text, values.res);
  ShowNumber(*replace_text, values.replace);
  ShowNumber(*atk_spd_text, values.atk_spd);
  // The companions stay empty here, since a supporter's limit break gains are already summed into
  // the values themselves.
  for (const Handle<RichText>& companion :
       {hp_add_text, atk_add_text, def_add_text, res_add_text, like_add_text, replace_add_text, cost_add_text,
        block_add_text, atk_spd_add_text, bond_add_text}) {
    companion->SetText({});
    companion->object().SetActive(false);
  }

  // Without a master row the panel still fills: no stars, empty names and no class icon, so
  // nothing of the former unit remains in them.
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitID{param_character_id_});
  const int rarity = master ? master->Rarity : 0;
  for (size_t i = 0; i < star_objects.size(); ++i) star_objects[i]->SetActive(static_cast<int>(i) < rarity);
  title_name_text->SetText(master ? master->CharTitleText() : "");
  character_name_text->SetText(master ? master->Name() : "");
  class_icon->SetSprite(master ? ResourceManager::Instance().GetClassIcon(master->ClassID) : nullptr);
  attack_range->UpdateAttackRange(param_character_id_, values.promotion_num);
  illustrator_name_text->SetText(master ? master->GetPainterName(values.promotion_num) : "");
  UpdateSkillCharacteristicQuality();
  // Another unit may show other blocks at the same text heights: lay them out again next frame.
  skill_info_height_array_.assign(skill_items.size(), -1);
  // No text measures -1, so the next UpdateScrollSize sees a change and rebuilds the frames.
  characteristic_info_height_ = quality_info_height_ = -1;
}

// Sets which skill items and whether the quality item are active. UpdateSkillFrame and
// UpdateQualityFrame read that state, so a change here needs a new layout.
void UICharacterDetail::UpdateSkillCharacteristicQuality() {
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitID{param_character_id_});
  for (int i = 0; i < std::ssize(skill_items); ++i) {
    // The panel may have more items than a unit has skills. The extra ones get id 0 and are
    // hidden, which also keeps the array reads below in range.
    const int skill_id = i < kSkillCount ? paramaters_.skill_id_array[i] : 0;
    if (skill_id < 1 || !master) {
      skill_items[i]->SetActive(false);
      continue;
    }
    const int level = paramaters_.skill_lv_array[i];
    skill_lv_texts[i]->SetText(std::to_string(level));
    // The master counts skills from 1, the arrays from 0.
    skill_name_texts[i]->SetText(master->SkillName(i + 1));
    skill_info_texts[i]->SetText(master->SkillText(i + 1, level).value_or(""));
    skill_icons[i]->SetSprite(ResourceManager::Instance().GetSkillIcon(skill_id));
    skill_items[i]->SetActive(true);
  }
  characteristic_info_text->SetText(master ? master->CharacteristicText() + "\n" : "");
  const bool has_quality = master && master->QualityID1 > 0;
  quality_item_obj->SetActive(has_quality);
  if (has_quality) {
    quality_name_text->SetText(master->QualityName(1));
    quality_info_text->SetText(master->QualityText(1));
  }
}

void UICharacterDetail::SetCharacterImage(std::shared_ptr<Sprite> sprite) {
  // Noted before the move, which may leave the pointer empty.
  const bool has_picture = sprite != nullptr;
  character_image->SetSprite(std::move(sprite));
  if (!has_picture) {
    character_image->object().SetActive(false);
    return;
  }
  character_image->SetNativeSize();
  Transform& place = character_image->object().transform();
  // The supporter's own rank is preferred because ParamaterInitGuest leaves the copied one at 0
  // when the unit has no master row.
  const int promotion = param_supporter_data_ ? param_supporter_data_->promotion_num : paramaters_.promotion_num;
  if (const auto* found = MasterDataManager::GetUnitPosition(UnitPositionMaster::SCENE_TYPE::SUPPORTER_DETAIL,
                                                             UnitID{param_character_id_}, promotion)) {
    place.SetAnchoredPosition(found->position);
    place.SetScale({found->scale, found->scale, 1});
  } else {
    // The image object is reused, so without this reset it would keep the place and scale of the
    // unit before.
    place.SetAnchoredPosition({0, 0});
    place.SetScale({1, 1, 1});
  }
  character_image->object().SetActive(true);
}

void UICharacterDetail::UpdateScrollSize() {
  bool changed = false;
  // Resizes a text only when its preferred height differs from the remembered one. The new size is
  // written at once, as the frame methods read it back from the text's transform.
  const auto follow = [&changed](RichText& text, float& remembered) {
    const float height = text.PreferredHeight();
    if (height == remembered) return;
    SetHeight(text.object(), height);
    remembered = height;
    changed = true;
  };
  for (size_t i = 0; i < skill_info_texts.size() && i < skill_info_height_array_.size(); ++i) {
    follow(*skill_info_texts[i], skill_info_height_array_[i]);
  }
  follow(*characteristic_info_text, characteristic_info_height_);
  follow(*quality_info_text, quality_info_height_);
  // One changed text rebuilds all three frames; on other frames the work ends here.
  if (!changed) return;
  UpdateSkillFrame();
  UpdateCharacteristicFrame();
  UpdateQualityFrame();
}

// Stacks the active items downwards, with s as the height used so far. With a top of 40 and texts
// of 60 and 100, the items are 100 and 140 high and sit at -50 and -170, and the panel is 240 plus
// its bottom.
void UICharacterDetail::UpdateSkillFrame() {
  float s = 0;
  for (size_t i = 0; i < skill_items.size() && i < skill_info_texts.size(); ++i) {
    GameObject& item = *skill_items[i];
    // A hidden skill takes no room, so the items after it move up.
    if (!item.IsActive()) continue;
    const float h = skill_info_texts[i]->object().transform().Size().y;
    SetHeight(item, h + skill_item_top);
    SetY(skill_info_texts[i]->object(), -h / 2 - skill_item_top);
    SetY(item, -(h + skill_item_top) / 2 - s);
    s += h + skill_item_top;
  }
  SetHeight(*skill_panel_rt, s + skill_panel_bottom);
}

// The text sits directly in the panel, so the panel's extra has to include the top distance for
// the text to fit.
void UICharacterDetail::UpdateCharacteristicFrame() {
  const float h = characteristic_info_text->object().transform().Size().y;
  SetY(characteristic_info_text->object(), -h / 2 - characteristic_top);
  SetHeight(*characteristic_panel_rt, h + characteristic_panel_extra);
}

// Without a quality the panel takes a fixed height. Otherwise a text of 50 under a top of 30 makes
// an item of 80, with the text at -55 inside it and the item at -40. The panel's extra has to
// cover the item's top as well.
void UICharacterDetail::UpdateQualityFrame() {
  if (!quality_item_obj->IsActive()) {
    SetHeight(*quality_panel_rt, empty_quality_panel);
    return;
  }
  const float h = quality_info_text->object().transform().Size().y;
  SetHeight(*quality_item_obj, h + quality_item_top);
  SetY(quality_info_text->object(), -h / 2 - quality_item_top);
  SetY(*quality_item_obj, -(h + quality_item_top) / 2);
  SetHeight(*quality_panel_rt, h + quality_panel_extra);
}

// Runs at each show through uiShow. Beyond the base class's part it renews only the attack range's
// caption.
void UICharacterDetail::UpdateLanguage() {
  UIBase::UpdateLanguage();
  attack_range->UpdateLocalizeText();
}

void UICharacterDetail::uiButtonClick(Button& button) {
  if (button.object().name() == "BackButton") CallAction(Action::Back);
}

}  // namespace hexwatch
