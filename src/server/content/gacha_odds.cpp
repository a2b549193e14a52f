/*
 * Turns a pool's tiers and unit lists into one list of chances, and draws from it. OddsOfTier
 * splits a tier's percentage among its units, OddsOf joins the tiers and scales them to a sum of
 * 1, and DrawUnit walks the result with one random number.
 */
#include "server/content/gacha_odds.h"

#include "data/master/master_constants.h"
#include "server/find.h"

namespace hexwatch::server {
namespace {

constexpr double kWhole = 100;

std::vector<UnitOdds> OddsOfTier(const GachaPool& pool, const GachaTier& tier, const Masters& masters) {
  std::vector<UnitOdds> odds;
  for (const CharacterData& unit : masters.units.GetCharacterDataArray()) {
    const bool drawable = masters.FindOwnableUnit(unit.ID) && unit.UnitId() != MasterConstants::UNIT_GAIA_ID;
    if (drawable && unit.Rarity == tier.rarity && !Includes(pool.excluded, unit.ID)) {
      odds.push_back({unit.ID, unit.Rarity, Includes(pool.featured, unit.ID)});
    }
  }
  const auto others = std::ranges::stable_partition(odds, &UnitOdds::featured).size();
  const auto featured = odds.size() - others;
  // If only one of the two groups is present, it takes the whole tier. Otherwise, in a tier of 3
  // percent with a featured_percent of 50, two featured units get 3 * 0.5 / 2 = 0.75 each and four
  // others 3 * 0.5 / 4 = 0.375 each.
  const double featured_share = featured == 0 ? 0 : others == 0 ? 1 : pool.featured_percent / kWhole;
  for (UnitOdds& unit : odds) {
    unit.chance = tier.percent * (unit.featured ? featured_share / static_cast<double>(featured)
                                                : (1 - featured_share) / static_cast<double>(others));
  }
  return odds;
}

}  // namespace

std::vector<UnitOdds> OddsOf(const GachaPool& pool, const Masters& masters) {
  std::vector<UnitOdds> odds;
  double total = 0;
  for (const GachaTier& tier : pool.tiers) {
    for (const UnitOdds& unit : OddsOfTier(pool, tier, masters)) {
      if (unit.chance <= 0) continue;
      odds.push_back(unit);
      total += unit.chance;
    }
  }
  // A tier without units adds nothing to the total, so the others grow to fill its place: of tiers
  // 3, 17 and 80 with the first one empty, the 17 becomes 17 / 97, about 0.175.
  for (UnitOdds& unit : odds) unit.chance /= total;
  std::ranges::stable_sort(odds, std::greater(), &UnitOdds::rarity);
  return odds;
}

int DrawUnit(const std::vector<UnitOdds>& odds, RandomSource& random) {
  double left = random.Value();
  for (const UnitOdds& unit : odds) {
    left -= unit.chance;
    if (left < 0) return unit.unit_id;
  }
  // Rounding can leave the sum of the chances a little under the number drawn; the last unit then
  // takes it.
  return odds.back().unit_id;
}

const GachaPool* FindPool(const Masters& masters, const ApiResponseMasterGachaHousingData& banner, int paid_item_id) {
  // A ticket decides the pool before the banner is looked at.
  for (const GachaPool& pool : masters.gacha_pools) {
    if (Includes(pool.tickets, paid_item_id)) return &pool;
  }
  if (!banner.ratio_url.starts_with(kRatePagePath)) return nullptr;
  return FindBy(masters.gacha_pools, &GachaPool::name, banner.ratio_url.substr(kRatePagePath.size()));
}

}  // namespace hexwatch::server
