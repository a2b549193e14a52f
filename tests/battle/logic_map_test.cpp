/*
 * Checks the rules of the hex board without drawing it: who may stand on a cell, how routes,
 * footprints and attack ranges come out in cells, which stages hurt units, and the plane geometry
 * beneath. The board tests start a battle and then query the managers that it creates, so stage
 * data is changed before the start. Cells are addressed as column and row, and odd rows lie half a
 * cell to the right; many expected cells rest on that. The geometry test at the end needs no
 * battle.
 */
#include "battle/flow/battle_game_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/quo_collision.h"
#include "battle/map/route_collision.h"
#include "battle/map/unit_range_drawer.h"
#include "data/battle/hex/hex_utility.h"
#include "support/battle_test.h"

namespace hexwatch {
namespace {

using enum PLACEMENT;

class LogicMapTest : public BattleTest {
 protected:
  static LogicMapManager& Map() { return *LogicMapManager::instance(); }

  static CellList Footprint(Vec2 position) {
    constexpr float kEnemyRadius = 0.8333333f;
    // The stray cell proves that the call replaces the list's contents; if it appended, {99, 99}
    // would turn up in the comparisons below.
    CellList cells{{99, 99}};
    RouteCollision(kWidth, kHeight).GetAdjoiningHexes(position, kEnemyRadius, cells);
    return cells;
  }
};

TEST_F(LogicMapTest, ACellsKindDecidesWhoMayStandThereAndHowHigh) {
  struct Case {
    CELL_ID kind;
    bool ground, high_ground;
    float height;
  };
  StartBattle();
  for (const auto& [kind, ground, high_ground, height] : {Case{CELL_ID::ROAD_OXO, true, false, 0.2f},
                                                          {CELL_ID::BUSH_XOX, false, true, 1.2f},
                                                          {CELL_ID::HEAL_OOO, true, true, 0.2f},
                                                          {CELL_ID::BARRICADE_XXX, false, false, 0.2f},
                                                          {CELL_ID::BLANK, false, false, 1.2f},
                                                          {CELL_ID{44}, false, false, 0.2f}}) {
    SCOPED_TRACE(static_cast<int>(kind));
    Map().SetLogicMapChip(kCentre, kind);
    EXPECT_EQ(Map().IsMapColRowValid(kCentre, GROUND, false), ground);
    EXPECT_EQ(Map().IsMapColRowValid(kCentre, HIGH_GROUND, false), high_ground);
    EXPECT_EQ(Map().IsMapColRowValid(kCentre, BOTH, false), ground || high_ground);
    EXPECT_EQ(Map().GetMapHeight(kCentre), height);
  }
  // A cell off the board is refused and gets the low height, 0.2, instead of failing.
  EXPECT_FALSE(Map().IsMapColRowValid({-1, 0}, BOTH, false));
  EXPECT_EQ(Map().GetMapHeight({-1, 0}), 0.2f);
}

TEST_F(LogicMapTest, ATutorialForcesOneCellUnlessItIsTaken) {
  StartBattle();
  const Cell wall{2, 0};
  LogicMapManager::Manipulator().SetForcedPutOnColRow(wall);
  EXPECT_TRUE(Map().IsMapColRowValid(wall, GROUND, true));
  EXPECT_FALSE(Map().IsMapColRowValid(kCentre, GROUND, false));
  Deploy(UnitID::gaia, wall);
  EXPECT_FALSE(Map().IsMapColRowValid(wall, GROUND, true));

  battle->Destroy();
  Step();
  // The forced cell is read without an instance here, so it lives outside the manager and has to
  // be cleared with the battle, or it would leak into the next one.
  EXPECT_EQ(LogicMapManager::instance(), nullptr);
  EXPECT_FALSE(LogicMapManager::Manipulator().IsManipulated());
}

TEST_F(LogicMapTest, NobodyStandsNextToTheDragon) {
  // The table depends on the unit to be placed and on those already standing, so it is rebuilt
  // before each query. Without candidates the whole board is open.
  const auto allowed = [](UnitID unit, Cell cell, std::optional<CellSpan> candidates = {}) {
    Map().BuildPlaceableTable(unit, BOTH, candidates);
    return Map().IsMapColRowValid(cell, BOTH, true);
  };
  Deploy(UnitID::gaia, {0, 1});
  EXPECT_TRUE(allowed(UnitID::lute, {1, 1}));
  EXPECT_FALSE(allowed(UnitID::barborosza, {1, 1}));
  // From {5, 0}, in an even row, the neighbours in row 1 are columns 4 and 5. So {4, 1} is
  // refused, while {6, 1} is one cell too far to matter.
  Deploy(UnitID::barboroszb, {5, 0});
  EXPECT_FALSE(allowed(UnitID::lute, {4, 1}));
  EXPECT_TRUE(allowed(UnitID::lute, {6, 1}));

  // A candidate off the board must do no harm, and a cell that is not listed is refused.
  const CellList candidates{{-3, 2}, {2, 2}};
  EXPECT_TRUE(allowed(UnitID::lute, {2, 2}, candidates));
  EXPECT_FALSE(allowed(UnitID::lute, {3, 2}, candidates));
}

TEST_F(LogicMapTest, RoutesAreFlattenedAndMeasured) {
  stage->mLogicMapData->mListEnemyRoute = {{.mListMainRoutePoint = {{0, 1, ROUTE_MODE::WAIT, 3, {{1, 1}}}, {2, 1}}}};
  StartBattle();
  std::vector<std::tuple<float, float, float>> points;
  for (const RoutePoint& point : BattleGameManager::RouteManager()->GetRoute(0)) {
    points.emplace_back(point.mDistance2Next, point.mRemainingDistance, point.mValue);
  }
  // The sub-point {1, 1} becomes a point of its own between the two main ones, 5 units from each.
  // The remaining distance leaves out the leg to the next point: the first has 5 left, the second
  // 0.
  EXPECT_THAT(points, testing::ElementsAre(std::tuple(5, 5, 3), std::tuple(5, 0, 0), std::tuple(0, 0, 0)));
  EXPECT_TRUE(BattleGameManager::RouteManager()->GetRoute(1).empty());
  EXPECT_TRUE(BattleGameManager::RouteManager()->GetRoute(-1).empty());
}

TEST_F(LogicMapTest, AFootprintCoversTheCellsThatItsCircleTouches) {
  StartBattle();
  for (Cell cell : {Cell{3, 2}, Cell{3, 3}}) {
    const Vec2 centre = HexUtility::ColRow2PosVec2(cell.col, cell.row);
    EXPECT_EQ(Footprint(centre), CellList{cell});
    EXPECT_EQ(Footprint(centre + Vec2{2.5f, 0}), (CellList{cell, {4, cell.row}}));
    // This is a corner where three cells meet; 2.5 to the side alone is the middle of an edge that
    // two share.
    EXPECT_EQ(Footprint(centre + Vec2{2.5f, HEX_DEFINES::UNIT_B}).size(), 3u);
    // A cell reaches less far up than down.
    EXPECT_FALSE(ContainsCell(Footprint(centre + Vec2{0, 3.5f}), cell));
    EXPECT_TRUE(ContainsCell(Footprint(centre - Vec2{0, 3.5f}), cell));
  }
}

TEST_F(LogicMapTest, TheFootprintsShortCutsAgreeWithATestOfEveryCell) {
  StartBattle();
  std::vector<Vec2> outline;
  for (Vec3 corner : HEX_DEFINES::GetHexPoints()) outline.emplace_back(corner.x, corner.z);
  for (float x = -34; x < 34; x += 0.83f) {
    for (float z = -18; z < 18; z += 0.71f) {
      CellList touched;
      CellTable<bool>(kWidth, kHeight).ForEachCell([&](Cell cell) {
        const Vec2 offset = Vec2{x, z} - HexUtility::ColRow2PosVec2(cell.col, cell.row);
        // The slow reference test: the upward limit of 3.3333333 is what makes a cell reach less
        // far up than down.
        if (glm::length(offset) < 5 && offset.y <= 3.3333333f &&
            quoCollision::IsPointPolygonTouch2D(offset, 0.8333333f, outline))
          touched.push_back(cell);
      });
      // The lists are compared in order, so the footprint must also come out in the order of
      // ForEachCell.
      ASSERT_EQ(Footprint({x, z}), touched) << x << ", " << z;
    }
  }
}

TEST_F(LogicMapTest, RangesTurnWithTheUnitOnBothParities) {
  StartBattle();
  // Eleven bits are set in the two masks but three offsets come back, so bits that stand for no
  // offset must be ignored.
  EXPECT_EQ(UnitRange::GetRange(0x81, 0xFF000001), (RangeOffsets{{14, 0}, {-2, 0}, {11, 3}}));
  // Offsets count half cells sideways and rows upwards, and each is mirrored to the other side:
  // {1, 1} from {4, 2} gives {4, 3} and {4, 1}. From the odd row 3 the columns are one higher.
  EXPECT_EQ(UnitRangeDrawer::CreateRange({4, 2}, 0, {{1, 1}, {-1, 1}}), (CellList{{4, 3}, {4, 1}, {3, 3}, {3, 1}}));
  EXPECT_EQ(UnitRangeDrawer::CreateRange({4, 3}, 0, {{1, 1}, {-1, 1}}), (CellList{{5, 4}, {5, 2}, {4, 4}, {4, 2}}));

  for (Cell cell : {Cell{5, 2}, Cell{5, 3}}) {
    for (int direction = 0; direction < 6; ++direction) {
      UnitEntity& unit = Deploy(UnitID::gaia, cell, direction);
      EXPECT_EQ(UnitRangeDrawer::CreateRange(cell, direction, {{2, 0}, {-2, 0}}),
                (CellList{unit.GetDirectionHex(0), unit.GetDirectionHex(3)}));
      // Frees the cell, since the next direction deploys to the same one.
      unit.Retreat();

      CellList all = UnitRangeDrawer::CreateRange(cell, direction, UnitRange::GetRange(~0u, ~0u));
      std::ranges::sort(all, {}, [](Cell it) { return std::pair(it.col, it.row); });
      // Turning must not drop an offset or lay two on one cell; sorting first lets unique find
      // equal cells.
      EXPECT_EQ(std::unique(all.begin(), all.end()) - all.begin(), UnitRange::RANGE_OBJ_TOTAL);
    }
  }
  EXPECT_EQ(UnitRangeDrawer::CreateRange({5, 3}, 1, {{2, 0}}), (CellList{{6, 4}}));
}

class HarmfulFieldTest : public BattleTest, public testing::WithParamInterface<std::pair<std::string, float>> {};

TEST_P(HarmfulFieldTest, HurtsEveryUnitOnceASecond) {
  stage->StageName = GetParam().first;
  const UnitEntity& first = Deploy(UnitID::gaia);
  const UnitEntity& second = Deploy(UnitID::lute, {1, 1});
  // Stops midway between two ticks, so exactly two have fallen.
  Run(2.5f);
  EXPECT_EQ(Lost(first), 2 * GetParam().second);
  EXPECT_EQ(Lost(second), 2 * GetParam().second);
}

// The last stage differs from the second only in case and does no harm: names are matched
// case-sensitively.
INSTANTIATE_TEST_SUITE_P(Stages, HarmfulFieldTest,
                         testing::Values(std::pair("02_00_07_EX", 10), std::pair("02_00_06_EX", 50),
                                         std::pair("02_00_06_ex", 0)));

TEST(PlaneGeometry, MeasuresSegmentsAndSweeps) {
  EXPECT_TRUE(quoCollision::Is2LineSegmentCross({0, 0}, {1, 0}, {1, 0}, {2, 5}));
  // The segments are 2 apart, so the result is the squared distance.
  EXPECT_EQ(quoCollision::TwoLineSegmentDistance({0, 0}, {4, 0}, {0, 2}, {4, 2}), 4);
  EXPECT_EQ(quoCollision::PointLineSqrDistancePos2D({1, 3}, {0, 0}, {4, 0}).point, Vec2(1, 0));
  EXPECT_EQ(quoCollision::IntersectPlaneAndLine({0, 1, 0}, {0, 1, 0}, {0, 5, 0}, {1, -2, 0}), Vec3(2, 1, 0));

  const auto across = quoCollision::CalcCircleLineSegmentCollision2D(1, {0, -5}, {0, 5}, {-3, 0}, {3, 0});
  EXPECT_FLOAT_EQ(across.time_in, 0.4f);
  EXPECT_FLOAT_EQ(across.time_out, 0.6f);
  // The path passes 0.6 beyond the segment's end, so the circle touches from 0.8 before it to 0.8
  // after: 4.2 / 10 and 5.8 / 10.
  const auto past_the_end = quoCollision::CalcCircleLineSegmentCollision2D(1, {3.6f, -5}, {3.6f, 5}, {-3, 0}, {3, 0});
  EXPECT_NEAR(past_the_end.time_in, 0.42f, 1e-5);
  EXPECT_NEAR(past_the_end.time_out, 0.58f, 1e-5);
  EXPECT_FALSE(quoCollision::CalcCirclePointCollision2D(1, {0, 0}, {9, 0}, {4, 2}).enters);

  const auto sphere = quoCollision::CalcSphereLineCollision(1, {-5, 2, 0}, {0, 2, 0}, {0, 0, 0}, {0, 1, 0});
  // The sweep ends with the centre on the line, so it enters but never leaves.
  EXPECT_TRUE(sphere.enters && !sphere.leaves);
  EXPECT_NEAR(sphere.position.x, -1, 1e-5);
}

}  // namespace
}  // namespace hexwatch
