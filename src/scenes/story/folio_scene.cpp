/*
 * Plays one scenario on the novel engine and links it to sound, user settings and a battle.
 * awakeScene finds the engine and connects its events; readyScene starts the loading on its first
 * call and returns false until it can jump to the start label. From then on each page start passes
 * language, names and place to the player, while updateScene exchanges numbers with the mailboxes.
 * onComplete closes the scene or fades to the next, and endScene stores the hero's name.
 */
#include "scenes/story/folio_scene.h"

#include <algorithm>

#include "assets/dicing_texture_manager.h"
#include "data/master/localize.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/novel/novel_engine.h"
#include "engine/novel/novel_widgets.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/story/story_engine_controller.h"

namespace hexwatch {
namespace {

// Indexed by numLang: 1 is Japanese, 2 English and 3 Chinese.
const std::array<std::string, 4> kLanguageNames = {"", "Japanese", "English", "Chinese"};

// The story's character sheet, which names each unit's rank-1 pictures by its key.
std::vector<NovelCharacterPose> CharacterPoses() {
  std::vector<NovelCharacterPose> poses;
  const UQuorinCharacter* sheet = DicingTextureManager::Instance().GetFolioCharacterMaster();
  // Without a sheet the list is empty, and readyScene still goes on with it.
  if (!sheet) return poses;
  for (const UCharacterData& row : sheet->data_list) {
    poses.push_back({row.CharacterName, row.Pattern, row.FileName, row.SubFileName});
  }
  return poses;
}

std::string SpeakerName(const std::string& speaker) {
  const UQuorinCharacter* sheet = DicingTextureManager::Instance().GetFolioCharacterMaster();
  if (!sheet) return {};
  for (const UCharacterData& row : sheet->data_list) {
    if (row.CharacterName == speaker) {
      using Kind = EnumLocalize::CharacterType;
      // The sheet only leads from the scenario's speaker to a character id; the name shown comes
      // from the localized texts. The first matching row decides.
      return LocalizedText(EnumLocalize::Category::CHARACTER, EnumLocalize::Number(row.ChrID, Kind::NAME));
    }
  }
  return {};
}

void MoveMenu(GameObject& container, float x) {
  Vec3 position = container.transform().Position();
  // Only x is replaced; y and z keep their values.
  position.x = x;
  container.transform().SetPosition(position);
}

}  // namespace

// An overlay's own label wins over the common scene's. It returns a reference, so the label must
// not be replaced while a caller still holds it.
const std::string& FolioScene::StartLabel() const {
  // NOLINTNEXTLINE(clang-analyzer-core.uninitialized.UndefReturn): the common scene outlives every other.
  return kickScenario ? *kickScenario : CommonScene::Instance()->keepScenarioLabel;
}

void FolioScene::awakeScene() {
  advEngine = &advController->AdvEngine();
  advEngineStarter = &advController->AdvEngineStarter();
  // Either container may be missing; setTextResources checks before it moves one.
  mContainerNormal = mMesWinManager->Find("MenuContainer");
  mContainerCinema = mMesWinManager->Find("MenuContainer_C");
  LOG_INFO("Menu Containers : M={} : C={}", mContainerNormal ? "found" : "none", mContainerCinema ? "found" : "none");
  WireEngine();
  // A story may open before the title has loaded the character sheet.
  if (!DicingTextureManager::Instance().GetFolioCharacterMaster())
    DicingTextureManager::Instance().LoadFolioCharacterMaster();
  // A width of 0 keeps the scene out of sight until readyScene sets the scale back to 1.
  transform().SetScale({0, 1, 1});
}

void FolioScene::WireEngine() {
  advEngine->on_page_start.Add({this, &FolioScene::OnPageStart});
  advEngine->on_music.Add({this, [](const std::string& name) {
                             if (name.empty()) return SAudio::FadeOutBGM();
                             // A track that is already playing goes on instead of starting over.
                             if (!SAudio::IsBGMPlaying(name)) SAudio::CrossFade(name);
                           }});
  advEngine->on_effect.Add({this, [](const std::string& name) { SAudio::PlaySE(name); }});
  // The lambda remembers the current ambience so that it can stop it before the next one starts.
  // The string is shared, so copies of the handler see the same name. An empty name only stops the
  // sound.
  advEngine->on_ambience.Add({this, [ambience = std::make_shared<std::string>()](const std::string& name) {
                                if (!ambience->empty()) SAudio::StopSE(*ambience);
                                *ambience = name;
                                if (!name.empty()) SAudio::PlaySE(name, 1, 0, 1, true);
                              }});
  advEngine->SetSpeakerNames({this, [](const std::string& speaker) { return SpeakerName(speaker); }});
}

bool FolioScene::readyScene() {
  if (readyState == "start") {
    if (recv_param.Has("next_scene_name")) {
      next_scene_name = recv_param.Get("next_scene_name");
    } else if (recv_param.Has("scenariokey")) {
      // Must be set before SceneLoadReady, which reads the label through StartLabel.
      kickScenario = recv_param.Get("scenariokey");
      if (SceneManager::ContainsScene(scene_name::kBattle)) MakeRoomOverBattle();
    }
    Time::SetScale(1);
    SceneLoadReady();
    // numLang is only current after SceneLoadReady has read the settings. The clamp keeps the
    // index inside the four names.
    setLanguage(kLanguageNames[std::clamp(numLang, 0, 3)]);
    advController->StartLoadEngine();
    readyState = "wait";
    return false;
  }
  if (!advEngineStarter->FinishLoadAll() || !advEngine->IsBooted()) return false;
  // Waits for the sheet only while assets are being fetched; once that is over, the story starts
  // even without it.
  if (!DicingTextureManager::Instance().GetFolioCharacterMaster() && ConnectManager::IsAssetConnect()) return false;
  // The poses are handed over before the jump, so that the first page can already use them.
  advEngine->SetCharacterSheet(CharacterPoses());
  ConnectManager::ClearDownloadProgress();
  advController->JumpScenario(StartLabel(), {this, &FolioScene::onComplete});
  transform().SetScale({1, 1, 1});
  if (!kickScenario) FadeManager::In();
  return true;
}

void FolioScene::MakeRoomOverBattle() {
  const auto* messages = mMesWinManager->GetComponent<NovelMessageWindow>();
  if (overlay_window_left <= 0 || !messages || !messages->window) return;
  Transform& window = messages->window->transform();
  // Offsets count from the anchor, so the anchor's share of the width is taken off. With a left
  // edge of 300, a width of 1000 and an anchor of 0.1, the offset is 300 - 100 = 200.
  const float left = overlay_window_left - mMesWinManager->transform().Size().x * window.AnchorMin().x;
  const Vec2 min = window.OffsetMin();
  // The edge only moves to the right: an offset of 120 becomes 200, one of 250 stays.
  if (min.x < left) window.SetOffsets({left, min.y}, window.OffsetMax());
}

void FolioScene::SceneLoadReady() {
  advEngineStarter->startScenario = StartLabel();
  setupUserData();
}

void FolioScene::setupUserData() {
  const UserSettingData& settings = UserDataManager::GetSettingData();
  advEngine->music_volume = settings.bgm_volume;
  advEngine->se_volume = settings.se_volume;
  // Ambience follows the volume of the sound effects, as it is also played through PlaySE.
  advEngine->ambience_volume = settings.se_volume;
  numLang = static_cast<int>(settings.language);
  strHeroName = UserDataManager::GetHeroName();
  strFirstPerson = UserDataManager::GetFirstPerson();
  strPlayerName = UserDataManager::GetPlayerName();
  if (strHeroName.empty()) oldHeroName.clear();
}

void FolioScene::setLanguage(const std::string& name) {
  const std::vector<std::string>& names = NovelPlayer::LanguageNames();
  const auto found = std::ranges::find(names, name);
  // A name the player does not know leaves its language unchanged.
  if (found != names.end()) advEngine->Player().SetLanguage(static_cast<int>(found - names.begin()));
}

void FolioScene::setTextResources(const std::string&) {
  // Lets updateScene begin its exchange, which therefore waits for the first page.
  isEngineStart = true;
  NovelPlayer& player = advEngine->Player();
  // A scenario that has not set sysMenuPos counts as 0, the normal place.
  const bool aside = player.Get<int>("sysMenuPos").value_or(0) == 1;
  // The cinema menu is moved when it is the visible one, otherwise the normal menu.
  if (mContainerCinema && mContainerCinema->IsActiveInHierarchy()) {
    MoveMenu(*mContainerCinema, aside ? cinema_menu_shift : 0);
  } else if (mContainerNormal) {
    MoveMenu(*mContainerNormal, aside ? normal_menu_shift : 0);
  }
  player.Set("sysLang", numLang);
  if (locText) {
    locText->SetText(showDebug ? advEngineStarter->RootResourceDir() + " : " + player.ScenarioLabel()
                               : getLocalizeString(player.Get<std::string>("syspPlace").value_or("")));
    // The caption shows with its plate, and only when there is a place to name.
    GameObject& plate = locText->object().parent() ? *locText->object().parent() : locText->object();
    plate.SetActive(!locText->Text().empty());
  }
  setPlayerNames();
}

void FolioScene::setPlayerNames() {
  NovelPlayer& player = advEngine->Player();
  if (!player.Set("syspHero", strHeroName)) LOG_ERROR("the scenarios do not declare syspHero");
  player.Set("syspUserName", strPlayerName);
  player.Set("syspFirst", strFirstPerson);
}

std::string FolioScene::getLocalizeString(const std::string& labelText) const {
  if (labelText.empty()) return labelText;
  const std::vector<std::string> parts = Split(labelText, '|');
  // With "A|B|C" and numLang 2 this returns parts[1], "B". With "A|B" and numLang 3 there are too
  // few parts, so the text is logged and comes back empty.
  if (numLang >= 1 && std::ssize(parts) >= numLang) return parts[numLang - 1];
  LOG_INFO("Label Text err : {}", labelText);
  return {};
}

void FolioScene::updateScene() {
  // The pictures come while the story is read; a finished download needs no bar.
  if (!ConnectManager::IsAssetConnect()) ConnectManager::ClearDownloadProgress();
  if (!isEngineStart) return;
  NovelPlayer& player = advEngine->Player();
  if (player.Get<bool>("sysBattleFromCom").value_or(false)) {
    // The flag is lowered as the number is taken, so each report from the scenario is passed on
    // once.
    player.Set("sysBattleFromCom", false);
    folioFrom = player.Get<int>("sysBattleFrom").value_or(0);
    folioFromCom = true;
  }
  if (folioToCom) {
    // The number is written before the flag that announces it, and folioToCom is then cleared so
    // that it is sent once.
    player.Set("sysBattleTo", folioTo);
    player.Set("sysBattleToCom", true);
    folioToCom = false;
  }
}

void FolioScene::onComplete() {
  Time::SetScale(1);
  // The interact scenario stays open after its last page, so neither closing nor fading follows.
  if (StartLabel() == kInteractLabel) return;
  if (kickScenario) return CloseScene();
  FadeToScene(next_scene_name, {{"bef_scene", scene_name::kFolio}});
}

// A full scene ends once its fade has closed; an overlay at once.
bool FolioScene::endScene() {
  // endScene may be called many times while the fade closes; leaving START makes this block run
  // once.
  if (endStat == EndStat::START) {
    LOG_INFO("Folio: end of {}", StartLabel());
    // A player who leaves the prologue without a name gets the default one, before the comparison
    // and the save.
    if (StartLabel() == kPrologueLabel && strHeroName.empty()) strHeroName = kDefaultHeroName;
    endStat = EndStat::DONE;
    if (strHeroName != oldHeroName) {
      UserDataManager::SetHeroName(strHeroName);
      StartRoutine(savePlayerData());
      endStat = EndStat::SAVING;
    }
  }
  return kickScenario || FadeManager::IsOff();
}

Routine FolioScene::savePlayerData() {
  ConnectManager::ConnectUpdatePlayerInfo();
  while (ConnectManager::IsApiConnecting()) {
    // A fatal error ends the routine with endStat still at SAVING.
    if (ConnectManager::IsFatalError()) co_return;
    co_await NextFrame();
  }
  // Even when the connection is already over, one frame passes here, so endScene has set SAVING
  // before DONE replaces it.
  co_await NextFrame();
  endStat = EndStat::DONE;
}

void FolioScene::destroyScene() {
  LOG_INFO("Folio: destroyed");
  // Also covers a scene destroyed before onComplete has reset the time scale.
  Time::SetScale(1);
}

}  // namespace hexwatch
