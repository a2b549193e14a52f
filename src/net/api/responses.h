// The replies of the game server and the account service, one payload and one envelope per operation. An array that a
// reply leaves out reads as empty; a missing "ret" leaves the envelope's payload absent.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/rows.h"
#include "engine/core/date_time.h"
#include "net/api/envelope.h"

namespace hexwatch {

// Account and log-in

struct ApiResponseLauncherLoginBase : ApiResponseBase {
  // Token and error stand in the reply itself, beside what ApiResponseBase holds, and not in a
  // payload, so a caller reads them through GetResponse.
  std::string token;
  std::string error;
  DERIVED_FIELDS(ApiResponseBase, token, error)
};

// GetPayload answers an empty record when there is no reply, so an empty uuid alone does not prove
// that the account has no player. Check GetResponse and its payload first.
struct ApiResponseUserCheck : IApiResponse {
  std::string uuid;  // Empty when the account has no player yet.
  // A member that is not named in this list is not read from the reply, as with last_support_time
  // in ApiResponseFriendData, so a new field has to be entered here as well.
  FIELDS(uuid)
};
using ApiResponseUserCheckBase = ApiEnvelope<ApiResponseUserCheck>;

struct ApiResponseCreate : IApiResponse {
  std::vector<ApiResponseUnitData> units;
  std::vector<ApiResponsePartyData> parties;
  FIELDS(units, parties)
};
using ApiResponseCreateBase = ApiEnvelope<ApiResponseCreate>;

// `items` holds new totals; the three bonus lists hold amounts gained.
struct ApiResponseLogin : IApiResponse {
  // Store these as they are. With a total of 12 here and 2 of the same item in login_bonus_items,
  // the player holds 12, not 14.
  std::vector<ApiResponseItemData> items;
  int login_bonus_doller = 0;
  int login_bonus_swl = 0;
  std::vector<ApiResponseItemData> login_bonus_items;
  std::vector<ApiResponseLoginSheets> acquired_login_bonus;  // The squares stamped by this log-in.
  std::vector<ApiResponseLoginSheets> login_sheets;          // The whole cards.
  int subscription_doller = 0;
  int subscription_swl = 0;
  std::vector<ApiResponseItemData> subscription_items;
  int distribution_doller = 0;
  int distribution_swl = 0;
  std::vector<ApiResponseItemData> distribution_items;
  FIELDS(items, login_bonus_doller, login_bonus_swl, login_bonus_items, acquired_login_bonus, login_sheets,
         subscription_doller, subscription_swl, subscription_items, distribution_doller, distribution_swl,
         distribution_items)
};
using ApiResponseLoginBase = ApiEnvelope<ApiResponseLogin>;

// The shop's product reply and, under an alias, the log-in bonus reply share this record, so a
// change to it reaches both.
struct ApiResponseProductSubscription {
  int product_id = 0;
  std::string expiring;
  FIELDS(product_id, expiring)
};
using ApiResponseLoginBonusSubscription = ApiResponseProductSubscription;
using ApiResponseLoginBonusSheets = ApiResponseLoginSheets;

struct ApiResponseLoginBonus : IApiResponse {
  std::vector<ApiResponseLoginBonusSheets> login_sheets;
  std::vector<ApiResponseLoginBonusSubscription> subscription_info;
  FIELDS(login_sheets, subscription_info)
};
using ApiResponseLoginBonusBase = ApiEnvelope<ApiResponseLoginBonus>;

struct ApiResponseTolvarToken : IApiResponse {
  std::string token;  // The account token, which the payment server asks for.
  FIELDS(token)
};
using ApiResponseTolvarTokenBase = ApiEnvelope<ApiResponseTolvarToken>;

// One purchased batch of premium currency.
struct ApiResponsePaymentStone {
  std::string id;
  std::string player_id;
  int current_amount = 0;
  int purchase_total = 0;
  int purchase_price = 0;
  int unit_price = 0;
  std::string expired_at;
  std::string created_at;
  FIELDS(id, player_id, current_amount, purchase_total, purchase_price, unit_price, expired_at, created_at)
};

struct ApiResponseStone {
  std::vector<ApiResponsePaymentStone> payments;
  FIELDS(payments)
};

// The batches lie one level down, in stones.payments. The list is empty both for a player without
// batches and for GetPayload on a call without a reply.
struct ApiResponsePaymentSwl : IApiResponse {
  ApiResponseStone stones;
  FIELDS(stones)
};
using ApiResponsePaymentSwlBase = ApiEnvelope<ApiResponsePaymentSwl>;

// Units

struct ApiResponseUnits : IApiResponse {
  std::vector<ApiResponseUnitData> units;
  FIELDS(units)
};
using ApiResponseUnitsBase = ApiEnvelope<ApiResponseUnits>;

// Adds no field but must stay a class of its own: GetResponse finds a reply by its envelope's
// class, so asking for ApiResponseUnitsBase on this reply gives null. An alias would make the two
// the same.
struct ApiResponseFavorite : ApiResponseUnits {};
using ApiResponseFavoriteBase = ApiEnvelope<ApiResponseFavorite>;

// The units and lots that an enhancement changed.
struct ApiResponseEnhancement : IApiResponse {
  std::vector<ApiResponseUnitData> units;
  std::vector<ApiResponseItemData> items;
  FIELDS(units, items)
};

// These four inherit both lists and stay separate types for the same reason as
// ApiResponseFavorite. One that gains a field needs DERIVED_FIELDS, as in ApiResponseLimitBreak.
struct ApiResponseUnitExpUp : ApiResponseEnhancement {};
struct ApiResponseUnitSkillLevelup : ApiResponseEnhancement {};
struct ApiResponseUnitPromote : ApiResponseEnhancement {};
struct ApiResponsePresent : ApiResponseEnhancement {};
using ApiResponseUnitExpUpBase = ApiEnvelope<ApiResponseUnitExpUp>;
using ApiResponseUnitSkillLevelupBase = ApiEnvelope<ApiResponseUnitSkillLevelup>;
using ApiResponseUnitPromoteBase = ApiEnvelope<ApiResponseUnitPromote>;
using ApiResponsePresentBase = ApiEnvelope<ApiResponsePresent>;

struct ApiResponseLimitBreak : ApiResponseEnhancement {
  // Also false in the empty record that GetPayload makes without a reply, so a failed call looks
  // like a lost attempt unless the reply is checked.
  bool win = false;
  DERIVED_FIELDS(ApiResponseEnhancement, win)
};
using ApiResponseLimitBreakBase = ApiEnvelope<ApiResponseLimitBreak>;

struct ApiResponseExStillData {
  // Casts without checking that the number is a known unit, so a unit that this build does not
  // know passes through to the caller.
  UnitID UnitId() const { return static_cast<UnitID>(unit_id); }

