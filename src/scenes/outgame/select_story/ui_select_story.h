// The story selection's panel: a column of category banners and a row of story banners, each with its clear rate. A
// category with story banners reports "SelectStoryCategory"; one without goes straight to its first story with
// "SelectStory", as a tap on a story banner does.
#pragma once

#include <map>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;
class Image;
class LayoutGroup;
class LocalizeRichText;
class RichText;
class ScrollView;

class UISelectStory : public UIBase {
 public:
  enum class Action { SelectStoryCategory, SelectStory };

  struct CategoryButtonParam {
    Handle<Button> button;
    int story_category_id = 0;
  };

  struct StoryButtonParam {
    void FindComponents(GameObject& object);
    void SetInfo(int id, const std::string& value_text);
    void SetLock(bool lock);
    void SetClearRate(int rate);

    Handle<Button> button;
    Handle<Image> image;
    Handle<RichText> clear_rate_label_text;
    Handle<RichText> clear_rate_value_text;
    Handle<LocalizeRichText> clear_rate_label_localize;
    Handle<LocalizeRichText> clear_rate_value_localize;
    Handle<GameObject> lock_object;
    int story_id = 0;
  };

  // Whether the story has a chapter that is open, and its clear rate in percent.
  static bool CheckExistOpenStage(int category_id, int story_id, int& clear_rate);
  // The content's x that shows the banner of index k in the middle of the screen, as far as the row can scroll.
  static float CenterTarget(float banner_width, int count, int k, float spacing, float left, float right);

  void Init();
  void SetStoryBannerPositionCenter(int story_id);
  void UpdateLanguage() override;
  int SelectedCategory() const { return select_category_id_; }
  const std::vector<StoryButtonParam>& StoryButtons() const { return story_button_list_; }

  Handle<GameObject> templateStoryButtonObject;
  Handle<GameObject> templateCategoryButtonObject;
  Handle<ScrollView> storyScrollRect;
  Handle<LayoutGroup> storyScrollLayoutGroup;
  Handle<ScrollView> categoryScrollRect;
  DERIVED_FIELDS(UIBase, templateStoryButtonObject, templateCategoryButtonObject, storyScrollRect,
                 storyScrollLayoutGroup, categoryScrollRect)

 private:
  void uiAwake() override;
  void uiStart() override;
  void uiUpdate() override;

  void makeCategoryButtons();
  void ShowSelectedCategory();
  void makeStoryButtons();
  void CategoryClickListener(int category_id);
  void StoryClickListener(int story_id);

  std::map<int, int> story_clear_rate_dic_;
  std::vector<CategoryButtonParam> category_button_list_;
  std::vector<StoryButtonParam> story_button_list_;
  int select_category_id_ = -1;
  bool is_story_banner_scroll_ = false;
  float target_story_banner_scroll_x_ = 0;
};

}  // namespace hexwatch
