/*
 * Turns a stage's source into the game's records, in an order that its parts depend on. ReadStage
 * reads the rules and the map first, then each route against the cells of that map, then the
 * waves, which replace route names with indexes into the finished route list. A bad symbol or wave
 * throws, while a route that cannot be walked is only reported, so that the rest of the stage is
 * still read.
 */
#include "builder/battlefield/stage_source.h"

#include <fmt/core.h>

#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

struct RouteSource {
  bool air = false;
  bool any_start = false;
  bool any_end = false;
  // [3, 4, 2] waits two seconds at column 3, row 4; with 0 as its last number the route passes
  // straight through.
  std::vector<Vec3> points;  // Column, row and seconds to wait.
  FIELDS(air, any_start, any_end, points)
};

struct WaveSource {
  float at = 0;
  std::string enemy;
  std::string route;
  int count = 1;
  float every = 1;
  // This and the next two multiply the enemy's own values, so 1 leaves them unchanged.
  float hp = 1;
  float attack = 1;
  float defense = 1;
  bool no_waits = false;
  FIELDS(at, enemy, route, count, every, hp, attack, defense, no_waits)
};

struct StageRules {
  int start_cost = 10;
  int max_units = 8;
  int life = 3;
  bool cost_recovers = true;
  FIELDS(start_cost, max_units, life, cost_recovers)
};

CellTable<const CellSymbol*> ReadMap(const SourceNode& node, const std::vector<Row<CellSymbol>>& legend) {
  std::vector<std::vector<std::string>> rows;
  // Dropping the empty pieces lets a row use several spaces to line up its symbols.
  for (const std::string& line : Split(Trim(node.Text()), '\n')) std::erase(rows.emplace_back(Split(line, ' ')), "");
  if (rows.front().empty()) node.Fail("the map is empty");
  CellTable<const CellSymbol*> cells(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
  for (int row = 0; row < cells.Height(); ++row) {
    // The first row of the map is taken to stand on the line below the node's own.
    const Where line{node.where.file, node.where.line + 1 + row};
    if (std::ssize(rows[row]) != cells.Width()) {
      throw ContentError(line, fmt::format("this row has {} cells, the first {}", rows[row].size(), cells.Width()));
    }
    for (int col = 0; col < cells.Width(); ++col) {
      const auto found = std::ranges::find(legend, rows[row][col], &CellSymbol::symbol);
      if (found == legend.end()) throw ContentError(line, "there is no cell symbol '" + rows[row][col] + "'");
      // The table points into the legend, which must outlive it and must not grow or move
      // meanwhile.
      cells[{col, row}] = &*found;
    }
  }
  return cells;
}

EnemyRoute ReadRoute(Build& build, const SourceNode& node, const LogicMapData& map) {
  // A route without flags may be written as a bare list of points.
  const RouteSource source = node.IsList() ? RouteSource{.points = ReadRecord<std::vector<Vec3>>(build, node)}
                                           : ReadRecord<RouteSource>(build, node);
  EnemyRoute route{.mRouteName = node.key,
                   .mIsSky = source.air,
                   .mBeginsNotStartPoint = source.any_start,
                   .mEndsNotGoalPoint = source.any_end};
  for (const Vec3& point : source.points) {
    // Points may lie between cells, so it is the cell they fall in that has to be on the map.
    if (!map.Contains({FloorToInt(point.x), FloorToInt(point.y)}))
      node.Fail(fmt::format("({}, {}) is off the map", point.x, point.y));
    route.mListMainRoutePoint.push_back(
        {point.x, point.y, point.z > 0 ? ROUTE_MODE::WAIT : ROUTE_MODE::GO_THROUGH, point.z});
  }
  // The check takes only a ground start for a start.
  if (source.air && !source.points.empty() &&
      map.GetMapCellID(source.points.front().x, source.points.front().y) == CELL_ID::START_AIR) {
    route.mBeginsNotStartPoint = true;
  }
  route.CalcSubRoutePoint(map);
  // The caller appends the route after this returns, so the current size of the list is the index
  // it will have.
  if (std::string findings; !route.Validate(static_cast<int>(map.mListEnemyRoute.size()), findings, map)) {
    build.Errors().Report(node.where, fmt::format("the route '{}' cannot be walked: {}", node.key,
                                                  ReplaceAll(Trim(findings), "\n", "; ")));
  }
  return route;
}

// The sources give each wave its time, the game wants each the pause before it.
EnemyWave ReadWaves(Build& build, const SourceNode& node, const std::vector<EnemyRoute>& routes) {
  std::vector<Row<WaveSource>> waves;
  for (const SourceNode& item : node.Items()) waves.push_back({ReadRecord<WaveSource>(build, item), item.where});
  if (waves.empty()) node.Fail("a stage needs at least one wave");
  // Pauses would turn negative if the waves were out of order. Waves with equal times keep the
  // order in which they are written.
  std::ranges::stable_sort(waves, {}, &WaveSource::at);

  EnemyWave result;
  float previous = 0;
  for (const Row<WaveSource>& wave : waves) {
    // Without a name the first route is taken. If the stage has no routes, begin equals end and
    // the check below throws.
    const auto route =
        wave.route.empty() ? routes.begin() : std::ranges::find(routes, wave.route, &EnemyRoute::mRouteName);
    if (route == routes.end()) throw ContentError(wave.where, "there is no route '" + wave.route + "'");
    if (wave.count < 1 || wave.at < 0 || wave.every < 0)
      throw ContentError(wave.where, "a wave needs a count from 1 and times from 0");
    build.Refer("resource", "MasterData/EnemyData/" + wave.enemy, wave.where);
    // The first enemy comes with the wave itself and the others at intervals: a count of 3 every 2
    // seconds gives waits of 0, 2 and 2. The check on count above ensures there is a front.
    std::vector<EnemyWave::Pop> pops(wave.count, {wave.every});
    pops.front().mWait = 0;
    result.mCycleList.push_back({.mEnemyNameId = wave.enemy,
                                 .mWait = wave.at - std::exchange(previous, wave.at),
                                 .mRouteId = static_cast<int>(route - routes.begin()),
                                 .mAttackMulti = wave.attack,
                                 .mDefenseMulti = wave.defense,
                                 .mHPMulti = wave.hp,
                                 .mForceGoThrough = wave.no_waits,
                                 .mPopList = std::move(pops)});
  }
  return result;
}

}  // namespace

