// The announcements within their period, on an Event and an Info tab, and the page of the selected one beside them.
// Every page that it opens is written into the read log, which Home's new mark reads. It reports "Back", "Home",
// "Event" and "Info", and "Select" with "AnnounceID", "UpdateDate" and "URL".
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/master/service_rows.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class ScrollView;
class UIAnnounceItem;
class WebviewBase;

class UIAnnounce : public UIBase {
 public:
  enum class Action { Back, Home, Event, Info, Select };

  // The page's full address, or none unless it is an http(s) page. A path without a scheme lies below `site`, the
  // game server.
  static std::optional<std::string> PageAddress(const std::string& url, const std::string& site);
  // The row's address in the player's language; empty for a language without one.
  static std::string GetURL(const ApiResponseMasterAnnounce& data);

  void Init(int init_announce_id);
  void ShowWebView(const std::string& url);
  void HideWebView();
  int SelectTabIndex() const { return select_tab_index; }

  std::vector<Handle<GameObject>> tab_select_objects;
  Handle<ScrollView> scroll_rect;
  Handle<UIAnnounceItem> template_item;
  Handle<GameObject> webview_object;
  Handle<GameObject> webview_area_object;
  Handle<GameObject> not_support_text;
  DERIVED_FIELDS(UIBase, tab_select_objects, scroll_rect, template_item, webview_object, webview_area_object,
                 not_support_text)

 private:
  void uiAwake() override;
  void uiUpdate() override;
  void uiButtonClick(Button& button) override;

  void ChangeTab(int index);
  void makeAnnounceItems();
  void Highlight(const UIAnnounceItem& row);
  // Leaves the row's page for the next step, and notes it as read.
  void OpenLater(const ApiResponseMasterAnnounce& data);
  void SwitchTab(int index, Action action);
  void AnnounceItemActionListener(UIBase& row, std::string_view action, const Params& params);

  std::vector<ApiResponseMasterAnnounce> param_announce_data_array;
  int select_tab_index = -1;
  int select_item_index = -1;
  WebviewBase* webview = nullptr;
  std::vector<Handle<UIAnnounceItem>> announce_item_list;
  std::string open_url;
};

}  // namespace hexwatch
