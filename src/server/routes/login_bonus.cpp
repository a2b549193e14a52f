/*
 * Gives a player what a log-in earns and fills in the reply that reports it. GrantLoginBonuses
 * hands out pass gifts and stamps when a new game day has begun, and looks for untaken giveaways
 * and undelivered mails on each call. The player's own records (the next bonus day, the stamp
 * cards, the giveaways taken and the mails) are what keep a thing from being given twice, so each
 * is updated together with the giving. Tally pays a gift and books it in one of the reply's three
 * accounts. DescribeLoginBonuses builds its sheets with the same helpers but changes nothing.
 */
#include "server/routes/login_bonus.h"

#include "data/util/record_util.h"
#include "server/find.h"

namespace hexwatch::server {
namespace {

using Campaign = ApiResponseMasterLoginBonus;
using Square = ApiResponseMasterLoginRewardsPacks;

constexpr int kRepeatsForEver = -1;

// One of a log-in reply's three accounts of what was gained.
class Tally {
 public:
  // Keeps references into the reply, which must outlive the tally.
  Tally(int& coins, int& gems, std::vector<ApiResponseItemData>& items) : coins_(coins), gems_(gems), items_(items) {}

  void Give(Player& player, const Masters& masters, const Gift& gift) {
    // GiftsOf always yields five gifts, so a square's unused slots arrive here and are passed
    // over.
    if (gift.item_id <= 0) return;
    player.Gain(gift);
    // The gift is already the player's; the kind only decides where it is reported. Free and paid
    // gems are added up in one figure.
    const ItemKind kind = masters.KindOfItem(gift.item_id);
    if (kind == ItemKind::Coins) {
      coins_ += gift.qty;
    } else if (kind == ItemKind::FreeGems || kind == ItemKind::PaidGems) {
      gems_ += gift.qty;
    } else {
      items_.push_back({0, gift.item_id, DateAfterDays(player.Now(), gift.valid_days), gift.qty});
    }
  }

