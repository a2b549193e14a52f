// The title, and the way from a tap on it to a loaded game: an account log-in if there is no token, a name if the
// account has no player, and then the start-up load of masters, player data and assets. It leads to Home, or to the
// stage selection until the tutorial has been won.
#pragma once

#include <array>
#include <memory>

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class Graphic;
class Image;
class InputField;
class UILogin;
class UINameInput;
struct ApiConnect;
struct Sprite;

class TitleScene : public SceneBase {
 public:
  enum class GameStartState {
    NONE,
    TOLVAR_TOKEN_WAIT,
    USER_CHECK,
    USER_CHECK_WAIT,
    INPUT_NAME,
    INPUT_NAME_WAIT,
    CREATE_PLAYER,
    CREATE_PLAYER_WAIT,
    LOGIN,
    // The start-up load moves through these by itself.
    LOGIN_WAIT,
    MASTER_DATA_LOAD_WAIT,
    MASTER_USER_DATA_LOAD_WAIT,
    DOWNLOAD_ASSET,
    POSSESSION_UNITS_WAIT,
    PARTY_WAIT,
    GAME_START,
  };

  bool IsGameStarting() const { return game_start_state_ != GameStartState::NONE; }
  static bool checkTutorialStoryClear();
  static void CheckUpdateLanguage();

  Handle<UINameInput> ui_name_input;
  Handle<UILogin> ui_login;
  Handle<Button> start_button;
  Handle<Button> cache_clear_button;
  Handle<RichText> cache_clear_text;
  Handle<RichText> app_version_text;
  Handle<Image> titleObject;
  Handle<Graphic> tapToStart;
  std::array<std::shared_ptr<Sprite>, 2> TitleImage;  // The logo, and its Chinese form.
  // For looking at in a debugger; the player never sees it.
  Handle<GameObject> debug_object;
  Handle<RichText> debug_api_url_text;
  Handle<RichText> debug_payment_url_text;
  Handle<InputField> debug_cache_path_input_field;
  OptionalHandle<UIBase> ui_soundtest;  // the developers' sound list, which the title never shows
  FIELDS(ui_name_input, ui_login, start_button, cache_clear_button, cache_clear_text, app_version_text, titleObject,
         tapToStart, TitleImage, debug_object, debug_api_url_text, debug_payment_url_text, debug_cache_path_input_field,
         ui_soundtest)

 private:
  void awakeScene() override;
  void startScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "TITLE_BGM"; }

  void putTitleLogo();
  Routine showTitleAnimation();

  bool AcceptsTap() const;
  void GameStart();
  void UpdateGameStart();
  void EnterGame();
  void CacheClearButton();
  void DebugSoundTestButtonClick() {}

  void UINameInputActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UILoginActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialogActionListener(UIBase& panel, std::string_view action, const Params& params);
  void LauncherLoginComplete(ApiConnect& connect);

  // start_up_load.cpp
  Routine LoadAllData();

  GameStartState game_start_state_ = GameStartState::NONE;
  std::string input_text_;
  bool is_animating_ = false;
};

}  // namespace hexwatch
