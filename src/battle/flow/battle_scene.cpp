/*
 * Moves the battle through its play states, one step a frame at most, and starts what belongs to
 * each step. While no lock holds, LeaveWaitingState leads from the set-up over the banner into
 * play; there CheckWinLose decides, and the outcome is shown and then handed to the result scene.
 * That last step waits for the overlay and for the music callback, so PlayPlayBGM and
 * OnMusicSwitched must leave mSoundCallBackExist false in the end.
 */
#include "battle/flow/battle_scene.h"

#include "assets/resource_manager.h"
#include "battle/events/battle_event.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/overlays/non_canvas_ui_manager.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "framework/common/common_scene.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr float kKeepAliveSeconds = 30;

// By a chapter's BgmID, which counts from 1.
constexpr const char* kTracks[] = {
    "BATTLING_1_BGM", "BATTLING_2_BGM",  "BATTLING_3_BGM",      "BATTLING_4_BGM", "BATTLING_5_BGM",
    "BATTLING_6_BGM", "EVENT_01_01_BGM", "EVENT_01_02_BGM",     "BATTLING_7_BGM", "UNDERTAKER_BGM",
    "QV_CP2_02_BGM",  "QV_CP2_03_BGM",   "BATTLING_FIELD3_BGM", "QV_CP03_03_BGM",
};

// One of the first three.
const char* AnyTrack() {
  constexpr float kShare = 0.33f;
  // Below 0.33 gives the first track, below 0.66 the second and the rest the third, so a draw of
  // 0.5 picks the second.
  const float draw = Random::Value();
  return kTracks[draw < kShare ? 0 : draw < 2 * kShare ? 1 : 2];
}

}  // namespace

void BattleScene::awakeScene() {
  BattleInstances::Claim(this);
  // The handle is kept so that ActiveMainCamera can switch the camera on again; without such a
  // camera both methods do nothing.
  mObjMainCamera = Util::FindGameObjectWithTag("MainCamera");
  if (mObjMainCamera) mObjMainCamera->SetActive(false);
}

void BattleScene::ActiveMainCamera() {
  if (mObjMainCamera) mObjMainCamera->SetActive(true);
}

bool BattleScene::readyScene() {
  FadeManager::In();
  // Runs the methods that the components registered in their OnCreate, so a component has to be
  // created before this point to be set up.
  SetupManager::instance()->DoSetup();
  return true;
}

bool BattleScene::IsLockedNextPlayState() const {
  const BattleEvent* script = BattleEvent::instance();
  return mLockNextPlayState || mLockNextPlayStateByEvent || (script && script->IsFolioRunning());
}

void BattleScene::updateScene() {
  using enum BattlePlayStat;
  // Dispatched before the state is looked at, so damage and exits of this frame already count in
  // CheckWinLose below.
  if (mPlayStat != INIT) UpdateManager::instance()->UpdateScene();

  if (mPlayStat == IN_GAME) {
    // Only decides. The overlay and the jingle start in a later frame, through LeaveWaitingState,
    // and not before the locks are open.
    mPlayStat = BattleGameManager::instance()->CheckWinLose();
    KickHeartBeat();
  } else if (mPlayStat == WIN_WAIT || mPlayStat == LOSE_TAPWAIT) {
    // The locks are not asked in these two states; only the overlay and the music hold them.
    if (!IsOutcomeShown()) return;
    const bool lose = mPlayStat == LOSE_TAPWAIT;
    // Changed before the hand-over, so that it happens once: the END states match no case in
    // LeaveWaitingState.
    mPlayStat = lose ? LOSE_END : WIN_END;
    if (!lose) LOG_DEBUG(" BattleState Change: WIN_WAIT -> END");
    SetCommonSendData(lose);
    MoveToNextScene();
  } else if (!IsLockedNextPlayState()) {
    LeaveWaitingState();
  }
}

void BattleScene::LeaveWaitingState() {
  using enum BattlePlayStat;
  switch (mPlayStat) {
    case INIT:
      // RunSetup opens the lock twice: the first time to get here from INIT, the second time when
      // the banner has finished, which lets IN_START go on to IN_GAME.
      mLockNextPlayState = true;  // until the banner is over
      mPlayStat = IN_START;
      break;
    case IN_START:
      mPlayStat = IN_GAME;
      PlayPlayBGM("", true);
      break;
    case WIN:
      PlayPlayBGM("BATTLE_WIN_JINGLE", false);
      BattleGameManager::instance()->StartWin();
      // No lock is needed, unlike for a loss, since WIN_WAIT is left through IsOutcomeShown and
      // not through this switch.
      mPlayStat = WIN_WAIT;
      LOG_DEBUG(" BattleState Change: WIN > WIN_WAIT");
      break;
    case LOSE:
      PlayPlayBGM("BATTLE_LOSE_JINGLE", false);
      BattleGameManager::instance()->StartGameOver();
      mPlayStat = LOSE_WAIT;
      LOG_DEBUG(" BattleState Change: LOSE > LOSE_WAIT");
      mLockNextPlayState = true;  // until the overlay has faded in
      break;
    case LOSE_WAIT:
      mPlayStat = LOSE_TAPWAIT;
      LOG_DEBUG(" BattleState Change: LOSE_WAIT > LOSE_TAPWAIT");
      break;
    default:
      break;
  }
}

