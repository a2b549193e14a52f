// The rules side of a stage's map: the kind of every cell and the routes that enemies walk. A route's place in the list
// is the id by which waves name it.
#pragma once

#include <vector>

#include "data/battle/enemy_route.h"
#include "data/battle/hex/cell.h"
#include "data/battle/hex/hex_defines.h"
#include "engine/core/fields.h"

namespace hexwatch {

struct LogicMapData {
  using MapTable = std::vector<std::vector<CELL_ID>>;  // [column][row]

  // Gives a map without a table one blank cell, and every unnamed route a name.
  void OnLoaded();

  int GetMapWidth() const { return static_cast<int>(mMapTable.size()); }
  int GetMapHeight() const { return mMapTable.empty() ? 0 : static_cast<int>(mMapTable.front().size()); }
  Cell GetmMapSize() const { return {GetMapWidth(), GetMapHeight()}; }
  const MapTable& GetMapTable() const { return mMapTable; }
  bool Contains(Cell colrow) const;

  // Off the map everything reads as BLANK, and writing does nothing.
  CELL_ID GetMapCellID(Cell colrow) const;
  CELL_ID GetMapCellID(int col, int row) const { return GetMapCellID(Cell{col, row}); }
  CELL_ID GetMapCellID(float x, float y) const;
  void SetMapCellID(int col, int row, CELL_ID kind);

  LogicMapData& CopyFrom(const LogicMapData& old) { return *this = old; }
  // Puts a copy of route `idx` behind it, or a first route into an empty list. Answers the new route's index.
  int InsertEnemyRoute(int idx);
  // Answers the route to select next, -1 when none is left.
  int DeleteEnemyRoute(int idx);

  MapTable mMapTable;
  std::vector<EnemyRoute> mListEnemyRoute;
  FIELDS(mMapTable, mListEnemyRoute)
};

}  // namespace hexwatch
