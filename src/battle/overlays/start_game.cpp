/*
 * Covers the field in black from creation, and runs the opening as one routine: light the stage,
 * prepare the chapter's names, wait for downloads, fade the names in, then fade them and the black
 * out together. Two flags report progress to the manager's Watch: mConnected after the downloads,
 * and mFinished when the group is hidden.
 */
#include "battle/overlays/start_game.h"

#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/map/visual_map_manager.h"
#include "data/battle/stage_data.h"
#include "data/master/story_masters.h"
#include "engine/core/utf8.h"
#include "engine/ui/rich_text.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr float kHoldSeconds = 1;
// The subtitle is laid out for a name of this length, and moves left by a step for each further character.
constexpr int kUsualNameLength = 3;
constexpr float kShiftPerCharacter = 2.136f;

}  // namespace

void StartGame::OnCreate() {
  if (BattleInstances::Claim(this)) LOG_INFO("instance: {}", object().Path());
  LOG_INFO("START GAME");
  // The group is shown with just the background wanted, so the screen is already black before
  // StartUI is called.
  mObjGroup->SetActive(true);
  for (Graphic* part : std::initializer_list<Graphic*>{mSprLabelBG, mTmpSubTitle, mTmpTitle, mSprBattleStart})
    part->object().SetActive(false);
  mSprStartBG->SetColor(Color::Black());
}

void StartGame::NameChapter() {
  const StoryChapterData* chapter = BattleGameManager::CurrentStoryChapterData();
  if (chapter) LOG_DEBUG("Chapter Title {} : {}", chapter->GetStageTitle(), chapter->GetStageTitle());
  // A battle may be started without a chapter, and then fixed texts stand in.
  mTmpTitle->SetText(chapter ? chapter->GetStageTitle() : "Test Battle");
  mTmpSubTitle->SetText(chapter ? chapter->GetStageName() : "TEST!");
  Transform& subtitle = mTmpSubTitle->transform();
  // Counts characters, not bytes. A name of five has two extra and moves left by 4.272, while a
  // name of two moves right by 2.136.
  const auto extra = static_cast<float>(CountCharacters(mTmpSubTitle->Text()) - kUsualNameLength);
  subtitle.SetPosition(subtitle.Position() - Vec3(extra * kShiftPerCharacter, 0, 0));
}

void StartGame::SetChapterAlpha(float alpha) {
  mTmpTitle->SetAlpha(alpha);
  mTmpSubTitle->SetAlpha(alpha);
  mSprEpisode->SetAlpha(alpha);
}

Routine StartGame::Play() {
  // A stage without a visual setting keeps the lights as they are.
  if (const auto& setting = BattleGameManager::CurrentStageData()->mVisualMapSetting)
    VisualMapManager::instance()->SetVisualMapLighting(*setting);
  NameChapter();
  // Made transparent before the parts are activated, so the names don't flash up while downloads
  // run.
  SetChapterAlpha(0);
  for (Graphic* part : std::initializer_list<Graphic*>{mSprLabelBG, mTmpSubTitle, mTmpTitle, mSprEpisode})
    part->object().SetActive(true);
  mObjGroup->SetActive(true);

  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  // Releases Watch, which then sets the unit panel icons while the banner still plays.
  mConnected = true;
  // The time is advanced inside the call and capped: from 0.99, a step of 0.02 gives 1.01, which
  // is drawn as 1 and ends the loop. The last alpha is thus exactly 1.
  for (float t = 0; t <= 1; co_await NextFrame()) SetChapterAlpha(std::min(t += Time::Delta(), 1.0f));
  BattleScene::instance()->PlayPlayBGM("BATTLE_START_JINGLE", false);
  co_await WaitSeconds(kHoldSeconds);

  mSprBattleStart->object().SetActive(true);
  for (float t = 0; t <= 1; co_await NextFrame()) {
    // One value drives both directions, so the battle start lettering appears at the rate at which
    // the background and the names vanish.
    const float shown = std::min(t += Time::Delta(), 1.0f);
    mSprBattleStart->SetAlpha(shown);
    mSprStartBG->SetAlpha(1 - shown);
    SetChapterAlpha(1 - shown);
  }
  co_await WaitSeconds(kHoldSeconds);
  mObjGroup->SetActive(false);
  mFinished = true;
}

}  // namespace hexwatch
