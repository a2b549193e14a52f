/*
 * Searches a hex map for a walk between two cells, always expanding the open cell with the lowest
 * sum of steps taken and estimated steps left. GetRoute() resets the field, opens the start and
 * repeats until the goal is taken from the open list or the list runs dry. Nodes live in `mField`
 * and refer to each other by pointer, so the table must not be resized during a search.
 */
#include "data/battle/hex/a_star.h"

#include <utility>

#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"

namespace hexwatch {

AStar::AStar(int mapWidth, int mapHeight) : mField(mapWidth, mapHeight) {
  mField.ForEachCell([this](Cell cell) { mField[cell].mPos = cell; });
}

void AStar::SetMapData(const LogicMapData& logicMap) {
  mField.ForEachCell([&](Cell cell) {
    const bool passable = HEX_DEFINES::IsEnemyPassable(logicMap.GetMapCellID(cell));
    mField[cell].mStat = passable ? NODE_STAT::NONE : NODE_STAT::UNAVILABLE;
  });
}

std::optional<CellList> AStar::GetRoute(Cell startPos, Cell goalPos) {
  // Comes before the map check, so equal cells give an empty route even off the map.
  if (startPos == goalPos) return CellList{};
  if (!mField.Contains(startPos)) return std::nullopt;

  resetState();
  // Must be set before the first openNode(), whose estimate measures the distance to it.
  mGoalPos = goalPos;
  const NODE_STAT start_state = mField[startPos].mStat;
  openNode(startPos, nullptr);

  std::optional<CellList> path;
  while (!path && !mOpenList.empty()) {
    const AStarNode& node = removeMinScoreNodeFromOpenList();
    if (node.mPos == mGoalPos) {
      path = getPath(node);
    } else {
      openSurroundingNodes(node);
    }
  }
  mField[startPos].mStat = start_state;  // Starting on a wall must not open it for later searches.
  return path;
}

void AStar::resetState() {
  // Walls survive, so one SetMapData() serves many searches. Old costs and parents may stay
  // because openNode() overwrites them.
  mField.ForEachCell([this](Cell cell) {
    if (mField[cell].mStat != NODE_STAT::UNAVILABLE) mField[cell].mStat = NODE_STAT::NONE;
  });
  mOpenList.clear();
}

void AStar::openNode(Cell cell, const AStarNode* parent) {
  AStarNode& node = mField[cell];
  node.mStat = NODE_STAT::OPEN;
  node.mACost = parent ? parent->mACost + 1 : 0;
  node.mHCost = static_cast<float>(HexUtility::GetHexDistance(cell, mGoalPos));
  node.mScore = node.mACost + node.mHCost;
  node.mParent = parent;
  mOpenList.push_back(&node);
}

void AStar::openSurroundingNodes(const AStarNode& node) {
  static constexpr Cell kSearchOrder[] = {{-1, 0}, {1, 0}, {0, 1}, {1, 1}, {0, -1}, {1, -1}};
  for (Cell offset : kSearchOrder) {
    const Cell next = HexUtility::Step(node.mPos, offset);
    // Only untouched cells are opened, so a cell keeps the parent that reached it first.
    if (mField.Contains(next) && mField[next].mStat == NODE_STAT::NONE) openNode(next, &node);
  }
}

AStarNode& AStar::removeMinScoreNodeFromOpenList() {
  // Equal scores go to the node with fewer steps: 2 + 4 comes before 4 + 2. If those are equal
  // too, the one opened earliest wins, which is why the erase must keep the list's order.
  const auto best = std::ranges::min_element(
      mOpenList, {}, [](const AStarNode* node) { return std::pair(node->mScore, node->mACost); });
  AStarNode& node = **best;
  mOpenList.erase(best);
  node.mStat = NODE_STAT::CLOSED;
  return node;
}

CellList AStar::getPath(const AStarNode& goal) {
  CellList path;
  // The start is the one node without a parent, so the walk back leaves out both ends. For
  // adjacent cells the goal's parent is the start and the path is empty.
  for (const AStarNode* node = goal.mParent; node->mParent; node = node->mParent) path.push_back(node->mPos);
  std::ranges::reverse(path);
  return path;
}

}  // namespace hexwatch
