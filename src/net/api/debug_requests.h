// Requests of the game server's developer interface, which changes a player's data directly. A server answers them
// only when that interface is switched on.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/api/request.h"

namespace hexwatch {

struct DebugApiGetIndividualItem : PlayerApi<DebugApiGetIndividualItem> {
  static constexpr std::string_view URL = "debug/player/{0}/item/add";

  void SetSendParamater(int item_id, int item_num) { send_paramater = {item_id, item_num}; }

  ApiItemCount send_paramater;
};

struct DebugApiAddUnit : Api<DebugApiAddUnit> {
  static constexpr std::string_view URL = "debug/player/{0}/unit/{1}/add";

  void Init(std::string player_uuid, int add_unit_id) {
    uuid = std::move(player_uuid);
    unit_id = add_unit_id;
  }
  std::string GetApi() const override { return FillPath(URL, {uuid, std::to_string(unit_id)}); }

  std::string uuid;
  int unit_id = -1;
};

struct DebugApiLoginBonus : PlayerApi<DebugApiLoginBonus> {
  static constexpr std::string_view URL = "debug/player/{0}/clear_login_sheets";
};

// The game itself sends none of the following.

struct DebugApiCurrency : PlayerApi<DebugApiCurrency> {
  static constexpr std::string_view URL = "debug/player/{0}/add_currency";
  struct SendParamater {
    int doller_qty = 0;
    std::int64_t swl_qty = 0;
    FIELDS(doller_qty, swl_qty)
  };

  SendParamater send_paramater;
};

struct DebugApiChangeTime : PlayerApi<DebugApiChangeTime> {
  static constexpr std::string_view URL = "debug/player/{0}/change_time";
  struct SendParamater {
    int shift_sec = 0;
    FIELDS(shift_sec)
  };

  SendParamater send_paramater;
};

struct DebugApiGetItemFull : PlayerApi<DebugApiGetItemFull> {
  static constexpr std::string_view URL = "debug/player/{0}/item_fillup";
};

struct DebugApiPlayerExp : PlayerApi<DebugApiPlayerExp> {
  static constexpr std::string_view URL = "debug/exp/{0}";
  struct SendParamater {
    std::int64_t exp = 0;
    FIELDS(exp)
  };

  SendParamater send_paramater;
};

struct DebugApiStamina : PlayerApi<DebugApiStamina> {
  static constexpr std::string_view URL = "debug/stamina/{0}";
  struct SendParamater {
    int stamina = 0;
    FIELDS(stamina)
  };

  SendParamater send_paramater;
};

struct DebugApiWait : Api<DebugApiWait> {
  static constexpr std::string_view URL = "debug/wait";
  struct SendParamater {
    int wait_sec = 0;
    FIELDS(wait_sec)
  };

  SendParamater send_paramater;
};

}  // namespace hexwatch
