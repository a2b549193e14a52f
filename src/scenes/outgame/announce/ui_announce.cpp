/*
 * Lists the announcements of one tab that are valid at the server's present time and shows the
 * chosen one's page in a web view or, where none can be made, in the device's browser. Init and
 * SwitchTab rebuild the rows and leave an address in open_url, which the next uiUpdate takes and
 * opens. A pressed row goes another way: it is reported as Select with its address, and the
 * listener calls ShowWebView. The rows come from a list that Init alone fills, so later changes to
 * the master wait for another Init.
 */
#include "scenes/outgame/announce/ui_announce.h"

#include <algorithm>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "framework/util/util.h"
#include "framework/web/webview_base.h"
#include "net/connect_manager.h"
#include "scenes/outgame/announce/ui_announce_item.h"

namespace hexwatch {
namespace {

constexpr int kEventTab = 0;
constexpr int kInfoTab = 1;

bool IsListed(const ApiResponseMasterAnnounce& data, int tab_index) {
  // Rows count tabs from 1 and the panel from 0: tab 2 in the data is index 1, the info tab.
  return data.tab == tab_index + 1 && Util::CheckBetweenTime(ConnectManager::GetServerTimeAtDateTime_UTC(),
                                                             data.valid_period_start, data.valid_period_end);
}

}  // namespace

std::optional<std::string> UIAnnounce::PageAddress(const std::string& url, const std::string& site) {
  // A colon before the first slash marks a scheme. "news/a:b" has it after the slash and is taken
  // as a path on the site; "mailto:x" has no slash, counts as having a scheme and is refused
  // below.
  const bool has_scheme = url.find(':') < url.find('/');
  // One leading slash is dropped, so the site has to end with its own: "/news/1" becomes the site
  // followed by "news/1".
  const std::string address = has_scheme ? url : site + url.substr(url.starts_with('/') ? 1 : 0);
  // The lower-case copy serves the test alone; the address keeps its case, which can matter in a
  // path.
  const std::string lower = ToLower(address);
  if (!lower.starts_with("http://") && !lower.starts_with("https://")) return std::nullopt;
  return address;
}

std::string UIAnnounce::GetURL(const ApiResponseMasterAnnounce& data) {
  using enum UserSettingData::Language;
  const auto language = UserDataManager::GetSettingData().language;
  // Any other language gives an empty address, which callers take as having no page to open.
  return language == JP ? data.url_ja : language == EN ? data.url_en : language == CN ? data.url_zh : "";
}

void UIAnnounce::uiAwake() {
  template_item->object().SetActive(false);
  not_support_text->SetActive(false);
  for (GameObject* marker : tab_select_objects) marker->SetActive(false);
  webview_object->SetActive(false);
  Hide();
}

void UIAnnounce::Init(int init_announce_id) {
  param_announce_data_array = MasterDataManager::GetAnnounceMaster();
  const auto& rows = param_announce_data_array;
  // Searches all rows, including those outside their valid period. Such an id still decides the
  // tab, but has no row there, so the tab's first row is shown.
  const auto requested = std::ranges::find(rows, init_announce_id, &ApiResponseMasterAnnounce::id);
  select_item_index = 0;
  ChangeTab(requested != rows.end() ? requested->tab - 1 : kEventTab);
  makeAnnounceItems();

  const UIAnnounceItem* shown = announce_item_list.empty() ? nullptr : announce_item_list.front().get();
  for (UIAnnounceItem* row : announce_item_list) {
    if (row->Data().id != init_announce_id) continue;
    select_item_index = row->Index();
    Highlight(*row);
    shown = row;
    break;
  }
  // An address left from before must go, because OpenLater sets none when the row has no page.
  open_url.clear();
  if (shown) OpenLater(shown->Data());
}

void UIAnnounce::ChangeTab(int index) {
  select_tab_index = index;
  for (std::size_t i = 0; i < tab_select_objects.size(); ++i) {
    tab_select_objects[i]->SetActive(static_cast<int>(i) == index);
  }
}

void UIAnnounce::makeAnnounceItems() {
  for (UIAnnounceItem* row : std::exchange(announce_item_list, {})) {
    if (row) row->object().Destroy();
  }
  std::vector<ApiResponseMasterAnnounce> sorted = param_announce_data_array;
  // Lower priority numbers come first, and rows with equal ones keep the master's order.
  std::ranges::stable_sort(
      sorted, [](const auto& a, const auto& b) { return std::tie(a.tab, a.priority) < std::tie(b.tab, b.priority); });
  for (const ApiResponseMasterAnnounce& data : sorted) {
    if (!IsListed(data, select_tab_index)) continue;
    UIAnnounceItem& row = Clone(*template_item, scroll_rect->content.get());
    row.object().SetName("Item");
    // The template was made inactive in uiAwake, so its clone has to be switched on.
    row.object().SetActive(true);
    row.SetUIActionCallListener({this, &UIAnnounce::AnnounceItemActionListener});
    row.Init(static_cast<int>(announce_item_list.size()), data);
    announce_item_list.emplace_back(&row);
  }
  scroll_rect->ScrollToTop();
  if (announce_item_list.empty()) return;
  Highlight(*announce_item_list.front());
  select_item_index = 0;
}

void UIAnnounce::Highlight(const UIAnnounceItem& selected) {
  for (UIAnnounceItem* row : announce_item_list) row->SetActive(row == &selected);
}

void UIAnnounce::OpenLater(const ApiResponseMasterAnnounce& data) {
  const std::string url = GetURL(data);
  if (url.empty()) return;
  open_url = url;
  UserDataManager::UpdateAnnounceLog(data.id, data.update_date);
}

void UIAnnounce::uiUpdate() {
  if (open_url.empty()) return;
  // The address is taken out before it is opened, so the page opens once and not on every update.
  ShowWebView(std::exchange(open_url, {}));
}

void UIAnnounce::ShowWebView(const std::string& url) {
  webview_object->SetActive(true);
  const std::optional<std::string> address = PageAddress(url, ConnectManager::GetServerAddress());
  if (!address) {
    LOG_WARNING("An announcement names a page that is not on the web: {}", url);
    return;
  }
  // Made on first need and kept for later pages. Where none can be made, the notice shows, the
  // browser takes the page, and the next call tries again.
  if (!webview) webview = WebviewBase::CreateWebviewComponent(*webview_area_object);
  not_support_text->SetActive(!webview);
  if (!webview) {
    Device::OpenInBrowser(*address);
    return;
  }
  webview->OpenURL(*address);
}

void UIAnnounce::HideWebView() { webview_object->SetActive(false); }

void UIAnnounce::SwitchTab(int index, Action action) {
  if (select_tab_index == index) return;
  // The old page is hidden first, since a tab without rows opens no page to replace it.
  HideWebView();
  ChangeTab(index);
  makeAnnounceItems();
  if (!announce_item_list.empty()) OpenLater(announce_item_list.front()->Data());
  CallAction(action);
}

void UIAnnounce::uiButtonClick(Button& button) {
  const std::string& name = button.name();
  if (name == "BackButton") return CallAction(Action::Back);
  if (name == "HomeButton") return CallAction(Action::Home);
  if (name == "EventButton") return SwitchTab(kEventTab, Action::Event);
  if (name == "InfoButton") return SwitchTab(kInfoTab, Action::Info);
}

void UIAnnounce::AnnounceItemActionListener(UIBase& panel, std::string_view action, const Params& params) {
  const auto* row = dynamic_cast<UIAnnounceItem*>(&panel);
  if (!row || action != "Select" || row->Index() == select_item_index) return;
  const int id = params.GetInt("ID");
  if (id <= 0) return;
  const auto& rows = param_announce_data_array;
  const auto data = std::ranges::find(rows, id, &ApiResponseMasterAnnounce::id);
  // A row without a page in the player's language cannot be chosen by a press; the mark stays
  // where it was.
  if (data == rows.end() || GetURL(*data).empty()) return;
  select_item_index = row->Index();
  Highlight(*row);
  CallAction(Action::Select, {{"AnnounceID", id}, {"UpdateDate", data->update_date}, {"URL", GetURL(*data)}});
}

}  // namespace hexwatch
