/*
 * Runs two panels, skill level-up and rank-up, which look alike: each keeps a unit, lists the
 * items that the next step needs and reports OK or Cancel to the scene. Both draw their items
 * through NeedItemSlots, whose Fill also tells whether one need is met, and the panels combine
 * those answers to set the OK button. The skill panel can also switch its text between the present
 * and the next level. Needs are compared with what the player holds at the moment of drawing, so a
 * panel must be drawn again after a change.
 */
#include "scenes/characters/enhance/ui_character_skill_enhance.h"

#include <optional>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/item_kinds.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

constexpr int kTopSkillLevel = CharacterData::kMaxSkillLevel;

// What the player has of an item that a rank-up names: a counter or a state of the unit for the pseudo-items.
int HeldFor(const UserCharacterData& unit, int item_id) {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  // An unknown item counts as none held, so a need of 1 or more stays unmet.
  if (!item) return 0;
  // Only category 0 contains pseudo-items; anything else is counted in the inventory.
  if (item->major_category != 0) return UserDataManager::GetInventoryNum(item_id);
  switch (KindOf(*item)) {
    // Both kinds of gem answer with the same total, so a need for either is compared with that one
    // number.
    case ItemKind::FreeGems:
    case ItemKind::PaidGems:
      return static_cast<int>(UserDataManager::GetPlayerTotalSWL());
    case ItemKind::Coins:
      return UserDataManager::GetDoller();
    case ItemKind::Affection:
      return unit.Like;
    case ItemKind::Stamina:
      return UserDataManager::GetStamina();
    case ItemKind::UnitLevel:
      // Here the "amount" is the unit's level, worked out from its experience: a need of 50 is met
      // from level 50 on.
      return CharacterDataCalcurator::GetCharacterLv(unit.UnitId(), unit.Exp, unit.PromotionNum, 0);
    default:
      return 0;
  }
}

}  // namespace

// Draws one slot and returns whether the need is met; holding exactly the needed number counts.
// The slot is used unchecked as an index into five lists, so callers must keep it within the size
// of need_items.
bool NeedItemSlots::Fill(std::size_t slot, int item_id, int held, int needed) const {
  const bool met = held >= needed;
  need_item_objects[slot]->SetActive(true);
  need_item_frames[slot]->SetColor(met ? met_frame_color : unmet_frame_color);
  need_item_icons[slot]->SetSprite(ResourceManager::Instance().GetItemIcon(item_id));
  need_item_num_value_texts[slot]->SetText(std::to_string(held));
  need_item_num_value_texts[slot]->SetColor(met ? met_text_color : unmet_text_color);
  need_item_need_num_value_texts[slot]->SetText(std::to_string(needed));
  return met;
}

void NeedItemSlots::HideAll() const {
  for (const auto& slot : need_item_objects) slot->SetActive(false);
}

// --- Skill level-up

void UICharacterSkillEnhance::Init(UnitID character_id) {
  param_character_id = character_id;
  // Another unit starts with its present level selected, not with the choice made for the last
  // one.
  select_is_next = false;
  UpdateDisplay();
}

int UICharacterSkillEnhance::SkillLevel() const {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  // Only the first skill's level is used. A unit that is not owned gives 0, which is also the
  // level cap in that case.
  return owned ? owned->SkillLevels[0] : 0;
}

int UICharacterSkillEnhance::SkillLevelCap() const {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  if (!owned || !master) return 0;
  // The cap depends on the unit's rank and can be lower than kTopSkillLevel, the limit for all
  // units.
  return CharacterMaster::Instance().GetSkillLevelMax(master->SkillID1, owned->PromotionNum);
}

void UICharacterSkillEnhance::UpdateDisplay() {
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  skill_icon_image->SetSprite(master ? ResourceManager::Instance().GetSkillIcon(master->SkillID1) : nullptr);
  updateSkillPanel();
  updateNeedItems();
  updateGuideSkillLevel();
  // Must come after updateSkillPanel, which writes the text for the present level: this call
  // replaces it when the next level is selected.
  changeGuideLevel(select_is_next);
  UpdateLanguage();
}

void UICharacterSkillEnhance::updateSkillPanel() {
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  if (!master || master->SkillID1 <= 0) {
    skill_name_text->SetText("");
    skill_info_text->SetText("");
    skill_icon_image->object().SetActive(false);
    lv_guide_object->SetActive(false);
    max_guide_object->SetActive(false);
    return;
  }
  skill_name_text->SetText(master->SkillName(1));
  skill_info_text->SetText(master->SkillText(1, SkillLevel()).value_or(""));
  skill_icon_image->object().SetActive(true);
}

void UICharacterSkillEnhance::updateGuideSkillLevel() {
  const int level = SkillLevel();
  skill_lv_guide_lv_value_texts[0]->SetText(std::to_string(level));
  // Compared with the overall top and not with the rank's cap.
  skill_lv_guide_lv_value_texts[1]->SetText(level + 1 > kTopSkillLevel ? "-" : std::to_string(level + 1));
}

