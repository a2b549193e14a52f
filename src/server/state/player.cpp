/*
 * Holds one player's state while a request works on it: what is owned, spent, gained and shown to
 * the game. The constructor first brings the stored state up to date, dropping what is used up or
 * expired and adding recovered stamina, and then keeps copies of the units and lots. Handlers
 * change the state through the gain, spend and raise methods, and the Changed and New methods
 * compare it with those copies to report what the request did. This works by position, so nothing
 * may remove or reorder units or lots after construction. Saving is left to the caller: Service
 * stores the player once the handler returns.
 */
#include "server/state/player.h"

#include <fmt/core.h>
#include <algorithm>
#include <array>

#include "data/master/master_constants.h"
#include "data/util/csv_converter.h"
#include "engine/core/format.h"
#include "server/find.h"
#include "server/refusal.h"

namespace hexwatch::server {
namespace {

constexpr int kHeroId = static_cast<int>(MasterConstants::UNIT_GAIA_ID);

// The sum is made in 64 bits, so that it cannot overflow an int before the limit cuts it.
void AddUpToLimit(int& held, std::int64_t qty) {
  held = static_cast<int>(std::min<std::int64_t>(held + qty, Player::kMaxHeld));
}

// Takes as much of `wanted` as `held` has.
void TakeFrom(int& held, std::int64_t& wanted) {
  // What is not covered stays in `wanted` for the next source: 30 held and 50 wanted leave 0 held
  // and 20 wanted.
  const auto taken = static_cast<int>(std::min<std::int64_t>(held, wanted));
  held -= taken;
  wanted -= taken;
}

std::string SkillLevelsText(const std::array<int, 3>& levels) {
  return fmt::format("{},{},{}", levels[0], levels[1], levels[2]);
}

}  // namespace

// Zero or fewer days give an empty date, which stands for no expiry.
std::string DateAfterDays(DateTime now, int days) {
  return days > 0 ? FormatDate(now + std::chrono::days(days)) : std::string();
}

// A date that cannot be parsed never passes, so a lot without an expiry is kept. The exact moment
// of expiry does not count as passed yet.
bool HasPassed(const std::string& date, DateTime now) {
  const std::optional<DateTime> moment = ParseDate(date);
  return moment && *moment < now;
}

ApiResponseUnitData OwnedUnit::ToRow() const {
  return {id,      unit_id, like, exp, bonds, possession, promotion_num, limit_break_num, SkillLevelsText(skill_levels),
          favorite};
}

ApiResponseFriendUnit OwnedUnit::ToFriendRow() const {
  constexpr int kFirstSkill = 1;
  return {id, unit_id, like, exp, bonds, promotion_num, limit_break_num, SkillLevelsText(skill_levels), kFirstSkill};
}

// Keeps a pointer to the masters, which must outlive the player.
Player::Player(StoredPlayer state, const Masters& masters, DateTime server_time)
    : StoredPlayer(std::move(state)), masters_(&masters), server_time_(server_time) {
  // Lots emptied by an earlier request go here and not when they are spent, so that the request
  // that spent them can still report them with quantity 0.
  std::erase_if(lots, [&](const ApiResponseItemData& lot) { return lot.qty <= 0 || HasPassed(lot.expiring, Now()); });
  std::erase_if(paid_gems, [](const ApiResponsePaymentStone& batch) { return batch.current_amount <= 0; });
  std::erase_if(passes, [&](const ApiResponseProductSubscription& pass) { return HasPassed(pass.expiring, Now()); });
  RecoverStamina();
  // Copied after the clean-up, so that positions match and dropped lots are not taken for changes.
  units_before_ = units;
  lots_before_ = lots;
}

// Starts from an empty state, so everything granted here counts as new to ChangedUnits, NewUnits
// and ChangedLots.
Player Player::Create(std::string uuid, std::string name, const Masters& masters, DateTime server_time) {
  Player player({}, masters, server_time);
  player.uuid = std::move(uuid);
  // Copied before the next line moves `name` away.
  player.hero_name = name;
  player.name = std::move(name);
  player.created_at = FormatDate(server_time);
  player.stamina = player.MaxStamina();
  player.recovery_time = ToUnixMilliseconds(server_time);
  player.partner_id = player.supporter_id = kHeroId;
  player.bg_image = kDefaultHomeBackground;

  const NewPlayerTable& table = masters.new_player;
  player.GainUnit(kHeroId);
  for (const int unit_id : table.units) player.GainUnit(unit_id);
  for (const std::vector<int>& members : table.parties) player.parties.push_back({"", members});
  // Comes after all the parties are added with empty names, which this replaces by numbered
  // default ones.
  player.NameParties();
  for (const Gift& gift : table.gifts) player.Gain(gift);
  return player;
}

// Builds a player from a table row, for one that no person plays. The partner and supporter get
// their listed strength first, then other units fill the roster.
Player Player::Computer(const ComputerPlayerRow& row, std::string_view lang, const Masters& masters,
                        DateTime server_time) {
  Player player({}, masters, server_time);
  player.uuid = row.uuid;
  player.name = row.name.In(lang);
  player.comment = row.comment.In(lang);
  player.exp = std::max(masters.levels.GetExp(row.level), 0);
  player.created_at = row.created_at;
  player.last_login = FormatDate(server_time - std::chrono::minutes(row.minutes_away));
  player.partner_id = row.partner.unit_id;
  player.supporter_id = row.supporter.unit_id;

  for (const ComputerUnit& shown : {row.partner, row.supporter}) {
    player.GainUnit(shown.unit_id, shown.promotion_num);
    // Looked up afresh for each unit, because GainUnit may append to `units` and so invalidate
    // earlier references. It is never null here, as GainUnit has just added the unit or found it.
    OwnedUnit& unit = *player.FindUnit(shown.unit_id);
    // The rank set by GainUnit limits the level, so it has to come first.
    player.RaiseLevel(unit, shown.level);
    unit.limit_break_num = shown.limit_break_num;
    unit.skill_levels[0] = shown.skill_level;
  }
  for (const CharacterData& unit : masters.units.GetCharacterDataArray()) {
    // Units that cannot be owned are skipped, since GainUnit would refuse them. One already held
    // adds no entry, so the filling goes on with later units until the count is reached or the
    // table ends.
    if (std::ssize(player.units) < row.unit_count && masters.FindOwnableUnit(unit.ID)) player.GainUnit(unit.ID);
  }
  return player;
}

void Player::RecoverStamina() {
  const std::int64_t now = ToUnixMilliseconds(Now());
  // A clock that was set back must not hold recovery up until it has caught up again.
  recovery_time = std::min(recovery_time, now);
  const std::int64_t missing = MaxStamina() - stamina;
  if (missing <= 0) return;
  // Only whole intervals count, and never more than is missing.
  const std::int64_t recovered = std::min((now - recovery_time) / MasterConstants::STAMINA_RECOVERY_TIME, missing);
  stamina += static_cast<int>(recovered);
  // Moves on by the intervals used and not to `now`, so a started one is not lost: after 2.5
  // intervals, 2 points are added and half an interval stays on the clock.
  recovery_time += recovered * MasterConstants::STAMINA_RECOVERY_TIME;
}

void Player::GainExp(int amount) {
  const int level = Level();
  exp += amount;
  // A new level fills the bar to its new maximum, but stamina that gifts have raised above that is
  // kept.
  if (Level() > level) stamina = std::max(stamina, MaxStamina());
}

std::int64_t Player::PaidGems() const {
  std::int64_t total = 0;
  for (const ApiResponsePaymentStone& batch : paid_gems) total += batch.current_amount;
  return total;
}

// Both kinds of gems give the same total, because SpendGems draws on both.
std::int64_t Player::Count(int item_id) const {
  switch (masters_->KindOfItem(item_id)) {
    case ItemKind::FreeGems:
    case ItemKind::PaidGems:
      return free_gems + PaidGems();
    case ItemKind::Coins:
      return coins;
    case ItemKind::Stamina:
      return stamina;
    default:
      std::int64_t total = 0;
      for (const ApiResponseItemData& lot : lots) total += lot.item_id == item_id ? lot.qty : 0;
      return total;
  }
}

void Player::Gain(int item_id, std::int64_t qty, int valid_days) {
  if (qty <= 0) return;
  switch (masters_->KindOfItem(item_id)) {
    // Only a purchase makes gems paid ones.
    case ItemKind::FreeGems:
    case ItemKind::PaidGems:
      // Paid gems given as a gift are added to the free ones; GainPaidGems is the way to add a
      // paid batch.
      return AddUpToLimit(free_gems, qty);
    case ItemKind::Coins:
      return AddUpToLimit(coins, qty);
    case ItemKind::Stamina:
      return AddUpToLimit(stamina, qty);
    case ItemKind::Affection:
    case ItemKind::UnitLevel:
    case ItemKind::DailyGift:
      // These kinds are not held as items, so gaining them here does nothing.
      return;
    default:
      break;
  }
  // The game sums the lots of an item, so the limit is on the sum.
  qty = std::min(qty, kMaxHeld - Count(item_id));
  const std::string expiring = DateAfterDays(Now(), valid_days);
  // Gains with the same expiry share a lot; another expiry needs its own, so that each part can
  // run out by itself.
  auto lot = std::ranges::find_if(
      lots, [&](const auto& held) { return held.item_id == item_id && held.expiring == expiring; });
  // Inserts at the end, which keeps the places of the older lots as ChangedLots needs them.
  if (lot == lots.end()) lot = lots.insert(lot, {NewRecordId(), item_id, expiring, 0});
  AddUpToLimit(lot->qty, qty);
}

void Player::GainPaidGems(int amount, int price) {
  // Also keeps the division for the unit price from dividing by zero. That price is rounded down:
  // 250 for 100 gems gives 2.
  if (amount <= 0) return;
  paid_gems.push_back({.id = std::to_string(NewRecordId()),
                       .player_id = uuid,
                       .current_amount = amount,
                       .purchase_total = amount,
                       .purchase_price = price,
                       .unit_price = price / amount,
                       .created_at = FormatDate(Now())});
}

void Player::Spend(int item_id, std::int64_t qty) {
  if (qty <= 0) return;
  // Checks the whole amount before anything is taken, so the helpers below need not check again
  // and a refusal takes nothing.
  RequireAllowed(Count(item_id) >= qty, fmt::format("too little of item {}", item_id));
  switch (masters_->KindOfItem(item_id)) {
    case ItemKind::FreeGems:
    case ItemKind::PaidGems:
      return SpendGems(qty);
    case ItemKind::Coins:
      return TakeFrom(coins, qty);
    // The clock restarts only if the bar was full before this spending. Otherwise the interval
    // already begun goes on.
    case ItemKind::Stamina:
      // Recovery stood still while the bar was full.
      if (stamina >= MaxStamina()) recovery_time = ToUnixMilliseconds(Now());
      return TakeFrom(stamina, qty);
    default:
      return SpendLots(item_id, qty);
  }
}

// Free gems go first, then paid batches in the order bought. Spending 100 from 30 free gems and
// batches of 50 and 100 leaves 0, 0 and 80.
void Player::SpendGems(std::int64_t qty) {
  TakeFrom(free_gems, qty);
  for (ApiResponsePaymentStone& batch : paid_gems) TakeFrom(batch.current_amount, qty);
}

void Player::SpendLots(int item_id, std::int64_t qty) {
  std::vector<ApiResponseItemData*> held;
  for (ApiResponseItemData& lot : lots) {
    if (lot.item_id == item_id) held.push_back(&lot);
  }
  // Sorts pointers, so the lots themselves keep their places. The soonest to expire is spent first
  // and those without a date last: with 3 expiring tomorrow and 5 undated, spending 4 leaves 0 and
  // 4.
  std::ranges::sort(held, {},
                    [](const ApiResponseItemData* lot) { return ParseDate(lot->expiring).value_or(DateTime::max()); });
  for (ApiResponseItemData* lot : held) TakeFrom(lot->qty, qty);
}

// Null when the unit is not owned. The pointer is good only until a unit is added.
OwnedUnit* Player::FindUnit(int unit_id) { return FindBy(units, &OwnedUnit::unit_id, unit_id); }

const CharacterData& Player::MasterOf(const OwnedUnit& unit) const {
  return RequireFound(masters_->FindOwnableUnit(unit.unit_id), "unit");
}

// Adds a unit, or treats it as another copy of one already held. A copy of a higher rank lifts the
// held unit to that rank; any other becomes one shard. Held at rank 3, a copy of rank 3 gives a
// shard and one of rank 5 raises the unit to 5.
void Player::GainUnit(int unit_id, int promotion_num) {
  const CharacterData& master = RequireFound(masters_->FindOwnableUnit(unit_id), "unit");
  // Keeps the rank between the unit's starting rank and its highest one.
  promotion_num = std::min(std::max(promotion_num, master.StartRank), master.GetMaxPromotion());
  OwnedUnit* unit = FindUnit(unit_id);
  if (!unit) {
    unit = &units.emplace_back(OwnedUnit{.id = NewRecordId(), .unit_id = unit_id});
  } else {
    ++unit->possession;
    if (unit->promotion_num >= promotion_num) return Gain(ShardItemId(unit_id), 1);
  }
  SetRank(*unit, promotion_num);
}

// Each rank passed counts as completed: going from 1 to 3 brings the experience to at least the
// top level of rank 1, then of rank 2. The level must be raised before the rank, because the limit
// depends on the current rank.
void Player::SetRank(OwnedUnit& unit, int promotion_num) const {
  for (; unit.promotion_num < promotion_num; ++unit.promotion_num)
    RaiseLevel(unit, MasterOf(unit).GetMaxLevel(unit.promotion_num));
}

void Player::RaiseLevel(OwnedUnit& unit, int level) const {
  const CharacterData& master = MasterOf(unit);
  level = std::min(level, master.GetMaxLevel(unit.promotion_num));
  // Experience only rises, so asking for a lower level changes nothing.
  unit.exp = std::max(unit.exp, static_cast<int>(masters_->units.TotalExpOfLevel(master, level, unit.promotion_num)));
}

// A chapter without an entry counts as closed.
StageStatus Player::StatusOf(int chapter_id) const {
  const auto found = stage_statuses.find(chapter_id);
  return found == stage_statuses.end() ? StageStatus::CLOSE : static_cast<StageStatus>(found->second);
}

void Player::RaiseStatus(int chapter_id, StageStatus status) {
  stage_statuses[chapter_id] = static_cast<int>(std::max(status, StatusOf(chapter_id)));
}

// Walks back from the chapter through the ones that open it and marks each as cleared. It stops at
// the first one already at STAR3 or above, taking those before it as done, which also ends the
// walk should the links form a circle.
void Player::ClearUpTo(int chapter_id) {
  while (chapter_id > 0 && StatusOf(chapter_id) < StageStatus::STAR3) {
    const StoryChapterData* chapter = masters_->chapters.GetStoryChapterData(chapter_id);
    // A chapter missing from the masters is still marked, but the walk ends there as it has no
    // link to follow.
    RaiseStatus(chapter_id, chapter && IsStoryOnly(*chapter) ? StageStatus::STAR4 : StageStatus::STAR3);
    chapter_id = chapter ? chapter->ClearOpenStageID : 0;
  }
}

// Renames parties that still carry a default name, in any of the three languages, so that they
// follow the player's language. Names the player chose stay.
void Player::NameParties() {
  const Phrase& phrase = masters_->new_player.party_name;
  int number = 0;
  for (Party& party : parties) {
    ++number;
    const bool is_default =
        party.name.empty() || std::ranges::any_of(std::array{"ja", "en", "zh"}, [&](const char* in) {
          return party.name == FormatText(phrase.In(in), number);
        });
    if (is_default) party.name = FormatText(phrase.In(lang), number);
  }
}

std::vector<ApiResponseUnitData> Player::UnitRows() const {
  std::vector<ApiResponseUnitData> rows;
  rows.reserve(units.size());
  for (const OwnedUnit& unit : units) rows.push_back(unit.ToRow());
  return rows;
}

// Within a request units and lots are only appended, so their places match those at its start.
std::vector<ApiResponseUnitData> Player::ChangedUnits() const {
  std::vector<ApiResponseUnitData> rows;
  for (std::size_t i = 0; i < units.size(); ++i) {
    if (i >= units_before_.size() || units[i] != units_before_[i]) rows.push_back(units[i].ToRow());
  }
  return rows;
}

// Units are only appended, so the new ones are those beyond the count at the start.
std::vector<ApiResponseUnitData> Player::NewUnits() const {
  std::vector<ApiResponseUnitData> rows;
  for (std::size_t i = units_before_.size(); i < units.size(); ++i) rows.push_back(units[i].ToRow());
  return rows;
}

std::vector<ApiResponseItemData> Player::ChangedLots() const {
  std::vector<ApiResponseItemData> rows;
  for (std::size_t i = 0; i < lots.size(); ++i) {
    // Comparing quantities is enough, as nothing here alters another field of an existing lot.
    if (i >= lots_before_.size() || lots[i].qty != lots_before_[i].qty) rows.push_back(lots[i]);
  }
  return rows;
}

std::vector<ApiResponsePartyData> Player::PartyRows() const {
  std::vector<ApiResponsePartyData> rows;
  for (const Party& party : parties) {
    // The number is the party's place, counted from 1, so moving a party would renumber it.
    const int number = static_cast<int>(rows.size()) + 1;
    rows.push_back({number, party.name, number, CSVConverter::IntArrayToCSV(party.unit_ids)});
  }
  return rows;
}

// The token is passed in by the caller, as the other values come from the player. `swl` is the
// total of all gems and already includes those in `swl_payment`.
ApiResponsePlayer Player::Block(std::string token) const {
  return {
      .uuid = uuid,
      .token = std::move(token),
      .name = name,
      .hero_name = hero_name,
      .level = Level(),
      .exp = exp,
      .stamina = stamina,
      .recovery_time = recovery_time,
      .doller = coins,
      .swl = free_gems + PaidGems(),
      .swl_payment = PaidGems(),
      .partner_id = static_cast<std::uint64_t>(partner_id),
      .partner_rank = partner_rank,
      .supporter_id = static_cast<std::uint64_t>(supporter_id),
      .players_comment = comment,
      .last_login = last_login,
      .created_at = created_at,
      .debug_time_shift_sec = time_shift_sec,
      .bg_image = bg_image,
  };
}

}  // namespace hexwatch::server
