/*
 * Turns the rows of the level table into one master keyed by level, checking on the way that
 * levels and experience rise together.
 */
#include "builder/pipeline/records.h"
#include "builder/tables/table_steps.h"
#include "data/master/master_constants.h"
#include "data/master/player_level_table.h"

namespace hexwatch {
namespace {

constexpr const char* kTable = "tables/player_levels";

struct PlayerLevel : UserExpStaminaData {
  int Level = 0;
  DERIVED_FIELDS(UserExpStaminaData, Level)
};

}  // namespace

void BuildPlayerLevels(Build& build) {
  UserExpStaminaMaster master;
  int level = 0;
  for (const Row<PlayerLevel>& row : ReadRows<PlayerLevel>(build, kTable)) {
    const auto require = [&](bool holds, const char* problem) {
      if (!holds) build.Errors().Report(row.where, problem);
    };
    // The count goes up here once per row, and the checks below rely on it rather than on the
    // row's own number.
    require(row.Level == ++level, "levels must count up from 1 without a gap");
    if (level == 1) {
      require(row.TotalExp == 0, "level 1 must begin at 0 experience");
    } else {
      require(row.TotalExp > master.GetExp(level - 1), "a level must begin after the one before it");
    }
    require(row.Stamina > 0, "a level needs some stamina");
    // Stored under the count, since the next row is compared with the experience of level - 1.
    master.data[level] = row;
  }
  if (level == 0) build.Errors().Report({kTable}, "there is no level 1");
  build.Publish(Destination::Address(MasterConstants::USER_EXP_STAMINA_MASTER_ASSET_PATH), ToJson(master), {kTable});
}

}  // namespace hexwatch
