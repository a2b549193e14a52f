/*
 * Starts the overlay once it and the panels are ready, and turns panel actions into flags that the
 * overlay reads. The close runs in two parts: EndGachaResultScene frees the pictures, calls the
 * opener back and asks for the fade out, then endScene holds until that fade rests.
 */
#include "scenes/gacha_shop/result/gacha_result_scene.h"

#include "assets/resource_manager.h"
#include "engine/core/string_utils.h"
#include "framework/common/common_scene.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "scenes/gacha_shop/result/gacha_result.h"
#include "scenes/gacha_shop/result/ui_gacha_result.h"

namespace hexwatch {

bool GachaResultScene::readyScene() {
  // Nothing is set up until all three conditions hold, so a pass that answers false leaves no
  // trace.
  if (!mGachaResult || !mGachaResult->IsReadyGacha() || !ArePanelsReady()) return false;
  // A boolean in any case; anything else keeps the default.
  if (const std::string fade_in = ToLower(recv_param.Get("EndFadeIn")); fade_in == "true" || fade_in == "false")
    mIsEndFadeIn = fade_in == "true";
  mUIGachaResult->SetUIActionCallListener({this, &GachaResultScene::UIGachaResultActionListener});
  mUIGachaResult->Show();
  const HandOver::KeepGachaData& shown = Common().keepGachaData;
  mGachaResult->StartContinuousGacha(shown.GachaResultList, shown.RankList, shown.IsNewList);
  FadeManager::In();
  return true;
}

void GachaResultScene::UIGachaResultActionListener(UIBase&, std::string_view action, const Params&) {
  if (action == "BG") mGachaResult->mNextButton = true;
  if (action == "Skip") mGachaResult->mSkipButton = true;
}

void GachaResultScene::EndGachaResultScene() {
  // With a count of 0 or 1 the request is dropped before the flag is set, so a later call can
  // still succeed. Once set, the flag keeps the release and the opener's callback from running
  // twice.
  if (SceneManager::getAllSceneDuringStartup().size() <= 1 || end_requested_) return;
  end_requested_ = true;
  for (const char* jingle : {"RANKUP_JINGLE_1", "RANKUP_JINGLE_2", "RANKUP_JINGLE_3", "RANKUP_JINGLE_4"})
    SAudio::StopSE(jingle);
  ResourceManager::Instance().ReleaseAllFULL();
  ResourceManager::Instance().ReleaseAllSSP();
  // The opener sets its own callback before each opening; the record keeps it.
  if (const Callback& callback = Common().keepGachaData.ResultSceneCallback) callback();
  SceneManager::EndScene(scene_name::kGachaResult);
  FadeManager::Out();
}

bool GachaResultScene::endScene() {
  // A fade in motion is neither on nor off, so the scene waits for it before it may ask for the
  // fade in.
  if (!FadeManager::IsOn() && !FadeManager::IsOff()) return false;
  if (mIsEndFadeIn) FadeManager::In();
  return true;
}

}  // namespace hexwatch
