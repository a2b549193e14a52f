/*
 * Walks the pay routes of a live test server from one-time token to gem balance. A payer token is
 * fetched once for each test, and with it a one-time token, which opens the card list. The list's
 * reply hands on the token that the payment itself spends, so a purchase is always this chain of
 * three requests. Results are read in two places: the HTTP status tells whether the request was
 * accepted, and status.status in the body tells whether the card was charged. The gem balance then
 * shows what was really delivered.
 */
#include <fmt/core.h>

#include "server/server_test.h"

namespace hexwatch::server {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::Not;

class PaymentTest : public ServerTest {
 protected:
  // The payer's identity and the one-time token both travel as headers, so the body holds nothing
  // but the order. An empty `ott` still sends its header.
  Reply Pay(const std::string& path, const std::string& body, const std::string& ott) {
    return Send("pay/" + path, body,
                {{"X-TOLVAR-APP-ID", "hexwatch"}, {"X-TOLVAR-TOKEN", payer}, {"X-TOLVAR-PAYMENT-OTT", ott}});
  }
  std::string FreshToken() { return Pay("ott", "", "").At("ret.ott"); }
  Reply Cards() { return Pay("payment/card/list", "", FreshToken()); }
  // The doubled braces are fmt's escape for single ones. `expire` is MMYY, so the default 0130 is
  // January 2030, well ahead of the test clock.
  static std::string Card(const std::string& number, int product, const std::string& code = "123",
                          const std::string& expire = "0130") {
    return fmt::format(
        R"({{"card_no":"{}","expire":"{}","security_code":"{}","product_id":"{}","lang":"en","register":true}})",
        number, expire, code, product);
  }
  // Fetches a new chain of tokens on each call, so two purchases in a row never fail for a spent
  // token.
  Reply Buy(const std::string& body) { return Pay("payment/card/exec/number", body, Cards().At("ret.next_token")); }
  std::string Gems() { return Call("~").At("player.swl"); }

  // Initialised while the fixture is built, after the base class: ServerTest must have its server
  // and player ready by the end of its constructor.
  const std::string payer = Call("~/drevlin_token").At("ret.token");
  const std::string good_card = "4242424242424242";
};

TEST_F(PaymentTest, ACardPaysOncePerOneTimeToken) {
  const std::string ott = Cards().At("ret.next_token");
  EXPECT_EQ(Pay("payment/card/exec/number", Card(good_card, 101), ott).At("status.status"), "200");
  // A spent token is refused at the HTTP level with 401, before any card result, and the balance
  // below stays at a single purchase of 12.
  EXPECT_EQ(Pay("payment/card/exec/number", Card(good_card, 101), ott).status, 401);
  EXPECT_EQ(Gems(), "12");

  // Free gems go first.
  const Reply spent = Call("~/stamina_recover", R"({"qty":3})");
  // Of the 12 gems 10 are paid and 2 free. Spending 3 takes both free ones and 1 paid, so 9
  // remain, all paid, and the lot drops from 10 to 9 at a unit price of 120 / 10 = 12.
  EXPECT_EQ(spent.At("player.swl"), "9");
  EXPECT_EQ(spent.At("player.swl_payment"), "9");
  EXPECT_THAT(Call("~/starwell_list").At("ret.stones.payments"),
              HasSubstr(R"("current_amount":9,"purchase_total":10,"purchase_price":120,"unit_price":12)"));
}

TEST_F(PaymentTest, AnythingButAGoodTestCardIsDeclined) {
  for (const std::string& body :
       {Card("4000000000000002", 101), Card("4111111111111111", 101), Card("", 101), Card(good_card, 101, "1")}) {
    const Reply reply = Buy(body);
    // A declined card is a normal answer: HTTP 200, with the 402 inside the body.
    EXPECT_EQ(reply.status, 200) << body;
    EXPECT_EQ(reply.At("status.status"), "402") << body;
  }
  EXPECT_EQ(Gems(), "0");
  EXPECT_EQ(Cards().At("ret.cards"), "[]");
}

// The server's clock stands at 1 April 2026: a card is good to the end of its month.
TEST_F(PaymentTest, AnExpiredCardIsDeclinedWithItsReasonTypedOrStored) {
  // March 2026 and December 2025 are past; months 13 and 00 do not exist and get the same answer
  // as an expired card.
  for (const char* expire : {"0326", "1225", "1326", "0026"}) {
    const Reply reply = Buy(Card(good_card, 101, "123", expire));
    EXPECT_EQ(reply.At("status.status"), "402") << expire;
    EXPECT_EQ(reply.At("status.error"), "the card has expired") << expire;
  }
  EXPECT_EQ(Gems(), "0");
  EXPECT_EQ(Buy(Card("4000000000000002", 101)).At("status.error"), "the card was declined");

  const Reply paid = Buy(Card(good_card, 101, "123", "0426"));
  EXPECT_EQ(paid.At("status.status"), "200");
  EXPECT_EQ(paid.At("status.error"), "");
  const std::string seq = Cards().At("ret.cards.0.cardSeq");
  // Thirty days from 1 April is 1 May, one day after the 0426 card ran out. The stored card's
  // expiry therefore has to be checked at each payment, not just when it was typed.
  Advance(std::chrono::days(30));
  const auto pay_with_kept = [&] {
    return Pay("payment/card/exec/seq", R"({"card_seq":")" + seq + R"(","product_id":"101","lang":"en"})",
               FreshToken());
  };
  EXPECT_EQ(pay_with_kept().At("status.error"), "the card has expired") << "the first of May";
  EXPECT_EQ(Gems(), "12");
}

TEST_F(PaymentTest, StoredCardsAreMaskedAndCanPayDeclineAndGo) {
  Buy(Card(good_card, 101));
  // This number is accepted when typed, but declined further down when it is charged from storage.
  Buy(Card("4000000000000341", 101));
  const Reply cards = Cards();
  EXPECT_EQ(cards.Column("ret.cards", "cardNo"), "************4242 ************0341");
  EXPECT_THAT(DumpDatabase(), Not(HasSubstr(good_card)));

  const auto pay_with = [&](const std::string& seq) {
    return Pay("payment/card/exec/seq", R"({"card_seq":")" + seq + R"(","product_id":"101","lang":"en"})",
               FreshToken());
  };
  const std::string first = cards.At("ret.cards.0.cardSeq");
  EXPECT_EQ(pay_with(first).At("status.status"), "200");
  EXPECT_EQ(pay_with(cards.At("ret.cards.1.cardSeq")).At("status.status"), "402");
  // Three payments went through, two typed and one stored: 3 x 12 = 36.
  EXPECT_EQ(Gems(), "36");
  EXPECT_EQ(Pay("payment/card/remove", R"({"card_seq":")" + first + "\"}", FreshToken()).status, 200);
  EXPECT_EQ(pay_with(first).status, 404);
}

