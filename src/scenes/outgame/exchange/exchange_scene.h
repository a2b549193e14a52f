// An event's exchange, added over the stage selection with "EVENT_ID" and "EXE_SCENE". Each exchange is sent, its
// reward shown by the received-items overlay, and the counts fetched again before the next may start.
#pragma once

#include <vector>

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "net/api/responses.h"

namespace hexwatch {

class UIExchange;
struct ApiConnect;

class ExchangeScene : public SceneBase {
 public:
  enum class ExchangeStep {
    Send = 0,
    AwaitReply = 1,
    ShowReward = 10,
    AwaitRewardOpen = 11,
    AwaitRewardClose = 12,
    Refetch = 20,
    AwaitRefetch = 21,
    Done = 100,
  };

  void ConnectExchangeInfo();
  void ConnectExchange(int event_id, int sort, int count);

  Handle<UIExchange> ui_exchange;
  FIELDS(ui_exchange)

 private:
  void startScene() override { ConnectExchangeInfo(); }
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  bool isControlBGM() override { return false; }

  void ConnectExchangeInfoCallback(ApiConnect& connect);
  void ConnectExchangeCallback(ApiConnect& connect);
  void UIExchangeActionListener(UIBase& panel, std::string_view action, const Params& params);

  std::string param_exe_scene_name;
  int param_event_id = 0;
  std::vector<ApiItemExchange> param_item_exchanges;
  bool is_exchange = false;
  ExchangeStep exchange_state = ExchangeStep::Done;
  int exchange_param_event_id = 0;
  int exchange_param_sort = 0;
  int exchange_param_count = 0;
};

}  // namespace hexwatch
