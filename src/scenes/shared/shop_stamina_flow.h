// The two small flows that every scene with a header runs: the gem counter's plus fades the scene out, adds "Shop"
// over it and brings it back with its music once the shop has closed; the stamina counter's plus opens the stamina
// window, whose choice is sent to the server, after which the window is refreshed and stays open.
//
//   flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {});
//   ui_header->SetUp({...}, {this, &MyScene::OnHeader});      // and in OnHeader: if (flow_.OnHeader(action)) return;
//   ui_stamina_recovery->SetUIActionCallListener(flow_.StaminaListener());
//   in updateScene: flow_.Update();  in every listener: if (flow_.IsBusy()) return;
#pragma once

#include <string_view>

#include "engine/core/delegate.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class SceneBase;
class UIHeader;
class UIStaminaRecovery;

class ShopStaminaFlow : public Trackable {
 public:
  enum class ShopStep { Fade = 0, AwaitOpen = 1, AwaitClose = 2, Done = 100 };
  enum class RecoveryStep { AwaitAnswer = 0, Refresh = 100 };

  struct Options {
    // Home opens the shop on tab 1 from the header and passes no "EXE_SCENE"; the others pass their own name.
    bool pass_exe_scene = true;
    int header_shop_tab = 1;
    Callback on_shop_end;      // Before the music starts again.
    Callback on_recovery_end;  // Once the stamina window shows what the recovery left.
  };

  void Bind(SceneBase& owner, UIHeader& header, UIStaminaRecovery& window, Options options);

  void StartShop(int init_tab);
  // Steps both flows; call it once a step from the owner's update.
  void Update();

  // Handles "StaminaPlus" and "SwlPlus", and answers whether it did.
  bool OnHeader(std::string_view action);
  UIBase::UIActionCall StaminaListener() { return {this, &ShopStaminaFlow::OnStaminaAction}; }
  void startConnectStaminaRecovery(int use_item, int use_num);

  bool IsShop() const { return is_shop; }
  bool IsConnectStaminaRecovery() const { return is_connect_stamina_recovery; }
  // Also while any request is queued: the owner's listeners then ignore what they are told.
  bool IsBusy() const;

 private:
  void OnStaminaAction(UIBase& panel, std::string_view action, const Params& params);
  void updateShop();
  void updateConnectStaminaRecovery();

  Handle<SceneBase> owner_;
  Handle<UIHeader> header_;
  Handle<UIStaminaRecovery> window_;
  Options options_;
  bool is_shop = false;
  ShopStep shop_sec = ShopStep::Done;
  int shop_init_tab = 0;
  bool is_connect_stamina_recovery = false;
  RecoveryStep connect_stamina_recovery_seq = RecoveryStep::AwaitAnswer;
};

}  // namespace hexwatch
