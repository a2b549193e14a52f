// Copying replies into the player data.
#include "data/user_data_manager.h"
#include "data/util/csv_converter.h"
#include "data/util/record_util.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "net/connect_manager.h"
#include "net/connection_ui.h"

namespace hexwatch {
namespace {

// A level that is missing or is not a number reads as 0.
std::array<int, 3> ParseSkillLevels(std::string_view text) {
  // Starts as three zeros, so a short list leaves the rest at 0: "3,x" gives 3, 0, 0. Parts after
  // the third are ignored, so "1,2,3,4" gives 1, 2, 3.
  std::array<int, 3> levels{};
  const std::vector<std::string> parts = Split(text, ',');
  for (std::size_t i = 0; i < levels.size() && i < parts.size(); ++i) levels[i] = ParseInt(parts[i]).value_or(0);
  return levels;
}

// Keeps the low 32 bits and reads them as signed before the cast to UnitID: 0x100000005 becomes 5,
// and 0xFFFFFFFF becomes -1.
UnitID LowBitsAsUnit(std::uint64_t wire_value) { return static_cast<UnitID>(static_cast<std::int32_t>(wire_value)); }

// Serves both overloads of UpdateItems, whose row types share the fields read here. An empty list
// changes nothing, so items that a reply does not mention keep their stored state.
template <class Row>
void StoreLots(const std::vector<Row>& rows) {
  for (const Row& row : rows) UserDataManager::UpdateInventoryData(row.item_id, row.qty, row.expiring);
}

// Works for any envelope whose payload has `units` and `items`. The type has to be the one given
// to ApiCall for that operation, since that choice also picks the decoder.
template <class Envelope>
void StoreUnitsAndItems(const ApiConnect& connect) {
  const auto ret = connect.GetPayload<Envelope>();
  ConnectManager::UpdateUnits(ret.units);
  ConnectManager::UpdateItems(ret.items);
}

// An item that was used or exchanged is stored before the units that it gave.
template <class Envelope>
void StoreItemsAndUnits(const ApiConnect& connect) {
  const auto ret = connect.GetPayload<Envelope>();
  ConnectManager::UpdateItems(ret.items);
  ConnectManager::UpdateUnits(ret.units);
}

std::string DateForLog(const std::string& text) {
  // A text that cannot be parsed is logged as NULL, so a bad date in a reply does not stop the
  // listing.
  const std::optional<DateTime> date = ParseDate(text);
  return date ? FormatDate(*date) : "NULL";
}

}  // namespace

void ConnectManager::UpdatePlayer(const std::optional<ApiResponsePlayer>& player) {
  // A reply without a player block leaves all the player data as it was.
  if (!player) return;
  UserDataManager::UpdateUUID(player->uuid);
  UserDataManager::SetToken(player->token);
  UserDataManager::SetPlayerName(player->name);
  UserDataManager::SetHeroName(player->hero_name);
  UserDataManager::SetPlayerExp(player->exp);
  UserDataManager::SetStamina(player->stamina);
  UserDataManager::SetStaminaRecoveryTime(player->recovery_time);
  UserDataManager::SetDoller(player->doller);
  // The total `swl` includes the paid part: with swl 500 and swl_payment 200, 200 are stored as
  // paid and 300 as free. With 100 and 200 the unsigned difference wraps, and the cast back turns
  // it into -100.
  UserDataManager::SetPlayerSWL(player->swl_payment);
  // In unsigned arithmetic, so that no reply can make it overflow.
  UserDataManager::SetPlayerFreeSWL(
      static_cast<std::int64_t>(static_cast<std::uint64_t>(player->swl) - player->swl_payment));
  UserDataManager::SetPartner(LowBitsAsUnit(player->partner_id), player->partner_rank);
  UserDataManager::SetSupporterID(LowBitsAsUnit(player->supporter_id));
  UserDataManager::SetPlayerMessage(player->players_comment);
  UserDataManager::SetCreateDate(player->created_at);
  UserDataManager::SetLastLoginDate(player->last_login);
  UserDataManager::SetPlayerChangeTime(player->debug_time_shift_sec);
  UserDataManager::SetBgImage(player->bg_image != 0 ? player->bg_image : kDefaultHomeBackground);
}

// Merges the rows into the stored units. Units that are not in the reply stay untouched, so a
// handler can pass only the units that an operation changed.
void ConnectManager::UpdateUnits(const std::vector<ApiResponseUnitData>& unit_data_array) {
  for (const ApiResponseUnitData& row : unit_data_array) {
    // A unit seen for the first time gets an entry holding just its unit_id, so that the lookup
    // below has something to find. The other fields are then filled in the same way for new and
    // known units.
    if (!UserDataManager::IsCharacterDataExist(row.UnitId())) {
      UserCharacterData fresh;
      fresh.unitId = row.unit_id;
      UserDataManager::SetCharacterData(fresh);
    }
    // A reference to the stored entry: the assignments below change the player data directly, and
    // nothing has to be written back.
    UserCharacterData& unit = *UserDataManager::GetCharacterData(row.UnitId());
    // The row's own id is kept as a plain field; the entry itself is found by unit_id.
    unit.Id = row.id;
    unit.Like = row.like;
    unit.Exp = row.exp;
    unit.Bonds = row.bonds;
    unit.PromotionNum = row.promotion_num;
    unit.LimitBreakNum = row.limit_break_num;
    unit.SkillLevels = ParseSkillLevels(row.skill_levels);
    unit.favorite = row.favorite != 0;
  }
}

void ConnectManager::UpdateItems(const std::vector<ApiResponseItemData>& item_data_array) {
  StoreLots(item_data_array);
}
void ConnectManager::UpdateItems(const std::vector<ApiResponseAttachedItem>& item_data_array) {
  StoreLots(item_data_array);
}

void ConnectManager::UpdateParties(const std::vector<ApiResponsePartyData>& party_data_array) {
  // An empty unit_list is a valid party without members and is stored as such, without going
  // through the converter.
  for (const ApiResponsePartyData& row : party_data_array) {
    // The converter logs a malformed list.
    const std::optional<std::vector<int>> ids =
        row.unit_list.empty() ? std::vector<int>() : CSVConverter::CSVToIntArray(row.unit_list);
    // A malformed list skips the whole row, so that party keeps both its former members and its
    // former name, while the rows after it are still stored.
    if (!ids) continue;
    UserDataManager::UpdatePartyData(row.number, RecordUtil::IntArrayToUnitIDs(*ids));
    UserDataManager::UpdatePartyName(row.number, row.name);
  }
}

void ConnectManager::DefaultUserCheckComplete(ApiConnect& connect) {
  const auto* res = connect.GetResponse<ApiResponseUserCheckBase>();
  // The response pointer and its payload are tested separately, since either may be absent; the
  // stored UUID then stays.
  if (res && res->ret) UserDataManager::SetUUID(res->ret->uuid);
}

void ConnectManager::DefaultCreatePlayerComplete(ApiConnect& connect) {
  const ApiResponseCreate ret = connect.GetPayload<ApiResponseCreateBase>();
  // Units go in before parties, so the units a new player starts with are already stored when the
  // parties that list them arrive.
  UpdateUnits(ret.units);
  UpdateParties(ret.parties);
}

void ConnectManager::DefaultLoginComplete(ApiConnect& connect) {
  // Only the copying depends on the payload. The login time below is noted outside this test, so
  // it is set even when the reply carried nothing to store.
  if (const auto* res = connect.GetResponse<ApiResponseLoginBase>(); res && res->ret) {
    const ApiResponseLogin& ret = *res->ret;
    UpdateItems(ret.items);
    UserDataManager::UpdateAcquiredLoginBonusData(ret.acquired_login_bonus);
    UserDataManager::UpdateLoginBonusSheetData(ret.login_sheets);
    UserDataManager::UpdateSubscriptionLoginBonusData(ret.subscription_doller, ret.subscription_swl,
                                                      ret.subscription_items);
    UserDataManager::UpdateDistributionLoginBonusData(ret.distribution_doller, ret.distribution_swl,
                                                      ret.distribution_items);
  }
  // Home compares this with the server's time to notice a new game day. A device clock that lags would keep it logging
  // in.
  ConnectionScreen::Instance().note_login(GetServerTimeAtDateTime_UTC());
}

void ConnectManager::DefaultUpdateQuestInfoComplete(ApiConnect& connect) {
  const ApiResponseQuest ret = connect.GetPayload<ApiResponseQuestBase>();
  for (const ApiResponseQuestData& quest : ret.quests) {
    // The server's number is cast directly, so the values of StageStatus are part of the protocol
    // and cannot be renumbered on this side alone.
    UserDataManager::UpdateStageStatus(quest.chapter_id, static_cast<UserStoryData::StageStatus>(quest.status));
  }
}

void ConnectManager::DefaultGetUnitsComplete(ApiConnect& connect) {
  UpdateUnits(connect.GetPayload<ApiResponseUnitsBase>().units);
}
// The reply carries whole unit rows, so this refreshes every field that UpdateUnits copies and not
// just the favourite mark.
void ConnectManager::DefaultFavoriteComplete(ApiConnect& connect) {
  UpdateUnits(connect.GetPayload<ApiResponseFavoriteBase>().units);
}
void ConnectManager::DebugConnectGetUnitComplete(ApiConnect& connect) { DefaultGetUnitsComplete(connect); }
void ConnectManager::DefaultGetPartyComplete(ApiConnect& connect) {
  UpdateParties(connect.GetPayload<ApiResponsePartyBase>().parties);
}

// This handler and the four after it differ only in their envelope type; each stores the changed
// units first and then the items.
void ConnectManager::DefaultUnitExpUpComplete(ApiConnect& connect) {
  StoreUnitsAndItems<ApiResponseUnitExpUpBase>(connect);
}
void ConnectManager::DefaultUnitSkillLevelupComplete(ApiConnect& connect) {
  StoreUnitsAndItems<ApiResponseUnitSkillLevelupBase>(connect);
}
void ConnectManager::DefaultUnitPromoteComplete(ApiConnect& connect) {
  StoreUnitsAndItems<ApiResponseUnitPromoteBase>(connect);
}
void ConnectManager::DefaultUnitLimitBreakComplete(ApiConnect& connect) {
  StoreUnitsAndItems<ApiResponseLimitBreakBase>(connect);
}
void ConnectManager::DefaultPresentComplete(ApiConnect& connect) {
  StoreUnitsAndItems<ApiResponsePresentBase>(connect);
}
void ConnectManager::DefaultItemUseComplete(ApiConnect& connect) {
  StoreItemsAndUnits<ApiResponseItemUseBase>(connect);
}
void ConnectManager::DefaultNominationTicketComplete(ApiConnect& connect) {
  StoreItemsAndUnits<ApiResponseNominationTicketBase>(connect);
}

void ConnectManager::DefaultUpdateInventoryInfoComplete(ApiConnect& connect) {
  UpdateItems(connect.GetPayload<ApiResponseItemBase>().items);
}
// Stores just the items of the draw. A caller that passes its own callback replaces this handler
// and has to store them itself or call it.
void ConnectManager::ConnectExcuteGachaComplete(ApiConnect& connect) {
  UpdateItems(connect.GetPayload<ApiResponseExcuteGachaBase>().items);
}
// Reads the same envelope as the use of an item, but takes only its items and ignores its units.
void ConnectManager::DefaultDebugGetItemComplete(ApiConnect& connect) {
  UpdateItems(connect.GetPayload<ApiResponseItemUseBase>().items);
}

// Writes the list to the log and stores nothing, so a caller that needs the stills has to pass its
// own callback.
void ConnectManager::DefaultGetExStillComplete(ApiConnect& connect) {
  const ApiResponseExStill ret = connect.GetPayload<ApiResponseExStillBase>();
  for (const ApiResponseExStillData& still : ret.unit_exstills) LOG_INFO("{}:    {}", still.unit_id, still.still_no);
}

void ConnectManager::GetValidGachaHousingComplete(ApiConnect& connect) {
  LOG_INFO("Valid Gacha Housing Info");
  // The payload is itself the list; the loop holds the returned value until it ends.
  for (const ValidGachaHousingInfo& housing : connect.GetPayload<ApiResponseValidGachaHousingBase>()) {
    LOG_INFO("        Housing: {}", housing.housing_id);
    LOG_INFO("            Start: {}", DateForLog(housing.start_date));
    // The extra blank depends on whether the raw text is empty, not on whether it parses: an
    // unreadable end date is logged as a blank and NULL.
    LOG_INFO("            End: {}{}", housing.end_date.empty() ? "" : " ", DateForLog(housing.end_date));
  }
}

void ConnectManager::GetGachaHousingInfoComplete(ApiConnect& connect) {
  LOG_INFO("Housing Info");
  const ApiResponseGachaHousing ret = connect.GetPayload<ApiResponseGachaHousingBase>();
  for (const GachaHousingInfo& info : ret.gacha_infos) {
    LOG_INFO("        ID: {}", info.id);
    LOG_INFO("        Housing ID: {}", info.gacha_housing_id);
    LOG_INFO("        Count: {}", info.count);
  }
}

void ConnectManager::DefaultConnectHeartBeatComplete(ApiConnect&) { LOG_DEBUG("HB"); }

}  // namespace hexwatch
