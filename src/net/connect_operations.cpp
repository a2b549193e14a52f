// The operations: each builds its request and queues it with the envelope of its reply.
#include <algorithm>

#include "data/user_data_manager.h"
#include "data/util/record_util.h"
#include "net/api/debug_requests.h"
#include "net/api/master_response.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

using Handler = void (*)(ApiConnect&);

template <class Envelope, class Request>
void Send(Request request, ApiConnectCallback callback, Handler default_handler = nullptr) {
  if (!callback && default_handler) callback = default_handler;
  ConnectManager::ApiCall<Envelope>(ConnectManager::GetServerAddress(), std::make_unique<Request>(std::move(request)),
                                    std::move(callback));
}

// A request about the player, with the body that the arguments make.
template <class Request, class... Arguments>
Request ForPlayer(Arguments&&... arguments) {
  Request request;
  request.uuid = UserDataManager::GetUUID();
  if constexpr (sizeof...(arguments) > 0) request.SetSendParamater(std::forward<Arguments>(arguments)...);
  return request;
}

template <class Envelope, class Request, class... Arguments>
void SendForUnit(UnitID unit_id, ApiConnectCallback callback, Handler default_handler, const Arguments&... arguments) {
  const UserCharacterData* unit = UserDataManager::GetCharacterData(unit_id);
  if (!unit) return;
  Request request;
  request.Init(UserDataManager::GetUUID(), std::to_string(unit->Id));
  request.SetSendParamater(arguments...);
  Send<Envelope>(std::move(request), std::move(callback), default_handler);
}

template <class Request>
void SendMailIds(std::vector<int> ids, ApiConnectCallback callback) {
  auto request = ForPlayer<Request>();
  request.SetSendParameter(std::move(ids));
  Send<ApiResponseMailReceiveBase>(std::move(request), std::move(callback));
}

std::string PlayerLanguage() { return LanguageCode(UserDataManager::GetSettingData().language); }

std::vector<int> OwnedMembersOf(int party_no) {
  std::vector<int> ids;
  for (const UnitID id : UserDataManager::GetParty(party_no)) {
    if (id != UnitID::None && UserDataManager::IsCharacterDataExist(id)) ids.push_back(static_cast<int>(id));
  }
  return ids;
}

}  // namespace

// --- Account and profile

void ConnectManager::ConnectLauncherLogin(std::string_view email, std::string_view password,
                                          ApiConnectCallback callback) {
  if (!callback) return;
  auto request = std::make_unique<ApiLauncherLogin>();
  request->SetSendParamater(email, password);
  ApiCall<ApiResponseLauncherLoginBase>(Self().select_launcher_server_address, std::move(request), std::move(callback));
}

void ConnectManager::ConnectGetDrevlinToken(ApiConnectCallback callback) {
  if (callback) Send<ApiResponseTolvarTokenBase>(ForPlayer<ApiTolvarToken>(), std::move(callback));
}

void ConnectManager::ConnectUserCheck(std::string tolvar_token, ApiConnectCallback callback) {
  ApiUserCheck request;
  request.Init(std::move(tolvar_token));
  Send<ApiResponseUserCheckBase>(std::move(request), std::move(callback), DefaultUserCheckComplete);
}

void ConnectManager::ConnectCreatePlayer(std::string player_name, std::string tolvar_token,
                                         ApiConnectCallback callback) {
  ApiCreate request;
  request.SetSendParamater(std::move(player_name), std::move(tolvar_token));
  Send<ApiResponseCreateBase>(std::move(request), std::move(callback), DefaultCreatePlayerComplete);
}

void ConnectManager::ConnectLogin(ApiConnectCallback callback) {
  ApiLogin request;
  request.Init(UserDataManager::GetUUID(), PlayerLanguage());
  Send<ApiResponseLoginBase>(std::move(request), std::move(callback), DefaultLoginComplete);
}

void ConnectManager::ConnectSetLanguage(ApiConnectCallback callback) {
  ApiLang request;
  request.Init(UserDataManager::GetUUID(), PlayerLanguage());
  Send<ApiResponseBase>(std::move(request), std::move(callback));
}

void ConnectManager::ConnectGetLoginBonusInfo(ApiConnectCallback callback) {
  Send<ApiResponseLoginBonusBase>(ForPlayer<ApiLoginBonus>(), std::move(callback));
}

void ConnectManager::ConnectGetUserInfo(ApiConnectCallback callback) {
  Send<ApiResponseBase>(ForPlayer<ApiPlayer>(), std::move(callback));
}

