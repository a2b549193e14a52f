/*
 * Checks hex geometry, path search, enemy routes, stage records, chip numbers, event scripts and
 * the unit table. MapOf turns drawn rows into a LogicMapData, which the grid, search and route
 * tests hand to HexUtility, AStar or EnemyRoute. HexUtility keeps its origin and rotation between
 * calls, so SetOrigin has to come before a conversion. Cells read {column, row}, and odd rows lie
 * half a cell further along x.
 */
#include <set>

#include "data/battle/battle_event_script.h"
#include "data/battle/hex/a_star.h"
#include "data/battle/hex/hex_chip.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/stage_data.h"
#include "data/battle/unit_char_def.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Optional;

// One text for each row: S is a start, G a goal, # a wall, anything else road.
LogicMapData MapOf(const std::vector<std::string_view>& rows) {
  LogicMapData map;
  // The table is indexed by column, then row. Only the first row is measured, so rows must not be
  // empty and none may be shorter than the first.
  map.mMapTable.assign(rows[0].size(), std::vector(rows.size(), CELL_ID::ROAD_OXO));
  for (int row = 0; row < map.GetMapHeight(); ++row) {
    for (int col = 0; col < map.GetMapWidth(); ++col) {
      if (rows[row][col] == 'S') map.SetMapCellID(col, row, CELL_ID::START_GROUND);
      if (rows[row][col] == 'G') map.SetMapCellID(col, row, CELL_ID::GOAL);
      if (rows[row][col] == '#') map.SetMapCellID(col, row, CELL_ID::WALL_XOX);
    }
  }
  return map;
}

class HexGridTest : public EngineTest {};

TEST_F(HexGridTest, CentresTheMapOnTheOrigin) {
  HexUtility::SetOrigin(MapOf({"...", "..."}));
  // Centres lie 5 apart in x and odd rows are shifted by 2.5, so three columns and two rows span
  // 12.5, which centring splits into -6.25 and 6.25.
  EXPECT_NEAR(glm::distance(HexUtility::ColRow2Pos(0, 0), {-6.25f, 0, 2.1650636f}), 0, 1e-5);
  EXPECT_NEAR(glm::distance(HexUtility::ColRow2Pos(2, 1), {6.25f, 0, -2.1650636f}), 0, 1e-5);
  EXPECT_EQ(HexUtility::ColRow2PosF(2, 1), HexUtility::ColRow2Pos(2, 1));
  // Halfway from (0, 0) to (1, 1), not to (1, 0).
  EXPECT_FLOAT_EQ(HexUtility::ColRow2PosF(0.5f, 0).x, -2.5f);
}

TEST_F(HexGridTest, EveryPointBelongsToTheNearestCentreWhateverTheYaw) {
  HexUtility::SetOrigin(MapOf({".....", ".....", ".....", "....."}));
  for (float yaw : {0.0f, 37.0f, 180.0f}) {
    // Pos2ColRow undoes the turn given to the point below, while ColRow2Pos answers in the
    // unturned frame, so the two can be compared.
    HexUtility::SetQuaternion(FromEuler({0, -yaw, 0}));
    for (float x = -16; x < 16; x += 0.37f) {
      for (float z = -11; z < 11; z += 0.41f) {
        const Vec3 point{x, 0, z};
        const Cell cell = HexUtility::Pos2ColRow(FromEuler({0, yaw, 0}) * point);
        const float distance = glm::distance(point, HexUtility::ColRow2Pos(cell));
        // The six neighbours alone bound the area nearest to a hexagon's centre. Turning a corner
        // by 30 degrees and stretching it by the root of 3 gives a neighbour's centre; the slack
        // admits points on a shared edge.
        for (Vec3 step : HEX_DEFINES::GetHexPoints()) {
          const Vec3 neighbour = HexUtility::ColRow2Pos(cell) + FromEuler({0, 30, 0}) * step * std::sqrt(3.0f);
          ASSERT_LE(distance, glm::distance(point, neighbour) + 1e-3f) << x << ", " << z << " at yaw " << yaw;
        }
      }
    }
  }
}

