/*
 * Turns what the panels report into item-use requests and rebuilds the list from the answers. A
 * tap in the list opens the info window for that item; the window's "Use" is checked here and sent
 * in one of two modes, each with its own completion handler. Both handlers rebuild the list and
 * hide the window, but the one for units first compares the reply with the player's records to
 * word its message. While flow_ is busy, the three listeners ignore what they are told.
 */
#include "scenes/outgame/warehouse/warehouse_scene.h"

#include <algorithm>

#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/warehouse/ui_item_info.h"
#include "scenes/outgame/warehouse/ui_warehouse.h"
#include "scenes/outgame/warehouse/usable_items.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

constexpr int kNewUnitsTitle = 27000;
constexpr int kNewUnitLine = 27001;
constexpr int kItemLine = 27002;

using namespace usable_item;
// Major and middle category of the items that get a line in the new-units message; other items in
// the reply are left out of it.
constexpr int kUnitMaterial = 3;
constexpr int kShard = 4;

}  // namespace

// Returns false before touching a panel that is not ready, so a later call can start from the top.
bool WareHouseScene::readyScene() {
  if (!ArePanelsReady()) return false;
  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &WareHouseScene::UIHeaderActionListener});
  // What the shop or a stamina tonic changed shows in the list at once.
  flow_.Bind(
      *this, *ui_header, *ui_stamina_recovery,
      {.on_shop_end = {this, &WareHouseScene::RefreshList}, .on_recovery_end = {this, &WareHouseScene::RefreshList}});
  ui_stamina_recovery->SetUIActionCallListener(flow_.StaminaListener());
  ui_stamina_recovery->Hide();
  ui_warehouse->SetUIActionCallListener({this, &WareHouseScene::UIWareHouseActionListener});
  ui_warehouse->Show();
  ui_iteminfo->SetUIActionCallListener({this, &WareHouseScene::UIItemInfoActionListener});
  ui_iteminfo->Hide();
  FadeManager::In();
  return true;
}

void WareHouseScene::updateScene() { flow_.Update(); }

void WareHouseScene::RefreshList() { ui_warehouse->makeItem(); }

bool WareHouseScene::endScene() { return FadeManager::IsOff(); }

bool WareHouseScene::IsBusy() const { return flow_.IsBusy(); }

void WareHouseScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  // flow_ gets the action first: when it has handled one of its counter buttons it answers true,
  // and nothing more may happen here.
  if (IsBusy() || action.empty() || flow_.OnHeader(action)) return;
  if (action == "Back" || action == "Home") FadeToScene(scene_name::kHome);
}

void WareHouseScene::UIWareHouseActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action != "Select") return;
  ui_iteminfo->Init(params.GetInt("ItemID"));
  ui_iteminfo->Show();
}

void WareHouseScene::UIItemInfoActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action != "Use") return;
  use_item_id = params.GetInt("UseItemID", -1);
  use_item_num = params.GetInt("UseNum", -1);
  have_item_num = params.GetInt("HaveNum", -1);
  // A value missing from the params has become -1 and stops here. With 5 held, using 3 goes on,
  // while 0 or 6 ends without a request.
  if (use_item_id == -1 || use_item_num <= 0 || have_item_num < use_item_num) return;
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(use_item_id);
  if (!item || item->major_category != kMajorCategory) return;
  // The middle category picks the mode together with the handler that reads its reply; a category
  // outside these three sends nothing.
  if (item->middle_category == kStamina || item->middle_category == kScraps) {
    ConnectManager::ConnectItemUse(use_item_id, use_item_num, ApiItemUse::Mode::GET_ITEM,
                                   {this, &WareHouseScene::ConnectItemUseComplete});
  } else if (item->middle_category == kUnits) {
    ConnectManager::ConnectItemUse(use_item_id, use_item_num, ApiItemUse::Mode::GET_UNIT,
                                   {this, &WareHouseScene::ConnectItemUse_UnitGetComplete});
  }
}

void WareHouseScene::ConnectItemUseComplete(ApiConnect& connect) {
  ConnectManager::DefaultItemUseComplete(connect);
  ui_warehouse->makeItem();
  ui_iteminfo->Hide();
}

void WareHouseScene::ConnectItemUse_UnitGetComplete(ApiConnect& connect) {
  const ApiResponseItemUse reply = connect.GetPayload<ApiResponseItemUseBase>();
  std::vector<std::pair<int, int>> gained;  // Item and how many more there are now.
  // The amounts are differences from the player's records, so they are taken before
  // DefaultItemUseComplete gets the reply. A lot with a qty of 30, when the inventory says 10, is
  // reported as 20.
  for (const ApiResponseItemData& lot : reply.items) {
    // One line per item: a further lot with an id already in the list is passed over.
    if (std::ranges::any_of(gained, [&](const auto& entry) { return entry.first == lot.item_id; })) continue;
    const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(lot.item_id);
    if (item && item->major_category == kUnitMaterial && item->middle_category == kShard) {
      gained.emplace_back(lot.item_id, lot.qty - UserDataManager::GetInventoryNum(lot.item_id));
    }
  }
  std::string message;
  for (const ApiResponseUnitData& unit : reply.units) {
    // Units that already have a record are not new and get no line. This test, too, relies on the
    // records as they were before the completion below.
    if (UserDataManager::GetCharacterData(unit.unit_id)) continue;
    const CharacterData* character = CharacterMaster::Instance().GetCharacterData(unit.unit_id);
    message += UiText(kNewUnitLine, character ? character->Name() : "") + "\n";
  }
  for (const auto& [item_id, amount] : gained) {
    const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
    message += UiText(kItemLine, item ? item->Name() : "", amount) + "\n";
  }
  CommonScene::ShowDialog(UiText(kNewUnitsTitle), message);
  ConnectManager::DefaultItemUseComplete(connect);
  ui_warehouse->makeItem();
  ui_iteminfo->Hide();
}

}  // namespace hexwatch
