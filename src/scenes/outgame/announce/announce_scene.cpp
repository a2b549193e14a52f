/*
 * Refreshes the announcements when they are due, passes the requested id to the panel and answers
 * its actions. While readyScene returns false the panel is not filled: it waits for running calls
 * to end, so that Init reads the master after the fetch begun in startScene.
 */
#include "scenes/outgame/announce/announce_scene.h"

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/announce/ui_announce.h"

namespace hexwatch {

void AnnounceScene::startScene() {
  const std::vector<int> groups = {static_cast<int>(ApiMaster::MASTER_ID::ANNOUNCE)};
  if (ConnectManager::CheckLastApiCallUtcTime(ConnectManager::kRefetchSeconds, ApiMaster::URL, groups)) {
    MasterDataManager::LoadAnnounceMaster();
  }
}

bool AnnounceScene::readyScene() {
  if (ConnectManager::IsApiConnecting() || !ui_announce->IsReadied()) return false;
  // An id that is not a number opens the first announcement.
  if (recv_param.Has("ANNOUNCE_ID")) param_select_id = recv_param.GetInt("ANNOUNCE_ID");
  ui_announce->SetUIActionCallListener({this, &AnnounceScene::UIAnnounceActionListener});
  ui_announce->Init(param_select_id);
  ui_announce->Show();
  return true;
}

void AnnounceScene::UIAnnounceActionListener(UIBase&, std::string_view action, const Params& params) {
  if (action == "Back" || action == "Home") return CloseScene();
  if (action == "Select" && params.Has("URL")) {
    ui_announce->ShowWebView(params.Get("URL"));
    // Logs the page of a pressed row; pages that the panel opens by itself are logged in its
    // OpenLater.
    UserDataManager::UpdateAnnounceLog(params.GetInt("AnnounceID"), params.Get("UpdateDate"));
  }
}

}  // namespace hexwatch
