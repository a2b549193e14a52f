// A row of the chapter list: the chapter's section name and title, a NEW mark or its stars, and for a battle its
// stamina cost and recommended level. A row of an event stage that is not yet available is masked. A tap on its
// "FrameButton" reports "Select".
#pragma once

#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class RichText;

class UIChapterFrameBase : public UIBase {
 public:
  static constexpr int kStarSlots = 4;  // The last is the four-star challenge's.

  void Init(int chapter_id);
  int GetChapterID() const { return chapter_id_; }
  void SetSectionName(std::string text);
  void SetTitle(std::string text);
  void SetNewActive(bool active);
  void SetStar(int count);
  void SetSelectFrameVisible(bool visible);
  bool IsMasked() const;
  void UpdateLanguage() override;

  Handle<RichText> section_text;
  Handle<RichText> title_text;
  Handle<GameObject> new_image;
  std::vector<Handle<Image>> star_images;         // The four-star marks.
  std::vector<Handle<Image>> star_active_images;  // The stars, lit or dim.
  Handle<GameObject> select_frame_object;
  Handle<GameObject> mask_object;
  Color lit_star_color{229 / 255.0f, 204 / 255.0f, 140 / 255.0f, 1};
  Color dim_star_color{89 / 255.0f, 64 / 255.0f, 0, 1};
  DERIVED_FIELDS(UIBase, section_text, title_text, new_image, star_images, star_active_images, select_frame_object,
                 mask_object, lit_star_color, dim_star_color)

 private:
  void uiAwake() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;

  int chapter_id_ = 0;
};

class UIChapterFrameBattle : public UIChapterFrameBase {
 public:
  // Shows the amount without its sign.
  void SetUseStamina(int value);
  void SetRecommendedLevel(std::string text);

  Handle<RichText> use_stamina_value_text;
  Handle<RichText> recommended_level_value_text;
  DERIVED_FIELDS(UIChapterFrameBase, use_stamina_value_text, recommended_level_value_text)
};

}  // namespace hexwatch
