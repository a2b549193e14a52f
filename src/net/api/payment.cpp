#include "engine/io/url.h"
#include "engine/io/wipe.h"
#include "net/api/payment_requests.h"
#include "net/api/payment_responses.h"

namespace hexwatch {

void ApiPurchaseGMOExecNumber::SetSendParamater(std::string_view card_no, std::string_view expire,
                                                std::string_view security_code, std::string product_id,
                                                std::string lang, bool register_card) {
  send_paramater.card_no = card_no;
  send_paramater.expire = expire;
  send_paramater.security_code = security_code;
  send_paramater.product_id = std::move(product_id);
  send_paramater.lang = std::move(lang);
  send_paramater.register_ = register_card;
}

void ApiPurchaseGMOExecNumber::WipeSecrets() {
  Wipe(send_paramater.card_no);
  Wipe(send_paramater.expire);
  Wipe(send_paramater.security_code);
}

std::string ApiResponsePayPalInfo::PageUrl() const {
  return nextUrl + "?shop_id=" + PercentEncode(shopId) + "&access_id=" + PercentEncode(accessId);
}

std::string ApiResponseUnionPayInfo::PageUrl() const {
  return start_url + "?access_id=" + PercentEncode(access_id) + "&token=" + PercentEncode(token);
}

}  // namespace hexwatch
