/*
 * Builds stages from small YAML sources and reads the published files back through the game's own
 * data classes. The fixture supplies a palette, a theme, cell kinds and chip models, and a test
 * adds a stage and calls BuildStages, which returns the list of problems. A sound stage must give
 * an empty list, and a faulty one exactly one line that names the place. The same stage text
 * serves several tests, so its line numbers and cell positions are part of what they expect.
 */
#include "builder/battlefield/battlefield_step.h"
#include "builder_test.h"
#include "data/battle/hex/hex_chip.h"
#include "data/battle/stage_data.h"
#include "engine/render/mesh.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::string_view kStage = R"(theme: Plain
life: 5
map: |
  S . # G
   # . . #
routes:
  main: [[0, 0], [1, 1, 2], [3, 0]]
waves:
  - {at: 9, enemy: slime, hp: 2}
  - {at: 4, enemy: slime, route: main, count: 3, every: 1.5}
)";

class BattlefieldTest : public BuilderTest {
 protected:
  BattlefieldTest() {
    Source("battlefield/common.yaml", "palette: {stone: '#808080'}");
    // This stone replaces the grey one from common.yaml, which lets the colour test tell the two
    // apart.
    Source("battlefield/themes/Plain.yaml", "{palette: {stone: '#FF0000'}, terraces: [{tile: flat}]}");
    Source("battlefield/cells.yaml", R"(
      - {symbol: ".", kind: ROAD_OXO, chips: [flat]}
      - {symbol: "#", kind: WALL_XOX, chips: [block]}
      - {symbol: S, kind: START_GROUND, chips: [gate]}
      - {symbol: G, kind: GOAL, chips: [gate]})");
    // The block has no mottle, so its colour can be compared exactly.
    Source("battlefield/models/all.yaml", R"(
      flat: [{lathe: [[2, 0], [0, 0]], colors: [stone]}]
      block: [{box: [2, 1, 2], colors: ["stone*0.5"], mottle: 0}]
      gate: [{model: block, at: [2, 0, 0], around: 2}])");
  }

  std::vector<std::string> BuildStages() {
    // Publishing an empty slime first gives the waves an enemy to refer to. Without it the
    // reference check at the end would report even a sound stage.
    return Run(
        {[](Build& build) { build.Publish(Destination::Resource("MasterData/EnemyData/slime"), Json::Object(), {}); },
         BuildBattlefields});
  }

  template <class T>
  T Asset(const std::string& address) const {
    return *FromJsonText<T>(Download(address));
  }
};

TEST_F(BattlefieldTest, AStageGetsItsRoutesWavesAndChips) {
  Source("stages/a.yaml", kStage);
  Source("stages/a_hard.yaml", "{like: a, life: 1, look: {mCameraDistance: 99}}");
  ASSERT_THAT(BuildStages(), ElementsAre());

  const MainRoutePoint rest = Asset<LogicMapData>("BattleData_Map_a").mListEnemyRoute.at(0).mListMainRoutePoint.at(1);
  EXPECT_EQ(std::tuple(rest.mRouteMode, rest.mValue), std::tuple(ROUTE_MODE::WAIT, 2));
  // The straight way from [1, 1] to [3, 0] leads past the wall at [2, 0], so the builder put in
  // [2, 1], the open cell below it.
  EXPECT_EQ(ToJsonText(rest.mListSubRoutePoint), R"([{"mPosX":2,"mPosY":1}])");

  const auto waves = Asset<EnemyWave>("BattleData_EnemyWave_a");
  EXPECT_EQ(waves.GetTotalEnemyCount(), 4);
  // The wave at 4 comes first after sorting. Its first enemy does not wait, and the later ones
  // follow 1.5 seconds apart.
  EXPECT_EQ(std::tuple(waves.GetCycle(0).GetPop(0).mWait, waves.GetCycle(0).GetPop(2).mWait), std::tuple(0, 1.5f));
  // Waits are counted from the wave before: 9 - 4 = 5.
  EXPECT_EQ(std::tuple(waves.GetCycle(1).mWait, waves.GetCycle(1).mHPMulti), std::tuple(5, 2));

  // Numbered as the game numbers them.
  const auto look = Asset<VisualMapSetting>("BattleData_VisualSetting_a");
  HexChipLoadBuffer chips;
  const auto catalogue = *FromJsonText<VisualMapData>(*Output("resources/Battle/Setting/VisualMapData.json"));
  // A chip gets its number from the order in which it is added, so the list must be walked as it
  // stands. The numbers stored in the stage match only then.
  for (const std::string& path : catalogue.GetHexChipList(look.mVisualMapName)) chips.AddHexChip(path, nullptr);
  EXPECT_EQ(HexChipUtility::GetHexChipFlagExcludeRotation(look.GetHexChip(3, 0)),
            chips.GetDictHexChip().Find("ground/Plain/gate")->flag);
  // [2, 0] is a wall made of the block, which is one unit high.
  EXPECT_EQ(HexChipUtility::GetChipHeightID(look.GetHexChip(2, 0)), 1);

  const auto hard_look = Asset<VisualMapSetting>("BattleData_VisualSetting_a_hard");
  // A stage made with like keeps whatever it does not override, down to the name of the shared
  // visual map.
  EXPECT_EQ(std::tuple(hard_look.mCameraDistance, hard_look.mVisualMapName), std::tuple(99, look.mVisualMapName));
  EXPECT_EQ(Asset<StageData>("BattleData_Stage_a_hard").Life, 1);
  EXPECT_EQ(Download("BattleData_Map_a_hard"), Download("BattleData_Map_a"));
}

