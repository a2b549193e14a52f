// What an item is for, told from its master row, and the items whose ids the rules name.
#pragma once

#include <string_view>
#include <vector>

namespace hexwatch {

struct ApiResponseMasterItemData;

enum class ItemKind {
  Plain,  // Held and spent, but with no rule of its own.

  // These stand for a counter and are never in the inventory.
  FreeGems,
  PaidGems,
  Coins,
  Affection,
  Stamina,
  UnitLevel,
  DailyGift,  // Part of a pass: gives the item `param` every day.

  StaminaTonic,      // Restores `param` stamina.
  Scrap,             // kScrapsPerUse of them make `param2` of the item `param`.
  Unit,              // Turns into the unit `param`.
  NominationTicket,  // Turns into one of the candidates in `param3`.
  Shard,             // For the limit breaks of the unit `param`.
  ExpItem,           // Gives a unit `param` experience.
  Present,           // Gives a unit `param` affection.
  HomeBackground,
};

ItemKind KindOf(const ApiResponseMasterItemData& item);

inline constexpr int kScrapsPerUse = 10;
inline constexpr int kLotteryTicketId = 20000;
inline constexpr int kFirstPresentId = 30000;
inline constexpr int kPresentCount = 5;
inline constexpr int kFirstExpItemId = 40000;
inline constexpr int kExpItemCount = 4;

constexpr int ShardItemId(int unit_id) { return unit_id + 90000; }
// The keepsake for reaching full affection with a favourite group.
constexpr int BondItemId(int group_id) { return group_id + 110000; }

struct NominationCandidate {
  int unit_id = 0;
  int promotion_num = 0;
};

// Reads a nomination ticket's "unit_rank,unit_rank,...". Entries that do not begin with a number are left out.
std::vector<NominationCandidate> ParseNominationCandidates(std::string_view param3);

}  // namespace hexwatch
