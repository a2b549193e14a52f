// The result of a battle: stars, experience that counts up, rewards, and one of the party with a line. A tap on the
// background first completes the count-up; only the next one is reported.
#pragma once

#include <array>
#include <optional>

#include "data/unit_id.h"
#include "engine/core/date_time.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class ScrollView;
class Slider;
struct ApiResponseBattleEnd;
struct ApiResponseRewardData;
struct Sprite;

class UIBattleResult : public UIBase {
 public:
  enum class Action { BGTap = 0, Win = 1, GameOver = 2 };

  static constexpr double EXP_ANIMATION_TIME = 3;

  void Init(std::int64_t before_player_exp, UnitID unit_id, bool win_flag, const ApiResponseBattleEnd& response);
  // Null hides the picture.
  void SetCharacterImage(std::shared_ptr<Sprite> sprite);
  void SetCharacterPositionScale(UnitID unit_id, int rankup_num);
  void EndExpAnimation();

  Template pack_item_prefab;
  Handle<ScrollView> items_scroll_rect;
  Handle<Image> character_image;
  Handle<RichText> talk_text;
  Handle<GameObject> normal_star_parent_object;
  std::vector<Handle<Image>> normal_star_image_array;
  Handle<GameObject> challenge4_star_parent_object;
  Handle<RichText> chapter_label_text;
  Handle<RichText> chapter_title_text;
  Handle<Slider> exp_slider;
  Handle<RichText> lv_text;
  // Each number is shown twice: the second text is the first one's shadow.
  std::array<Handle<RichText>, 2> exp_text_array;
  std::array<Handle<RichText>, 2> exp_next_text_array;
  Handle<GameObject> bonds_object;
  OptionalHandle<GameObject> no_rewards_note;  // Active while no reward row is built.
  Color won_star_color;
  Color missed_star_color;
  Color level_up_color;
  // For a unit without a row in the table of positions.
  Vec2 default_character_position;
  float default_character_scale = 1;
  float item_space = 0;
  DERIVED_FIELDS(UIBase, pack_item_prefab, items_scroll_rect, character_image, talk_text, normal_star_parent_object,
                 normal_star_image_array, challenge4_star_parent_object, chapter_label_text, chapter_title_text,
                 exp_slider, lv_text, exp_text_array, exp_next_text_array, bonds_object, no_rewards_note,
                 won_star_color, missed_star_color, level_up_color, default_character_position, default_character_scale,
                 item_space)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  void ShowStars(bool win_flag);
  void updateUserLvExp(std::int64_t offset_exp);
  void makePackItem(bool win_flag, const ApiResponseBattleEnd& response);
  void AddRewardRow(int caption, const std::vector<ApiResponseRewardData>& rewards);

  std::int64_t param_before_player_exp = 0;
  std::int64_t gained_exp_ = 0;
  std::optional<DateTime> exp_anim_start_time;  // while the count-up runs
};

}  // namespace hexwatch
