/*
 * Runs three data calls in turn against a filled CharacterMaster and compares the lines taken from
 * the log after each call, by level and text.
 */
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "support/logged_lines.h"
#include "support/master_test.h"

namespace hexwatch {
namespace {

using testing::IsSupersetOf;
using Category = MasterDataManager::Category;
using Language = MasterDataManager::Language;

class DataLogTest : public MasterTest {
 protected:
  // Built after the MasterTest part and destroyed before it.
  LoggedLines log;
};

TEST_F(DataLogTest, EachLineAtItsLevel) {
  // No animation exists under the name nobody_1, so the idle picture case gets as far as its
  // warning.
  CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(R"({"master_units": [
    {"id": 3001, "rarity": 3, "battle_params": [{"levelmax": 4, "file_name": "nobody_1"}]}]})"));
  const struct {
    std::string_view name;
    std::function<void()> act;
    std::vector<LoggedLine> lines;
  } cases[] = {
      {"a table without an address",
       [] { MasterDataManager::ReleaseLocalizeMaster(Category::REACTION, Language::EN); },
       {{LogLevel::Info, "ReleaseLocalizeMaster error : asset_path is null"}}},
      {"the first person",
       [] { UserDataManager::SetFirstPerson("Boku"); },
       {{LogLevel::Info, "Set First Person : Boku"}}},
      {"an idle picture",
       [] { CharacterMaster::Instance().GetUnitIdleSprite(3001, 0); },
       {{LogLevel::Info, "Get Unit Idle Sprite: 3001"},
        {LogLevel::Info, "Load Animation Data: CharacterAnimationData/Unit/nobody_1"},
        {LogLevel::Warning, "Warning : Not Exist Animation Data : nobody_1"}}},
  };
  for (const auto& each : cases) {
    each.act();
    // Each expected line must appear with its level, in whatever order; further lines in the log
    // do not matter.
    EXPECT_THAT(log.Take(), IsSupersetOf(each.lines)) << each.name;
  }
}

}  // namespace
}  // namespace hexwatch
