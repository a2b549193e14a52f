// Small views that a battle's layout may use.
#pragma once

#include "battle/battle_instances.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;
class ScrollView;

// Scales the sprite on its object, once, to what the orthographic camera tagged "UICamera" sees.
class FillScreen : public Component {
 public:
  enum class FillMode { None = 0, BothFill = 1, Horizontal = 2, Vertical = 3, ExpandHoizon = 4 };

  FillMode mHowToFill = FillMode::None;
  FIELDS(mHowToFill)

 private:
  void OnStart() override;
};

// A banner for messages about waves. It starts hidden, and writes into the text of its descendant named "Text".
class WaveInformation : public Component {
 public:
  static WaveInformation* instance() { return BattleInstances::WaveInformationI(); }

  void SetActive(bool flag) { object().SetActive(flag); }
  // Without a text to write into it shows nothing new.
  void SetWaveInformation(std::string text);

  Handle<RichText> mTxmText;  // found when the object is made

 private:
  void OnCreate() override;
};

// One enemy in the list of UIEnemyInfo.
class UIEnemyInfoIcon : public UIBase {
 public:
  enum class Action { Select };

  int GetEnemyID() const { return enemy_id; }
  void SetNewVisible(bool flag);
  void SetSelectCursorVisible(bool flag);

  Handle<Image> icon_img;
  Handle<Image> new_image;
  Handle<Image> select_cursor_image;
  int enemy_id = 0;
  DERIVED_FIELDS(UIBase, icon_img, new_image, select_cursor_image, enemy_id)

 private:
  void uiButtonClick(Button& button) override;
};

// A window about a stage's enemies. It starts hidden.
class UIEnemyInfo : public UIBase {
 public:
  enum class Action { OK };

  Handle<ScrollView> icon_scroll_view;
  Handle<UIEnemyInfoIcon> icon_template;
  Handle<GameObject> detail_frame_obj;
  Handle<Image> icon_img;
  Handle<RichText> name_text, description_text, atk_value_text, def_value_text, hp_value_text, mgc_res_value_text;
  DERIVED_FIELDS(UIBase, icon_scroll_view, icon_template, detail_frame_obj, icon_img, name_text, description_text,
                 atk_value_text, def_value_text, hp_value_text, mgc_res_value_text)

 private:
  void uiAwake() override { Hide(); }
};

}  // namespace hexwatch
