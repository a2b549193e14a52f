// The announcements, added over Home, optionally on the one that a banner names ("ANNOUNCE_ID"). It fetches the
// announcement master again when its copy is ten minutes old, and ends itself on "Back" and "Home".
#pragma once

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UIAnnounce;

class AnnounceScene : public SceneBase {
 public:
  Handle<UIAnnounce> ui_announce;
  FIELDS(ui_announce)

 private:
  void startScene() override;
  bool readyScene() override;
  std::string getBgmName() override { return "ANNOUNCE_BGM"; }

  void UIAnnounceActionListener(UIBase& panel, std::string_view action, const Params& params);

  int param_select_id = 0;
};

}  // namespace hexwatch
