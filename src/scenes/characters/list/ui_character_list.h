// The body of the character list: a grid of unit tiles for one of five modes, a pane with the details of the unit in
// focus, five sort keys with their directions, and Cancel, Select and enhancement buttons. In select mode it keeps up
// to twelve numbered picks, which always come first. It reports the player's decision to the scene.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "engine/scene/references.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

// This header uses these four types only as pointers, references or Handle arguments, so their
// names are enough. Code that calls into them has to include their own headers.
class AttackRange;
class Image;
class ScrollView;
class UICharacterFrame;

// Party members are held as UnitID, while the focused, target and selected units are plain ints
// that start at -1, a value that stands for no unit. Convert deliberately when passing ids between
// the two groups.
class UICharacterList : public UIBase {
 public:
  enum class Action { Cancel, Reinforcement, Swap, PartnerSwap, Nomination };
  // ParseMode falls back to Normal for unknown text, and param_mode starts there too. PartyScene
  // opens the character list with "normal" to change one member and with "select" to form a whole
  // party.
  enum class Mode { List, Normal, Select, Partner, Nomination };

  static constexpr int PARTY_NUM_MAX = 12;
  // Sizes the sort buttons, their selection marks and their arrows alike, so another sort key
  // needs an element in each of the three arrays.
  static constexpr int kSortCount = 5;
  static constexpr int kSkillCount = 3;

  // "list", "select" ... ; anything else is normal.
  static Mode ParseMode(std::string_view text);

  void Init(Mode init_mode, std::vector<UnitID> party_ids, int init_target_character_id, int init_select_character_id,
            int use_item_id);
  // Null when there are no tiles.
  std::optional<std::vector<UnitID>> GetShowCharacterIDArray() const;
  std::vector<UICharacterFrame*> GetCharacterFrameList() const;
  void RemoveAllCharacterFrame();
  // Yields -1 until a unit has been focused, so test the result before looking a unit up with it.
  int SelectedCharacterId() const { return select_character_frame_id; }

  Template character_frame_template;
  Handle<ScrollView> scroll_rect;
  Handle<ScrollView> skill_scroll_rect;
  Handle<GameObject> empty_panel_object;
  Handle<GameObject> head_panel_obj;
  Handle<RichText> character_name_text;
  Handle<RichText> character_level_text;
  Handle<RichText> character_level_max_text;
  Handle<RichText> character_limit_break_text;
  Handle<RichText> paramater_hp_text;
  Handle<RichText> paramater_atk_text;
  Handle<RichText> paramater_def_text;
  Handle<RichText> paramater_res_text;
  Handle<RichText> paramater_replace_text;
  Handle<RichText> paramater_cost_text;
  Handle<RichText> paramater_block_text;
  Handle<RichText> paramater_atk_spd_text;
  Handle<RichText> paramater_like_text;
  Handle<RichText> paramater_bonds_text;
  Handle<AttackRange> attack_range;
  // The five skill arrays share one length, so a single index from 0 to 2 addresses the same skill
  // in each of them.
  std::array<Handle<GameObject>, kSkillCount> skill_transforms;
  std::array<Handle<Image>, kSkillCount> skill_icon_images;
  std::array<Handle<GameObject>, kSkillCount> skill_select_objects;
  std::array<Handle<RichText>, kSkillCount> skill_name_texts;
  std::array<Handle<RichText>, kSkillCount> skill_info_texts;
  Handle<Button> enhance_button;
  Handle<Button> cancel_button;
  Handle<Button> select_button;
  std::array<Handle<Button>, kSortCount> sort_buttons;
  std::array<Handle<GameObject>, kSortCount> sort_select_objs;
  std::array<Handle<Image>, kSortCount> sort_arrow_images;
  Color arrow_on_color;
  Color arrow_off_color;
  float tile_scale = 0.9f;
  // Names each public data member again and none of the private state below. A field added above
  // has to be added here as well to keep the two in step.
  DERIVED_FIELDS(UIBase, character_frame_template, scroll_rect, skill_scroll_rect, empty_panel_object, head_panel_obj,
                 character_name_text, character_level_text, character_level_max_text, character_limit_break_text,
                 paramater_hp_text, paramater_atk_text, paramater_def_text, paramater_res_text, paramater_replace_text,
                 paramater_cost_text, paramater_block_text, paramater_atk_spd_text, paramater_like_text,
                 paramater_bonds_text, attack_range, skill_transforms, skill_icon_images, skill_select_objects,
                 skill_name_texts, skill_info_texts, enhance_button, cancel_button, select_button, sort_buttons,
                 sort_select_objs, sort_arrow_images, arrow_on_color, arrow_off_color, tile_scale)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  // Showing the panel and changing the language take the same path, so wording that depends on the
  // language belongs in RefreshTexts and not in one of its two callers.
  void uiShow() override { RefreshTexts(); }
  void UpdateLanguage() override { RefreshTexts(); }
  void uiButtonClick(Button& button) override;

  void RefreshTexts();
  void makeCharacterFrame();
  UICharacterFrame* AddTile(UnitID unit, int rank, bool candidate);
  void SelectFrame(int id, int rank);
  void UICharacterFrameActionListener(UIBase& frame, std::string_view action, const Params& params);
  void PickOrUnpick(UICharacterFrame& tile);
  void OnSortButton(int index);
  void updateSortButtons();
  void SortCharacterFrame();
  bool IsBefore(const UICharacterFrame& a, const UICharacterFrame& b) const;
  void updateParamaterFromMasterData();
  void updateSkillPanel();
  void updateSkillLayout();
  void updateMaskFrame();
  void SendSelect();
  UICharacterFrame* FindTile(int unit_id) const;

  Mode param_mode = Mode::Normal;
  std::vector<UnitID> param_party_ids;
  int param_target_character_id = -1;
  int param_select_character_id = -1;
  int param_use_item_id = 0;
  std::vector<Handle<UICharacterFrame>> frame_list;
  int select_character_frame_id = -1;
  // Rank 0 is an ordinary rank, so it cannot tell whether a tile is in focus; only the id above
  // can, through its -1.
  int select_character_frame_rank_num = 0;
  std::vector<Handle<UICharacterFrame>> no_list;
  // As an index into the sort arrays this must stay within 0 to 4, because operator[] of
  // std::array does no range check.
  int select_sort_idx = 0;
  bool select_up = false;
  // One -1 is written out per skill. Elements left out of the braces would start at 0, so with
  // kSkillCount at 4 the fourth height would be 0 and not -1.
  std::array<float, kSkillCount> skill_info_text_height{-1, -1, -1};
};

}  // namespace hexwatch
