// One chapter's information on a panel of its own: the chapter's row at its head, its description, eight rows of
// rewards with their counts, buttons for the stage map, the enemies and the two episodes, the automatic-play and
// four-star toggles, and the sortie, which a chapter that is only story replaces with a proceed button. It reports
// "MapInfo", "EnemyInfo", "Scenario1", "Scenario2", "SelectItemIcon" (with "ItemID") and "Sortie" (with "AUTO" and
// "STAR4", each "true" while its toggle can be used and is on). The stage selection shows its chapters' information
// in the chapter list instead; this panel is for a screen that wants it whole.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "data/master/story_masters.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class ItemIconPanel;
class RichText;
class ScrollView;
class Toggle;
class UIChapterFrameBattle;
struct Sprite;

class UIStageInfo : public UIBase {
 public:
  enum class Action { MapInfo, EnemyInfo, Scenario1, Scenario2, SelectItemIcon, Sortie };

  // In the order of the reward rows: normal, rare, any, two stars, three stars, first clear, first three and four
  // stars.
  static constexpr int kRewardRows = 8;
  static constexpr int kFirstClearRow = 5;
  static constexpr float kIconSize = 100;

  void Init(int chapter_id);
  void SetMapImage(std::shared_ptr<Sprite> sprite);
  void SetMapImageVisible(bool visible);
  bool IsShowMapImage() const;
  void UpdateLanguage() override;

  int ChapterID() const { return param_chapter_id_; }
  const std::array<std::vector<Handle<ItemIconPanel>>, kRewardRows>& RewardIcons() const { return reward_icon_list_; }

  Handle<GameObject> map_info_frame;
  Handle<Image> map_info_image;
  Handle<Button> map_info_button;
  Handle<Button> enemy_info_button;
  Handle<Button> scenario1_button;
  Handle<Button> scenario2_button;
  std::vector<Handle<GameObject>> reward_frame_transform_array;
  std::vector<Handle<ScrollView>> reward_scroll_rect_array;
  Template icon_template;
  Handle<UIChapterFrameBattle> ui_chapter_frame;
  Handle<RichText> stage_info_text;
  Handle<Toggle> auto_toggle;
  Handle<Toggle> star_4_challenge_toggle;
  Handle<GameObject> auto_toggle_disabled_mask;
  Handle<GameObject> star_4_challenge_toggle_disabled_mask;
  Handle<Button> proceed_button;
  OptionalHandle<Button> sortie_button;  // Gives way to the proceed button.
  // Where "FirstNormalRewardFrame" goes, from its anchor, when it is alone or among the others.
  Vec2 first_frame_alone_position{260, -350};
  Vec2 first_frame_among_others_position{260, -710};
  DERIVED_FIELDS(UIBase, map_info_frame, map_info_image, map_info_button, enemy_info_button, scenario1_button,
                 scenario2_button, reward_frame_transform_array, reward_scroll_rect_array, icon_template,
                 ui_chapter_frame, stage_info_text, auto_toggle, star_4_challenge_toggle, auto_toggle_disabled_mask,
                 star_4_challenge_toggle_disabled_mask, proceed_button, sortie_button, first_frame_alone_position,
                 first_frame_among_others_position)

 private:
  void uiAwake() override;
  bool uiReady() override;
  void uiShow() override;
  void uiButtonClick(Button& button) override;

  std::array<int, kRewardRows> RewardIds() const;
  void makeRewardIcons();
  void SizeRewardRows();
  void LayOutFrames();
  void IconClickListener(ItemIconPanel& icon);

  int param_chapter_id_ = 0;
  std::optional<StoryChapterData> param_story_chapter_data_;
  bool param_is_no_battle_ = false;
  std::array<std::vector<Handle<ItemIconPanel>>, kRewardRows> reward_icon_list_;
};

}  // namespace hexwatch
