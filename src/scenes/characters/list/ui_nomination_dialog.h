// The question that the character list asks in nomination mode once a candidate has been chosen: the candidate's
// picture, which ticket goes to whom, and how many tickets are left. It answers "OK" or "Cancel". The picture is the
// one that the candidate's tile asked for; the dialog only waits for it.
#pragma once

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;

class UINominationDialog : public UIBase {
 public:
  enum class Action { OK, Cancel };

  void Init(int use_item_id, int character_id, int character_rank_num);

  Handle<GameObject> loading_icon_obj;
  Handle<Image> character_image;
  Handle<RichText> info_text;
  Handle<RichText> use_num_text;
  DERIVED_FIELDS(UIBase, loading_icon_obj, character_image, info_text, use_num_text)

 private:
  void uiAwake() override { Hide(); }
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;
  void UpdateLanguage() override;
  void FillTexts();
  bool TakePicture();

  int param_use_item_id = 0;
  int param_char_id = 0;
  int param_char_runk_num = 0;
};

}  // namespace hexwatch
