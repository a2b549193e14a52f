// All that the server keeps about one player. It is stored as one JSON document by these field names, so a field may be
// added freely but not renamed. Dates are UTC texts as on the wire, empty when not set.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/api/payment_responses.h"
#include "net/api/responses.h"

namespace hexwatch::server {

struct OwnedUnit {
  bool operator==(const OwnedUnit&) const = default;

  ApiResponseUnitData ToRow() const;
  ApiResponseFriendUnit ToFriendRow() const;

  int id = 0;
  int unit_id = 0;
  int like = 0;
  int exp = 0;
  int bonds = 0;       // Victories in the player's party.
  int possession = 1;  // How often the unit was obtained.
  int promotion_num = 0;
  int limit_break_num = 0;
  std::array<int, 3> skill_levels = {1, 1, 1};
  bool favorite = false;
  FIELDS(id, unit_id, like, exp, bonds, possession, promotion_num, limit_break_num, skill_levels, favorite)
};

struct Party {
  std::string name;
  std::vector<int> unit_ids;
  FIELDS(name, unit_ids)
};

// A stage that was started and has not been finished.
struct Sortie {
  int chapter_id = 0;
  bool is_star4 = false;
  std::vector<int> unit_ids;
  std::string supporter_uuid;
  int supporter_unit_id = 0;
  FIELDS(chapter_id, is_star4, unit_ids, supporter_uuid, supporter_unit_id)
};

// A mail of the server's table as it lies in one player's box.
struct DeliveredMail {
  int id = 0;
  std::string created_at;
  std::string limit_date;
  std::string received_date;
  bool deleted = false;  // It stays on record, so that it is not delivered again.
  FIELDS(id, created_at, limit_date, received_date, deleted)
};

struct StampCard {
  int stamps = 0;
  int rounds_completed = 0;  // Before the present one.
  std::string stamped_at;
  FIELDS(stamps, rounds_completed, stamped_at)
};

struct StoredCard : ApiResponsePurchaseCard {
  bool declines = false;
  DERIVED_FIELDS(ApiResponsePurchaseCard, declines)
};

struct StoredPlayer {
  std::string uuid;
  std::string lang;
  std::string name;
  std::string hero_name;
  std::string comment;
  int partner_id = 0;
  int partner_rank = 0;
  int supporter_id = 0;
  int bg_image = 0;
  std::string created_at;
  std::string last_login;
  int time_shift_sec = 0;

  std::int64_t exp = 0;
  int stamina = 0;
  std::int64_t recovery_time = 0;
  int coins = 0;
  int free_gems = 0;
  std::vector<ApiResponsePaymentStone> paid_gems;  // Oldest first.

  // Record ids start well away from the hero's unit id, so that mixing the two up cannot go unnoticed.
  int last_record_id = 100;
  std::vector<OwnedUnit> units;
  std::vector<ApiResponseItemData> lots;
  std::vector<Party> parties;
  std::vector<int> bonds_rewarded;  // Favourite groups.

  std::map<int, int> stage_statuses;  // By chapter id.
  std::optional<Sortie> sortie;

  std::string next_bonus_day;  // When the next log-in bonus is due, on the game's clock.
  std::map<int, StampCard> stamp_cards;
  std::vector<int> giveaways_taken;
  std::vector<DeliveredMail> mails;
  std::vector<ApiItemExchange> exchanges;
  std::vector<GachaHousingInfo> draws;

  std::vector<int> products_bought;
  std::vector<ApiResponseProductSubscription> passes;
  std::vector<StoredCard> cards;

  FIELDS(uuid, lang, name, hero_name, comment, partner_id, partner_rank, supporter_id, bg_image, created_at, last_login,
         time_shift_sec, exp, stamina, recovery_time, coins, free_gems, paid_gems, last_record_id, units, lots, parties,
         bonds_rewarded, stage_statuses, sortie, next_bonus_day, stamp_cards, giveaways_taken, mails, exchanges, draws,
         products_bought, passes, cards)
};

}  // namespace hexwatch::server