TEST_F(PaymentTest, AWebPaymentIsCompletedOnceByItsLink) {
  const std::string order = R"({"product_id":"101","lang":"en"})";
  const Reply paypal = Pay("payment/paypal/exec", order, FreshToken());
  const Reply unionpay = Pay("payment/unionpay/exec", order, FreshToken());
  int gems = 0;
  // The two providers name their fields differently, so each address is put together by hand
  // before the shared steps.
  for (const std::string& url :
       {paypal.At("ret.nextUrl") + "?shop_id=" + paypal.At("ret.shopId") + "&access_id=" + paypal.At("ret.accessId"),
        unionpay.At("ret.start_url") + "?access_id=" + unionpay.At("ret.access_id") +
            "&token=" + unionpay.At("ret.token")}) {
    // Must stop the test on failure, since the next line cuts the server's address off by its
    // length.
    ASSERT_THAT(url, testing::StartsWith(server->Url()));
    const std::string page = Call(url.substr(server->Url().size())).body;
    EXPECT_THAT(page, HasSubstr("&lt;Gems&gt; for 120"));
    EXPECT_THAT(page, HasSubstr(R"(<body class="payment">)")) << "dressed as the payment pages";
    // Merely opening the page delivers nothing; the gems come with the confirm link.
    EXPECT_EQ(Gems(), std::to_string(gems));

    const std::size_t link = page.find("confirm?");
    // The link is cut out of HTML, where & is written &amp;, so it ends after its first parameter.
    const std::string confirm = "pay/" + page.substr(link, page.find("&amp;", link) - link);
    EXPECT_THAT(Call(confirm).body, HasSubstr("Delivered"));
    EXPECT_THAT(Call(confirm).body, HasSubstr("Closed"));
    // The sum is raised inside the check, giving 12 after the first provider and 24 after the
    // second, and the next round starts from it.
    EXPECT_EQ(Gems(), std::to_string(gems += 12));
  }
}

TEST_F(PaymentTest, AOneTimePackLeavesTheShopAndAPassPaysDaily) {
  EXPECT_EQ(Call("~/product").At("ret.products"), "[101,300,400]");
  Buy(Card(good_card, 400));
  EXPECT_EQ(Buy(Card(good_card, 400)).status, 409);
  EXPECT_EQ(Buy(Card(good_card, 401)).status, 409);
  Buy(Card(good_card, 300));
  // Both purchases share one entry, which ends four days after the test clock's noon on 1 April.
  Buy(Card(good_card, 300));
  EXPECT_EQ(Call("~/product").At("ret"),
            R"({"products":[101,300],"subscription_info":[{"product_id":300,"expiring":"2026-04-05 12:00:00"}]})");

  const Reply day = Join();
  EXPECT_EQ(day.At("ret.subscription_swl"), "3");
  EXPECT_EQ(day.Lots("ret.subscription_items"), "10:1");
  EXPECT_EQ(Join().At("ret.subscription_swl"), "0");
  // 97 hours is one hour past the pass's end at 96, so a new day no longer pays.
  Advance(97h);
  EXPECT_EQ(Join().At("ret.subscription_swl"), "0");
}

TEST_F(PaymentTest, ThePayerAndTheAppMustBeKnown) {
  EXPECT_EQ(Send("pay/ott", "", {{"X-TOLVAR-APP-ID", "other"}, {"X-TOLVAR-TOKEN", payer}}).status, 401);
  // `token` is not the payer token fetched by the fixture, and the pay routes do not take it in
  // its place.
  EXPECT_EQ(Send("pay/ott", "", {{"X-TOLVAR-APP-ID", "hexwatch"}, {"X-TOLVAR-TOKEN", token}}).status, 401);

  const std::string other = LogIn("ann@example.org");
  Call("api/player/create", R"({"name":"Ann","tolvar_token":")" + other + "\"}");
  const std::string others_ott =
      Send("pay/ott", "", {{"X-TOLVAR-APP-ID", "hexwatch"}, {"X-TOLVAR-TOKEN", other}}).At("ret.ott");
  // Ann's one-time token is genuine but bound to her: together with this player's payer token it
  // is refused.
  EXPECT_EQ(Pay("payment/card/list", "", others_ott).status, 401);
}

}  // namespace
}  // namespace hexwatch::server
