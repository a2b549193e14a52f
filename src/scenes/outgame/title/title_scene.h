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
  // The numbers are those of the machine's steps; some have no code that enters them.
  enum class GameStartState {
    NONE = 0,
    TOLVAR_TOKEN_WAIT = 1,
    TOLVAR_LOGIN = 2,
    TOLVAR_LOGIN_WAIT = 3,
    USER_CHECK = 4,
    USER_CHECK_WAIT = 5,
    INPUT_NAME = 6,
    INPUT_NAME_WAIT = 7,
    CREATE_PLAYER = 8,
    CREATE_PLAYER_WAIT = 9,
    // The start-up load moves through these by itself.
    ASSET_LOAD_CATALOG_UPDATE = 10,
    ASSET_LOAD_CATALOG_UPDATE_WAIT = 11,
    MASTER_DATA_LOAD = 12,
    MASTER_DATA_LOAD_WAIT = 13,
    MASTER_USER_DATA_LOAD = 14,
    MASTER_USER_DATA_LOAD_WAIT = 15,
    DOWNLOAD_ASSET = 16,
    DOWNLOAD_ASSET_WAIT = 17,
    LOGIN = 18,
    LOGIN_WAIT = 19,
    POSSESSION_UNITS = 20,
    POSSESSION_UNITS_WAIT = 21,
    PARTY = 22,
    PARTY_WAIT = 23,
    GAME_START = 24,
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
  void DebugCheckTimeout() {}
  void DebugDeleteSaveDataButtonClick() {}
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
