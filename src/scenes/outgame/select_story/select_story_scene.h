// The first step of the battle road: a story category, then one of its stories, which the stage selection then shows.
// The header's plus buttons open the stamina window and the shop.
#pragma once

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UIHeader;
class UISelectStory;
class UIStaminaRecovery;

class SelectStoryScene : public SceneBase {
 public:
  enum class ReadyStep { GatherStories = 0, RequestBanners = 1, AwaitDownloads = 2, Done = 100 };

  void StartShop();
  void startConnectStaminaRecovery(int use_item, int use_count);
  bool IsConnectStaminaRecovery() const { return flow_.IsConnectStaminaRecovery(); }

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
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
  void UISelectStoryActionListener(UIBase& panel, std::string_view action, const Params& params);

  bool is_resource_ready_ = true;
  ReadyStep resource_ready_state_ = ReadyStep::GatherStories;
  ShopStaminaFlow flow_;
};

}  // namespace hexwatch
