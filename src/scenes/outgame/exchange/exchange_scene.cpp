/*
 * Runs an event's exchange as a chain of steps, one per frame at most. The exchange counts are
 * requested at the start, and readyScene hands them to the panel. An "Exchange" action from the
 * panel stores its parameters and sets is_exchange, after which updateScene sends the request,
 * shows the reward, fetches the counts again and rebuilds the panel. While is_exchange is set, the
 * panel's actions are ignored.
 */
#include "scenes/outgame/exchange/exchange_scene.h"

#include <algorithm>

#include "data/master_data_manager.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/connect_manager.h"
#include "scenes/outgame/exchange/ui_exchange.h"

namespace hexwatch {

using enum ExchangeScene::ExchangeStep;

void ExchangeScene::ConnectExchangeInfo() {
  ConnectManager::ConnectExchangeInfo({this, &ExchangeScene::ConnectExchangeInfoCallback});
}

void ExchangeScene::ConnectExchangeInfoCallback(ApiConnect& connect) {
  param_item_exchanges = connect.GetPayload<ApiResponseExchangeInfoBase>().item_exchanges;
}

bool ExchangeScene::readyScene() {
  // Init needs both: the reply that fills param_item_exchanges, and a panel that has finished its
  // own preparation.
  if (ConnectManager::IsApiConnecting() || !ui_exchange->IsReadied()) return false;
  if (recv_param.Has("EXE_SCENE")) param_exe_scene_name = recv_param.Get("EXE_SCENE");
  if (recv_param.Has("EVENT_ID")) param_event_id = recv_param.GetInt("EVENT_ID");
  ui_exchange->SetUIActionCallListener({this, &ExchangeScene::UIExchangeActionListener});
  ui_exchange->Init(param_event_id, param_item_exchanges);
  ui_exchange->Show();
  return true;
}

// False only while a fade out has begun and the screen is not yet covered; with no fade out
// running the scene may end at once.
bool ExchangeScene::endScene() { return FadeManager::IsOn() || !FadeManager::IsOut(); }

void ExchangeScene::UIExchangeActionListener(UIBase&, std::string_view action, const Params& params) {
  if (ConnectManager::IsApiConnecting() || is_exchange) return;
  if (action == "Back") return CloseScene();
  if (action == "Home") {
    CloseScene();
    // When the exchange was opened from Home, or no scene was named, closing this overlay is
    // enough. Otherwise the scene below has to change to Home too.
    if (!param_exe_scene_name.empty() && param_exe_scene_name != scene_name::kHome) {
      FadeManager::Out();
      SceneManager::ChangeScene(param_exe_scene_name, scene_name::kHome);
    }
    return;
  }
  if (action == "Exchange") ConnectExchange(param_event_id, params.GetInt("SORT"), params.GetInt("COUNT"));
}

void ExchangeScene::ConnectExchange(int event_id, int sort, int count) {
  // This method is public, so it guards itself: a second call would overwrite the parameters that
  // ShowReward still reads.
  if (is_exchange) return;
  exchange_param_event_id = event_id;
  exchange_param_sort = sort;
  exchange_param_count = count;
  exchange_state = Send;
  is_exchange = true;
}

void ExchangeScene::ConnectExchangeCallback(ApiConnect& connect) {
  // The inventory must be updated first, since UpdateTokenNum reads the token count from it.
  ConnectManager::UpdateItems(connect.GetPayload<ApiResponseExchangeBase>().items);
  ui_exchange->UpdateTokenNum();
}

void ExchangeScene::updateScene() {
  if (!is_exchange) return;
  switch (exchange_state) {
    case Send:
      ConnectManager::ConnectExchange(exchange_param_event_id, exchange_param_sort, exchange_param_count,
                                      {this, &ExchangeScene::ConnectExchangeCallback});
      exchange_state = AwaitReply;
      break;
    case AwaitReply:
      if (!ConnectManager::IsApiConnecting()) exchange_state = ShowReward;
      break;
    case ShowReward: {
      const auto offers = MasterDataManager::GetEventExchangeItemDataArray(exchange_param_event_id);
      // The offer is looked up by its sort value within the event, the same value that was sent to
      // the server.
      const auto offer = std::ranges::find(offers, exchange_param_sort, &ApiResponseMasterEventExchangeItem::sort);
      if (offer != offers.end()) {
        SceneManager::AddScene(scene_name::kItemGetEffect, {{"MaxNum", 1},
                                                            {"0_ItemID", offer->reward_item_id},
                                                            {"0_Num", offer->reward_item_qty * exchange_param_count}});
      }
      // Without a matching offer no overlay was added, and waiting for it to open would never end.
      exchange_state = offer != offers.end() ? AwaitRewardOpen : Refetch;
      break;
    }
    // The overlay need not be active right after AddScene. Without this step AwaitRewardClose
    // could take "not open yet" for "closed".
    case AwaitRewardOpen:
      if (SceneManager::IsActiveScene(scene_name::kItemGetEffect)) exchange_state = AwaitRewardClose;
      break;
    case AwaitRewardClose:
      if (!SceneManager::IsActiveScene(scene_name::kItemGetEffect)) exchange_state = Refetch;
      break;
    case Refetch:
      ConnectExchangeInfo();
      exchange_state = AwaitRefetch;
      break;
    case AwaitRefetch:
      if (ConnectManager::IsApiConnecting()) break;
      // Rebuilds the rows from the new counts and closes the detail panel.
      ui_exchange->Init(param_event_id, param_item_exchanges);
      exchange_state = Done;
      break;
    case Done:
      is_exchange = false;
      break;
  }
}

}  // namespace hexwatch
