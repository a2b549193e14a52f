// The inventory, using items, and the exchange of an event.
#include "data/master/master_constants.h"
#include "net/api/requests.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

constexpr int kStamina = MasterConstants::ITEM_STAMINA_ID;
// Stands in max_exchange_count for an offer that may be exchanged without end.
constexpr int kNoLimit = -1;

// Reads what the player object has noted as changed, so a handler calls it last, after the Spend
// and Gain calls that the reply has to show.
ApiResponseItemUse Changes(const Call& call) {
  return {.items = call.player->ChangedLots(), .units = call.player->ChangedUnits()};
}

// Checks the count and that the item exists, but not its kind: each caller must test KindOf itself
// before it spends.
const ApiResponseMasterItemData& ItemToUse(const Call& call, int item_id, int qty) {
  RequireCount(qty);
  return RequireFound(call.masters.FindItem(item_id), "item");
}

ApiResponseItem GetItems(Call& call) { return {.items = call.player->lots}; }

ApiResponseItemUse UseItem(Call& call, const ApiItemUse::SendParamater& body) {
  Player& player = *call.player;
  const ApiResponseMasterItemData& item = ItemToUse(call, body.data.item_id, body.data.qty);
  // Widened to 64 bits so that the products below are not worked out in int. Three tonics with a
  // param of 50 give 150 stamina.
  const std::int64_t qty = body.data.qty;
  if (KindOf(item) == ItemKind::StaminaTonic) {
    player.Spend(item.id, qty);
    player.Gain(kStamina, qty * item.param);
  } else {
    // The game lets the player offer a count that is not a whole number of uses. What is left over stays.
    const std::int64_t uses = qty / kScrapsPerUse;
    // Refuses an offer too small for one use as well as a wrong kind, before anything is spent. If
    // kScrapsPerUse were 10, an offer of 25 would make 2 uses, spend 20 and leave 5, while an
    // offer of 9 would make none and be refused.
    RequireValid(KindOf(item) == ItemKind::Scrap && uses > 0, "that item cannot be used so");
    player.Spend(item.id, uses * kScrapsPerUse);
    player.Gain(item.param, uses * item.param2);
  }
  return Changes(call);
}

ApiResponseItemUse UseUnitItem(Call& call, const ApiItemUse::SendParamater& body) {
  const ApiResponseMasterItemData& item = ItemToUse(call, body.data.item_id, body.data.qty);
  RequireValid(KindOf(item) == ItemKind::Unit, "that item is not a unit");
  call.player->Spend(item.id, body.data.qty);
  // For a unit item, param is the id of the unit, and each copy used is a GainUnit of its own.
  for (int i = 0; i < body.data.qty; ++i) call.player->GainUnit(item.param);
  return Changes(call);
}

ApiResponseItemUse Nominate(Call& call, const ApiNominationTicket::SendParamater& body) {
  const ApiResponseMasterItemData& item = ItemToUse(call, body.data.item_id, body.data.qty);
  RequireValid(KindOf(item) == ItemKind::NominationTicket, "that item is not a nomination ticket");
  // The choice must be on the ticket's own list in param3. The list has to stay a named local,
  // since `chosen` refers into it until the last unit is given.
  const std::vector<NominationCandidate> candidates = ParseNominationCandidates(item.param3);
  const NominationCandidate& chosen =
      RequireFound(FindBy(candidates, &NominationCandidate::unit_id, body.data.selected), "candidate");
  call.player->Spend(item.id, body.data.qty);
  for (int i = 0; i < body.data.qty; ++i) call.player->GainUnit(chosen.unit_id, chosen.promotion_num);
  return Changes(call);
}

void RecoverStamina(Call& call, const ApiStaminaRecover::SendParamater& body) {
  RequireCount(body.qty);
  call.player->Spend(MasterConstants::ITEM_SWL_FREE_ID, body.qty);
  call.player->Gain(kStamina, static_cast<std::int64_t>(body.qty) * ApiStaminaRecover::kStaminaPerUse);
}

ApiResponseExchangeInfo GetExchanges(Call& call) { return {.item_exchanges = call.player->exchanges}; }

ApiResponseItem Exchange(Call& call, const ApiExchange::SendParamater& body) {
  Player& player = *call.player;
  const ApiExchange::SendParamaterData& order = body.data;
  RequireCount(order.count);
  // Offers and the player's records are both keyed by event and sort, so one test serves for both
  // lookups.
  const auto is_ordered = [&](const auto& row) { return row.event_id == order.event_id && row.sort == order.sort; };

  const ApiResponseMasterData& bundle = call.masters.bundle;
  const auto& event = RequireFound(FindBy(bundle.master_events, &ApiResponseMasterEvent::id, order.event_id), "event");
  const auto& offer = RequireFound(FindBy(bundle.master_exchange_items, is_ordered, true), "offer");
  RequireAllowed(IsInPeriod(call.Now(), event.exchanging_available_start, event.exchanging_available_end) &&
                     IsInPeriod(call.Now(), offer.available_start),
                 "the offer is not open");

  // Null on the first exchange of this offer; a record is then added, and the count goes up from
  // there.
  ApiItemExchange* record = FindBy(player.exchanges, is_ordered, true);
  if (!record)
    record = &player.exchanges.emplace_back(ApiItemExchange{player.NewRecordId(), order.event_id, order.sort});
  // The order is counted first and the new total is tested, so an order that would pass the limit
  // is refused whole: with a limit of 5 and 3 exchanged, 2 more make 5 and pass, but 3 more make 6
  // and do not.
  record->exchanged_count = std::min(record->exchanged_count + order.count, Player::kMaxHeld);
  RequireAllowed(offer.max_exchange_count == kNoLimit || record->exchanged_count <= offer.max_exchange_count,
                 "the offer is sold out");

  const std::int64_t count = order.count;
  // Price and reward both scale with the count: 4 exchanges at a price of 10 for a reward of 2
  // spend 40 and give 8.
  player.Spend(offer.necessary_item_id, count * offer.necessary_item_qty);
  player.Gain(offer.reward_item_id, count * offer.reward_item_qty);
  return {.items = player.ChangedLots()};
}

}  // namespace

void AddItemRoutes(Router& router) {
  router.Begin(Access::Player);
  router.Get<ApiItem>(GetItems);
  router.Post<ApiItemUse>(UseItem);
  // Takes the same body as the route above, so its address has to be named to tell the two apart.
  router.Post(ApiItemUse::kGetUnitUrl, UseUnitItem);
  router.Post<ApiNominationTicket>(Nominate);
  router.Post<ApiStaminaRecover>(RecoverStamina);
  router.Get<ApiExchangeInfo>(GetExchanges);
  router.Post<ApiExchange>(Exchange);
}

}  // namespace hexwatch::server
