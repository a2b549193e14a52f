// The skill level-up and rank-up panels of the enhancement screen. The first shows the unit's first skill at its
// current and next level with the items that the next level takes; the second shows what the next rank takes, which
// may also be a level or an affection that the unit must have reached. Both report "OK" or "Cancel" to the scene.
#pragma once

#include <array>
#include <vector>

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;

// The slots in which both panels show the items that a step takes, each with what is held and what is needed.
struct NeedItemSlots {
  // Shows the slot, and answers whether the need is met.
  bool Fill(std::size_t slot, int item_id, int held, int needed) const;
  void HideAll() const;
  std::size_t size() const { return need_item_objects.size(); }

  std::vector<Handle<GameObject>> need_item_objects;
  std::vector<Handle<Image>> need_item_frames;
  std::vector<Handle<Image>> need_item_icons;
  std::vector<Handle<RichText>> need_item_num_value_texts;
  std::vector<Handle<RichText>> need_item_need_num_value_texts;
  Color met_frame_color;
  Color unmet_frame_color;
  Color met_text_color;
  Color unmet_text_color;
  FIELDS(need_item_objects, need_item_frames, need_item_icons, need_item_num_value_texts,
         need_item_need_num_value_texts, met_frame_color, unmet_frame_color, met_text_color, unmet_text_color)
};

class UICharacterSkillEnhance : public UIBase {
 public:
  enum class Action { Cancel, OK };

  void Init(UnitID character_id);
  void UpdateDisplay();
  void changeGuideLevel(bool is_next);

  Handle<GameObject> lv_guide_object;
  Handle<GameObject> max_guide_object;
  std::array<Handle<GameObject>, 2> skill_guide_select_images;
  std::array<Handle<RichText>, 2> skill_lv_guide_lv_label_texts;
  std::array<Handle<RichText>, 2> skill_lv_guide_lv_value_texts;
  NeedItemSlots need_items;
  Handle<Image> skill_icon_image;
  Handle<RichText> skill_name_text;
  Handle<RichText> skill_info_text;
  Handle<Button> ok_button;
  Color selected_color;
  Color other_color;
  DERIVED_FIELDS(UIBase, lv_guide_object, max_guide_object, skill_guide_select_images, skill_lv_guide_lv_label_texts,
                 skill_lv_guide_lv_value_texts, need_items, skill_icon_image, skill_name_text, skill_info_text,
                 ok_button, selected_color, other_color)

 private:
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  void updateSkillPanel();
  void updateNeedItems();
  void updateGuideSkillLevel();
  int SkillLevel() const;
  int SkillLevelCap() const;

  UnitID param_character_id = UnitID{-1};
  bool select_is_next = false;
};

class UICharacterRankUpEnhance : public UIBase {
 public:
  enum class Action { Cancel, OK };

  void Init(UnitID character_id);
  void UpdateDisplay();

  NeedItemSlots need_items;
  Handle<Button> ok_button;
  DERIVED_FIELDS(UIBase, need_items, ok_button)

 private:
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  void updateNeedItems();

  UnitID param_character_id = UnitID{-1};
};

}  // namespace hexwatch