void ConnectManager::ConnectUpdatePlayerInfo(std::string player_name, std::string hero_name, UnitKey partner_id,
                                             int partner_rank, UnitKey supporter_id, std::string message, int bg_image,
                                             ApiConnectCallback callback) {
  ApiPlayer request;
  request.Init(ApiPlayer::Mode::UPDATE, UserDataManager::GetUUID());
  request.SetSendParamater(std::move(player_name), std::move(hero_name), partner_id.number, partner_rank,
                           supporter_id.number, std::move(message), bg_image);
  Send<ApiResponseCreateBase>(std::move(request), std::move(callback));
}

void ConnectManager::ConnectUpdatePlayerInfo(ApiConnectCallback callback) {
  ConnectUpdatePlayerInfo(UserDataManager::GetPlayerName(), UserDataManager::GetHeroName(),
                          UserDataManager::GetPartnerID(), UserDataManager::GetPartnerRank(),
                          UserDataManager::GetSupporterID(), UserDataManager::GetPlayerMessage(),
                          UserDataManager::GetBgImage(), std::move(callback));
}

void ConnectManager::ConnectGetSWLList(ApiConnectCallback callback) {
  Send<ApiResponsePaymentSwlBase>(ForPlayer<ApiPaymentSwl>(), std::move(callback));
}

// --- Units

void ConnectManager::ConnectGetUnits(ApiConnectCallback callback) {
  Send<ApiResponseUnitsBase>(ForPlayer<ApiUnits>(), std::move(callback), DefaultGetUnitsComplete);
}

void ConnectManager::ConnectUnitExpUp(const std::vector<int>& unit_id_array,
                                      const std::vector<std::vector<int>>& item_id_array,
                                      const std::vector<std::vector<int>>& item_num_array,
                                      ApiConnectCallback callback) {
  const std::size_t count = std::min({unit_id_array.size(), item_id_array.size(), item_num_array.size()});
  if (count == 0) return;
  auto request = ForPlayer<ApiUnitExpUp>();
  for (std::size_t i = 0; i < count; ++i)
    request.AddSendParamater(unit_id_array[i], item_id_array[i], item_num_array[i]);
  Send<ApiResponseUnitExpUpBase>(std::move(request), std::move(callback), DefaultUnitExpUpComplete);
}

void ConnectManager::ConnectUnitSkillLevelup(UnitID unit_id, int skill_1_up_num, int skill_2_up_num, int skill_3_up_num,
                                             ApiConnectCallback callback) {
  SendForUnit<ApiResponseUnitSkillLevelupBase, ApiSkillLevelup>(
      unit_id, std::move(callback), DefaultUnitSkillLevelupComplete, skill_1_up_num, skill_2_up_num, skill_3_up_num);
}

void ConnectManager::ConnectUnitPromote(UnitID unit_id, ApiConnectCallback callback) {
  SendForUnit<ApiResponseUnitPromoteBase, ApiPromote>(unit_id, std::move(callback), DefaultUnitPromoteComplete);
}

void ConnectManager::ConnectUnitLimitBreak(UnitID unit_id, int use_item_id, int use_num, ApiConnectCallback callback) {
  SendForUnit<ApiResponseLimitBreakBase, ApiLimitBreak>(unit_id, std::move(callback), DefaultUnitLimitBreakComplete,
                                                        std::vector{use_item_id}, std::vector{use_num});
}

void ConnectManager::ConnectPresent(UnitID unit_id, int itemID, int qty, ApiConnectCallback callback) {
  SendForUnit<ApiResponsePresentBase, ApiPresent>(unit_id, std::move(callback), DefaultPresentComplete, itemID, qty);
}

void ConnectManager::ConnectPresent2(const std::vector<int>& charIDs, int like, int itemID, int itemQty, int addItemID,
                                     ApiConnectCallback callback) {
  Send<ApiResponsePresentBase>(ForPlayer<ApiPresent2>(charIDs, like, itemID, itemQty, addItemID), std::move(callback),
                               DefaultPresentComplete);
}

void ConnectManager::ConnectPresent2(const std::vector<UnitID>& unitIDs, int like, int itemID, int itemQty,
                                     int addItemID, ApiConnectCallback callback) {
  ConnectPresent2(RecordUtil::UnitIDsToIntArray(unitIDs), like, itemID, itemQty, addItemID, std::move(callback));
}

void ConnectManager::ConnectPresent2(const std::vector<int>& charIDs, const std::vector<int>& likes, int itemID,
                                     int itemQty, int addItemID, ApiConnectCallback callback) {
  Send<ApiResponsePresentBase>(ForPlayer<ApiPresent2>(charIDs, likes, itemID, itemQty, addItemID), std::move(callback),
                               DefaultPresentComplete);
}

