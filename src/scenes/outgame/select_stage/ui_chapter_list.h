// The chapters of one field, over the map: the field's symbol and name at the head, a row for each open chapter with
// the larger sort number first, and for the chapter that the player picks an information part with its map picture,
// description, the rewards still to be earned, and the buttons for the two episodes, the sortie, the four-star
// challenge and the skip ticket. It only reports taps; it changes no data, except that it sorts the chapters in use.
#pragma once

#include <memory>
#include <vector>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;
class Image;
class LocalizeRichText;
class RichText;
class ScrollView;
class UIChapterFrameBase;
struct Sprite;
struct StoryChapterData;

class UIChapterList : public UIBase {
 public:
  enum class Action { SelectChapter, SelectEpisode, Episode1, Episode2, SelectItemIcon, Sortie, Skip };

  // One icon of the rewards.
  struct RewardIcon {
    int item_id = 0;
    Handle<GameObject> Obj;
    Handle<Button> button;
    Handle<Image> icon_image;
    Handle<GameObject> label_obj;
    Handle<LocalizeRichText> localize_label_text;
  };

  static int Sort_ChapterData(const StoryChapterData& a, const StoryChapterData& b);

  void Init(int field_id, int chapter_id);
  void ShowInfoPanel(int chapter_id);
  void HideInfoPanel();
  bool IsInfoPanelShow() const { return select_chapter_id_ != 0; }
  void SetMapImage(std::shared_ptr<Sprite> sprite);
  void UpdateLanguage() override;

  const std::vector<Handle<UIChapterFrameBase>>& Rows() const { return chapter_frame_list_; }
  const std::vector<RewardIcon>& RewardIcons() const { return reward_icon_list_; }

  Handle<GameObject> symbol_parent_rt;
  Handle<ScrollView> scroll_rect;
  Template battle_frame_template;
  Template story_frame_template;
  Handle<GameObject> info_panel_object;
  Handle<Image> map_image;
  std::vector<Handle<Button>> episode_buttons;
  Handle<RichText> info_text;
  Handle<ScrollView> reward_scroll_rect;
  Handle<GameObject> template_reward_item_object;
  Handle<Button> star_4_challenge_button;
  Handle<Button> sortie_button;
  Handle<Button> skip_button;
  Handle<LocalizeRichText> skip_button_text;
  Handle<GameObject> skip_disable_button;
  Handle<LocalizeRichText> sortie_button_label_text;
  DERIVED_FIELDS(UIBase, symbol_parent_rt, scroll_rect, battle_frame_template, story_frame_template, info_panel_object,
                 map_image, episode_buttons, info_text, reward_scroll_rect, template_reward_item_object,
                 star_4_challenge_button, sortie_button, skip_button, skip_button_text, skip_disable_button,
                 sortie_button_label_text)

 private:
  void uiAwake() override;
  void uiButtonClick(Button& button) override;

  void MakeHead(int field_id);
  void makeChapterFrames();
  void makeRewardItem();
  void AddRewardIcon(int item_id, int label);
  void UIChapterFrameActionListener(UIBase& panel, std::string_view action, const Params& params);
  void RewardIconClickListener(int item_id);

  int param_story_field_id_ = -1;
  int select_chapter_id_ = 0;
  std::vector<Handle<UIChapterFrameBase>> chapter_frame_list_;
  std::vector<RewardIcon> reward_icon_list_;
};

}  // namespace hexwatch
