// Finds a shortest walk between two cells of a logic map. It runs when a stage is authored, never in a battle, so it
// favours a predictable order of expansion over speed: stored routes depend on how ties are broken.
#pragma once

#include <optional>
#include <vector>

#include "data/battle/hex/cell.h"

namespace hexwatch {

struct LogicMapData;

enum class NODE_STAT { NONE = 0, OPEN = 1, CLOSED = 2, UNAVILABLE = 3 };

struct AStarNode {
  Cell mPos;
  NODE_STAT mStat = NODE_STAT::NONE;
  float mACost = -1;  // steps from the start
  float mHCost = -1;  // estimate to the goal
  float mScore = -1;
  const AStarNode* mParent = nullptr;
};

class AStar {
 public:
  explicit AStar(int mapWidth = 1, int mapHeight = 1);

  // Shuts the cells that enemies cannot pass. The map must have this finder's size.
  void SetMapData(const LogicMapData& logicMap);
  // The cells strictly between the two, from the start's side; nothing when there is no way or the start is off the
  // map. The start itself need not be passable.
  std::optional<CellList> GetRoute(Cell startPos, Cell goalPos);

 private:
  void resetState();
  void openNode(Cell cell, const AStarNode* parent);
  void openSurroundingNodes(const AStarNode& node);
  AStarNode& removeMinScoreNodeFromOpenList();
  static CellList getPath(const AStarNode& goal);

  Cell mGoalPos;
  CellTable<AStarNode> mField;
  std::vector<AStarNode*> mOpenList;
};

}  // namespace hexwatch