void ConnectManager::ConnectPresent2(const std::vector<UnitID>& unitIDs, const std::vector<int>& likes, int itemID,
                                     int itemQty, int addItemID, ApiConnectCallback callback) {
  ConnectPresent2(RecordUtil::UnitIDsToIntArray(unitIDs), likes, itemID, itemQty, addItemID, std::move(callback));
}

void ConnectManager::ConnectSetCharacterFavorite(const std::vector<UnitID>& unit_ids,
                                                 const std::vector<bool>& is_favorites, ApiConnectCallback callback) {
  Send<ApiResponseFavoriteBase>(ForPlayer<ApiFavorite>(unit_ids, is_favorites), std::move(callback),
                                DefaultFavoriteComplete);
}

void ConnectManager::ConnectGetExStill(ApiConnectCallback callback) {
  Send<ApiResponseExStillBase>(ForPlayer<ApiExStill>(), std::move(callback), DefaultGetExStillComplete);
}

// --- Parties and quests

void ConnectManager::ConnectGetParty(ApiConnectCallback callback) {
  Send<ApiResponsePartyBase>(ForPlayer<ApiParty>(), std::move(callback), DefaultGetPartyComplete);
}

void ConnectManager::ConnectUpdateParty(ApiConnectCallback callback) {
  ApiParty request;
  request.Init(ApiParty::Mode::UPDATE, UserDataManager::GetUUID());
  for (int number = 1; number <= ApiParty::kPartyCount; ++number) {
    request.AddSendParamater(number, UserDataManager::GetPartyName(number), OwnedMembersOf(number));
  }
  Send<ApiResponsePartyBase>(std::move(request), std::move(callback));
}

void ConnectManager::ConnectUpdateQuestInfo(ApiConnectCallback callback) {
  Send<ApiResponseQuestBase>(ForPlayer<ApiQuest>(), std::move(callback), DefaultUpdateQuestInfoComplete);
}

void ConnectManager::ConnectBattleStart(int chapter_id, int party_num, std::string supporter_player_uuid,
                                        UnitKey supporter_unit_id, bool is_star4, ApiConnectCallback callback) {
  Send<ApiResponseBattleStartBase>(ForPlayer<ApiBattleStart>(chapter_id, party_num, std::move(supporter_player_uuid),
                                                             supporter_unit_id.number, is_star4),
                                   std::move(callback));
}

void ConnectManager::ConnectBattleEnd(int chapter_id, bool win_flag, bool damage_flag, bool dead_flag,
                                      ApiConnectCallback callback) {
  Send<ApiResponseBattleEndBase>(ForPlayer<ApiBattleEnd>(chapter_id, win_flag, damage_flag, dead_flag, 0, 0),
                                 std::move(callback));
}

void ConnectManager::ConnectBattleEnd(int chapter_id, int item_id, int party_no, ApiConnectCallback callback) {
  Send<ApiResponseBattleEndBase>(ForPlayer<ApiBattleEnd>(chapter_id, true, false, false, item_id, party_no),
                                 std::move(callback));
}

// --- Items, exchange, gacha and shop

void ConnectManager::ConnectUpdateInventoryInfo(ApiConnectCallback callback) {
  Send<ApiResponseItemBase>(ForPlayer<ApiItem>(), std::move(callback), DefaultUpdateInventoryInfoComplete);
}

void ConnectManager::ConnectItemUse(int item_id, int item_num, ApiItemUse::Mode mode, ApiConnectCallback callback) {
  ApiItemUse request;
  request.Init(UserDataManager::GetUUID(), mode);
  request.SetSendParamater(item_id, item_num);
  Send<ApiResponseItemUseBase>(std::move(request), std::move(callback), DefaultItemUseComplete);
}

void ConnectManager::ConnectNominationTicket(int item_id, int item_num, UnitKey select_character_id,
                                             ApiConnectCallback callback) {
  Send<ApiResponseNominationTicketBase>(ForPlayer<ApiNominationTicket>(item_id, item_num, select_character_id.number),
                                        std::move(callback), DefaultNominationTicketComplete);
}

void ConnectManager::ConnectStaminaRecovery(int use_num, ApiConnectCallback callback) {
  Send<ApiResponseStaminaRecoverBase>(ForPlayer<ApiStaminaRecover>(use_num), std::move(callback));
}

void ConnectManager::ConnectExchangeInfo(ApiConnectCallback callback) {
  Send<ApiResponseExchangeInfoBase>(ForPlayer<ApiExchangeInfo>(), std::move(callback));
}

