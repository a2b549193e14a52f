// Following other players and borrowing their supporters.
#include "net/api/requests.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

constexpr int kRemove = ApiFriendUpdate::FRIEND_STATUS_REMOVE;
constexpr int kFollow = ApiFriendUpdate::FRIEND_STATUS_FOLLOW;
constexpr int kBlock = ApiFriendUpdate::FRIEND_STATUS_BLOCK;
constexpr int kStrangersRecommended = 10;

// A unit that the player does not have gives an empty row, not a refusal, so one missing partner
// or supporter does not spoil a whole list.
ApiResponseFriendUnit ShownUnit(Player& player, int unit_id) {
  const OwnedUnit* unit = player.FindUnit(unit_id);
  return unit ? unit->ToFriendRow() : ApiResponseFriendUnit();
}

// Reads both directions, which the store keeps apart: the caller's status towards the other, then
// the other's towards the caller. The support time is the caller's.
ApiResponseFriendInfoData RelationTo(const std::string& other, Call& call) {
  const Relation to = call.store.RelationOf(call.player->uuid, other);
  return {other, to.status, call.store.RelationOf(other, call.player->uuid).status, to.last_support_time};
}

bool IsBlocked(const ApiResponseFriendInfoData& relation) {
  return relation.status_to_another == kBlock || relation.status_from_another == kBlock;
}

ApiResponseFriendData FriendRow(Player other, Call& call) {
  const ApiResponseFriendInfoData relation = RelationTo(other.uuid, call);
  return {
      .friend_uuid = other.uuid,
      .status_to_another = relation.status_to_another,
      .status_from_another = relation.status_from_another,
      .player = {.uuid = other.uuid,
                 .name = other.name,
                 .level = other.Level(),
                 .partner_id = static_cast<std::uint64_t>(other.partner_id),
                 .supporter_id = static_cast<std::uint64_t>(other.supporter_id),
                 .players_comment = other.comment,
                 .unit_count = static_cast<int>(other.units.size()),
                 .last_login = other.last_login.empty() ? other.created_at : other.last_login,
                 .created_at = other.created_at,
                 .partner = ShownUnit(other, other.partner_id),
                 .supporter = ShownUnit(other, other.supporter_id)},
  };
}

// The fields are filled by position. The partner's id comes before the supporter's, but the
// supporter's unit comes before the partner's; as both units have one type, a swap would still
// compile.
ApiResponseRecommendedPlayerData SupporterRow(Player other, Call& call) {
  return {other.uuid,
          other.name,
          other.Level(),
          other.partner_id,
          other.supporter_id,
          other.last_login,
          other.created_at,
          ShownUnit(other, other.supporter_id),
          ShownUnit(other, other.partner_id),
          RelationTo(other.uuid, call)};
}

// Refuses alike for no one, for the player themselves, and for someone who has blocked them.
Player RequireOther(const std::string& uuid, Call& call, std::string_view code) {
  std::optional<Player> other = call.FindOther(uuid);
  // Only a block by the other side hides them. Someone whom the caller has blocked is still found,
  // so that the block can be lifted.
  if (other && (uuid == call.player->uuid || RelationTo(uuid, call).status_from_another == kBlock)) other.reset();
  return std::move(RequireFound(other, "player", code));
}

ApiResponseFriend GetFriends(Call& call) {
  ApiResponseFriend reply;
  for (const std::string& uuid : call.store.FriendsOf(call.player->uuid)) {
    if (std::optional<Player> other = call.FindOther(uuid)) reply.friends.push_back(FriendRow(std::move(*other), call));
  }
  return reply;
}

ApiResponseFriend FindFriend(Call& call, const ApiFriendSearch::SendParamater& body) {
  return {.friends = {
              FriendRow(RequireOther(std::string(Trim(body.target_uuid)), call, api_error::kPlayerNotFound), call)}};
}

// SetRelation takes the whole relation, so the support time is read and passed back in; without
// that, a change of status would reset it.
void SetStatus(const std::string& from, const std::string& to, int status, Store& store) {
  store.SetRelation(from, to, {status, store.RelationOf(from, to).last_support_time});
}

// Applies all the changes first and checks the number followed afterwards, so one request may drop
// some players and follow others in any order. A refusal at any point unwinds the transaction, and
// with it the changes already made.
ApiResponseFriend UpdateFriends(Call& call, const ApiFriendUpdate::SendParameter& body) {
  const std::string& self = call.player->uuid;
  // Must be counted before the loop, as it is the floor of the limit below.
  const int followed_before = call.store.CountFollowed(self);
  for (const ApiFriendUpdate::FriendData& change : body.others) {
    RequireValid(change.status == kRemove || change.status == kFollow || change.status == kBlock, "no such status");
    RequireOther(change.uuid, call, api_error::kFollowRefused);
    SetStatus(self, change.uuid, change.status, call.store);
    // A block also ends the other's follow. It cannot overwrite a block of theirs, because
    // RequireOther has just refused that case.
    if (change.status == kBlock) SetStatus(change.uuid, self, kRemove, call.store);
  }
  // A player already above the limit of their level may stay there but not go further. With a
  // limit of 30 and 35 followed before, ending with 35 passes and 36 is refused.
  const int limit = std::max(call.masters.levels.GetFollowMax(call.player->Level()), followed_before);
  RequireAllowed(call.store.CountFollowed(self) <= limit, "too many players are followed", api_error::kFollowRefused);
  return GetFriends(call);
}

// Everyone whom the player follows, and then some others.
ApiResponseRecommendedPlayerParam RecommendSupporters(Call& call) {
  std::vector<std::string> candidates;
  for (const std::string& uuid : call.store.FriendsOf(call.player->uuid)) {
    if (RelationTo(uuid, call).status_to_another == kFollow) candidates.push_back(uuid);
  }
  // At most half of the places for strangers are asked for from the newest players, and these come
  // first; the computer's players follow in the order of their table.
  std::vector<std::string> strangers = call.store.NewestPlayerIds(kStrangersRecommended / 2);
  for (const ComputerPlayerRow& row : call.masters.computer_players) strangers.push_back(row.uuid);
  // Taken while the candidates are only those followed, so following many leaves no fewer places
  // for strangers: with 3 followed the list may grow to 13.
  const std::size_t limit = candidates.size() + kStrangersRecommended;
  for (const std::string& uuid : strangers) {
    // The search of the candidates keeps out both those already followed and a stranger listed
    // twice. A block in either direction excludes.
    const bool is_wanted =
        uuid != call.player->uuid && !Includes(candidates, uuid) && !IsBlocked(RelationTo(uuid, call));
    if (is_wanted && candidates.size() < limit) candidates.push_back(uuid);
  }

  ApiResponseRecommendedPlayerParam reply;
  for (const std::string& uuid : candidates) {
    // An id whose player cannot be read has already used its place, so the reply may be shorter
    // than the list of candidates.
    if (std::optional<Player> other = call.FindOther(uuid))
      reply.recommended_players.push_back(SupporterRow(std::move(*other), call));
  }
  return reply;
}

}  // namespace

void AddFriendRoutes(Router& router) {
  router.Begin(Access::Player);
  router.Get<ApiFriend>(GetFriends);
  router.Post<ApiFriendSearch>(FindFriend);
  router.Post<ApiFriendUpdate>(UpdateFriends);
  router.Get<ApiRecommendedPlayer>(RecommendSupporters);
}

}  // namespace hexwatch::server
