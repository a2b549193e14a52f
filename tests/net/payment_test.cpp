/*
 * Runs the payment client against the wire server and checks the requests, the callbacks and the
 * state after a failure. A purchase first fetches a one-time token, and each later request spends
 * the token that came before it, so the replies must be lined up in the order of the requests.
 * Payments have a pending state and a fatal state of their own, apart from those of the game's
 * connections.
 */
#include "net/api_payment_request.h"
#include "net/net_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using P = PaymentConnectManager;

class PaymentClientTest : public NetTest {
 protected:
  // Steps until nothing is pending, and answers each request as "line | one-time token | body".
  std::vector<std::string> Sent() {
    EXPECT_TRUE(StepUntil([] {
      // Checked at each poll, so the sign has to be up exactly as long as a payment call is
      // pending.
      EXPECT_EQ(FindShown("Connecting") != nullptr, P::IsApiConnecting());
      return !P::IsApiConnecting();
    }));
    std::vector<std::string> sent;
    for (const WireRequest& request : wire.TakeRequests()) {
      EXPECT_EQ(request.Header("X-TOLVAR-APP-ID"), "hexwatch");
      EXPECT_EQ(request.Header("X-TOLVAR-TOKEN"), "acct");
      EXPECT_EQ(request.Header("Content-Type"), "application/json");
      // The fixture has set the game token T1, and it must not reach the payment server.
      EXPECT_EQ(request.Header("API-TOKEN"), "(none)");
      sent.push_back(request.line + " | " + request.Header("X-TOLVAR-PAYMENT-OTT") + " | " + request.body);
    }
    return sent;
  }

  // A callback that notes something of the reply in `heard`.
  ApiPaymentConnectCallback Hear(std::string (*read)(ApiPaymentConnect&)) {
    // The function pointer is copied into the callback, which runs long after Hear has returned.
    return {this, [this, read](ApiPaymentConnect& call) { heard = read(call); }};
  }

  static constexpr const char* kFirstToken = R"({"status":{"servertime":5000},"ret":{"ott":"O1"}})";
  std::string heard;
};

TEST_F(PaymentClientTest, TheCardChainPassesItsTokensOn) {
  wire.Answer(kFirstToken);
  wire.Answer(R"({"ret":{"cards":[{"cardSeq":"3"}],"next_token":"O2"}})");
  P::ConnectGMOPurchaseStart(
      "acct", Hear([](ApiPaymentConnect& call) { return call.GetPayload<ApiResponsePurchaseGetCard>().next_token; }));
  // Dropped because the card chain is still pending: it sends nothing and its callback never runs,
  // hence the count of 0 below.
  P::ConnectPaypalPurchase("acct", "101", "en", Counter<ApiPaymentConnect>());
  EXPECT_THAT(Sent(), ElementsAre("GET /pay/ott | (none) | ", "GET /pay/payment/card/list | O1 | "));
  // The list reply brings the next token, which the caller has to hand to the purchase that
  // follows.
  EXPECT_EQ(heard, "O2");
  EXPECT_EQ(callbacks, 0);
  // The token reply set the clock to 5000 and the card list carried no time, so the clock has
  // simply run on by 16 ms.
  EXPECT_EQ(P::GetServerTimeAtMilliseconds(), 5016);

  // This status stands in the body. It is no fatal error: the callback still runs and finds 402 as
  // the status code.
  wire.Answer(R"({"status":{"status":402}})");
  P::ConnectGMOPurchaseExec("acct", "O2", "4242", "0130", "123", "101", "ja", true,
                            Hear([](ApiPaymentConnect& call) { return std::to_string(call.response->StatusCode()); }));
  EXPECT_THAT(
      Sent(),
      ElementsAre(
          R"(POST /pay/payment/card/exec/number | O2 | {"card_no":"4242","expire":"0130","security_code":"123","product_id":"101","lang":"ja","register":true})"));
  EXPECT_EQ(heard, "402");

  P::ConnectGMOPurchaseExecSequence("acct", "O3", "3", "300", "zh", {});
  EXPECT_THAT(Sent(),
              ElementsAre(R"(POST /pay/payment/card/exec/seq | O3 | {"card_seq":"3","product_id":"300","lang":"zh"})"));
  P::ConnectGMOPurchaseRemoveSequence("acct", "O4", "3", {});
  EXPECT_THAT(Sent(), ElementsAre(R"(POST /pay/payment/card/remove | O4 | {"card_seq":"3"})"));
}