  int id = 0;
  int unit_id = 0;
  int still_no = 0;
  FIELDS(id, unit_id, still_no)
};

struct ApiResponseExStill : IApiResponse {
  std::vector<ApiResponseExStillData> unit_exstills;
  FIELDS(unit_exstills)
};
using ApiResponseExStillBase = ApiEnvelope<ApiResponseExStill>;

// Parties and quests

struct ApiResponseParty : IApiResponse {
  std::vector<ApiResponsePartyData> parties;
  FIELDS(parties)
};
using ApiResponsePartyBase = ApiEnvelope<ApiResponseParty>;

struct ApiResponseQuestData {
  int id = 0;
  int chapter_id = 0;
  int status = 0;                 // A stage status.
  int supporter_player_uuid = 0;  // A number here, a text in the start and finish replies.
  int supporter_unit_id = 0;
  std::string unit_list;
  FIELDS(id, chapter_id, status, supporter_player_uuid, supporter_unit_id, unit_list)
};

struct ApiResponseQuest : IApiResponse {
  std::vector<ApiResponseQuestData> quests;
  FIELDS(quests)
};
using ApiResponseQuestBase = ApiEnvelope<ApiResponseQuest>;

// Has the fields of ApiResponseQuestData with supporter_player_uuid as text, which is why the two
// cannot share one struct. A field added to one is not added to the other.
struct ApiResponseBattleStartData {
  int id = 0;
  int chapter_id = 0;
  int status = 0;
  std::string supporter_player_uuid;
  int supporter_unit_id = 0;
  std::string unit_list;
  FIELDS(id, chapter_id, status, supporter_player_uuid, supporter_unit_id, unit_list)
};
using ApiResponseBattleEndData = ApiResponseBattleStartData;

struct ApiResponseBattleStart : IApiResponse {
  // A list here, though the finish reply has a single record under the same name. It can be empty,
  // so test it before taking the first element.
  std::vector<ApiResponseBattleStartData> quest;
  FIELDS(quest)
};
using ApiResponseBattleStartBase = ApiEnvelope<ApiResponseBattleStart>;

// The lists are not merged: a thing given under two of these heads appears in both, so a sum for
// it has to go over all nine. Those that the reply leaves out are empty and need no check.
struct ApiResponseReward {
  std::vector<ApiResponseRewardData> normal;
  std::vector<ApiResponseRewardData> rare;
  std::vector<ApiResponseRewardData> anyone;
  std::vector<ApiResponseRewardData> s2;
  std::vector<ApiResponseRewardData> s3;
  std::vector<ApiResponseRewardData> first;
  std::vector<ApiResponseRewardData> first_s3;
  std::vector<ApiResponseRewardData> first_s4;
  std::vector<ApiResponseRewardData> lottery_ticket;
  FIELDS(normal, rare, anyone, s2, s3, first, first_s3, first_s4, lottery_ticket)
};

struct ApiResponseBattleEnd : IApiResponse {
  ApiResponseBattleEndData quest;
  std::vector<ApiResponseUnitData> units;
  std::vector<ApiResponseItemData> items;
  ApiResponseReward reward_details;
  std::vector<ApiResponseUnitData> new_units;  // Obtained for the first time.
  FIELDS(quest, units, items, reward_details, new_units)
};
using ApiResponseBattleEndBase = ApiEnvelope<ApiResponseBattleEnd>;

// Items, exchange and shop

struct ApiResponseItem : IApiResponse {
  std::vector<ApiResponseItemData> items;
  FIELDS(items)
};
using ApiResponseItemBase = ApiEnvelope<ApiResponseItem>;

struct ApiResponseItemUse : IApiResponse {
  std::vector<ApiResponseItemData> items;
  std::vector<ApiResponseUnitData> units;
  FIELDS(items, units)
};
using ApiResponseItemUseBase = ApiEnvelope<ApiResponseItemUse>;

struct ApiResponseNominationTicket : ApiResponseItemUse {};
using ApiResponseNominationTicketBase = ApiEnvelope<ApiResponseNominationTicket>;

// Declares no payload: what the caller can learn is whether a reply came and what the base's
// status says.
struct ApiResponseStaminaRecoverBase : ApiResponseBase {};

// How often the player has taken one exchange offer.
struct ApiItemExchange {
  int id = 0;
  int event_id = 0;
  int sort = 0;
  int exchanged_count = 0;
  FIELDS(id, event_id, sort, exchanged_count)
};

struct ApiResponseExchangeInfo : IApiResponse {
  std::vector<ApiItemExchange> item_exchanges;
  FIELDS(item_exchanges)
};
using ApiResponseExchangeInfoBase = ApiEnvelope<ApiResponseExchangeInfo>;

struct ApiResponseExchange : ApiResponseItem {};
using ApiResponseExchangeBase = ApiEnvelope<ApiResponseExchange>;

struct ApiResponseProduct : IApiResponse {
  std::vector<int> products;  // What the player may buy now.
  std::vector<ApiResponseProductSubscription> subscription_info;
  FIELDS(products, subscription_info)
};
using ApiResponseProductBase = ApiEnvelope<ApiResponseProduct>;

// Gacha

// How many draws the player has made on one banner.
struct GachaHousingInfo {
  int id = 0;
  std::string gacha_housing_id;
  int count = 0;
  FIELDS(id, gacha_housing_id, count)
};

struct ExcuteGachaData : IApiResponse {
  // Converts Winning_ids one for one, in the same order and with repeats kept: 7, 7, 3 gives three
  // entries, the first two equal. The numbers are not checked against the known units, and an
  // empty list gives an empty one.
  std::vector<UnitID> Winning_unit_ids() const {
    std::vector<UnitID> ids;
    ids.reserve(Winning_ids.size());
    for (const int id : Winning_ids) ids.push_back(static_cast<UnitID>(id));
    return ids;
  }

