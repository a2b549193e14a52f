// The stamina window's actions for a scene that has no header flow of its own, such as the draws and the visits: it
// sends the chosen recovery and refreshes the window once the answer is in. The owner forwards the window's actions
// to ActionListener and keeps this object as long as itself.
#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class SceneBase;
class UIStaminaRecovery;

class SceneSubUIStaminaRecovery : public Trackable {
 public:
  using OnClose = Callback;

  // Gems go through the stamina recovery, anything else through the item's use.
  static void SendRecovery(int use_item, int use_num);
  // The item and count of the window's "OK"; none unless both are decimal numbers.
  static std::optional<std::pair<int, int>> ReadChoice(const Params& params);

  // Finds the owner's object named "UIStaminaRecovery".
  explicit SceneSubUIStaminaRecovery(SceneBase& owner);

  void SetOnClose(OnClose on_close) { mOnClose = std::move(on_close); }
  void ActionListener(UIBase& panel, std::string_view action_name, const Params& params);
  UIBase::UIActionCall Listener() { return {this, &SceneSubUIStaminaRecovery::ActionListener}; }
  void Start(int use_item, int use_num);
  bool IsEnable() const { return mIsEnable; }
  UIStaminaRecovery* Window() const { return mUIStaminaRecovery.get(); }

 private:
  Routine Main();

  Handle<SceneBase> mOwner;
  Handle<UIStaminaRecovery> mUIStaminaRecovery;
  bool mIsEnable = false;
  OnClose mOnClose;
};

}  // namespace hexwatch
