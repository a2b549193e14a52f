/*
 * Draws the party panel from the common scene's edit parties, a guest party or a borrowed
 * supporter, and turns button clicks into actions for its listener. The three sources are first
 * converted to the same tile record, which ShowFrames then spreads over the tiles. The selected
 * index and the optional guest data decide what is shown and which buttons respond. Since filling
 * the tiles also resets the supporter's tile, SetSupporter has to follow SelectParty or
 * SelectGuestParty.
 */
#include "scenes/characters/party/ui_party.h"

#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

constexpr int kUnnamedPartyText = 9002;

// "Party03SelectButton" gives 2 for the pattern "Party{}SelectButton".
std::optional<int> TabOf(std::string_view name, std::string_view suffix) {
  // The 7 is "Party" plus two digits. The exact length matters because "UnSelectButton" also ends
  // with "SelectButton": "Party03UnSelectButton" has 21 characters where the shorter suffix needs
  // 19, so it is not taken for the selected tab's button.
  if (!name.starts_with("Party") || !name.ends_with(suffix) || name.size() != 7 + suffix.size()) return std::nullopt;
  const int number = (name[5] - '0') * 10 + (name[6] - '0');
  return number >= 1 ? std::optional(number - 1) : std::nullopt;
}

std::optional<UICharacterFrame::UnitData> FromMaster(int unit_id) {
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(UnitID{unit_id});
  if (!master) {
    LOG_WARNING("no master row for the party's unit {}", unit_id);
    return std::nullopt;
  }
  return UICharacterFrame::UnitData{
      .unit_id = unit_id, .unit_group_id = master->GroupID, .name = master->Name(), .class_no = master->ClassID};
}

}  // namespace

// A unit that is not owned or has no master row is left out and the later ones move up, so a place
// in the result can differ from the place in the party. An index outside the list gives no units.
std::vector<UICharacterFrame::UnitData> UIParty::EditPartyUnits(int index) {
  std::vector<UICharacterFrame::UnitData> units;
  const auto& parties = Common().EditPartyList;
  if (!parties || index < 0 || index >= std::ssize(*parties)) return units;
  for (const UnitID unit : (*parties)[index]) {
    const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
    auto data = FromMaster(static_cast<int>(unit));
    if (!owned || !data) continue;
    data->lv = CharacterDataCalcurator::GetCharacterLv(unit, owned->Exp, owned->PromotionNum, 0);
    data->promotion_num = owned->PromotionNum;
    data->limit_break_num = owned->LimitBreakNum;
    units.push_back(std::move(*data));
  }
  return units;
}

// Guest units carry their level in the record, so neither ownership nor experience is consulted.
std::vector<UICharacterFrame::UnitData> UIParty::GuestPartyUnits(const GuestPartyData& guest_party_data) {
  std::vector<UICharacterFrame::UnitData> units;
  for (const GuestUnitData& guest : guest_party_data.unit_data_array) {
    auto data = FromMaster(guest.unit_id);
    if (!data) continue;
    data->lv = guest.lv;
    data->promotion_num = guest.promotion_num;
    data->limit_break_num = guest.limit_break_num;
    units.push_back(std::move(*data));
  }
  return units;
}

// The level is worked out from the lender's experience and promotion, as for the player's own
// units. Without a master row the result is empty, which SetSupporter shows as an empty tile.
std::optional<UICharacterFrame::UnitData> UIParty::SupporterUnit(const ApiResponseFriendUnit& supporter_data) {
  auto data = FromMaster(supporter_data.unit_id);
  if (!data) return std::nullopt;
  data->lv = CharacterDataCalcurator::GetCharacterLv(supporter_data.UnitId(), supporter_data.exp,
                                                     supporter_data.promotion_num, 0);
  data->promotion_num = supporter_data.promotion_num;
  data->limit_break_num = supporter_data.limit_break_num;
  return data;
}

bool UIParty::uiReady() {
  for (const Handle<UICharacterFrame>& frame : ui_character_frames) {
    frame->SetUIActionCallListener({this, &UIParty::UICharacterFrameActionListener});
  }
  UpdatePartyName();
  return true;
}

// Changes only what is visible and leaves the selected party and the tiles' contents alone. The
// supporter's tile and the sortie button appear in both battle modes, the lock in the guest one
// only.
void UIParty::ChangeMode(Mode mode) {
  const bool battle = mode != Mode::Edit;
  if (SUPPORTER_FRAME_INDEX < std::ssize(ui_character_frames)) {
    ui_character_frames[SUPPORTER_FRAME_INDEX]->object().SetActive(battle);
  }
  support_lock_object->SetActive(mode == Mode::GuestBattle);
  sortie_button->object().SetActive(battle);
  current_mode_ = mode;
}

