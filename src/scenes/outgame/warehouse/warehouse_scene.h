// The warehouse: what the player holds, by category, and the window that uses an item. An item that turns into units
// ends in a message naming the new units and what came instead of those already owned.
#pragma once

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UIHeader;
class UIStaminaRecovery;
class UIItemInfo;
class UIWareHouse;
struct ApiConnect;

class WareHouseScene : public SceneBase {
 public:
  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UIWareHouse> ui_warehouse;
  Handle<UIItemInfo> ui_iteminfo;
  FIELDS(ui_header, ui_stamina_recovery, ui_warehouse, ui_iteminfo)

 private:
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "WAREHOUSE_BGM"; }

  bool IsBusy() const;
  void RefreshList();
  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIWareHouseActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIItemInfoActionListener(UIBase& panel, std::string_view action, const Params& params);
  void ConnectItemUseComplete(ApiConnect& connect);
  void ConnectItemUse_UnitGetComplete(ApiConnect& connect);

  int use_item_id = -1;
  int use_item_num = -1;
  int have_item_num = -1;
  ShopStaminaFlow flow_;
};

}  // namespace hexwatch
