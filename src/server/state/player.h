// A player for the length of one request: the stored state, brought up to the present, with the rules for gaining and
// spending. It remembers how it began, so that a reply can list just the units and lots that changed.
#pragma once

#include <cstdint>
#include <vector>

#include "data/player/records.h"
#include "server/content/masters.h"
#include "server/state/player_state.h"

namespace hexwatch::server {

using StageStatus = UserStoryData::StageStatus;

// The status of a stage that was won with so many stars.
constexpr StageStatus StatusOfStars(int stars) {
  return static_cast<StageStatus>(static_cast<int>(StageStatus::OPEN) + stars);
}
inline bool IsStoryOnly(const StoryChapterData& chapter) { return chapter.ResourceLinkString.empty(); }

class Player : public StoredPlayer {
 public:
  // Whatever is gained beyond this is lost, so that no total can overflow.
  static constexpr int kMaxHeld = 999'999'999;

  Player(StoredPlayer state, const Masters& masters, DateTime server_time);

  // With the hero, the starting team, parties and gifts.
  static Player Create(std::string uuid, std::string name, const Masters& masters, DateTime server_time);
  // One of the players whom the computer runs, as someone who reads `lang` sees them.
  static Player Computer(const ComputerPlayerRow& row, std::string_view lang, const Masters& masters,
                         DateTime server_time);

  // The server's time plus this player's own shift.
  DateTime Now() const { return server_time_ + std::chrono::seconds(time_shift_sec); }
  int NewRecordId() { return ++last_record_id; }

  int Level() const { return masters_->levels.LevelAt(exp); }
  int MaxStamina() const { return masters_->levels.GetStamina(Level()); }
  // A new level fills the stamina bar.
  void GainExp(int amount);

  // Items, currencies and stamina alike go by item id.
  std::int64_t Count(int item_id) const;
  void Gain(int item_id, std::int64_t qty, int valid_days = 0);
  void Gain(const Gift& gift) { Gain(gift.item_id, gift.qty, gift.valid_days); }
  void GainPaidGems(int amount, int price);
  // Refuses when there is too little. Free gems go before paid ones, and the lot that expires first goes first.
  void Spend(int item_id, std::int64_t qty);

  OwnedUnit* FindUnit(int unit_id);
  const CharacterData& MasterOf(const OwnedUnit& unit) const;
  // A unit that is already owned, at this rank or a higher one, gives its shard.
  void GainUnit(int unit_id, int promotion_num = 0);
  // Experience counts on from the end of the rank before.
  void SetRank(OwnedUnit& unit, int promotion_num) const;
  // Up to the top level of its rank.
  void RaiseLevel(OwnedUnit& unit, int level) const;

  StageStatus StatusOf(int chapter_id) const;
  // A status is the best ever, so this never lowers it.
  void RaiseStatus(int chapter_id, StageStatus status);
  // For developers: three stars on this chapter and on all that lead to it, without their rewards.
  void ClearUpTo(int chapter_id);

  // Gives the parties that the player has not named the default name in the player's language. One that still bears
  // the default name of another language counts as not named, so that the names follow a change of language.
  void NameParties();

  std::vector<ApiResponseUnitData> UnitRows() const;
  std::vector<ApiResponseUnitData> ChangedUnits() const;
  std::vector<ApiResponseUnitData> NewUnits() const;
  // New totals; a lot that was used up comes with 0.
  std::vector<ApiResponseItemData> ChangedLots() const;
  std::vector<ApiResponsePartyData> PartyRows() const;
  ApiResponsePlayer Block(std::string token) const;

 private:
  void RecoverStamina();
  std::int64_t PaidGems() const;
  void SpendGems(std::int64_t qty);
  void SpendLots(int item_id, std::int64_t qty);

  const Masters* masters_;
  DateTime server_time_;
  std::vector<OwnedUnit> units_before_;
  std::vector<ApiResponseItemData> lots_before_;
};

// The date so many days on, or no date for 0 days.
std::string DateAfterDays(DateTime now, int days);
// Whether a date is set and lies before `now`.
bool HasPassed(const std::string& date, DateTime now);

}  // namespace hexwatch::server
