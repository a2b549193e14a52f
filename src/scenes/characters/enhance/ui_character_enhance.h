// The enhancement screen's main panel: one owned unit with its full picture, numbers, level and experience, skills,
// characteristic and quality, and the buttons that open the sub-panels. A horizontal swipe anywhere pages through the
// units that the character list showed. It only reports to the scene; it sends nothing.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class AttackRange;
class Image;
class LoadingIcon;
class Slider;
struct Sprite;

// Starts with no unit chosen. Init gives it a unit and the list to page through, and the private
// state below remembers which picture is loaded and where a swipe began.
class UICharacterEnhance : public UIBase {
 public:
  // GetActionName passes one of these to EnumName for its text, so code that compares that text
  // depends on how the values are spelled here.
  enum class Action { Level, LimitBreak, Rankup, Skill, UpdatePage, Hide, RankupView };

  static std::string_view GetActionName(Action action) { return EnumName(action); }

  // The list is taken by value, so the caller's own vector can change or go away afterwards.
  void Init(UnitID character_id, std::vector<UnitID> character_id_array);
  void UpdateParamaterFromMasterData();
  void UpdateCharacterImage();
  void CharacterPositionCenter();
  void CharacterPositionZoomLeft();
  void SetCharacterPositionScale(UnitID unit_id, int rankup_num);
  void SetZoomCharacterPositionScale(UnitID unit_id, int rankup_num);
  void LeftPanelVisible(bool visible);
  void RightPanelVisible(bool visible);
  void Show_BG_Character_Only();
  void SetSwipeEnabled();
  void SetSwipeDisabled();
  bool IsSwipeDisabled() const { return is_swipe_disabled; }
  UnitID GetSelectCharacterID() const { return param_character_id; }
  void UpdateRarity(int rare_no);

  // Shared pointers keep these sprites alive for at least as long as the panel holds them.
  std::array<std::shared_ptr<Sprite>, 3> promotion_sprites;
  Handle<GameObject> left_panel_object;
  Handle<GameObject> right_panel_object;
  Handle<Image> character_image;
  Handle<Image> emblem_image;
  Handle<RichText> hp_value_text;
  Handle<RichText> replace_value_text;
  Handle<RichText> attack_value_text;
  Handle<RichText> cost_value_text;
  Handle<RichText> deffence_value_text;
  Handle<RichText> block_value_text;
  Handle<RichText> res_value_text;
  Handle<RichText> attack_speed_value_text;
  Handle<RichText> like_value_text;
  Handle<RichText> bond_value_text;
  // A vector, so the number of stars is not fixed here; code that walks it must go by its size.
  std::vector<Handle<Image>> rare_star_image_array;
  Handle<RichText> title_name_text;
  Handle<RichText> name_text;
  Handle<Image> class_image;
  Handle<RichText> class_name_text;
  Handle<AttackRange> attack_range;
  Handle<RichText> illustrator_name_text;
  Handle<RichText> lv_value_text;
  Handle<RichText> lv_max_value_text;
  Handle<RichText> limit_break_text;
  Handle<Slider> exp_slider;
  Handle<RichText> exp_value_text;
  Handle<RichText> exp_next_value_text;
  Handle<Image> promotion_icon;
  Handle<GameObject> rankup_mask_obj;
  std::vector<Handle<Image>> skill_icon_array;
  std::vector<Handle<GameObject>> skill_select_array;
  std::vector<Handle<GameObject>> skill_lock_array;
  Handle<RichText> skill_level;
  Handle<RichText> characteristic_text;
  Handle<RichText> quality_name_text;
  Handle<RichText> quality_info_text;
  Handle<LoadingIcon> loading_icon;
  Handle<GameObject> rankup_lock_obj;
  Handle<GameObject> rankup_view_btn;
  // Where the picture stands when the position table has no entry for the unit.
  Vec2 center_position{0, 512};
  // Goes with center_position; the pair below is for the zoomed view. By these defaults the zoomed
  // picture is about 1.3 times as large (0.9 / 0.68).
  float center_scale = 0.68f;
  Vec2 zoom_position{500, 380};
  float zoom_scale = 0.9f;
  // A move of the pointer at least this long, and less steep than this, is a swipe. In screen pixels.
  float swipe_distance = 150;
  // The limit on the vertical part of the move. With both values at 150, 200 across and 40 down is
  // a swipe, while 200 across and 180 down is too steep.
  float swipe_height = 150;
  // The macro sees just the names passed to it, so a new public field that should be treated like
  // the others must be added here as well. The private state is left out and starts from its
  // initialisers.
  DERIVED_FIELDS(UIBase, promotion_sprites, left_panel_object, right_panel_object, character_image, emblem_image,
                 hp_value_text, replace_value_text, attack_value_text, cost_value_text, deffence_value_text,
                 block_value_text, res_value_text, attack_speed_value_text, like_value_text, bond_value_text,
                 rare_star_image_array, title_name_text, name_text, class_image, class_name_text, attack_range,
                 illustrator_name_text, lv_value_text, lv_max_value_text, limit_break_text, exp_slider, exp_value_text,
                 exp_next_value_text, promotion_icon, rankup_mask_obj, skill_icon_array, skill_select_array,
                 skill_lock_array, skill_level, characteristic_text, quality_name_text, quality_info_text, loading_icon,
                 rankup_lock_obj, rankup_view_btn, center_position, center_scale, zoom_position, zoom_scale,
                 swipe_distance, swipe_height)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override;
  void uiButtonClick(Button& button) override;

  void ClearImages();
  void PlacePicture(UnitID unit_id, int rankup_num, bool zoomed);
  void updateSwipe();
  void UpdateTextSizeFixed();
  // Returns a unit and not an index, despite the name.
  UnitID StepIndex(int direction);

  // -1 stands for no unit yet, and GetSelectCharacterID returns it as it is until a unit is set.
  UnitID param_character_id = UnitID{-1};
  std::vector<UnitID> param_use_character_id_array;
  // -1 is no position in the list, so it must not be used as an index before a unit has been found
  // there.
  int select_index = -1;
  float quality_info_text_height = -1;
  // This and the next two fields describe one loaded picture together: unit, rank and region. They
  // have to change together, or they would describe a picture that was not loaded.
  UnitID param_loaded_image_character_id = UnitID::None;
  int param_loaded_image_character_promotion = 0;
  int param_loaded_image_region = 0;
  bool is_start_swipe = false;
  Vec2 start_pos{};
  // Stored as the negative, so swiping is on by default.
  bool is_swipe_disabled = false;
};

}  // namespace hexwatch
