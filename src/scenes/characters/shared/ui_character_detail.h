// Everything about one unit, read-only: the full picture, rank badge, level and limit break, eight stats with affection
// and bond, stars, title and name, class, attack range, illustrator, the three skills, the characteristic and the
// quality. It shows an owned unit (Init) or another player's supporter (InitGuest), and reports "Back". Its text blocks
// grow with their texts: each frame it compares their heights with the last ones, and lays the blocks out again only
// when one changed.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/player/rows.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class AttackRange;
class Image;
struct Sprite;

class UICharacterDetail : public UIBase {
 public:
  enum class Action { Back };
  static constexpr int kSkillCount = 3;

  // The numbers that the panel shows.
  struct Paramaters {
    int lv = 0;
    int limit_break_num = 0;
    int promotion_num = 0;
    int hp = 0;
    int atk = 0;
    int def = 0;
    float res = 0;
    int like = 0;
    float replace = 0;
    int cost = 0;
    int block = 0;
    float atk_spd = 0;
    int bond = 0;
    std::array<int, kSkillCount> skill_id_array{};
    std::array<int, kSkillCount> skill_lv_array{};
  };

  // Of an owned unit; all zero when the player has no such unit or the master has no row.
  static Paramaters ParamaterInit(int unit_id);
  // Of a supporter, with the limit break added as the character screens show it.
  static Paramaters ParamaterInitGuest(const ApiResponseFriendUnit& supporter);

  void Init(int unit_id);
  void InitGuest(const ApiResponseFriendUnit& supporter_data);
  // The caller loads the picture first. Without one the picture stays hidden.
  void SetCharacterImage(std::shared_ptr<Sprite> sprite);
  void UpdateDisplay();
  void UpdateSkillCharacteristicQuality();

  void UpdateScrollSize();
  void UpdateSkillFrame();
  void UpdateCharacteristicFrame();
  void UpdateQualityFrame();

  int GetCharacterId() const { return param_character_id_; }
  const Paramaters& GetParamaters() const { return paramaters_; }
  void UpdateLanguage() override;

  Handle<Image> character_image;
  Handle<Image> promotion_icon;
  std::vector<std::shared_ptr<Sprite>> promotion_sprites;  // Three rank badges.
  Handle<RichText> lv_value_text, lv_add_value_text;
  Handle<RichText> hp_text, hp_add_text;
  Handle<RichText> atk_text, atk_add_text;
  Handle<RichText> def_text, def_add_text;
  Handle<RichText> res_text, res_add_text;
  Handle<RichText> like_text, like_add_text;
  Handle<RichText> replace_text, replace_add_text;
  Handle<RichText> cost_text, cost_add_text;
  Handle<RichText> block_text, block_add_text;
  Handle<RichText> atk_spd_text, atk_spd_add_text;
  Handle<RichText> bond_text, bond_add_text;
  std::vector<Handle<GameObject>> star_objects;
  Handle<RichText> title_name_text;
  Handle<RichText> character_name_text;
  Handle<Image> class_icon;
  Handle<AttackRange> attack_range;
  Handle<GameObject> skill_panel_rt;
  std::vector<Handle<GameObject>> skill_items;
  std::vector<Handle<Image>> skill_icons;
  std::vector<Handle<RichText>> skill_name_texts;
  std::vector<Handle<RichText>> skill_lv_texts;
  std::vector<Handle<RichText>> skill_info_texts;
  Handle<GameObject> characteristic_panel_rt;
  Handle<RichText> characteristic_info_text;
  Handle<GameObject> quality_panel_rt;
  Handle<GameObject> quality_item_obj;
  Handle<RichText> quality_name_text;
  Handle<RichText> quality_info_text;
  Handle<RichText> illustrator_name_text;
  // The room that a skill item and the quality item keep above their text, and the panels around their items.
  float skill_item_top = 0;
  float skill_panel_bottom = 0;
  float characteristic_top = 0;
  float characteristic_panel_extra = 0;
  float quality_item_top = 0;
  float quality_panel_extra = 0;
  float empty_quality_panel = 0;
  DERIVED_FIELDS(UIBase, character_image, promotion_icon, promotion_sprites, lv_value_text, lv_add_value_text, hp_text,
                 hp_add_text, atk_text, atk_add_text, def_text, def_add_text, res_text, res_add_text, like_text,
                 like_add_text, replace_text, replace_add_text, cost_text, cost_add_text, block_text, block_add_text,
                 atk_spd_text, atk_spd_add_text, bond_text, bond_add_text, star_objects, title_name_text,
                 character_name_text, class_icon, attack_range, skill_panel_rt, skill_items, skill_icons,
                 skill_name_texts, skill_lv_texts, skill_info_texts, characteristic_panel_rt, characteristic_info_text,
                 quality_panel_rt, quality_item_obj, quality_name_text, quality_info_text, illustrator_name_text,
                 skill_item_top, skill_panel_bottom, characteristic_top, characteristic_panel_extra, quality_item_top,
                 quality_panel_extra, empty_quality_panel)

 private:
  void uiAwake() override;
  void uiUpdate() override { UpdateScrollSize(); }
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  int param_character_id_ = -1;
  std::optional<ApiResponseFriendUnit> param_supporter_data_;
  Paramaters paramaters_;
  // The text heights that the blocks were last laid out for.
  std::vector<float> skill_info_height_array_;
  float characteristic_info_height_ = 0;
  float quality_info_height_ = 0;
};

}  // namespace hexwatch