 private:
  int& coins_;
  int& gems_;
  std::vector<ApiResponseItemData>& items_;
};

std::vector<const Square*> SquaresOf(const Campaign& campaign, const Masters& masters) {
  std::vector<const Square*> squares;
  for (const Square& square : masters.bundle.master_login_rewards_packs) {
    // Squares past the campaign's length are left out, as a card never holds more stamps than
    // that.
    if (square.pack_id == campaign.rewards_pack_id && square.square <= campaign.days) squares.push_back(&square);
  }
  std::ranges::sort(squares, {}, &Square::square);
  return squares;
}

std::array<Gift, 5> GiftsOf(const Square& square) {
  return {{{square.item_id_1, square.qty_1},
           {square.item_id_2, square.qty_2},
           {square.item_id_3, square.qty_3},
           {square.item_id_4, square.qty_4},
           {square.item_id_5, square.qty_5}}};
}

// Looks the card up without adding one, so a campaign that was never stamped reads as an empty
// card.
StampCard CardOf(const Player& player, const Campaign& campaign) {
  const auto found = player.stamp_cards.find(campaign.id);
  return found == player.stamp_cards.end() ? StampCard() : found->second;
}

// A round is counted as completed only when the next one begins, so repeat_count is the number of
// rounds after the first. With 7 days and a repeat_count of 1, the card is full at stamp 7 with no
// round completed and goes on; at stamp 14 one is completed and it is used up.
bool IsUsedUp(const StampCard& card, const Campaign& campaign) {
  return card.stamps >= campaign.days && campaign.repeat_count != kRepeatsForEver &&
         card.rounds_completed >= campaign.repeat_count;
}

// The campaigns that have a stamp left for this player, by priority.
std::vector<const Campaign*> RunningCampaigns(const Player& player, const Masters& masters) {
  std::vector<const Campaign*> campaigns;
  for (const Campaign& campaign : masters.bundle.master_login_bonuses) {
    // A campaign without a product is for everyone; otherwise the player must hold a pass for that
    // product.
    const bool is_entitled = campaign.product_id <= 0 ||
                             FindBy(player.passes, &ApiResponseProductSubscription::product_id, campaign.product_id);
    if (is_entitled && IsInPeriod(player.Now(), campaign.available_start, campaign.available_end) &&
        !IsUsedUp(CardOf(player, campaign), campaign)) {
      campaigns.push_back(&campaign);
    }
  }
  // Stable, so campaigns of equal priority keep the order of the table.
  std::ranges::stable_sort(campaigns, {}, &Campaign::priority);
  return campaigns;
}

ApiResponseLoginSheetData StampRow(const Campaign& campaign, const Square& square, const StampCard& card) {
  // On a card with 3 stamps and 1 completed round, square 2 is acquired with a count of 2, and
  // square 5 is not yet, with a count of 1. The card keeps one date, that of its last stamp, so
  // the acquired squares all show it.
  const bool acquired = square.square <= card.stamps;
  return {.id = square.id,
          .master_login_bonus_id = campaign.id,
          .stamp_square_num = square.square,
          .rewards_pack_rec_id = square.id,
          .acquired = acquired,
          .acquired_count = card.rounds_completed + acquired,
          .updated_at = acquired ? card.stamped_at : ""};
}

ApiResponseLoginSheets SheetOf(const Campaign& campaign, const Player& player, const Masters& masters) {
  ApiResponseLoginSheets sheet{.master_login_bonus_id = campaign.id};
  for (const Square* square : SquaresOf(campaign, masters))
    sheet.login_sheet.push_back(StampRow(campaign, *square, CardOf(player, campaign)));
  return sheet;
}

void Stamp(const Campaign& campaign, Player& player, const Masters& masters, ApiResponseLogin& reply) {
  StampCard& card = player.stamp_cards[campaign.id];
  // A full card is cleared only by the stamp that follows, so until then it is shown as full. The
  // assignment also resets the stamps and the date, leaving the round count alone.
  if (card.stamps >= campaign.days) card = {.rounds_completed = card.rounds_completed + 1};
  ++card.stamps;
  card.stamped_at = FormatDate(player.Now());

  Tally tally(reply.login_bonus_doller, reply.login_bonus_swl, reply.login_bonus_items);
  for (const Square* square : SquaresOf(campaign, masters)) {
    // A day for which the pack has no square is still stamped, but gives nothing.
    if (square->square != card.stamps) continue;
    for (const Gift& gift : GiftsOf(*square)) tally.Give(player, masters, gift);
    reply.acquired_login_bonus.push_back({campaign.id, {StampRow(campaign, *square, card)}});
  }
}

void GiveDailyGifts(Player& player, const Masters& masters, ApiResponseLogin& reply) {
  Tally tally(reply.subscription_doller, reply.subscription_swl, reply.subscription_items);
  for (const ApiResponseProductSubscription& pass : player.passes) {
    const auto* product = FindBy(masters.bundle.master_products, &ApiResponseMasterShopProduct::id, pass.product_id);
    // A pass whose product is no longer in the table gives nothing.
    if (!product) continue;
    for (const ProductItemData& part : product->items) {
      const ApiResponseMasterItemData* item = masters.FindItem(part.item_id);
      // The daily gift item is never given itself: its param names the item that is, and the
      // product's amount says how many.
      if (item && KindOf(*item) == ItemKind::DailyGift) tally.Give(player, masters, {item->param, part.amount});
    }
  }
}

void HandOutGiveaways(Player& player, const Masters& masters, ApiResponseLogin& reply) {
  Tally tally(reply.distribution_doller, reply.distribution_swl, reply.distribution_items);
  for (const GiveawayRow& giveaway : masters.giveaways) {
    if (Includes(player.giveaways_taken, giveaway.id) ||
        !IsInPeriod(player.Now(), giveaway.available_start, giveaway.available_end))
      continue;
    // Noted by id, so later log-ins pass over it for as long as the giveaway stays open.
    player.giveaways_taken.push_back(giveaway.id);
    for (const Gift& gift : giveaway.gifts) tally.Give(player, masters, gift);
  }
}

void DeliverMails(Player& player, const Masters& masters) {
  for (const MailRow& mail : masters.mails) {
    if (FindBy(player.mails, &DeliveredMail::id, mail.id) ||
        !IsInPeriod(player.Now(), mail.available_start, mail.available_end))
      continue;
    // Notes only the id and the dates. The text and gifts are looked up in the table when the mail
    // is listed or received, and nothing is gained until then.
    player.mails.push_back({mail.id, FormatDate(player.Now()), DateAfterDays(player.Now(), mail.keep_days)});
  }
}

}  // namespace

ApiResponseLogin GrantLoginBonuses(Player& player, const Masters& masters) {
  ApiResponseLogin reply;
  // Dates in this form compare as texts. A clock that goes back and forth again earns nothing twice.
  const std::string next_day = FormatDate(RecordUtil::GetGameChangeDate(player.Now()));
  // A second log-in on the same game day works out the same date, which is not greater, and an
  // earlier clock gives a smaller one. An empty `next_bonus_day` is less than any date, so it
  // counts as a new day.
  const bool is_new_day = next_day > player.next_bonus_day;
  if (is_new_day) {
    player.next_bonus_day = next_day;
    GiveDailyGifts(player, masters, reply);
  }
  // The list is made once, before stamping, so a campaign that gets its last stamp here still
  // shows its full card in this reply; the next call leaves it out.
  for (const Campaign* campaign : RunningCampaigns(player, masters)) {
    if (is_new_day) Stamp(*campaign, player, masters, reply);
    reply.login_sheets.push_back(SheetOf(*campaign, player, masters));
  }
  HandOutGiveaways(player, masters, reply);
  DeliverMails(player, masters);
  // Read after the giveaways, so that their lots are in the reply too.
  reply.items = player.ChangedLots();
  return reply;
}

ApiResponseLoginBonus DescribeLoginBonuses(const Player& player, const Masters& masters) {
  ApiResponseLoginBonus reply{.subscription_info = player.passes};
  for (const Campaign* campaign : RunningCampaigns(player, masters))
    reply.login_sheets.push_back(SheetOf(*campaign, player, masters));
  return reply;
}

}  // namespace hexwatch::server