StageSource ReadStage(Build& build, const std::string& name, const SourceNode& node,
                      const std::vector<Row<CellSymbol>>& legend) {
  // The stage node mixes the rules with keys that are read elsewhere, so those are taken out
  // first.
  const auto rules = ReadRecord<StageRules>(build, node.Without({"like", "theme", "map", "routes", "waves", "look"}));
  // The sources say whether cost recovers, the record whether it does not, hence the negation.
  StageSource source{{name, rules.start_cost, rules.max_units, !rules.cost_recovers, rules.life},
                     ReadMap(node["map"], legend)};

  LogicMapData map;
  // Columns come first in this table, and it needs its full size before the cells are set.
  map.mMapTable.assign(source.symbols.Width(), std::vector<CELL_ID>(source.symbols.Height()));
  source.symbols.ForEachCell([&](Cell cell) { map.SetMapCellID(cell.col, cell.row, source.symbols[cell]->kind); });
  for (const SourceNode& route : node["routes"].Members()) map.mListEnemyRoute.push_back(ReadRoute(build, route, map));

  // The waves need the route list, so they are read before the next line moves the map away.
  source.stage.mEnemyWave = std::make_shared<EnemyWave>(ReadWaves(build, node["waves"], map.mListEnemyRoute));
  source.stage.mLogicMapData = std::make_shared<LogicMapData>(std::move(map));
  return source;
}

}  // namespace hexwatch
