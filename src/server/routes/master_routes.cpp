// The master bundle.
#include "net/api/requests.h"
#include "net/server_settings.h"
#include "server/content/gacha_odds.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

using MASTER_ID = ApiMaster::MASTER_ID;

// The tables name this server's own pages by path, since its port is not known until it runs.
void CompleteAddress(std::string& address, const Call& call) {
  // An address that starts with neither prefix is left as it is.
  if (address.starts_with(service_path::kPages)) {
    address = call.base_url + address;
  } else if (address.starts_with(kRatePagePath)) {
    address = call.base_url + address + "?lang=" + call.Language();
  }
}

// Takes the rows by value, so that the copy is changed and not the shared tables. Completing those
// in place would fix one caller's base address and language for everyone who asks later. The fold
// completes each named field of a row in turn.
template <class Row, class... Fields>
std::vector<Row> WithAddresses(std::vector<Row> rows, const Call& call, Fields... fields) {
  for (Row& row : rows) (CompleteAddress(row.*fields, call), ...);
  return rows;
}

// Fills only the tables of the one group and leaves the rest of `to` alone, so calls for several
// groups add up in one bundle. The groups whose tables hold addresses go through WithAddresses;
// the others are plain copies.
void CopyGroup(MASTER_ID group, const Call& call, ApiResponseMasterData& to) {
  using Announce = ApiResponseMasterAnnounce;
  using Banner = ApiResponseMasterHomeBanner;
  const ApiResponseMasterData& from = call.masters.bundle;
  switch (group) {
    case MASTER_ID::ANNOUNCE:
      // Each announcement has an address for each language, and all three are completed.
      to.master_announcements =
          WithAddresses(from.master_announcements, call, &Announce::url_ja, &Announce::url_en, &Announce::url_zh);
      to.master_home_banners = WithAddresses(from.master_home_banners, call, &Banner::boot_param1, &Banner::boot_param2,
                                             &Banner::boot_param3);
      return;
    case MASTER_ID::EVENT:
      to.master_events = from.master_events;
      to.master_event_stages = from.master_event_stages;
      to.master_exchange_items = from.master_exchange_items;
      return;
    case MASTER_ID::UNIT_MASTER:
      to.master_units = from.master_units;
      to.master_unit_exps = from.master_unit_exps;
      to.master_unit_promotions = from.master_unit_promotions;
      to.master_unit_limit_breaks = from.master_unit_limit_breaks;
      to.master_skill_level_up = from.master_skill_level_up;
      to.master_skill_paramaters = from.master_skill_paramaters;
      return;
    case MASTER_ID::PRODUCT:
      to.master_products = from.master_products;
      return;
    case MASTER_ID::SHOP_RECOMMEND:
      to.master_product_recommends = from.master_product_recommends;
      return;
    case MASTER_ID::GACHA_MASTER:
      to.master_world_gacha_housings =
          WithAddresses(from.master_world_gacha_housings, call, &ApiResponseMasterGachaHousingData::ratio_url);
      return;
    case MASTER_ID::ITEM_MASTER:
      to.master_items = from.master_items;
      return;
    case MASTER_ID::LOGIN_BONUS:
      to.master_login_bonuses = from.master_login_bonuses;
      to.master_login_rewards_packs = from.master_login_rewards_packs;
      return;
  }
  // Reached when the number sent by the client matches no enumerator, since the cast in GetBundle
  // does not check it.
  throw Refusal{Refusal::Status::NotFound, refusal_code::kUnknown, "no such master group"};
}

ApiResponseMasterData GetBundle(Call& call, const ApiMaster::SendParamater& body) {
  // The route is open, so the caller need not be known. It is tried before the copying, because
  // that is when call.Language() goes into the addresses.
  call.TryIdentifyByApiToken();
  ApiResponseMasterData bundle;
  // The set drops repeated groups, so that a group's tables are copied once however often it is
  // named. An empty list gives an empty bundle.
  for (const int group : std::set(body.groups.begin(), body.groups.end()))
    CopyGroup(static_cast<MASTER_ID>(group), call, bundle);
  return bundle;
}

}  // namespace

void AddMasterRoutes(Router& router) {
  router.Begin(Access::Open);
  router.Post<ApiMaster>(GetBundle);
}

}  // namespace hexwatch::server
