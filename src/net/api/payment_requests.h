// The requests of the payment server. Each names the player by the account token, and all but the first of a purchase
// carry a one-time token that the server handed out just before.
#pragma once

#include <string>
#include <string_view>

#include "net/api/request.h"

namespace hexwatch {

class IApiPayment : public IApi {
 public:
  void Init(std::string tolvar_token, std::string onetime_token = {}) {
    token = std::move(tolvar_token);
    ott = std::move(onetime_token);
  }
  const std::string& GetToken() const { return token; }
  const std::string& GetOTT() const { return ott; }

  std::string token;
  std::string ott;
};

template <class Self>
using PaymentApi = Api<Self, IApiPayment>;

struct ApiPurchaseGetOneTimeToken : PaymentApi<ApiPurchaseGetOneTimeToken> {
  static constexpr std::string_view URL = "ott";
};

struct ApiPurchaseGMOGetCardList : PaymentApi<ApiPurchaseGMOGetCardList> {
  static constexpr std::string_view URL = "payment/card/list";
};

struct ApiPurchaseGMOExecNumber : PaymentApi<ApiPurchaseGMOExecNumber> {
  static constexpr std::string_view URL = "payment/card/exec/number";
  struct SendParamater {
    std::string card_no;
    std::string expire;
    std::string security_code;
    std::string product_id;
    std::string lang;
    bool register_ = false;  // Keep the card for later purchases.
    FIELDS(card_no, expire, security_code, product_id, lang, register_)
  };

  void SetSendParamater(std::string_view card_no, std::string_view expire, std::string_view security_code,
                        std::string product_id, std::string lang, bool register_card);
  void WipeSecrets() override;

  SendParamater send_paramater;
};

struct ApiPurchaseGMOExecSeq : PaymentApi<ApiPurchaseGMOExecSeq> {
  static constexpr std::string_view URL = "payment/card/exec/seq";
  struct SendParamater {
    std::string card_seq;
    std::string product_id;
    std::string lang;
    FIELDS(card_seq, product_id, lang)
  };

  void SetSendParamater(std::string card_seq, std::string product_id, std::string lang) {
    send_paramater = {std::move(card_seq), std::move(product_id), std::move(lang)};
  }

  SendParamater send_paramater;
};

struct ApiPurchaseGMORemoveSeq : PaymentApi<ApiPurchaseGMORemoveSeq> {
  static constexpr std::string_view URL = "payment/card/remove";
  struct SendParamater {
    std::string card_seq;
    FIELDS(card_seq)
  };

  void SetSendParamater(std::string card_seq) { send_paramater = {std::move(card_seq)}; }

  SendParamater send_paramater;
};

// Starts a purchase that the player completes on a payment service's web page.
template <class Self>
struct WebPaymentApi : PaymentApi<Self> {
  struct SendParamater {
    std::string product_id;
    std::string lang;
    FIELDS(product_id, lang)
  };

  void SetSendParamater(std::string product_id, std::string lang) {
    send_paramater = {std::move(product_id), std::move(lang)};
  }

  SendParamater send_paramater;
};

struct ApiPurchasePaypalExec : WebPaymentApi<ApiPurchasePaypalExec> {
  static constexpr std::string_view URL = "payment/paypal/exec";
};

struct ApiPurchaseUnionPayExec : WebPaymentApi<ApiPurchaseUnionPayExec> {
  static constexpr std::string_view URL = "payment/unionpay/exec";
};

}  // namespace hexwatch