// Each tab has a selected and an unselected object, switched in opposition so that one tab at a
// time looks open.
void UIParty::ShowTab(int index) {
  for (int i = 0; i < TabCount(); ++i) {
    party_select_buttons[i]->SetActive(i == index);
    if (i < std::ssize(party_unselect_buttons)) party_unselect_buttons[i]->SetActive(i != index);
  }
}

void UIParty::ShowFrames(const std::vector<UICharacterFrame::UnitData>& units) {
  for (int i = 0; i < std::ssize(ui_character_frames); ++i) {
    UICharacterFrame& frame = *ui_character_frames[i];
    // Tiles past the last unit are given an empty record, which clears what the previous party
    // left there.
    frame.Init(i, i < std::ssize(units) ? std::optional(units[i]) : std::nullopt);
    frame.SetSupportFrameVisible(i == SUPPORTER_FRAME_INDEX);
  }
}

// Redraws without reporting an action, so a listener may call it while handling ChangeParty.
// Dropping the guest data here is what makes the other buttons respond again.
void UIParty::SelectParty(int index) {
  if (index < 0 || index >= TabCount()) return;
  ShowTab(index);
  select_party_index_ = index;
  select_guest_party_data_.reset();
  ShowFrames(EditPartyUnits(index));
}

void UIParty::SelectGuestParty(const std::optional<GuestPartyData>& guest_party_data) {
  if (!guest_party_data) return;
  ShowTab(0);
  // With -1 here GetSelectPartyNo answers 0, although the first tab is drawn as open.
  select_party_index_ = -1;
  select_guest_party_data_ = guest_party_data;
  ShowFrames(GuestPartyUnits(*guest_party_data));
}

void UIParty::SetSupporter(const ApiResponseFriendUnit& supporter_data) {
  if (SUPPORTER_FRAME_INDEX >= std::ssize(ui_character_frames)) return;
  UICharacterFrame& frame = *ui_character_frames[SUPPORTER_FRAME_INDEX];
  frame.Init(SUPPORTER_FRAME_INDEX, SupporterUnit(supporter_data));
  frame.SetSupportFrameVisible(true);
}

void UIParty::UpdatePartyName() {
  const auto& names = Common().EditPartyNameList;
  for (int tab = 0; tab < TabCount(); ++tab) {
    std::string name = names && tab < std::ssize(*names) ? (*names)[tab] : "";
    // A party without a name goes by its number.
    if (name.empty()) name = UiText(kUnnamedPartyText, tab + 1);
    // The same name goes to both texts of the tab; tab 1, for example, fills texts 2 and 3.
    for (const int i : {2 * tab, 2 * tab + 1}) {
      if (i < std::ssize(party_name_texts)) party_name_texts[i]->SetText(name);
    }
  }
}

void UIParty::EnableDeleteButton(bool enable) { delete_button->SetInteractable(enable); }
void UIParty::EnableAllFormationButton(bool enable) { all_formation_button->SetInteractable(enable); }

// Drops the supporter before reporting, so the listener already sees none. Unlike a click on a
// tab, this does not redraw: tabs and tiles stay as they were until SelectParty is called.
void UIParty::ChangePartyTo(int index) {
  Common().keepSelectSupporter.reset();
  select_party_index_ = index;
  CallAction(Action::ChangeParty);
}

void UIParty::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "SortieButton") return CallAction(Action::Sortie);
  // Sortie is handled above this check because it is the one button that works for a guest party;
  // the rest would edit a party that is not the player's.
  if (IsGuestPartyShown()) return;
  if (TabOf(name, "SelectButton")) return CallAction(Action::PartyNameEdit);
  if (const auto tab = TabOf(name, "UnSelectButton")) {
    // A click on the party already shown ends here, before the supporter would be dropped.
    if (*tab == select_party_index_ || *tab >= TabCount()) return;
    Common().keepSelectSupporter.reset();
    select_party_index_ = *tab;
    SelectParty(*tab);
    return CallAction(Action::ChangeParty);
  }
  // The arrows wrap around: with four tabs, right from index 3 goes to 0 and left from 0 goes to
  // 3.
  if (name == "RightButton") return ChangePartyTo(select_party_index_ + 1 < TabCount() ? select_party_index_ + 1 : 0);
  if (name == "LeftButton") return ChangePartyTo(select_party_index_ > 0 ? select_party_index_ - 1 : TabCount() - 1);
  if (name == "DeleteButton") return CallAction(Action::Delete);
  if (name == "AllFormationButton") return CallAction(Action::AllFormation);
}

void UIParty::UICharacterFrameActionListener(UIBase& /*frame*/, std::string_view action, const Params& params) {
  // A selection without parameters is ignored, since they are passed on unchanged to tell the
  // listener which tile was meant.
  if (action != EnumName(UICharacterFrame::Action::Select) || params.empty()) return;
  CallAction(Action::SelectCharacter, params);
}

}  // namespace hexwatch