void UICharacterSkillEnhance::changeGuideLevel(bool is_next) {
  select_is_next = is_next;
  const int level = SkillLevel();
  // At the rank's cap there is no next level to compare, so the selection falls back to the
  // present one and the "max" display replaces the guide.
  if (level >= SkillLevelCap()) {
    select_is_next = false;
    lv_guide_object->SetActive(false);
    max_guide_object->SetActive(true);
    return;
  }
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  const int shown = is_next ? (level < kTopSkillLevel ? level + 1 : level) : level;
  // Index 0 of the guide widgets is the present level and index 1 the next, as in
  // updateGuideSkillLevel.
  const int selected = is_next ? 1 : 0;
  for (int i = 0; i < 2; ++i) {
    const Color color = i == selected ? selected_color : other_color;
    skill_lv_guide_lv_label_texts[i]->SetColor(color);
    skill_lv_guide_lv_value_texts[i]->SetColor(color);
    skill_guide_select_images[i]->SetActive(i == selected);
  }
  skill_info_text->SetText(master ? master->SkillText(1, shown).value_or("") : "");
  lv_guide_object->SetActive(true);
  max_guide_object->SetActive(false);
}

void UICharacterSkillEnhance::updateNeedItems() {
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  const int level = SkillLevel();
  // Needs are stored under the level to be reached, so a skill at level 3 looks up level 4, by the
  // unit's class and rarity.
  const std::optional<SkillLevelupData> need =
      master ? CharacterMaster::Instance().GetSkillLevelupNeedItem(level + 1, master->ClassID, master->Rarity)
             : std::nullopt;
  const bool below_cap = level < SkillLevelCap();
  bool all_met = true;
  for (std::size_t slot = 0; slot < need_items.size(); ++slot) {
    // An item id of 0 or less marks an unused slot, which is hidden and does not count as unmet.
    if (below_cap && need && slot < need->item_ids.size() && need->item_ids[slot] > 0) {
      const int id = need->item_ids[slot];
      // The &= makes Fill run for every used slot. With a short-circuiting && the slots after the
      // first unmet one would not be drawn.
      all_met &= need_items.Fill(slot, id, UserDataManager::GetInventoryNum(id), need->item_nums[slot]);
    } else {
      need_items.need_item_objects[slot]->SetActive(false);
    }
  }
  ok_button->SetInteractable(need && !need->item_ids.empty() && all_met);
}

void UICharacterSkillEnhance::uiButtonClick(Button& button) {
  // The two level buttons only change the preview. OK is reported the same way whichever of them
  // is selected.
  const std::string& name = button.name();
  if (name == "NowLvButton") changeGuideLevel(false);
  if (name == "AfterLvButton") changeGuideLevel(true);
  if (name == "CancelButton") CallAction(Action::Cancel);
  if (name == "OKButton") CallAction(Action::OK);
}

// --- Rank-up

void UICharacterRankUpEnhance::Init(UnitID character_id) {
  param_character_id = character_id;
  UpdateDisplay();
}

void UICharacterRankUpEnhance::UpdateDisplay() {
  updateNeedItems();
  UpdateLanguage();
}

void UICharacterRankUpEnhance::updateNeedItems() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_character_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_character_id);
  // A unit that is not owned gets -1, which matches neither rank below and so leads to no item
  // group.
  const int promotion = owned ? owned->PromotionNum : -1;
  // Rank counting is shifted by one: promotion 0 needs the Rank2 items and promotion 1 the Rank3
  // items. From 2 on there is no further group.
  const int group = !master          ? -1
                    : promotion == 0 ? master->Rank2_RankUpItemGUID
                    : promotion == 1 ? master->Rank3_RankUpItemGUID
                                     : -1;
  const std::optional<RankupItemData> need =
      group == -1 ? std::nullopt : CharacterMaster::Instance().GetRankupItems(group);
  // The loop below shows only the slots it fills, so leftovers from the previous unit must be
  // hidden first.
  need_items.HideAll();
  // Covers the highest rank and missing data. It also protects the use of owned further down,
  // because a group is only chosen when the unit is owned.
  if (!need) return ok_button->SetInteractable(false);
  bool all_met = true;
  for (std::size_t slot = 0; slot < need_items.size() && slot < need->ItemIDs.size(); ++slot) {
    const int id = need->ItemIDs[slot];
    // Entries without an item or an amount stay hidden and have no effect on the button.
    if (id <= 0 || need->ItemNeedNums[slot] < 1) continue;
    // HeldFor is used instead of the plain inventory count because a rank-up can also ask for
    // coins, affection or a unit level.
    all_met &= need_items.Fill(slot, id, HeldFor(*owned, id), need->ItemNeedNums[slot]);
  }
  ok_button->SetInteractable(all_met);
}

void UICharacterRankUpEnhance::uiButtonClick(Button& button) {
  if (button.name() == "CancelButton") CallAction(Action::Cancel);
  if (button.name() == "OKButton") CallAction(Action::OK);
}

}  // namespace hexwatch