TEST_F(BattlefieldTest, ARaisedChipTakesTheThemesColourFacesOutwardsAndEndsAtOne) {
  // No stage is written here, so the chips of a theme are built even when nothing uses them.
  ASSERT_THAT(BuildStages(), ElementsAre());
  const auto mesh = Mesh::Decode(*Output("resources/models/chips/raised/Plain/block.mesh"), "block");
  // Five faces of two triangles each: the box has no underside.
  EXPECT_EQ(mesh->indices.size(), 10 * 3);
  for (const MeshVertex& vertex : mesh->vertices) {
    // The theme's red, halved by the "stone*0.5" of the model.
    EXPECT_EQ(vertex.color, (Color{0.5f, 0, 0}));
    // A positive product means that the normal points away from the origin at the foot of the
    // chip.
    EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0);
  }
  EXPECT_NEAR(mesh->vertices.back().position.y, 1, 1e-5f);
}

TEST_F(BattlefieldTest, FaultsAreNamedWithTheirLine) {
  const std::tuple<const char*, const char*, const char*, const char*> cases[] = {
      {"# . . #", "# . .", "a.yaml:5:", "has 3 cells"},
      {"S . # G", "S ? # G", "a.yaml:4:", "no cell symbol"},
      {"# . . #", "# . # #", "a.yaml:7:", "cannot be walked"},
      {"[3, 0]]", "[4, 0]]", "a.yaml:7:", "off the map"},
      {"route: main", "route: side", "a.yaml:10:", "no route"},
      {"slime, hp", "ogre, hp", "a.yaml:9:", "ogre"},
      {"Plain", "Moon", "a.yaml:1:", "no theme"},
      {"life: 5", "like: a", "a.yaml:2:", "circle"},
      {"life: 5", "lives: 5", "a.yaml:", "lives"}};
  for (const auto& [right, wrong, place, complaint] : cases) {
    // Each case starts again from the sound text and overwrites the same file, so faults do not
    // add up.
    Source("stages/a.yaml", ReplaceAll(kStage, right, wrong));
    // ElementsAre with one matcher also demands that a single mistake causes no further
    // complaints.
    EXPECT_THAT(BuildStages(), ElementsAre(AllOf(HasSubstr(place), HasSubstr(complaint)))) << wrong;
  }
}

TEST_F(BattlefieldTest, AChapterShowsTheMapOfItsStage) {
  Source("stages/a.yaml", kStage);
  Source("tables/story_chapters/main.yaml", R"(
    - {StoryChapterID: 7, ResourceLinkString: a}
    - {StoryChapterID: 8, ResourceLinkString: a, Star4ResourceLinkString: a}
    - {StoryChapterID: 9})");
  // Chapter 9 has no link to a stage, and that alone must not be reported as a problem.
  ASSERT_THAT(BuildStages(), ElementsAre());
  EXPECT_FALSE(Download("StageMapImage_MapImage_7").empty());
  EXPECT_EQ(Download("StageMapImage_MapImage_8"), Download("StageMapImage_MapImage_7"));  // Both show stage a.
  EXPECT_ANY_THROW(Download("StageMapImage_MapImage_9"));                                 // A story has no map.
}

}  // namespace
}  // namespace hexwatch
