// The "debug/" routes, which change a player's data directly. They exist only while they are switched on.
#include "net/api/debug_requests.h"
#include "server/routes/login_bonus.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

// The count must lie between 1 and 1,000,000, and the item must be in the masters, before anything
// is gained.
ApiResponseItemUse AddItem(Call& call, const ApiItemCount& body) {
  RequireCount(body.qty);
  call.player->Gain(RequireFound(call.masters.FindItem(body.item_id), "item").id, body.qty);
  return {.items = call.player->ChangedLots()};
}

ApiResponseUnits AddUnit(Call& call) {
  call.player->GainUnit(call.PathNumber(1));
  return {.units = call.player->ChangedUnits()};
}

ApiResponseLoginBonus ClearStampCards(Call& call) {
  call.player->stamp_cards.clear();
  call.player->next_bonus_day.clear();
  return DescribeLoginBonuses(*call.player, call.masters);
}

// Replaces the shift rather than adding to it: sending 3600 twice leaves 3600, and 0 takes the
// shift away.
void ShiftTime(Call& call, const DebugApiChangeTime::SendParamater& body) {
  call.player->time_shift_sec = body.shift_sec;
}

}  // namespace

// The handlers use call.player unchecked, so they count on this access level to have identified a
// player.
void AddDeveloperRoutes(Router& router) {
  router.Begin(Access::Developer);
  router.Post<DebugApiGetIndividualItem>(AddItem);
  router.Get<DebugApiAddUnit>(AddUnit);
  router.Get<DebugApiLoginBonus>(ClearStampCards);
  router.Post<DebugApiChangeTime>(ShiftTime);
}

}  // namespace hexwatch::server
