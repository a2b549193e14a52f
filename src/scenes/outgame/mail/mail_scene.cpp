/*
 * Runs the present box as a small state machine: INIT asks for the mails, LOADING waits and fills
 * the panel, and GET passes on to FINISH, which idles. The panel only reports actions; this scene
 * sends the requests. Each completed receive or delete sets INIT again, so the list is rebuilt
 * from fresh data and not patched in place.
 */
#include "scenes/outgame/mail/mail_scene.h"

#include "data/master_data_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/mail/ui_mail.h"

namespace hexwatch {

bool MailScene::readyScene() {
  // Returning false keeps the scene unready until the panel is. The listener is set before Show,
  // so no action of the visible panel goes unheard.
  if (!ui_mail->IsReadied()) return false;
  ui_mail->SetUIActionCallListener({this, &MailScene::UIMailActionListener});
  ui_mail->Show();
  return true;
}

void MailScene::updateScene() {
  switch (mailState) {
    case CONNECT_STATE::INIT:
      MasterDataManager::LoadMailMaster();
      mailState = CONNECT_STATE::LOADING;
      break;
    case CONNECT_STATE::LOADING:
      // Waits for the connection to end, not for a particular result; makeMailItem takes a null
      // list as an empty one.
      if (ConnectManager::IsApiConnecting()) break;
      ui_mail->ViewChange(UIMail::ViewMode::LIST);
      ui_mail->makeMailItem(MasterDataManager::GetMailMaster());
      mailState = CONNECT_STATE::GET;
      break;
    case CONNECT_STATE::GET:
      mailState = CONNECT_STATE::FINISH;
      break;
    case CONNECT_STATE::FINISH:
      break;
  }
}

void MailScene::UIMailActionListener(UIBase& panel, std::string_view action, const Params&) {
  // Ignores every action, closing included, while a request runs, so a second tap cannot send the
  // same receive twice.
  if (ConnectManager::IsApiConnecting()) return;
  if (action == "Close" || action == "Home") return CloseScene();
  if (action == "Receive" || action == "AllReceive") return ReceiveItems(static_cast<UIMail&>(panel));
  if (action == "MailRemove") DeleteItems();
}

void MailScene::ReceiveItems(const UIMail& panel) {
  ConnectManager::ConnectPostMailReceive(panel.ReceiveIds(), {this, &MailScene::ReceiveComplete});
}

void MailScene::ReceiveComplete(ApiConnect& connect) {
  // The items in the answer are taken over before the reload starts.
  ConnectManager::UpdateItems(connect.GetPayload<ApiResponseMailReceiveBase>().items);
  mailState = CONNECT_STATE::INIT;
}

// Sends only mails that have a received date: of mails 4 (unread), 5 and 6 (both received), the
// ids 5 and 6 go out. Without a list or with an empty one nothing is sent.
void MailScene::DeleteItems() {
  const ApiResponseMail* list = MasterDataManager::GetMailMaster();
  if (!list || list->mails.empty()) return;
  std::vector<int> ids;
  for (const ApiResponseMailData& mail : list->mails) {
    if (!mail.received_date.empty()) ids.push_back(mail.id);
  }
  ConnectManager::ConnectPostMailDelete(std::move(ids), {this, &MailScene::DeleteComplete});
}

void MailScene::DeleteComplete(ApiConnect&) { mailState = CONNECT_STATE::INIT; }

}  // namespace hexwatch
