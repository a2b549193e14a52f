/*
 * Looks up the texts of connection errors in the localize master data, and passes the connections'
 * display requests on to the delegates of the shared ConnectionScreen.
 */
#include "net/connection_ui.h"

#include "data/master_data_manager.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

// Without a localize entry the fallback is used, so missing master data still gives a title and a
// message.
std::string LookUp(ErrorText text, std::string_view fallback) {
  const LocalizeData* entry = MasterDataManager::GetLocalizeData(text.category, text.number);
  return entry ? ReplaceAll(entry->text, "<br>", "\n") : std::string(fallback);
}

}  // namespace

std::string ErrorTexts::Title() const { return LookUp(title, "Error"); }
std::string ErrorTexts::Message() const { return LookUp(message, "unknown error"); }

void ShowConnecting(bool visible) { ConnectionScreen::Instance().show_connecting(visible); }

void ShowConnectionError(const std::string& title, const std::string& message, Callback on_ok) {
  ConnectionScreen::Instance().show_error(title, message, std::move(on_ok));
}

void HideConnectionError() { ConnectionScreen::Instance().hide_error(); }

}  // namespace hexwatch
