// The one scene that stays loaded for the whole run. It boots the game, and each step it counts the click lock down,
// runs the stamina clock, steps the scene queue and shows the download progress. It owns the shared dialog and the
// indicators, and holds what scenes hand each other:
//
//   CommonScene::ShowNotice(UiText(16004));
//   Common().keepData.SelectedPartyID = 2;
#pragma once

#include <string>

#include "framework/common/hand_over.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class ConnectProgress;
class UIDialog;

// What whoever starts the game may set in `Shared<LaunchOptions>()`, before "Common" is loaded.
struct LaunchOptions {
  // The account token of a server that the game started itself. The variable HEXWATCH_TOKEN comes first.
  std::string token;
  // In place of the layout's; the empty name starts no scene.
  std::optional<std::string> first_scene_name;
  // A developer tool, opened in place of the title or, after the log-in, of the game's first scene.
  std::string tool_scene;
  bool tool_after_log_in = false;
};

class CommonScene : public SceneBase, public HandOver {
 public:
  using Listener = UIBase::UIActionCall;

  static constexpr float LOADING_INTERVAL = 0.15f;

  // Null while "Common" is not loaded. Everything else here needs it to be.
  static CommonScene* Instance() { return Slot<CommonScene>(); }

  const std::string& FirstSceneName() const { return first_scene_name; }
  const std::string& TolvarToken() const { return tolvar_token; }
  void SetTolvarToken(std::string token) { tolvar_token = std::move(token); }

  // The shared dialog. Showing it again replaces its texts and its listener. During a fatal error these are ignored.
  static void ShowDialog(std::string title, std::string info, Listener action_listener = {},
                         bool use_auto_close = true);
  static void ShowYesNoDialog(std::string title, std::string info, Listener action_listener = {},
                              bool use_auto_close = true);
  // The OK dialog with a message under the usual title (UI text 6); its OK closes it.
  static void ShowNotice(std::string info);
  static void HideDialog();
  static void ShowDialogDebugButton(std::string btn_name);
  static void HideDialogDebugButton();
  // For the server connections, whose error nothing else may cover or hide.
  static void ShowFatalErrorDialog(std::string title, std::string info, Listener action_listener);
  static void HideFatalErrorDialog();
  static void UpdateLanguage();

  // The indicators. The loading text blinks if UpdateLoading is called once a step.
  static void ShowConnecting();
  static void HideConnecting();
  static void ShowLoading();
  static void UpdateLoading(float dt);
  static void HideLoading();
  static void ShowProgress();
  static void HideProgress();

  // Players have no way to the developer window.
  static void ShowDebugWindow() {}
  static void HideDebugWindow();

  // The stamina clock, which bridges the time between the server's replies. It is off until the game has started.
  static void SetUpdateStaminaEnabled(bool enable);
  static bool IsUpdateStaminaEnabled();
  static void UpdateStamina();

  // The result of a battle. The setters come first; BattleWin then records the stars and opens what follows.
  static void SetIsResultGameOver(bool flag);
  static void Set4StarChallenge(bool flag);
  static void SetResultNoDamage(bool flag);
  static void SetResultNoUnitDeath(bool flag);
  static void BattleWin();
  // A lost battle changes no progress.
  static void BattleGameOver() {}

  // Story progress. The first two open the chapters that need no other, or that need `clear_chapter_id`, and then run
  // the other two, which open what cleared chapters lead to and work out the fields' states.
  static void CheckInitStoryOpen();
  static void UpdateClearStageOpen(int clear_chapter_id);
  static void UpdateClearOpenStageStatus();
  static void UpdateFieldStatus();

  // Whether the edited parties differ from the stored ones.
  static bool CheckPartyUpdate();
  // If they do, stores and sends them and ends the edit.
  static void CheckConnectUpdateParty();
  // No party counts as empty while a guest party is kept.
  static bool IsEmptyParty(int party_no);
  // Answers whether the player may leave the party editor, and says why not.
  static bool CheckShowEmptyPartyDialog();
  static void ShowEmptyPartyDialog();

  std::string first_scene_name;
  Handle<GameObject> fade_parent_rt;
  Template default_fade_prefab;
  Handle<UIDialog> ui_dialog;
  Handle<GameObject> connecting_text;
  Handle<GameObject> loading_text;
  Handle<ConnectProgress> connect_progress;
  OptionalHandle<GameObject> debug_window;
  FIELDS(first_scene_name, fade_parent_rt, default_fade_prefab, ui_dialog, connecting_text, loading_text,
         connect_progress, debug_window)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  void destroyScene() override;

  static std::string getIntentData();
  void UpdateAssetDownloadProgress();
  bool IsDialogReserved() const;

  bool is_update_stamina_enabled_ = false;
  bool shows_fatal_error_ = false;
  // Summed in double, so that a sum of float steps does not fall behind and shift the blink by a step.
  double loading_timer_ = 0;
};

// The common scene, for code that only runs while there is one.
inline CommonScene& Common() { return *Slot<CommonScene>(); }

}  // namespace hexwatch