TEST_F(HexGridTest, ARayThatMissesTheGroundIsOffTheMap) {
  const LogicMapData map = MapOf({"...", "..."});
  HexUtility::SetOrigin(map);
  // Casting NaN or a float beyond the range of int is undefined in C++, so Pos2ColRow must catch
  // both before it forms a cell.
  EXPECT_FALSE(map.Contains(HexUtility::Pos2ColRow(Vec3(std::numeric_limits<float>::lowest()))));
  EXPECT_FALSE(map.Contains(HexUtility::Pos2ColRow(Vec3(std::numeric_limits<float>::quiet_NaN()))));
}

TEST(HexRanges, FollowTheRowsParity) {
  // Beside even row 2 the adjoining rows give columns 1 and 2, beside odd row 1 columns 2 and 3.
  // The centre, when asked for, comes last.
  EXPECT_EQ(HexUtility::GetRangeHex6({2, 2}, false), (CellList{{1, 1}, {2, 1}, {1, 2}, {3, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(HexUtility::GetRangeHex6({2, 1}, true), (CellList{{2, 0}, {3, 0}, {1, 1}, {3, 1}, {2, 2}, {3, 2}, {2, 1}}));
  for (Cell centre : {Cell{4, 4}, Cell{4, 5}}) {
    CellTable<bool>(9, 10).ForEachCell([&](Cell cell) {
      const int distance = HexUtility::GetHexDistance(centre, cell);
      EXPECT_EQ(HexUtility::CheckRangeHex6(centre, cell), distance <= 1);
      EXPECT_EQ(HexUtility::CheckRangeHex18(centre, cell), distance <= 2);
      EXPECT_EQ(ContainsCell(HexUtility::GetRangeHex8(centre, false), cell),
                distance == 1 || (distance == 2 && cell.row == centre.row));
    });
  }
}

TEST(PathSearch, GoesThroughTheGapOnBothParities) {
  LogicMapData map = MapOf({".....", "###.#", ".....", "#.###", "....."});
  AStar finder(5, 5);
  finder.SetMapData(map);
  // A route holds the cells between start and goal without either, so adjacent or equal cells give
  // an empty list. No value means no path, as with a start off the map or a wall as the goal.
  EXPECT_EQ(finder.GetRoute({0, 0}, {0, 4}),
            (CellList{{1, 0}, {2, 0}, {3, 0}, {3, 1}, {3, 2}, {2, 2}, {1, 3}, {1, 4}}));
  EXPECT_THAT(finder.GetRoute({0, 0}, {1, 0}), Optional(IsEmpty()));
  EXPECT_THAT(finder.GetRoute({2, 2}, {2, 2}), Optional(IsEmpty()));
  EXPECT_FALSE(finder.GetRoute({-1, 0}, {1, 0}));
  EXPECT_FALSE(finder.GetRoute({0, 0}, {0, 1}));

  // A search may start on a wall, and must leave it a wall.
  map.SetMapCellID(3, 1, CELL_ID::WALL_XOX);
  finder.SetMapData(map);
  // Row 1 is now closed, so the next search would get through only if this one left (3, 1) open.
  EXPECT_TRUE(finder.GetRoute({3, 1}, {0, 0}));
  EXPECT_FALSE(finder.GetRoute({0, 0}, {0, 4}));
}

TEST(EnemyRoutes, AreCompletedAndValidated) {
  const LogicMapData map = MapOf({"S.#.G", "....."});
  EnemyRoute route{.mListMainRoutePoint = {{0.5f, 0}, {3.5f, 0}}};
  std::string message;
  // While the points hold halves, 0.5 passes as the start but 3.5 is not the goal in column 4, and
  // the missing sub points count as a missing path.
  EXPECT_FALSE(route.Validate(2, message, map));
  EXPECT_EQ(message,
            "ルート 2 の Point 1 が ゴール地点ではありません\nルート 2 の Point 0 と 1 間の 経路が見つかりません\n");

  route.CalcSubRoutePoint(map);  // Halves round to the even cell: 0 and 4.
  EXPECT_TRUE(route.Validate(2, message, map)) << message;
  EXPECT_EQ(route.mListMainRoutePoint[0].mListSubRoutePoint.size(), 4u);

  route.mListMainRoutePoint = {{0, 0}, {2, 0}, {2, 0}, {4, 0}};
  // A sky route may cross the wall and needs no sub points, so the repeated point is the one
  // error. Validate replaces the text of the call before.
  route.mIsSky = true;
  EXPECT_FALSE(route.Validate(0, message, map));
  EXPECT_EQ(message, "ルート 0 の Point 1 と 2 の 座標が同じです\n");

  route.mIsSky = false;
  route.mListMainRoutePoint = {{2, 0}, {3, 0}};
  // This lets the route stop short of the goal at (3, 0), and neighbouring points need no sub
  // points, so Point 0 on the wall causes both messages.
  route.mEndsNotGoalPoint = true;
  EXPECT_FALSE(route.Validate(0, message, map));
  EXPECT_EQ(message, "ルート 0 の Point 0 が スタート地点ではありません\nルート 0 の Point 0 が 平地ではありません\n");

  route.mListMainRoutePoint.pop_back();
  EXPECT_FALSE(route.Validate(0, message, map));
  EXPECT_THAT(message, testing::StartsWith("ルート 0 のルートポイントが 1個しか"));
}

TEST(StageRecords, AreCompletedWhenLoaded) {
  const auto map = DecodeAsset<LogicMapData>(R"({"mListEnemyRoute": [{}, {"mRouteName": "sky"}, {}]})", "map");
  EXPECT_EQ(map->GetmMapSize(), (Cell{1, 1}));
  EXPECT_EQ(map->mListEnemyRoute[1].mRouteName, "sky");
  EXPECT_EQ(map->mListEnemyRoute[2].mRouteName, "Route 2");

  const auto old_setting = DecodeAsset<VisualMapSetting>(R"({"mVisualMapNoLighting": false})", "setting");
  EXPECT_TRUE(old_setting->mEnvLightUse);
  EXPECT_EQ(old_setting->mListAddLight.size(), 3u);
  EXPECT_EQ(old_setting->GetHexChip(0, 0), HexChipUtility::HEX_CHIP_NONE);
}

TEST(StageRecords, ACopiedStageSharesNoPart) {
  StageData stage{.mLogicMapData = std::make_shared<LogicMapData>(MapOf({"S.G"}))};
  StageData copy;
  copy.CopyFrom(stage).mLogicMapData->SetMapCellID(1, 0, CELL_ID::WALL_XOX);
  // Fractions are cut off: 1.9 reads column 1, where rounding would give the goal in column 2.
  EXPECT_EQ(stage.mLogicMapData->GetMapCellID(1.9f, 0.2f), CELL_ID::ROAD_OXO);
  EXPECT_EQ(copy.GetVisualMapName(), "");
}

TEST(StageRecords, WavesFollowEditsOfTheRoutes) {
  EnemyWave wave{{{.mRouteId = 1, .mPopList = {{}, {}}}, {.mRouteId = 3, .mOff = true, .mPopList = {{}}}}};
  EXPECT_EQ(wave.GetTotalEnemyCount(), 2);
  // Route 1 is still used by a cycle, so it stays. Removing the unused 2 turns 3 into 2.
  EXPECT_FALSE(wave.DeleteRouteId(1));
  EXPECT_TRUE(wave.DeleteRouteId(2));
  EXPECT_EQ(wave.GetCycle(1).mRouteId, 2);
  // Route 1 keeps its id and 2 becomes 3 again. InsertCycle takes -2 as the first cycle and 7 as
  // the last and repeats it; the first repeat adds two enemies, the switched-off one none, which
  // makes 4.
  wave.InsertRouteId(1);
  EXPECT_EQ(wave.InsertCycle(-2).mRouteId, 1);
  EXPECT_EQ(wave.InsertCycle(7).mRouteId, 3);
  EXPECT_EQ(wave.GetTotalEnemyCount(), 4);

  LogicMapData map;
  EXPECT_EQ(map.InsertEnemyRoute(0), 0);
  EXPECT_EQ(map.InsertEnemyRoute(0), 1);
  EXPECT_EQ(map.DeleteEnemyRoute(1), 0);
  EXPECT_EQ(map.DeleteEnemyRoute(0), -1);
}

TEST(HexChips, AreNumberedByFirstAppearance) {
  HexChipLoadBuffer buffer;
  // Six paths leave four entries, as the malformed path is skipped and the repeated 0/a/y keeps
  // its first number.
  for (const char* path : {"0/a/x", "0/a/y", "not/a-chip", "1/a/x", "0/b/x", "0/a/y"}) buffer.AddHexChip(path, nullptr);
  std::vector<uint32_t> flags;
  for (const auto& [path, chip] : buffer.GetDictHexChip()) flags.push_back(chip.flag);
  EXPECT_THAT(flags, ElementsAre(0, 8, 131072, 1024));

  VisualMapData catalogue;
  catalogue.SetHexChipTable(buffer);
  const VisualMapData::PlacedChip chip =
      catalogue.GetHexChipPrefabRotHeight2(HexChipUtility::CreateHexChipFlag(1, 0, 0, 5));
  EXPECT_EQ(chip.rotation, 5u);
  EXPECT_EQ(chip.height, 1u);
  EXPECT_EQ(catalogue.GetHexChipPrefabRotHeight2(HexChipUtility::HEX_CHIP_NONE).rotation, 0u);
}

TEST(EventScripts, TheLaterEntryOfAStageHolds) {
  using Code = BattleEventScript::Code;
  const BattleEventScriptAsset written{{{"a", {Code::End()}}, {"a", {Code::SetForcedPutOnColRow(5, 3)}}}};
  const auto asset = DecodeAsset<BattleEventScriptAsset>(ToJsonText(written), "scripts");
  EXPECT_EQ(asset->GetScriptData("a")->at(0).f1, 3);
  EXPECT_EQ(asset->GetScriptData("b"), nullptr);
}

TEST(UnitTable, HasOneRowForEveryUnit) {
  // A multiset keeps repeats, so a unit with two rows fails the comparison as surely as a unit
  // with none.
  std::multiset<UnitID> named;
#define UNIT(name, id) named.insert(UnitID::name);
#include "data/unit_ids.inc"
#undef UNIT
  for (UnitID marker : {UnitID::Invalid, UnitID::None, UnitID::Special_Add}) named.erase(marker);
  std::multiset<UnitID> listed;
  for (const UnitChar& row : UnitCharDef::Rows()) listed.insert(row.Id);
  EXPECT_EQ(listed, named);
}

TEST(UnitTable, KnowsWhichIdsAreAlternateForms) {
  std::set<int> owners;
  std::set<int> companions;
  std::set<int> tokens;
  std::set<int> summoned;  // What the owners' rules name, asked from the owner's side.
  for (const UnitChar& row : UnitCharDef::Rows()) {
    if (row.Id < UnitID::Special_Add && UnitCharDef::HasAlternateUnit(row.Id)) owners.insert(static_cast<int>(row.Id));
    if (UnitCharDef::IsCompanionUnit(row.Id)) companions.insert(static_cast<int>(row.Id));
    if (UnitCharDef::IsCompanionToken(row.Id)) tokens.insert(static_cast<int>(row.Id));
    if (const UnitID token = UnitCharDef::GetCompanionUnitID(row.Id); token != UnitID::None)
      summoned.insert(static_cast<int>(token));
  }
  EXPECT_THAT(owners, ElementsAre(5011, 5028, 5029, 5033, 6011, 6020, 6021, 6025, 6044, 7001, 7002));
  // A companion's id is its owner's plus 90000: 95011 belongs to 5011. Owners such as 6011 and
  // 7001 have no companion form.
  EXPECT_THAT(companions, ElementsAre(95011, 95028, 95029, 95033, 96021, 96025));
  // A unit that lays traps is its own token and summons no one.
  EXPECT_EQ(tokens, summoned);
  EXPECT_EQ(UnitCharDef::GetBaseUnitID(UnitID::barboroszb), UnitID::barborosza);
  EXPECT_EQ(UnitCharDef::GetBaseUnitID(UnitID::alec), UnitID::alec);
  EXPECT_EQ(UnitCharDef::GetCompanionUnitID(UnitID::hanzo), UnitID::basho);
  EXPECT_EQ(UnitCharDef::GetCompanionUnitID(UnitID::balt), UnitID::None);
  EXPECT_TRUE(UnitCharDef::IsTrapTypeUnit(UnitID::balt));
}

}  // namespace
}  // namespace hexwatch
