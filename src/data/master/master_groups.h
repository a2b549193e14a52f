// The groups of the server's master bundle, by the numbers in which they are asked for (ApiMaster::MASTER_ID).
#pragma once

namespace hexwatch {

enum class MasterGroup {
  ANNOUNCE = 100,
  EVENT = 2001,
  UNIT_MASTER = 3001,
  PRODUCT = 6001,
  SHOP_RECOMMEND = 7001,
  GACHA_MASTER = 8001,
  ITEM_MASTER = 9001,
  LOGIN_BONUS = 9101,
};

}  // namespace hexwatch
