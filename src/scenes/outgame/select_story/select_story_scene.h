// The first step of the battle road: a story category, then one of its stories, which the stage selection then shows.
// The header's plus buttons open the stamina window and the shop.
#pragma once

#include "framework/common/stamina_recovery_request.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/overlay_visit.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UIHeader;
class UISelectStory;

class SelectStoryScene : public SceneBase {
 public:
  void StartShop();
  void startConnectStaminaRecovery(int use_item, int use_count);
  bool IsConnectStaminaRecovery() const { return stamina_request_.IsRunning(); }

  Handle<UIHeader> ui_header;
  OptionalHandle<UIBase> ui_stamina_recovery;  // Without it the stamina button does nothing.
  Handle<UISelectStory> ui_select_story;
  FIELDS(ui_header, ui_stamina_recovery, ui_select_story)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "HOME_BGM"; }

  bool UpdateResourceReady();
  bool IsBusy() const;

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISelectStoryActionListener(UIBase& panel, std::string_view action, const Params& params);

  bool is_resource_ready_ = true;
  int resource_ready_state_ = 0;
  OverlayVisit shop_visit_;
  StaminaRecoveryRequest stamina_request_;
};

}  // namespace hexwatch
