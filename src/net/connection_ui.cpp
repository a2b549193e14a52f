#include "net/connection_ui.h"

#include "data/master_data_manager.h"
#include "engine/core/string_utils.h"
#include "framework/common/common_scene.h"

namespace hexwatch {
namespace {

std::string LookUp(ErrorText text, std::string_view fallback) {
  const LocalizeData* entry = MasterDataManager::GetLocalizeData(text.category, text.number);
  return entry ? ReplaceAll(entry->text, "<br>", "\n") : std::string(fallback);
}

}  // namespace

std::string ErrorTexts::Title() const { return LookUp(title, "Error"); }
std::string ErrorTexts::Message() const { return LookUp(message, "unknown error"); }

void ShowConnecting(bool visible) {
  if (!CommonScene::Instance()) return;
  if (visible) {
    CommonScene::ShowConnecting();
  } else {
    CommonScene::HideConnecting();
  }
}

void ShowConnectionError(const std::string& title, const std::string& message, Callback on_ok) {
  const CommonScene* common = CommonScene::Instance();
  if (!common) return;
  const auto listener = [on_ok = std::move(on_ok)](UIBase&, std::string_view action, const Params&) {
    if (action == "OK") on_ok();
  };
  CommonScene::ShowFatalErrorDialog(title, message, {common, listener});
}

void HideConnectionError() {
  if (!CommonScene::Instance()) return;
  CommonScene::HideFatalErrorDialog();
  CommonScene::HideDebugWindow();
}

}  // namespace hexwatch