  std::vector<int> Winning_ids;
  std::vector<ApiResponseUnitData> units;
  std::vector<ApiResponseItemData> items;
  std::vector<GachaHousingInfo> gacha_infos;
  FIELDS(Winning_ids, units, items, gacha_infos)
};
using ApiResponseExcuteGachaBase = ApiEnvelope<ExcuteGachaData>;

struct ApiResponseGachaHousing : IApiResponse {
  std::vector<GachaHousingInfo> gacha_infos;
  FIELDS(gacha_infos)
};
using ApiResponseGachaHousingBase = ApiEnvelope<ApiResponseGachaHousing>;

// This reply's "ret" is the bare array, so the envelope holds a vector and GetPayload returns it
// directly; a missing "ret" gives an empty one.
struct ValidGachaHousingInfo {
  std::string housing_id;
  std::string start_date;
  std::string end_date;
  FIELDS(housing_id, start_date, end_date)
};
using ApiResponseValidGachaHousingBase = ApiEnvelope<std::vector<ValidGachaHousingInfo>>;

// Friends, supporters and mail

struct ApiResponseFriendPlayer {
  std::string uuid;
  std::string name;
  int level = 0;
  // These two ids have 64 bits here but are int in ApiResponseRecommendedPlayerData, so code that
  // serves both should convert to the wider type.
  std::uint64_t partner_id = 0;
  std::uint64_t supporter_id = 0;
  std::string players_comment;
  int unit_count = 0;
  std::string last_login;
  std::string created_at;
  ApiResponseFriendUnit partner;
  ApiResponseFriendUnit supporter;
  FIELDS(uuid, name, level, partner_id, supporter_id, players_comment, unit_count, last_login, created_at, partner,
         supporter)
};

// The two statuses are ApiFriendUpdate's FRIEND_STATUS values.
struct ApiResponseFriendData {
  std::string friend_uuid;
  int status_to_another = 0;
  int status_from_another = 0;
  // Decoding leaves it at its default, so it means nothing until other code has set it.
  // ApiResponseFriendInfoData does receive a time of this name, as text.
  DateTime last_support_time;  // Not on the wire.
  ApiResponseFriendPlayer player;
  FIELDS(friend_uuid, status_to_another, status_from_another, player)
};

struct ApiResponseFriend : IApiResponse {
  std::vector<ApiResponseFriendData> friends;
  FIELDS(friends)
};
using ApiResponseFriendBase = ApiEnvelope<ApiResponseFriend>;

struct ApiResponseFriendInfoData {
  std::string friend_uuid;
  int status_to_another = 0;
  int status_from_another = 0;
  std::string last_support_time;  // When the player last borrowed this supporter.
  FIELDS(friend_uuid, status_to_another, status_from_another, last_support_time)
};

// Turned round from ApiResponseFriendData: there the friendship is the outer record and the player
// is nested, here the player is outside and the friendship sits in friend_info.
struct ApiResponseRecommendedPlayerData {
  std::string uuid;
  std::string name;
  int level = 0;
  int partner_id = 0;
  int supporter_id = 0;
  std::string last_login;
  std::string created_at;
  ApiResponseFriendUnit supporter;
  ApiResponseFriendUnit partner;
  ApiResponseFriendInfoData friend_info;
  FIELDS(uuid, name, level, partner_id, supporter_id, last_login, created_at, supporter, partner, friend_info)
};

struct ApiResponseRecommendedPlayerParam : IApiResponse {
  std::vector<ApiResponseRecommendedPlayerData> recommended_players;
  FIELDS(recommended_players)
};
using ApiResponseRecommendedPlayerParamBase = ApiEnvelope<ApiResponseRecommendedPlayerParam>;

using ApiResponseMailBase = ApiEnvelope<ApiResponseMail>;

// Like the items of a log-in, these replace the stored amounts: after a mail with 5 of an item
// held 25 times the list says 30, and adding it would give 55.
struct ApiResponseMailReceive : IApiResponse {
  std::vector<ApiResponseAttachedItem> items;  // New totals.
  FIELDS(items)
};
using ApiResponseMailReceiveBase = ApiEnvelope<ApiResponseMailReceive>;

}  // namespace hexwatch
