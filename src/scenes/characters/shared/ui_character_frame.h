// The tile of one unit in the character screens: picture, name, class, rank, stars, level, limit break, first skill, a
// pick number, a favourite heart, a selection frame, a mask and a supporter frame. An empty tile shows only its marker.
// It reports "Select" with the unit's id and rank (when it has a unit) and its index, and "Favorite" with the id and
// "is_on". The picture loads by itself and arrives when it arrives; a tile that was given another unit meanwhile
// ignores it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class LoadingIcon;
struct Sprite;

class UICharacterFrame : public UIBase {
 public:
  enum class Action { Select, Favorite };

  // Filled by the tile's owner.
  struct UnitData {
    int unit_id = 0;
    int unit_group_id = 0;  // The master's GroupID.
    std::string name;
    int class_no = 0;  // The master's class id.
    int lv = 0;
    int promotion_num = 0;  // The rank index, 0 to 2.
    int limit_break_num = 0;

    int UnitId() const { return unit_id; }
    void SetUnitId(int id) { unit_id = id; }
    int UnitGroupId() const { return unit_group_id; }
    void SetUnitGroupId(int id) { unit_group_id = id; }
  };

  // None is an empty slot.
  void Init(int index, std::optional<UnitData> unit_data);

  // 0 or less clears the number and hides its panel.
  void SetNo(int no);
  // 0 when the number text holds no number.
  int GetNo() const;
  void SetFavorite(bool is_on);
  bool IsFavorite() const { return is_favorite_; }
  void ShowFavorite();
  void ShowCharacter(bool visible);
  void ShowSelectFrame(bool visible);
  void SetSupportFrameVisible(bool visible);
  void SetMaskVisible(bool visible);

  // 0 for an empty slot.
  int GetUnitId() const { return param_unit_data_ ? param_unit_data_->unit_id : 0; }
  int GetUnitGroupId() const { return param_unit_data_ ? param_unit_data_->unit_group_id : 0; }
  int GetIndex() const { return param_index_; }
  const std::optional<UnitData>& GetUnitData() const { return param_unit_data_; }

  // Lets go of the picture, the skill icon and the rank icon.
  void Release();

  Handle<GameObject> support_frame_object;
  Handle<GameObject> plus_image;  // The empty-slot marker.
  Handle<Image> character_image;
  Handle<GameObject> select_frame_obj;
  Handle<GameObject> no_panel_obj;
  Handle<RichText> name_text;
  Handle<GameObject> name_frame_object;
  Handle<Image> class_image;
  Handle<GameObject> class_frame_object;
  Handle<Image> promotion_icon_image;
  Handle<Image> skill_icon_image;
  Handle<GameObject> lv_label_object;
  Handle<RichText> lv_value_text;
  Handle<RichText> limit_break_text;
  Handle<RichText> no_text;
  std::vector<Handle<Image>> rarity_star_images;                // In order.
  std::vector<std::shared_ptr<Sprite>> promotion_icon_sprites;  // By rank index.
  std::vector<std::shared_ptr<Sprite>> class_icon_sprites;      // By class id.
  Handle<GameObject> mask_obj;
  Handle<Image> favorite_image;
  Handle<LoadingIcon> loading_icon;
  Color favorite_on_color{1, 0, 0, 1};
  Color favorite_off_color{0.5f, 0.5f, 0.5f, 1};
  DERIVED_FIELDS(UIBase, support_frame_object, plus_image, character_image, select_frame_obj, no_panel_obj, name_text,
                 name_frame_object, class_image, class_frame_object, promotion_icon_image, skill_icon_image,
                 lv_label_object, lv_value_text, limit_break_text, no_text, rarity_star_images, promotion_icon_sprites,
                 class_icon_sprites, mask_obj, favorite_image, loading_icon, favorite_on_color, favorite_off_color)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiDestroy() override { Release(); }
  void uiButtonClick(Button& button) override;

  void UpdateCharacterInfo();
  void OnPictureLoaded(UnitID unit_id, int rank);

  int param_index_ = -1;
  std::optional<UnitData> param_unit_data_;
  bool is_favorite_ = false;
};

}  // namespace hexwatch
