// The present box, added over Home. It fetches the mail list every time it opens and again after each receive or
// delete, and it ends itself on "Close" and "Home".
#pragma once

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UIMail;
struct ApiConnect;

class MailScene : public SceneBase {
 public:
  enum class CONNECT_STATE { INIT, LOADING, GET, FINISH };

  CONNECT_STATE State() const { return mailState; }

  Handle<UIMail> ui_mail;
  FIELDS(ui_mail)

 private:
  bool readyScene() override;
  void updateScene() override;
  std::string getBgmName() override { return "MAIL_BGM"; }

  void UIMailActionListener(UIBase& panel, std::string_view action, const Params& params);
  void ReceiveItems(const UIMail& panel);
  void DeleteItems();
  void ReceiveComplete(ApiConnect& connect);
  void DeleteComplete(ApiConnect& connect);

  CONNECT_STATE mailState = CONNECT_STATE::INIT;
};

}  // namespace hexwatch
