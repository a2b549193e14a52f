// Draws.
#include <fmt/core.h>

#include "net/api/requests.h"
#include "server/content/gacha_odds.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

using Banner = ApiResponseMasterGachaHousingData;

constexpr int kTenfold = 10;
constexpr int kSinglePullType = 1;

// What one draw costs when this slot pays.
ApiItemCount PriceOf(Banner banner, int slot) {
  // The slot comes from the request and becomes part of a column's name, so slot 2 reads item_id_2
  // and item_cost_2. A missing column or a value of zero is refused, which also keeps Draw from
  // dividing by zero.
  const int* item_id = FindField(banner, fmt::format("item_id_{}", slot)).As<int>();
  const int* cost = FindField(banner, fmt::format("item_cost_{}", slot)).As<int>();
  RequireValid(item_id && cost && *item_id > 0 && *cost > 0, "the banner has no such cost slot");
  return {*item_id, *cost};
}

// A premium banner is two rows, one for single and one for tenfold draws. Any other row does both.
bool Offers(const Banner& banner, int draws) {
  if (banner.gacha_type != "Premium") return draws == 1 || draws == kTenfold;
  return draws == (banner.pull_type == kSinglePullType ? 1 : kTenfold);
}

std::vector<ValidGachaHousingInfo> GetOpenBanners(Call& call) {
  // The route is open to all, so a token is optional. With a valid one, Now() is the player's own
  // time; otherwise it is the server's.
  call.TryIdentifyByApiToken();
  std::vector<ValidGachaHousingInfo> open;
  for (const Banner& banner : call.masters.bundle.master_world_gacha_housings) {
    if (IsInPeriod(call.Now(), banner.start_date, banner.end_date))
      open.push_back({banner.housing_id, banner.start_date, banner.end_date});
  }
  return open;
}

ApiResponseGachaHousing GetDrawCounts(Call& call) { return {.gacha_infos = call.player->draws}; }

// Keeps one record for each banner, made at the first draw from it; a tenfold draw adds 10 to its
// count.
void CountDraws(Player& player, const std::string& housing_id, int draws) {
  GachaHousingInfo* record = FindBy(player.draws, &GachaHousingInfo::gacha_housing_id, housing_id);
  if (!record) record = &player.draws.emplace_back(GachaHousingInfo{player.NewRecordId(), housing_id});
  record->count += draws;
}

ExcuteGachaData Draw(Call& call, const ApiExcuteGacha::SendParamater& body) {
  Player& player = *call.player;
  const ApiExcuteGacha::Params& order = body.data;
  const Banner& banner = RequireFound(
      FindBy(call.masters.bundle.master_world_gacha_housings, &Banner::housing_id, order.housing_id), "banner");
  RequireAllowed(IsInPeriod(call.Now(), banner.start_date, banner.end_date), "the banner is not open");
  const ApiItemCount price = PriceOf(banner, order.cost_item_no);
  // The number of draws follows from the amount offered: at a price of 5, 50 means ten draws. An
  // offer of 7 leaves a remainder and is refused, and zero or a negative amount fails in Offers,
  // which accepts only 1 or 10.
  const int draws = order.cost_qty / price.qty;
  RequireValid(order.cost_qty % price.qty == 0 && Offers(banner, draws), "that is not the price of a draw");
  // The pool depends on the item that pays as well as on the banner, so two slots of one banner
  // may lead to different odds.
  const std::vector<UnitOdds> odds =
      OddsOf(RequireFound(FindPool(call.masters, banner, price.item_id), "pool"), call.masters);
  RequireAllowed(!odds.empty(), "the banner has no units");

  player.Spend(price.item_id, order.cost_qty);
  ExcuteGachaData reply;
  // Each draw uses the same odds, whatever came before it. A unit may therefore win more than
  // once, and Winning_ids keeps one entry for each draw, in order.
  for (int i = 0; i < draws; ++i) {
    reply.Winning_ids.push_back(DrawUnit(odds, call.random));
    player.GainUnit(reply.Winning_ids.back());
  }
  CountDraws(player, banner.housing_id, draws);
  // Read after the last draw, so that the reply covers the payment and every unit gained.
  reply.units = player.ChangedUnits();
  reply.items = player.ChangedLots();
  reply.gacha_infos = player.draws;
  return reply;
}

}  // namespace

void AddGachaRoutes(Router& router) {
  router.Begin(Access::Open);
  router.Get<ApiValidGachaHousing>(GetOpenBanners);

  router.Begin(Access::Player);
  router.Get<ApiGacha>(GetDrawCounts);
  router.Post<ApiExcuteGacha>(Draw);
}

}  // namespace hexwatch::server