void ConnectManager::ConnectExchange(int event_id, int sort, int count, ApiConnectCallback callback) {
  Send<ApiResponseExchangeBase>(ForPlayer<ApiExchange>(event_id, sort, count), std::move(callback));
}

void ConnectManager::ConnectExcuteGacha(std::string housingID, int costItemNum, int itemQty,
                                        ApiConnectCallback callback) {
  Send<ApiResponseExcuteGachaBase>(ForPlayer<ApiExcuteGacha>(std::move(housingID), costItemNum, itemQty),
                                   std::move(callback), ConnectExcuteGachaComplete);
}

void ConnectManager::ConnectGetValidGachaHousing(ApiConnectCallback callback) {
  Send<ApiResponseValidGachaHousingBase>(ApiValidGachaHousing(), std::move(callback), GetValidGachaHousingComplete);
}

void ConnectManager::ConnectGetGachaHousingInfo(ApiConnectCallback callback) {
  Send<ApiResponseGachaHousingBase>(ForPlayer<ApiGacha>(), std::move(callback), GetGachaHousingInfoComplete);
}

void ConnectManager::ConnectProductShopList(ApiConnectCallback callback) {
  Send<ApiResponseProductBase>(ForPlayer<ApiProduct>(), std::move(callback));
}

// --- Friends and mail

void ConnectManager::ConnectGetFriend(ApiConnectCallback callback) {
  Send<ApiResponseFriendBase>(ForPlayer<ApiFriend>(), std::move(callback));
}

void ConnectManager::ConnectFriendSearch(std::string target_uuid, ApiConnectCallback callback) {
  Send<ApiResponseFriendBase>(ForPlayer<ApiFriendSearch>(std::move(target_uuid)), std::move(callback));
}

void ConnectManager::ConnectPostFriend(const std::vector<std::string>& follow, const std::vector<std::string>& remove,
                                       const std::vector<std::string>& block, ApiConnectCallback callback) {
  Send<ApiResponseFriendBase>(ForPlayer<ApiFriendUpdate>(follow, remove, block), std::move(callback));
}

void ConnectManager::ConnectGetRecommendedPlayer(ApiConnectCallback callback) {
  Send<ApiResponseRecommendedPlayerParamBase>(ForPlayer<ApiRecommendedPlayer>(), std::move(callback));
}

void ConnectManager::ConnectGetMail(ApiConnectCallback callback) {
  Send<ApiResponseMailBase>(ForPlayer<ApiMail>(), std::move(callback));
}

void ConnectManager::ConnectPostMailReceive(std::vector<int> ids, ApiConnectCallback callback) {
  SendMailIds<ApiMailReceive>(std::move(ids), std::move(callback));
}

void ConnectManager::ConnectPostMailDelete(std::vector<int> ids, ApiConnectCallback callback) {
  SendMailIds<ApiMailDelete>(std::move(ids), std::move(callback));
}

// --- Masters, the heartbeat and the developer interface

void ConnectManager::ConnectGetMaster(MASTER_ID master_id, ApiConnectCallback callback) {
  ConnectGetMaster(std::vector{master_id}, std::move(callback));
}

void ConnectManager::ConnectGetMaster(const std::vector<MASTER_ID>& master_ids, ApiConnectCallback callback) {
  ApiMaster request;
  request.Init(master_ids);
  Send<ApiResponseMasterBase>(std::move(request), std::move(callback));
}

void ConnectManager::ConnectHeartBeat() { Send<ApiResponseBase>(ApiHeartBeat(), {}, DefaultConnectHeartBeatComplete); }

void ConnectManager::DebugConnectGetIndividualItem(int item_id, int item_num, ApiConnectCallback callback) {
  Send<ApiResponseItemUseBase>(ForPlayer<DebugApiGetIndividualItem>(item_id, item_num), std::move(callback),
                               DefaultDebugGetItemComplete);
}

void ConnectManager::DebugConnectGetUnit(UnitKey unit_id, ApiConnectCallback callback) {
  DebugApiAddUnit request;
  request.Init(UserDataManager::GetUUID(), unit_id.number);
  Send<ApiResponseUnitsBase>(std::move(request), std::move(callback), DebugConnectGetUnitComplete);
}

void ConnectManager::DebugConnectLoginBonusReset(ApiConnectCallback callback) {
  Send<ApiResponseLoginBonusBase>(ForPlayer<DebugApiLoginBonus>(), std::move(callback));
}

}  // namespace hexwatch
