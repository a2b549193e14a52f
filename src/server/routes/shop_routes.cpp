// The shop and the payment server. Payments are play money: only the test cards below are accepted, and the web
// payment's page completes a purchase with a link.
#include <fmt/core.h>

#include "engine/core/date_time.h"
#include "engine/core/format.h"
#include "engine/io/url.h"
#include "net/api/payment_requests.h"
#include "net/api/requests.h"
#include "net/server_settings.h"
#include "server/content/pages.h"
#include "server/routes/router.h"

namespace hexwatch::server {
namespace {

using Product = ApiResponseMasterShopProduct;

constexpr int kOncePerPlayerType = 4;
constexpr int kProductNameText = 0;
constexpr int kDeclined = 402;
constexpr std::size_t kMaxStoredCards = 5;
constexpr std::size_t kShownDigits = 4;
constexpr std::string_view kCheckoutPath = "checkout";
constexpr std::string_view kConfirmPath = "confirm";

// The two flags are separate so that a card can pay when its number is typed and still be declined
// later from the list of stored cards, as the third one below does.
struct TestCard {
  std::string_view number;
  std::string_view brand;
  bool pays_when_typed;
  bool pays_when_stored;
};

// docs/server.md and the legal notice page list them.
constexpr TestCard kTestCards[] = {
    {"4242424242424242", "Hexwatch Blue", true, true},
    {"5555555555554444", "Hexwatch Gold", true, true},
    {"4000000000000341", "Hexwatch Grey", true, false},
    {"4000000000000002", "Hexwatch Red", false, false},
};

// What the token of a web payment stands for.
struct WebOrder {
  int product_id = 0;
  std::string lang;
  FIELDS(product_id, lang)
};

// --- Products

bool IsOnSale(const Product& product, const Player& player) {
  // This is asked when products are listed, when an order or payment starts and when an order's
  // page is shown, so these agree on what can be bought.
  if (!product.open || !IsInPeriod(player.Now(), product.start_time, product.end_time)) return false;
  if (product.product_type == kOncePerPlayerType && Includes(player.products_bought, product.id)) return false;
  // Zero or less means that no earlier purchase is needed; otherwise that product must already be
  // among those bought.
  return product.after_purchase_id <= 0 || Includes(player.products_bought, product.after_purchase_id);
}

const Product* FindProduct(const Call& call, int product_id) {
  return FindBy(call.masters.bundle.master_products, &Product::id, product_id);
}

const Product& ProductToBuy(const Call& call, const std::string& product_id) {
  // Text that is not a number is looked up as product 0, so it takes the same path as an unknown
  // id.
  const Product& product = RequireFound(FindProduct(call, ParseInt(product_id).value_or(0)), "product");
  RequireAllowed(IsOnSale(product, *call.player), "the product is not on sale");
  return product;
}

// Buying a pass that is still running adds to its end.
void ExtendPass(Player& player, int product_id, int days) {
  auto* pass = FindBy(player.passes, &ApiResponseProductSubscription::product_id, product_id);
  if (!pass) pass = &player.passes.emplace_back(ApiResponseProductSubscription{product_id});
  // The days count from the pass's stored end, or from the player's present time when that end
  // does not parse as a date.
  pass->expiring = DateAfterDays(ParseDate(pass->expiring).value_or(player.Now()), days);
}

// Hands over what a product holds. It does not check the sale or the payment, so a caller does
// both first.
void Deliver(const Product& product, Call& call) {
  Player& player = *call.player;
  int pass_days = 0;
  for (const ProductItemData& part : product.items) {
    const ItemKind kind = call.masters.KindOfItem(part.item_id);
    if (kind == ItemKind::DailyGift) {
      // Daily gifts are not gained as items but become days of a pass. The longest part counts and
      // not the sum: parts of 7 and 30 days give 30.
      pass_days = std::max(pass_days, part.valid_days);
    } else if (kind == ItemKind::PaidGems && !part.is_free_stone) {
      // Only gems that were paid for carry the product's price; free ones in the same product are
      // gained like other items.
      player.GainPaidGems(part.amount, product.price);
    } else {
      player.Gain(part.item_id, part.amount, part.valid_days);
    }
  }
  if (pass_days > 0) ExtendPass(player, product.id, pass_days);
  // Each id is kept once, however often the product is bought. IsOnSale reads this list to close a
  // once-only product and to open those that follow a purchase.
  if (!Includes(player.products_bought, product.id)) player.products_bought.push_back(product.id);
}

ApiResponseProduct GetProducts(Call& call) {
  ApiResponseProduct reply{.subscription_info = call.player->passes};
  for (const Product& product : call.masters.bundle.master_products) {
    if (IsOnSale(product, *call.player)) reply.products.push_back(product.id);
  }
  return reply;
}

ApiResponsePaymentSwl GetPaidGems(Call& call) { return {.stones = {call.player->paid_gems}}; }

ApiResponseTolvarToken GetPaymentToken(Call& call) {
  return {.token = call.store.IssueToken(TokenKind::Payment, call.account)};
}

// --- Who pays

void IdentifyPayer(Call& call) {
  // The payment routes are added as open, so nothing has identified the caller before this. Each
  // handler there gets here through TakeOneTimeToken or GetOneTimeToken before it uses the player.
  if (call.request.Header("x-tolvar-app-id") != ServerSettings::kDefaultAppId) {
    throw Refusal{Refusal::Status::Unauthorized, refusal_code::kNotAllowed, "no such app"};
  }
  call.IdentifyByAccountToken(call.request.Header("x-tolvar-token"));
  // The handlers dereference the player without a check of their own, so an account that has no
  // player must stop here.
  RequireFound(call.player, "player");
}

// Uses up the token before the handler looks at the product or the card, so an attempt that ends
// in a decline needs a new one.
void TakeOneTimeToken(Call& call) {
  IdentifyPayer(call);
  const std::string token = call.request.Header("x-tolvar-payment-ott");
  const std::optional<TokenGrant> grant = call.store.FindToken(TokenKind::OneTime, token);
  // The token must belong to the account that the other header identifies. One of another account
  // is refused and not revoked.
  if (!grant || grant->account != call.account) {
    throw Refusal{Refusal::Status::Unauthorized, refusal_code::kNotAllowed, "the one-time token is not valid"};
  }
  call.store.RevokeToken(token);
}

ApiResponsePurchase GetOneTimeToken(Call& call) {
  IdentifyPayer(call);
  return {.ott = call.store.IssueToken(TokenKind::OneTime, call.account)};
}

// --- Cards

// An expiry is "MMYY", and a card may be used to the end of its month.
bool HasExpired(std::string_view expire, DateTime now) {
  if (expire.size() != 4) return true;
  const int month = ParseInt(expire.substr(0, 2)).value_or(0);
  const int year = 2000 + ParseInt(expire.substr(2)).value_or(0);
  const DateParts today = SplitDateTime(now);
  // Months are counted from year 0 so that one comparison covers both parts. "0327" gives 2027 *
  // 12 + 3 = 24327: it still holds in March 2027, which is the same number, and has expired in
  // April, which is 24328. A month that did not parse is 0 and counts as expired.
  return month < 1 || month > 12 || year * 12 + month < today.year * 12 + today.month;
}

// Only marks the reply and throws nothing, so a handler has to return right after it or it would
// go on to deliver.
void Decline(Call& call, std::string reason) {
  call.status_code = kDeclined;
  call.status_error = std::move(reason);
}

bool IsDigits(const std::string& text, std::size_t least, std::size_t most) {
  return text.size() >= least && text.size() <= most && text.find_first_not_of("0123456789") == std::string::npos;
}

// Keeps the masked number only: of 16 digits the first 12 become stars. The stored card therefore
// cannot be matched with the test cards again, and what is needed later is copied here.
void RememberCard(Player& player, const TestCard& card, const std::string& expire) {
  const std::size_t hidden = card.number.size() - kShownDigits;
  const std::string masked = std::string(hidden, '*') + std::string(card.number.substr(hidden));
  // The same card with the same expiry is replaced and moves to the end under a new cardSeq. This
  // comes before the limit is checked, so storing a card again does not push another one out of a
  // full list.
  std::erase_if(player.cards,
                [&](const StoredCard& stored) { return stored.cardNo == masked && stored.expire == expire; });
  // The front of the list is the card that was stored longest ago.
  if (player.cards.size() >= kMaxStoredCards) player.cards.erase(player.cards.begin());
  // The last value becomes `declines`, which PayByStoredCard reads in place of the test card's own
  // flag.
  player.cards.push_back({{.cardSeq = std::to_string(player.NewRecordId()),
                           .defaultFlag = "0",
                           .cardName = std::string(card.brand),
                           .cardNo = masked,
                           .expire = expire,
                           .deleteFlag = "0"},
                          !card.pays_when_stored});
}

ApiResponsePurchaseCardList ListCards(Call& call) {
  TakeOneTimeToken(call);
  const std::vector<StoredCard>& cards = call.player->cards;
  // The request has used up its one-time token, so the reply brings the next one for the payment
  // or removal that follows.
  return {.cards = {cards.begin(), cards.end()}, .next_token = call.store.IssueToken(TokenKind::OneTime, call.account)};
}

// Whatever is wrong with what the player typed is a decline, which the game survives, and not a refusal.
void PayByNumber(Call& call, const ApiPurchaseGMOExecNumber::SendParamater& body) {
  TakeOneTimeToken(call);
  // A product that is not on sale is still a refusal; only the card's details below end in a
  // decline.
  const Product& product = ProductToBuy(call, body.product_id);
  const auto card = std::ranges::find(kTestCards, body.card_no, &TestCard::number);
  if (card == std::end(kTestCards) || !IsDigits(body.security_code, 3, 4))
    return Decline(call, "the card is not valid");
  // The digits are checked first, so HasExpired gets four digits and no other text.
  if (!IsDigits(body.expire, 4, 4) || HasExpired(body.expire, call.Now())) return Decline(call, "the card has expired");
  if (!card->pays_when_typed) return Decline(call, "the card was declined");
  Deliver(product, call);
  // Reached only after a payment went through, so a declined card is not stored.
  if (body.register_) RememberCard(*call.player, *card, body.expire);
}

void PayByStoredCard(Call& call, const ApiPurchaseGMOExecSeq::SendParamater& body) {
  TakeOneTimeToken(call);
  const Product& product = ProductToBuy(call, body.product_id);
  // The card is looked up among the player's own, so the cardSeq of another player's card is not
  // found.
  const StoredCard& card = RequireFound(FindBy(call.player->cards, &StoredCard::cardSeq, body.card_seq), "card");
  if (HasExpired(card.expire, call.Now())) return Decline(call, "the card has expired");
  if (card.declines) return Decline(call, "the card was declined");
  Deliver(product, call);
}

void RemoveCard(Call& call, const ApiPurchaseGMORemoveSeq::SendParamater& body) {
  TakeOneTimeToken(call);
  // Without this an unknown cardSeq would erase nothing and still look like a success.
  RequireFound(FindBy(call.player->cards, &StoredCard::cardSeq, body.card_seq), "card");
  std::erase_if(call.player->cards, [&](const StoredCard& card) { return card.cardSeq == body.card_seq; });
}

// --- Web payments

std::string CheckoutUrl(const Call& call) {
  // Leads to the route that AddShopRoutes adds for kCheckoutPath below the same prefix, so both
  // must use the same two constants.
  return fmt::format("{}{}{}", call.base_url, service_path::kPayment, kCheckoutPath);
}

// Answers the order's token, which is all that its pages need.
std::string OpenOrder(Call& call, const std::string& product_id, const std::string& lang) {
  TakeOneTimeToken(call);
  // The note keeps the product's id and not its price or name; the pages read those anew from the
  // masters. Any language but "ja" and "zh" becomes "en".
  const WebOrder order{ProductToBuy(call, product_id).id, lang == "ja" || lang == "zh" ? lang : "en"};
  return call.store.IssueToken(TokenKind::WebOrder, call.account, ToJsonText(order));
}

ApiResponsePayPalInfo StartPaypal(Call& call, const ApiPurchasePaypalExec::SendParamater& body) {
  return {.nextUrl = CheckoutUrl(call),
          .shopId = std::string(ServerSettings::kDefaultAppId),
          .accessId = OpenOrder(call, body.product_id, body.lang)};
}

ApiResponseUnionPayInfo StartUnionPay(Call& call, const ApiPurchaseUnionPayExec::SendParamater& body) {
  // This service hands its secret out in two halves.
  const std::string token = OpenOrder(call, body.product_id, body.lang);
  // The halves must join to the exact token again. With an odd length the second is longer: 7
  // characters split into 3 and 4.
  return {.start_url = CheckoutUrl(call),
          .access_id = token.substr(0, token.size() / 2),
          .token = token.substr(token.size() / 2)};
}

// Puts the two halves together. Where access_id already holds the whole token, as in StartPaypal's
// reply and in the confirm link, there is no second half to add.
std::string OrderToken(const Call& call) { return call.request.Query("access_id") + call.request.Query("token"); }

void ShowPage(Call& call, std::string_view name, std::string_view lang, const PageValues& values = {}) {
  std::optional<std::string> page = RenderPage(call.masters, name, lang, values);
  call.page = {RequireFound(page, "page"), ServerReply::kHtml};
}

// Falls back to the product's plain name when it has no name text in that language.
std::string NameOf(const Product& product, std::string_view lang) {
  const auto is_name = [&](const ProductLangData& text) {
    return text.lang == lang && text.resource_type == kProductNameText;
  };
  const ProductLangData* text = FindBy(product.lang, is_name, true);
  return text ? text->resource_text : product.name;
}

// Shows the page `name` about the order in the address, or says that the order is closed and answers null.
const Product* ShowOrder(Call& call, std::string_view name) {
  const std::optional<TokenGrant> grant = call.store.FindToken(TokenKind::WebOrder, OrderToken(call));
  // The address gives the language for an order whose token is gone, so the closed page can still
  // follow the link's `lang`. A note that can be read replaces it.
  WebOrder order{.lang = call.request.Query("lang")};
  if (grant) {
    // A browser sends no account token, so the player comes from the account that the order's
    // token was issued to.
    call.LoadPlayer(grant->account);
    if (Result<WebOrder> noted = FromJsonText<WebOrder>(grant->note)) order = *noted;
  }
  // Whatever the address said, only these three languages reach the page's lookup and the confirm
  // link.
  if (order.lang != "ja" && order.lang != "zh") order.lang = "en";

  const Product* product = FindProduct(call, order.product_id);
  // The sale is checked again because the product may have been bought or taken off sale since the
  // order was opened. The order of the tests matters: the first two guard the pointers that the
  // third follows.
  if (!call.player || !product || !IsOnSale(*product, *call.player)) {
    ShowPage(call, "payment/closed", order.lang);
    return nullptr;
  }
  // The link is relative, so the browser resolves it beside the checkout page. It carries the
  // whole token in access_id.
  const std::string confirm_url =
      fmt::format("{}?access_id={}&lang={}", kConfirmPath, PercentEncode(OrderToken(call)), order.lang);
  // The name and the link are escaped for HTML here, before they are handed to the page. The link
  // was percent-encoded first, as the token is part of an address.
  ShowPage(call, name, order.lang,
           {{"product", EscapeHtml(NameOf(*product, order.lang))},
            {"price", FormatNumber(product->price, "N0")},
            {"confirm_url", EscapeHtml(confirm_url)}});
  return product;
}

void ShowCheckout(Call& call) { ShowOrder(call, "payment/checkout"); }

void ConfirmOrder(Call& call) {
  // The page is made before anything is delivered: after Deliver a once-only product is no longer
  // on sale, and ShowOrder would show the closed page. The product belongs to the masters and not
  // to the token, so it outlives the revoking.
  if (const Product* product = ShowOrder(call, "payment/done")) {
    // Opening the link again finds no order and shows the closed page, so one order delivers once.
    call.store.RevokeToken(OrderToken(call));
    Deliver(*product, call);
  }
}

}  // namespace

void AddShopRoutes(Router& router) {
  router.Begin(Access::Player);
  router.Get<ApiProduct>(GetProducts);
  router.Get<ApiPaymentSwl>(GetPaidGems);
  router.Get<ApiTolvarToken>(GetPaymentToken);

  // Open, because these handlers identify the payer from headers. The prefix holds for the routes
  // that follow until the next Begin and is joined to each pattern as it stands, with no slash put
  // between.
  router.Begin(Access::Open, service_path::kPayment);
  router.Get<ApiPurchaseGetOneTimeToken>(GetOneTimeToken);
  router.Get<ApiPurchaseGMOGetCardList>(ListCards);
  router.Post<ApiPurchaseGMOExecNumber>(PayByNumber);
  router.Post<ApiPurchaseGMOExecSeq>(PayByStoredCard);
  router.Post<ApiPurchaseGMORemoveSeq>(RemoveCard);
  router.Post<ApiPurchasePaypalExec>(StartPaypal);
  router.Post<ApiPurchaseUnionPayExec>(StartUnionPay);
  router.Begin(Access::Browser, service_path::kPayment);
  router.Get(kCheckoutPath, ShowCheckout);
  router.Get(kConfirmPath, ConfirmOrder);
}

}  // namespace hexwatch::server