TEST_F(PaymentClientTest, AWebPaymentEndsInItsPage) {
  wire.Answer(kFirstToken);
  wire.Answer(R"({"ret":{"nextUrl":"https://a/","shopId":"s&1","accessId":"a 2"}})");
  P::ConnectPaypalPurchase("acct", "101", "en", Hear([](ApiPaymentConnect& call) {
                             return call.GetPayload<ApiResponsePayPal>().PageUrl();
                           }));
  EXPECT_THAT(Sent(), ElementsAre("GET /pay/ott | (none) | ",
                                  R"(POST /pay/payment/paypal/exec | O1 | {"product_id":"101","lang":"en"})"));
  // The values are percent-encoded. A bare & in "s&1" would begin a new parameter, and a bare # in
  // the token below would cut off the query.
  EXPECT_EQ(heard, "https://a/?shop_id=s%261&access_id=a%202");

  wire.Answer(kFirstToken);
  wire.Answer(R"({"ret":{"start_url":"https://b/","access_id":"a","token":"t#"}})");
  P::ConnectUnionPayPurchase("acct", "101", "en", Hear([](ApiPaymentConnect& call) {
                               return call.GetPayload<ApiResponseUnionPay>().PageUrl();
                             }));
  EXPECT_THAT(Sent(), ElementsAre("GET /pay/ott | (none) | ",
                                  R"(POST /pay/payment/unionpay/exec | O1 | {"product_id":"101","lang":"en"})"));
  EXPECT_EQ(heard, "https://b/?access_id=a&token=t%23");
}

TEST_F(PaymentClientTest, ANewAppVersionIsFatalForPaymentsAndANewContentVersionIsNot) {
  ApiPaymentRequest& transport = *ApiPaymentRequest::Instance();
  // The transport's callbacks are called directly, so no reply is needed to report a new version.
  transport.change_asset_load_version_callback(ApiResponseBase());
  EXPECT_FALSE(P::IsFatalError());
  EXPECT_EQ(DialogText(), "(not shown)");

  transport.change_app_version_callback(ApiResponseBase());
  EXPECT_TRUE(P::IsFatalError());
  EXPECT_FALSE(ConnectManager::IsFatalError());
  EXPECT_EQ(DialogText(), ErrorText(100000008));
  Click("Dialog/PositiveButton");
  EXPECT_TRUE(Device::IsQuitting());
}

// The HTTP status and the body of a reply, and the number of the text that the dialog must then
// show.
struct Mishap {
  int status;
  const char* body;
  int message;
};
// The fixture already derives from testing::Test, so only the parameter interface is added.
// TestWithParam would bring in a second Test base.
class PaymentMishapTest : public PaymentClientTest, public testing::WithParamInterface<Mishap> {};

TEST_P(PaymentMishapTest, IsFatalForPaymentsOnlyAndKeepsNoCardData) {
  wire.Answer(GetParam().body, GetParam().status);
  auto request = std::make_unique<ApiPurchaseGMOExecNumber>();
  request->SetSendParamater("4242", "0130", "123", "101", "en", false);
  // A plain pointer to a call that the manager owns. It is read after the failure, so the failed
  // call has to stay alive until then.
  const ApiPaymentConnect* pending = P::ApiCall<ApiResponseBase>(std::move(request), Counter<ApiPaymentConnect>());
  Step(3);
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(DialogText(), ErrorText(GetParam().message));
  // The three card fields are blanked once the request has gone out, even though the payment
  // failed.
  EXPECT_THAT(pending->api_class->GetParamAtJsonString(),
              testing::StartsWith(R"({"card_no":"","expire":"","security_code":"",)"));

  P::ConnectGMOPurchaseStart("acct", {});
  ConnectManager::ConnectGetMail(Counter());
  Drain();
  EXPECT_EQ(callbacks, 1);
  // The failed card request and the mail: the purchase started after the failure sent nothing,
  // while the game's own queue still works.
  EXPECT_EQ(wire.TakeRequests().size(), 2u);
  Click("Dialog/PositiveButton");
  EXPECT_TRUE(Device::IsQuitting());
}

INSTANTIATE_TEST_SUITE_P(Replies, PaymentMishapTest,
                         testing::Values(Mishap{500, "{}", 100000003}, Mishap{200, "<html>", 100000003},
                                         Mishap{200, R"({"status":{"maintenance":1}})", 100000002}));

}  // namespace
}  // namespace hexwatch
