/*
 * Runs the title as a state machine: a tap picks the entry state, and UpdateGameStart then handles
 * one state per step, sending a request in one and waiting for it in the next. The name panel and
 * the log-in callback only leave a name, a token or a state for a following step to find. The
 * steps, the callbacks, the logo animation and the start-up load all share game_start_state_, and
 * a new tap counts only while it is NONE.
 */
#include "scenes/outgame/title/title_scene.h"

#include "assets/font_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/motion/ping_pong.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"
#include "net/payment_connect_manager.h"
#include "scenes/outgame/first_language.h"
#include "scenes/outgame/title/ui_login.h"
#include "scenes/outgame/title/ui_name_input.h"

namespace hexwatch {
namespace {

using enum TitleScene::GameStartState;

constexpr int kLoginRefusedText = 60;
constexpr int kCacheClearText = 29001;
constexpr int kCacheClearQuestion = 29002;

constexpr int kLongestName = 10;
constexpr int kTutorialCategory = 1;
constexpr int kTutorialStory = 100;

// Added once per frame, so the logo takes about 1 / 0.005 = 200 frames to reach full alpha.
constexpr float kLogoAlphaPerStep = 0.005f;
constexpr double kPromptPeriod = 4;

// Clearing the cache must also work when the texts are what is broken.
std::string UiTextOr(int number, const char* fallback) {
  const std::string text = UiText(number);
  return text.empty() ? fallback : text;
}

}  // namespace

void TitleScene::awakeScene() {
  debug_object->SetActive(false);
  app_version_text->SetText(HEXWATCH_VERSION);
  debug_api_url_text->SetText(ConnectManager::GetServerAddress());
  debug_payment_url_text->SetText(PaymentConnectManager::GetServerAddress());
  debug_cache_path_input_field->SetText(AssetLoadManager::Instance().GetCachePath());
  start_button->on_click.Add({this, &TitleScene::GameStart});
  cache_clear_button->on_click.Add({this, &TitleScene::CacheClearButton});
}

void TitleScene::startScene() {
  Common().ClearBattleCompanions();
  Common().keepFriendData.reset();
}

// Answers false, with nothing set up yet, while an asset connection is open or a panel is not
// ready. The listeners can only be attached once the panels are there.
bool TitleScene::readyScene() {
  if (ConnectManager::IsAssetConnect() || !ArePanelsReady()) return false;
  ui_name_input->SetUIActionCallListener({this, &TitleScene::UINameInputActionListener});
  ui_login->SetUIActionCallListener({this, &TitleScene::UILoginActionListener});
  ui_login->Hide();
  putTitleLogo();
  cache_clear_text->SetText(UiTextOr(kCacheClearText, "Cache Clear"));
  if (!FadeManager::IsOn()) FadeManager::In();
  return true;
}

void TitleScene::updateScene() {
  debug_object->SetActive(false);
  if (FadeManager::IsIn()) return;
  // The routine clears is_animating_ when it ends, so it is started again here. During a game
  // start a new run skips both loops and just sets the final alphas; after a cancelled start it
  // fades the logo in from zero.
  if (!is_animating_) StartRoutine(showTitleAnimation());
  UpdateGameStart();
}

bool TitleScene::endScene() { return FadeManager::IsOff(); }

void TitleScene::putTitleLogo() {
  // The comparison is the index: false takes element 0, and true, for CN, takes element 1.
  titleObject->SetSprite(TitleImage[UserDataManager::GetSettingData().language == UserSettingData::Language::CN]);
  titleObject->SetAlpha(0);
  tapToStart->SetAlpha(0);
}

// It ends with a game start, and so begins anew when that falls through.
Routine TitleScene::showTitleAnimation() {
  is_animating_ = true;
  for (float alpha = 0; alpha < 1 && !IsGameStarting(); alpha += kLogoAlphaPerStep) {
    titleObject->SetAlpha(alpha);
    co_await NextFrame();
  }
  while (!IsGameStarting()) {
    tapToStart->SetAlpha(PingPong(Time::Now(), kPromptPeriod));
    co_await NextFrame();
  }
  // A tap can cut the fade short, so the logo is set to full alpha whatever it had reached.
  titleObject->SetAlpha(1);
  tapToStart->SetAlpha(0);
  is_animating_ = false;
}

bool TitleScene::AcceptsTap() const { return !FadeManager::IsIn() && !IsGameStarting(); }

// Enters the chain as late as the stored data allows: with a UUID at LOGIN, with only a token at
// USER_CHECK, with neither at the log-in panel. The UUID is tested first, so a known player skips
// the user check.
void TitleScene::GameStart() {
  if (!AcceptsTap()) return;
  if (!UserDataManager::GetUUID().empty()) {
    game_start_state_ = LOGIN;
  } else if (!Common().TolvarToken().empty()) {
    game_start_state_ = USER_CHECK;
  } else {
    game_start_state_ = TOLVAR_TOKEN_WAIT;
    ui_login->Show();
  }
}

void TitleScene::UpdateGameStart() {
  // Read once, before the switch, so a request sent below is waited for from the next step on.
  const bool answered = !ConnectManager::IsApiConnecting();
  switch (game_start_state_) {
    case TOLVAR_TOKEN_WAIT:
      // No call is under way while the player is still typing either, so the token has to be there
      // as well.
      if (answered && !Common().TolvarToken().empty()) game_start_state_ = USER_CHECK;
      break;
    case USER_CHECK:
      ConnectManager::ConnectUserCheck(Common().TolvarToken());
      game_start_state_ = USER_CHECK_WAIT;
      break;
    case USER_CHECK_WAIT:
      // The outcome is told by the UUID alone: if there is still none, the account has no player
      // and a name is asked for.
      if (answered) game_start_state_ = UserDataManager::GetUUID().empty() ? INPUT_NAME : LOGIN;
      break;
    case INPUT_NAME:
      input_text_.clear();
      ui_name_input->Init(UINameInput::Mode::ENTRY, "", 0, kLongestName);
      ui_name_input->Show();
      game_start_state_ = INPUT_NAME_WAIT;
      break;
    case CREATE_PLAYER:
      ConnectManager::ConnectCreatePlayer(input_text_, Common().TolvarToken());
      game_start_state_ = CREATE_PLAYER_WAIT;
      break;
    case CREATE_PLAYER_WAIT:
      if (answered) game_start_state_ = LOGIN;
      break;
    case LOGIN:
      // Set before the routine starts, because the load moves the state on by itself. Leaving
      // LOGIN also keeps the next step from starting a second load.
      game_start_state_ = LOGIN_WAIT;
      StartRoutine(LoadAllData());
      break;
    case GAME_START:
      EnterGame();
      break;
    default:
      break;
  }
}

bool TitleScene::checkTutorialStoryClear() {
  // Relies on the order of StageStatus: STAR1 and whatever ranks above it count as cleared.
  return UserDataManager::GetStageStatus(MasterConstants::LAST_TUTORIAL_STAGE_ID) >= UserStoryData::StageStatus::STAR1;
}

void TitleScene::EnterGame() {
  if (const std::string& tool = Shared<LaunchOptions>().tool_scene; !tool.empty()) {
    FadeToScene(tool);
  } else if (checkTutorialStoryClear()) {
    FadeToScene(scene_name::kHome, {{"bef_scene", "title"}});
  } else {
    // The story keys are stored before the fade is requested, so that they are in place for the
    // stage selection.
    Common().keepStoryData.story_category_id = kTutorialCategory;
    Common().keepStoryData.story_id = kTutorialStory;
    FadeToScene(scene_name::kSelectStage);
  }
  CommonScene::SetUpdateStaminaEnabled(true);
  // A request that was dropped is not repeated in every step.
  if (FadeManager::IsOn()) game_start_state_ = NONE;
}

void TitleScene::CheckUpdateLanguage() {
  if (ChooseFirstLanguage()) UserDataManager::SetFirstPerson(UsualFirstPerson());
}

void TitleScene::UINameInputActionListener(UIBase&, std::string_view action, const Params& params) {
  if (FadeManager::IsIn()) return;
  ui_name_input->Hide();
  // Kept in a member because UpdateGameStart sends the request in a later step.
  input_text_ = params.Get("text");
  game_start_state_ = action == "OK" ? CREATE_PLAYER : NONE;
}

void TitleScene::UILoginActionListener(UIBase&, std::string_view, const Params& params) {
  if (FadeManager::IsIn()) return;
  // The state stays TOLVAR_TOKEN_WAIT meanwhile; LauncherLoginComplete ends the wait by storing a
  // token or by going back to NONE.
  ConnectManager::ConnectLauncherLogin(params.Get("EMail"), params.Get("Pass"),
                                       {this, &TitleScene::LauncherLoginComplete});
  ui_login->Hide();
}

void TitleScene::LauncherLoginComplete(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseLauncherLoginBase>();
  // A missing response, an error and an empty token all end in the same notice, and NONE lets the
  // player tap again.
  if (response && response->error.empty() && !response->token.empty()) {
    Common().SetTolvarToken(response->token);
    return;
  }
  CommonScene::ShowNotice(ReplaceAll(UiText(kLoginRefusedText), "<br>", "\n"));
  game_start_state_ = NONE;
}

void TitleScene::CacheClearButton() {
  if (!AcceptsTap()) return;
  CommonScene::ShowYesNoDialog(UiTextOr(kNoticeTitleText, "確認"),
                               UiTextOr(kCacheClearQuestion, "本当に削除しますか？"),
                               {this, &TitleScene::UIDialogActionListener});
}

// Any answer but "Yes" changes nothing. After the release the game goes back to the disclaimer,
// since the title's own fonts and assets are among what was dropped.
void TitleScene::UIDialogActionListener(UIBase&, std::string_view action, const Params&) {
  if (action != "Yes") return;
  ConnectManager::CacheClear();
  MasterDataManager::ReleaseLocalizeMasters(UserDataManager::GetSettingData().language);
  FontManager::Instance().AllRemoveAsset();
  ConnectManager::ClearLastApiCallUtcTime();
  ConnectManager::AllAssetRelease();
  FadeToScene(scene_name::kDisclaimer);
}

}  // namespace hexwatch
