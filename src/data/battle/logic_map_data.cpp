/*
 * Guards access to the cell table and edits the route list. Both GetMapCellID and SetMapCellID
 * rely on Contains before they index the table.
 */
#include "data/battle/logic_map_data.h"

#include <string>

#include "engine/core/numbers.h"

namespace hexwatch {

void LogicMapData::OnLoaded() {
  if (mMapTable.empty()) mMapTable = {{CELL_ID::BLANK}};
  for (size_t index = 0; index < mListEnemyRoute.size(); ++index) {
    std::string& name = mListEnemyRoute[index].mRouteName;
    if (name.empty()) name = "Route " + std::to_string(index);
  }
}

bool LogicMapData::Contains(Cell colrow) const {
  // The column is tested first because it then indexes the table. The row is held against that
  // column's own length, so columns of unequal length are not overrun.
  return colrow.col >= 0 && colrow.col < GetMapWidth() && colrow.row >= 0 &&
         colrow.row < std::ssize(mMapTable[colrow.col]);
}

CELL_ID LogicMapData::GetMapCellID(Cell colrow) const {
  return Contains(colrow) ? mMapTable[colrow.col][colrow.row] : CELL_ID::BLANK;
}

CELL_ID LogicMapData::GetMapCellID(float x, float y) const { return GetMapCellID(ToInt(x), ToInt(y)); }

void LogicMapData::SetMapCellID(int col, int row, CELL_ID kind) {
  if (Contains({col, row})) mMapTable[col][row] = kind;
}

int LogicMapData::InsertEnemyRoute(int idx) {
  if (mListEnemyRoute.empty()) {
    mListEnemyRoute.emplace_back();
    return 0;
  }
  EnemyRoute copy = mListEnemyRoute.at(idx);
  // Later routes move up by one id. An idx outside a list that is not empty has already thrown in
  // at().
  mListEnemyRoute.insert(mListEnemyRoute.begin() + idx + 1, std::move(copy));
  return idx + 1;
}

int LogicMapData::DeleteEnemyRoute(int idx) {
  if (idx >= 0 && idx < std::ssize(mListEnemyRoute)) mListEnemyRoute.erase(mListEnemyRoute.begin() + idx);
  // Deleting route 2 of three answers 1, and deleting the only route answers -1; the cast comes
  // before the subtraction because an unsigned size of 0 would wrap.
  return std::min(idx, static_cast<int>(mListEnemyRoute.size()) - 1);
}

}  // namespace hexwatch
