// A reply of the game server: decoded as the call's envelope, then copied into the player data by the call's own
// handler, as ConnectManager does once the screening has let it through.
#include "data/master/server_masters.h"
#include "data/master/unit_tables.h"
#include "data/user_data_manager.h"
#include "fuzz/targets.h"
#include "net/api/master_response.h"
#include "net/api/payment_responses.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"

namespace hexwatch::fuzz {
namespace {

// Stands in where a reply is only decoded and encoded, so that handle is never null and can be
// called without a check.
void NoHandler(ApiConnect&) {}

void TakeMasters(ApiConnect& connect) {
  const ApiResponseMasterData bundle = connect.GetPayload<ApiResponseMasterBase>();
  // Built only to run the constructor over the decoded bundle; the tables are dropped on return.
  const UnitTables tables(bundle);
  ShopMaster::Instance().SetProductData(bundle.master_products);
  ShopMaster::Instance().SetRecommendData(bundle.master_product_recommends);
  // The shop master is a shared instance that outlives this input, so the release calls come after
  // both sets of data are in.
  ShopMaster::Instance().AllReleaseProductData();
  ShopMaster::Instance().AllReleaseRecommendData();
}

// What can be done with one envelope type. The decoder and encoder must belong to the same type,
// since the encoder casts without checking.
struct Operation {
  ResponseType decode;
  std::string (*encode)(const ApiResponseBase& response);
  void (*handle)(ApiConnect&);
};

template <class Envelope>
std::string Encode(const ApiResponseBase& response) {
  return ToJsonText(static_cast<const Envelope&>(response));
}

// Naming the envelope once fills both function pointers, which keeps the pair in an Operation
// matched.
template <class Envelope>
constexpr Operation Take(void (*handle)(ApiConnect&) = &NoHandler) {
  return {&DecodeResponse<Envelope>, &Encode<Envelope>, handle};
}

using M = ConnectManager;
// The position in this table is what an input's first byte selects, so inserting or reordering
// entries makes saved inputs run a different operation.
const Operation kOperations[] = {
    Take<ApiResponseBase>(),
    Take<ApiResponseLauncherLoginBase>(),
    Take<ApiResponseUserCheckBase>(&M::DefaultUserCheckComplete),
    Take<ApiResponseCreateBase>(&M::DefaultCreatePlayerComplete),
    Take<ApiResponseLoginBase>(&M::DefaultLoginComplete),
    Take<ApiResponseLoginBonusBase>(),
    Take<ApiResponseTolvarTokenBase>(),
    Take<ApiResponsePaymentSwlBase>(),
    Take<ApiResponseUnitsBase>(&M::DefaultGetUnitsComplete),
    Take<ApiResponseFavoriteBase>(&M::DefaultFavoriteComplete),
    Take<ApiResponseUnitExpUpBase>(&M::DefaultUnitExpUpComplete),
    Take<ApiResponseUnitSkillLevelupBase>(&M::DefaultUnitSkillLevelupComplete),
    Take<ApiResponseUnitPromoteBase>(&M::DefaultUnitPromoteComplete),
    Take<ApiResponsePresentBase>(&M::DefaultPresentComplete),
    Take<ApiResponseLimitBreakBase>(&M::DefaultUnitLimitBreakComplete),
    Take<ApiResponseExStillBase>(&M::DefaultGetExStillComplete),
    Take<ApiResponsePartyBase>(&M::DefaultGetPartyComplete),
    Take<ApiResponseQuestBase>(&M::DefaultUpdateQuestInfoComplete),
    Take<ApiResponseBattleStartBase>(),
    Take<ApiResponseBattleEndBase>(),
    Take<ApiResponseItemBase>(&M::DefaultUpdateInventoryInfoComplete),
    Take<ApiResponseItemUseBase>(&M::DefaultItemUseComplete),
    Take<ApiResponseNominationTicketBase>(&M::DefaultNominationTicketComplete),
    Take<ApiResponseExchangeInfoBase>(),
    Take<ApiResponseExchangeBase>(),
    Take<ApiResponseProductBase>(),
    Take<ApiResponseExcuteGachaBase>(&M::ConnectExcuteGachaComplete),
    Take<ApiResponseGachaHousingBase>(&M::GetGachaHousingInfoComplete),
    Take<ApiResponseValidGachaHousingBase>(&M::GetValidGachaHousingComplete),
    Take<ApiResponseFriendBase>(),
    Take<ApiResponseRecommendedPlayerParamBase>(),
    Take<ApiResponseMailBase>(),
    Take<ApiResponseMailReceiveBase>(),
    Take<ApiResponsePurchaseOtt>(),
    Take<ApiResponsePurchaseGetCard>(),
    Take<ApiResponsePayPal>(),
    Take<ApiResponseUnionPay>(),
    Take<ApiResponseMasterBase>(&TakeMasters),
};

}  // namespace

void Replies(std::string_view input) {
  const Run run;
  if (input.empty()) return;
  // With 38 entries, a first byte of '0' (48) gives index 10, the ApiResponseUnitExpUpBase entry,
  // and the rest of the input is its reply. The cast reads bytes above 127 as 128 to 255 whether
  // or not char is signed.
  const Operation& operation = kOperations[static_cast<unsigned char>(input[0]) % std::size(kOperations)];
  ApiConnect connect;
  connect.response = operation.decode(input.substr(1));
  // A reply that does not decode ends the run here, as the lines below dereference it.
  if (!connect.response) return;
  ConnectManager::UpdatePlayer(connect.response->player);
  // The handler runs before the round trip, so what is encoded next is the reply as the handler
  // left it.
  operation.handle(connect);
  // Whatever the client has read, it can also write, and read back.
  Require(operation.decode(operation.encode(*connect.response)) != nullptr, "a decoded reply reads back");
}

}  // namespace hexwatch::fuzz
