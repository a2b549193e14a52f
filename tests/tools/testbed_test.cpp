// The editor's stage list is built from the stage definitions among the built-in resources.
#include <fmt/format.h>

#include "data/battle/stage_data.h"
#include "engine/core/resources.h"
#include "support/engine_test.h"
#include "tools/testbed/asset_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

class TestbedTest : public EngineTest {};

TEST_F(TestbedTest, StageIdsNumberTheStagesInTheirOrder) {
  std::vector<std::string> logged;
  Shared<Log>().written.Add({this, [&](const LogLine& line) { logged.emplace_back(line.Message()); }});
  for (const char* name : {"forest", "camp", "bridge"})
    Resources::AddFile(fmt::format("Masterdata/StageData/{}.json", name), "{}");
  Resources::AddFile("Masterdata/StageData/notes.txt", "not a stage");

  EXPECT_THAT(AssetResourceUtil::LoadStageIds(),
              ElementsAre(FieldsAre("000 bridge", 0), FieldsAre("001 camp", 1), FieldsAre("002 forest", 2)));
  EXPECT_THAT(logged, ElementsAre("bridge", "camp", "forest"));
  EXPECT_EQ(AssetResourceUtil::LoadStages().size(), 3u);
}

}  // namespace
}  // namespace hexwatch
