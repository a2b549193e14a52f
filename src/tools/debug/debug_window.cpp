/*
 * Runs a window that requests units and items through ConnectManager and shows item counts, the
 * app version and the shifted time. OnCreate ties buttons to methods by object name, and OnStart
 * fills in the texts and hides the row template. Names in the layout carry data here: the item of
 * a "Get10_" button, the item of a counter, and "Item" for a row of the list. A reply to an item
 * request refreshes the counters, while unit requests only hide their buttons, without waiting for
 * a reply.
 */
#include "tools/debug/debug_window.h"

#include <fmt/format.h>

#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/core/date_time.h"
#include "engine/core/string_utils.h"
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "net/api_connect.h"
#include "net/connect_manager.h"
#include "tools/wire_by_name.h"

namespace hexwatch {
namespace {

constexpr int kServiceTicket = 20010;
// A single unit may be granted up to this id, all of them only below it.
constexpr int kHighestSingleUnit = 90000;
constexpr int kHighestUnitForAll = 89999;

// The template lies among the same children and is told apart by its address. The rows are
// gathered first, so that a caller can destroy them without disturbing a walk over the children.
std::vector<GameObject*> Rows(const ScrollView& list, const GameObject& row_template) {
  std::vector<GameObject*> rows;
  for (const auto& child : list.content->children()) {
    if (child.get() != &row_template && child->name() == "Item") rows.push_back(child.get());
  }
  return rows;
}

}  // namespace

void DebugWindow::OnCreate() {
  WireByName<DebugWindow>(*this, buttons,
                          {{"CloseButton", &DebugWindow::CloseButton},
                           {"AddDollerButton", &DebugWindow::AddDollerButton},
                           {"AddSwlButton", &DebugWindow::AddSwlButton},
                           {"GetAllUnitButton", &DebugWindow::GetAllUnitButton},
                           {"GetAllItemButton", &DebugWindow::GetAllItemButton},
                           {"GetEdgarServiceTicketButton", &DebugWindow::GetEdgarServiceTicketButton},
                           {"makeCharacterList", &DebugWindow::makeCharacterList},
                           {"ChangeAppVersionButton", &DebugWindow::ChangeAppVersionButton},
                           {"ResetLoginBonus", &DebugWindow::ResetLoginBonus},
                           {"ChangeTimeButton", &DebugWindow::ChangeTimeButton}});
  // "Get10_N" grants ten of item N.
  for (const Handle<Button>& button : buttons) {
    const std::string_view name = button->object().name();
    // "Get10_20010" leaves "20010" after its six leading characters and so grants item 20010. A
    // button whose rest is not a number gets no handler here.
    const std::optional<int> item = name.starts_with("Get10_") ? ParseInt(name.substr(6)) : std::nullopt;
    if (item) button->on_click.Add({this, [this, item = *item] { GetSelectItem10Button(item); }});
  }
}

void DebugWindow::OnStart() {
  app_version_text->SetText("AppVersion : " + ConnectManager::DebugGetAppVersion());
  const int shift = UserDataManager::GetPlayerChangeTime();
  change_time_input->SetText(std::to_string(shift));
  // The shift is in seconds, so 3600 shows a time one hour ahead of the local clock. The server is
  // not asked.
  const DateTime shifted = WallClock::LocalNow() + std::chrono::seconds(shift);
  server_time_text->SetText("設定サーバー時間：" + FormatDate(shifted, "yyyy/MM/dd HH:mm:ss"));
  template_item_object->SetActive(false);
  DebugWindowUpdate();
}

void DebugWindow::CloseButton() {
  // Ignored while a request is running, so the window is not switched off before the reply.
  if (ConnectManager::IsApiConnecting()) return;
  clearCharacterList();
  object().SetActive(false);
}

void DebugWindow::clearCharacterList() {
  for (GameObject* row : Rows(*scroll_rect, *template_item_object)) row->Destroy();
}

void DebugWindow::makeCharacterList() {
  // Without this, a second press would list every unit twice.
  clearCharacterList();
  for (const CharacterData& unit : CharacterMaster::Instance().GetCharacterDataArray()) {
    GameObject& row = template_item_object->Clone(scroll_rect->content.get());
    // Rows looks for this name, so clearCharacterList depends on it.
    row.SetName("Item");
    row.SetActive(true);
    row.Find("NameText")->GetComponent<RichText>()->SetText(fmt::format("{}){}", unit.ID, unit.Name()));
    GameObject& get = *row.Find("GetButton");
    const UnitID id = unit.UnitId();
    // Unit 90000 can still be requested from its row, though GetAllUnitButton stops at 89999.
    // Units already owned, or with a higher id, are listed without a button.
    const bool offered = !UserDataManager::IsCharacterDataExist(id) && unit.ID <= kHighestSingleUnit;
    get.SetActive(offered);
    if (offered) {
      Button& button = *get.GetComponent<Button>();
      button.on_click.Add({this, [this, &button, id] { ItemClick(button, id); }});
    }
  }
}

void DebugWindow::ItemClick(Button& btn, UnitID character_id) {
  ConnectManager::DebugConnectGetUnit(character_id);
  // Hidden at once, so the same row cannot send a second request. Making the list again decides
  // anew from the user data.
  btn.object().SetActive(false);
}

// Sends one request for each missing unit, whether or not the list has been made.
void DebugWindow::GetAllUnitButton() {
  for (const CharacterData& unit : CharacterMaster::Instance().GetCharacterDataArray()) {
    if (unit.ID <= kHighestUnitForAll && !UserDataManager::IsCharacterDataExist(unit.UnitId()))
      ConnectManager::DebugConnectGetUnit(unit.UnitId());
  }
  for (GameObject* row : Rows(*scroll_rect, *template_item_object)) row->Find("GetButton")->SetActive(false);
}

void DebugWindow::GetSelectItem10Button(int itemID) {
  ConnectManager::DebugConnectGetIndividualItem(itemID, 10, {this, &DebugWindow::DebugAddItemCallback});
}

void DebugWindow::GetEdgarServiceTicketButton() { GetSelectItem10Button(kServiceTicket); }

void DebugWindow::ChangeAppVersionButton() {
  ConnectManager::DebugSetAppVersion(app_version_input_field->Text());
  app_version_text->SetText("AppVersion : " + app_version_input_field->Text());
}

void DebugWindow::ResetLoginBonus() { ConnectManager::DebugConnectLoginBonusReset(); }

void DebugWindow::DebugAddItemCallback(ApiConnect& api_connect) {
  // The default handler goes first, so that the counters show whatever it has stored.
  ConnectManager::DefaultDebugGetItemComplete(api_connect);
  DebugWindowUpdate();
}

void DebugWindow::DebugWindowUpdate() {
  for (const Handle<RichText>& counter : ItemNumbers) {
    // The counter's object is named after its item id, so one named "20010" shows the stock of
    // item 20010. A name that is no number counts as item 0.
    const int item = ParseInt(counter->object().name()).value_or(0);
    counter->SetText(std::to_string(UserDataManager::GetInventoryNum(item)));
  }
}

}  // namespace hexwatch
