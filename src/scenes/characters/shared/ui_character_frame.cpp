/*
 * Fills a tile from the UnitData it was given and the unit's master row, at once except for the
 * picture, which is requested last and arrives through OnPictureLoaded. Init may run before
 * uiAwake, so uiAwake sets the starting state and then fills the tile again from the stored data.
 * The number, heart, selection frame, mask and supporter frame have their own setters, and Init
 * leaves them as they are, so whoever reuses a tile has to set them again.
 */
#include "scenes/characters/shared/ui_character_frame.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/common/indicators.h"

namespace hexwatch {
namespace {

// Null for an index outside the list: with three sprites, -1 and 3 both give none, and the image
// is then cleared instead of keeping an old icon.
template <class T>
std::shared_ptr<Sprite> Entry(const std::vector<std::shared_ptr<Sprite>>& sprites, T index) {
  return index >= 0 && static_cast<size_t>(index) < sprites.size() ? sprites[index] : nullptr;
}

}  // namespace

// The refill has to stay last, because hiding the loading icon and the picture after it would undo
// what it shows.
void UICharacterFrame::uiAwake() {
  loading_icon->Hide();
  SetMaskVisible(false);
  favorite_image->object().SetActive(false);
  ShowCharacter(false);
  ShowSelectFrame(false);
  SetNo(0);
  RegisterTextFixedSizeObject(lv_value_text.get(), FixedType::WIDTH, &limit_break_text->object(),
                              ChildLinkDirection::LINK_RIGHT);
  // A tile filled while it was hidden is created only when it first shows.
  if (param_index_ >= 0) UpdateCharacterInfo();
}

// The index has to be 0 or more: uiAwake takes -1 as a tile that was not filled yet and skips the
// refill.
void UICharacterFrame::Init(int index, std::optional<UnitData> unit_data) {
  param_index_ = index;
  param_unit_data_ = std::move(unit_data);
  UpdateCharacterInfo();
  Show();
}

void UICharacterFrame::SetNo(int no) {
  if (no <= 0) {
    no_text->SetText({});
    no_panel_obj->SetActive(false);
    return;
  }
  no_text->SetText(std::to_string(no));
  no_panel_obj->SetActive(true);
}

// The text is the only store of the number: after SetNo(3) this reads back 3, and after SetNo(0)
// the text is empty and gives 0. Writing no_text elsewhere changes the number.
int UICharacterFrame::GetNo() const { return ParseInt(no_text->Text()).value_or(0); }

// Changes only the colour and the state. The heart stays hidden after uiAwake until ShowFavorite
// is called.
void UICharacterFrame::SetFavorite(bool is_on) {
  favorite_image->SetColor(is_on ? favorite_on_color : favorite_off_color);
  is_favorite_ = is_on;
}

void UICharacterFrame::ShowFavorite() { favorite_image->object().SetActive(true); }
void UICharacterFrame::ShowCharacter(bool visible) { character_image->object().SetActive(visible); }
void UICharacterFrame::ShowSelectFrame(bool visible) { select_frame_obj->SetActive(visible); }
void UICharacterFrame::SetSupportFrameVisible(bool visible) { support_frame_object->SetActive(visible); }
void UICharacterFrame::SetMaskVisible(bool visible) { mask_obj->SetActive(visible); }

// Also runs on destruction, so each handle is tested before use. The unit data stays, and
// GetUnitId still answers afterwards.
void UICharacterFrame::Release() {
  if (character_image) character_image->SetSprite(nullptr);
  if (skill_icon_image) skill_icon_image->SetSprite(nullptr);
  if (promotion_icon_image) promotion_icon_image->SetSprite(nullptr);
}

// Starts from the look of an empty slot, so the former unit's picture is gone before anything new
// shows. A unit without a master row keeps that look, though its id is still stored and still
// reported by a click.
void UICharacterFrame::UpdateCharacterInfo() {
  plus_image->SetActive(true);
  ShowCharacter(false);
  character_image->SetSprite(nullptr);
  const CharacterData* master =
      param_unit_data_ ? CharacterMaster::Instance().GetCharacterData(UnitID{param_unit_data_->unit_id}) : nullptr;
  if (param_unit_data_ && !master) LOG_WARNING("no master row for the tile's unit {}", param_unit_data_->unit_id);
  const bool filled = master != nullptr;

  loading_icon->object().SetActive(filled);
  name_frame_object->SetActive(filled);
  promotion_icon_image->object().SetActive(filled);
  class_frame_object->SetActive(filled);
  lv_label_object->SetActive(filled);
  skill_icon_image->object().SetActive(false);
  if (!filled) {
    for (const Handle<Image>& star : rarity_star_images) star->object().SetActive(false);
    limit_break_text->object().SetActive(false);
    lv_value_text->SetText({});
    return;
  }
  const UnitData& unit = *param_unit_data_;
  plus_image->SetActive(false);
  class_image->SetSprite(Entry(class_icon_sprites, unit.class_no));
  promotion_icon_image->SetSprite(Entry(promotion_icon_sprites, unit.promotion_num));
  // With a rarity of 4, the stars at 0 to 3 show and later ones are hidden.
  for (size_t i = 0; i < rarity_star_images.size(); ++i) {
    rarity_star_images[i]->object().SetActive(static_cast<int>(i) < master->Rarity);
  }
  name_text->SetText(unit.name);
  // A unit whose skill has no icon, such as a guest's scripted one, shows none.
  skill_icon_image->SetSprite(ResourceManager::Instance().GetSkillIcon(master->SkillID1));
  skill_icon_image->object().SetActive(skill_icon_image->GetSprite() != nullptr);
  lv_value_text->SetText(std::to_string(unit.lv));
  limit_break_text->SetText("+" + std::to_string(unit.limit_break_num));
  limit_break_text->object().SetActive(unit.limit_break_num > 0);
  const UnitID unit_id{unit.unit_id};
  // Pictures count ranks from 1, so rank index 0 to 2 becomes 1 to 3. The callback carries its own
  // copies of id and rank, to be compared with what the tile holds when the picture arrives.
  const int rank = unit.promotion_num + 1;
  ResourceManager::Instance().LoadSSP(
      unit_id, rank, {this, [this, unit_id, rank](AssetLoadConnect*) { OnPictureLoaded(unit_id, rank); }});
}

// Both id and rank must match, so a slot emptied meanwhile, or the same unit at a new rank, also
// ignores the late picture. The loading icon then keeps waiting for the right one.
void UICharacterFrame::OnPictureLoaded(UnitID unit_id, int rank) {
  // The tile may have been given another unit while this one loaded.
  if (!param_unit_data_ || UnitID{param_unit_data_->unit_id} != unit_id || param_unit_data_->promotion_num + 1 != rank)
    return;
  // A picture that failed to load leaves the tile without one, but no longer loading.
  character_image->SetSprite(ResourceManager::Instance().GetSSP(unit_id, rank));
  ShowCharacter(true);
  loading_icon->Hide();
}

void UICharacterFrame::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "CharaFrameButton") {
    Params params;
    // An empty slot still reports its index, without id and rank, so the listener must allow for
    // their absence.
    if (param_unit_data_) {
      params.Set("id", param_unit_data_->unit_id);
      params.Set("rank_num", param_unit_data_->promotion_num);
    }
    params.Set("index", param_index_);
    CallAction(Action::Select, params);
  } else if (name == "FavoriteButton") {
    // The state flips before the report, so "is_on" carries the new state.
    SetFavorite(!is_favorite_);
    Params params;
    if (param_unit_data_) params.Set("id", param_unit_data_->unit_id);
    params.Set("is_on", is_favorite_ ? "1" : "0");
    CallAction(Action::Favorite, params);
  }
}

}  // namespace hexwatch
