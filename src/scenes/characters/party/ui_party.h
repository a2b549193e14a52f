// The party scene's panel: four party tabs with their names, twelve member tiles and a thirteenth for the supporter,
// arrows, and the delete, all-formation and sortie buttons. It shows the parties that the common scene holds as edits
// and reports the player's choices; the only data it changes is the chosen supporter, which a change of party drops.
#pragma once

#include <optional>
#include <vector>

#include "data/master/guest_party_master.h"
#include "data/player/rows.h"
#include "framework/panel/ui_base.h"
#include "scenes/characters/shared/ui_character_frame.h"

namespace hexwatch {

class UIParty : public UIBase {
 public:
  enum class Action { ChangeParty, Sortie, SelectCharacter, PartyNameEdit, Delete, AllFormation };
  enum class Mode { Edit, Battle, GuestBattle };

  static constexpr int SUPPORTER_FRAME_INDEX = 12;
  static constexpr int kFrameCount = SUPPORTER_FRAME_INDEX + 1;

  // The tiles' records of an edit party, and of a guest party.
  static std::vector<UICharacterFrame::UnitData> EditPartyUnits(int index);
  static std::vector<UICharacterFrame::UnitData> GuestPartyUnits(const GuestPartyData& guest_party_data);
  static std::optional<UICharacterFrame::UnitData> SupporterUnit(const ApiResponseFriendUnit& supporter_data);

  // An index outside the tabs is ignored.
  void SelectParty(int index);
  void SelectGuestParty(const std::optional<GuestPartyData>& guest_party_data);
  void SetSupporter(const ApiResponseFriendUnit& supporter_data);
  void UpdatePartyName();
  void ChangeMode(Mode mode);
  Mode GetMode() const { return current_mode_; }
  void EnableDeleteButton(bool enable);
  void EnableAllFormationButton(bool enable);
  // 0 while a guest party is shown.
  int GetSelectPartyNo() const { return select_party_index_ + 1; }
  bool IsGuestPartyShown() const { return select_guest_party_data_.has_value(); }

  Handle<Button> delete_button;
  Handle<Button> all_formation_button;
  Handle<Button> sortie_button;
  OptionalHandle<LocalizeRichText> localize_delete_button;
  std::vector<Handle<UICharacterFrame>> ui_character_frames;
  Handle<GameObject> support_lock_object;
  std::vector<Handle<GameObject>> party_select_buttons;
  std::vector<Handle<GameObject>> party_unselect_buttons;
  std::vector<Handle<RichText>> party_name_texts;  // Two per tab: 2i and 2i + 1.
  DERIVED_FIELDS(UIBase, delete_button, all_formation_button, sortie_button, localize_delete_button,
                 ui_character_frames, support_lock_object, party_select_buttons, party_unselect_buttons,
                 party_name_texts)

 private:
  void uiAwake() override { Hide(); }
  bool uiReady() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  int TabCount() const { return static_cast<int>(party_select_buttons.size()); }
  void ShowTab(int index);
  void ShowFrames(const std::vector<UICharacterFrame::UnitData>& units);
  void ChangePartyTo(int index);
  void UICharacterFrameActionListener(UIBase& frame, std::string_view action, const Params& params);

  Mode current_mode_ = Mode::Edit;
  int select_party_index_ = 0;
  std::optional<GuestPartyData> select_guest_party_data_;
};

}  // namespace hexwatch