bool BattleScene::IsOutcomeShown() const {
  return NonCanvasUIManager::instance()->IsUIFinished() && !mSoundCallBackExist;
}

void BattleScene::KickHeartBeat() {
  // Unscaled time, so that slow motion or a pause does not stretch the interval. The timer starts
  // at 0, so the first beat is due in the first frame of play.
  mALiveTimer -= Time::UnscaledDelta();
  // While another request is under way the timer runs on below zero, and the beat goes out once
  // the line is free. The delay comes off the next interval: from -4 the timer is set to 26.
  if (mALiveTimer > 0 || ConnectManager::IsApiConnecting()) return;
  LOG_INFO("生きてるよ通信 T={}", mALiveTimer);
  while (mALiveTimer <= 0) mALiveTimer += kKeepAliveSeconds;
  ConnectManager::ConnectHeartBeat();
}

void BattleScene::PlayPlayBGM(std::string name, bool loop) {
  LOG_INFO("Battle music: now [{}] before [{}] next [{}]", current_bgm_name, mBeforeMusic, name);
  // The old name is put aside for OnMusicSwitched, which releases that track once the new one has
  // taken over.
  mBeforeMusic = std::exchange(current_bgm_name, {});
  mSetMusic = std::move(name);
  // Once the switch is under way the player counts the new track as playing, so this is asked first.
  const bool playing = !mSetMusic.empty() && SAudio::IsBGMPlaying(mSetMusic);
  // Set before PlayBGM, so that a callback coming at once is not overwritten.
  mSoundCallBackExist = true;
  PlayBGM(loop, {this, &BattleScene::OnMusicSwitched});

  // No callback comes for a track that is unknown or already playing.
  const bool listed = !ResourceManager::Instance().GetAudioBGMFileName(current_bgm_name).empty();
  // Otherwise the flag would stay set, IsOutcomeShown would never be true and the battle would not
  // reach the result scene.
  if (!listed || playing) mSoundCallBackExist = false;
}

void BattleScene::OnMusicSwitched() {
  LOG_INFO("音楽リソース解放 : {}", mBeforeMusic);
  ResourceManager& resources = ResourceManager::Instance();
  const std::string address = resources.GetAudioBGMFileName(mBeforeMusic);
  if (!address.empty()) resources.ReleaseAudioSource(address);
  mSoundCallBackExist = false;
}

// A name asked for by PlayPlayBGM comes first, then the chapter's BgmName, then its BgmID. Without
// a common scene or a story chapter one of the first three tracks is drawn.
std::string BattleScene::getBgmName() {
  if (!mSetMusic.empty()) return mSetMusic;
  if (!CommonScene::Instance()) {
    LOG_INFO("単独起動での音楽設定だよ");
    return AnyTrack();
  }
  const auto& chapter = Common().keepData.SelectedChapterData;
  if (!chapter || chapter->StoryChapterID <= 0) return AnyTrack();
  if (!chapter->BgmName.empty()) {
    LOG_INFO("ストーリーマスターBGM文字列 {}", chapter->BgmName);
    return chapter->BgmName;
  }
  LOG_INFO("ストーリーマスターBGM ID={}", chapter->BgmID);
  // ID 10 reads index 9, "UNDERTAKER_BGM"; IDs 0 and 15 are outside the table and fall back to a
  // drawn track.
  return chapter->BgmID >= 1 && chapter->BgmID <= std::ssize(kTracks) ? kTracks[chapter->BgmID - 1] : AnyTrack();
}

void BattleScene::SetCommonSendData(bool lose) {
  const BattleGameManager& game = *BattleGameManager::instance();
  CommonScene::SetIsResultGameOver(lose);
  CommonScene::SetResultNoDamage(game.IsNoDamage());
  CommonScene::SetResultNoUnitDeath(game.pUnitDeathCount() == 0);
  lose ? CommonScene::BattleGameOver() : CommonScene::BattleWin();
}

void BattleScene::MoveToNextScene() {
  // The result scene is added beside the battle and does not replace it, and it is not added
  // twice.
  if (!SceneManager::ContainsScene(scene_name::kBattleResult)) SceneManager::AddScene(scene_name::kBattleResult);
}

}  // namespace hexwatch
