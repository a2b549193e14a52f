// The replies of the payment server. A card payment answers with the plain envelope, whose status code is
// ApiResponseStatus::kOk when the payment went through and anything else when it was declined.
#pragma once

#include <string>
#include <vector>

#include "net/api/envelope.h"

namespace hexwatch {

struct ApiResponsePurchase : IApiResponse {
  std::string ott;
  FIELDS(ott)
};
using ApiResponsePurchaseOtt = ApiEnvelope<ApiResponsePurchase>;

// A stored card as the gateway describes it.
struct ApiResponsePurchaseCard {
  std::string cardSeq;
  std::string defaultFlag;
  std::string cardName;
  std::string cardNo;  // Masked.
  std::string expire;
  std::string holderName;
  std::string deleteFlag;
  FIELDS(cardSeq, defaultFlag, cardName, cardNo, expire, holderName, deleteFlag)
};

struct ApiResponsePurchaseCardList : IApiResponse {
  std::vector<ApiResponsePurchaseCard> cards;
  std::string next_token;  // The one-time token for the next card operation.
  FIELDS(cards, next_token)
};
using ApiResponsePurchaseGetCard = ApiEnvelope<ApiResponsePurchaseCardList>;

struct ApiResponsePayPalInfo : IApiResponse {
  // The address of the payment page to open.
  std::string PageUrl() const;

  std::string nextUrl;
  std::string shopId;
  std::string accessId;
  FIELDS(nextUrl, shopId, accessId)
};
using ApiResponsePayPal = ApiEnvelope<ApiResponsePayPalInfo>;

struct ApiResponseUnionPayInfo : IApiResponse {
  // The address of the payment page to open.
  std::string PageUrl() const;

  std::string start_url;
  std::string access_id;
  std::string token;
  FIELDS(start_url, access_id, token)
};
using ApiResponseUnionPay = ApiEnvelope<ApiResponseUnionPayInfo>;

}  // namespace hexwatch
