// A cell of the battlefield's hex grid, and lists and tables of cells. Row 0 is at the top and odd rows are shifted
// half a cell to the right.
#pragma once

#include <algorithm>
#include <span>
#include <vector>

namespace hexwatch {

struct Cell {
  int col = 0;
  int row = 0;

  friend constexpr bool operator==(Cell, Cell) = default;
  friend constexpr Cell operator+(Cell a, Cell b) { return {a.col + b.col, a.row + b.row}; }
};

// Ranges may repeat a cell and may hold cells that are off the map.
using CellList = std::vector<Cell>;
using CellSpan = std::span<const Cell>;

inline bool ContainsCell(CellSpan cells, Cell cell) {
  return std::find(cells.begin(), cells.end(), cell) != cells.end();
}

// One value for every cell of a map.
template <class T>
class CellTable {
 public:
  CellTable() = default;
  CellTable(int width, int height) : width_(width), height_(height), values_(static_cast<size_t>(width * height)) {}

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Contains(Cell cell) const { return cell.col >= 0 && cell.col < width_ && cell.row >= 0 && cell.row < height_; }

  decltype(auto) operator[](Cell cell) { return values_[IndexOf(cell)]; }
  decltype(auto) operator[](Cell cell) const { return values_[IndexOf(cell)]; }

  // Calls `visit(cell)` column by column, each column from the top row down.
  void ForEachCell(auto visit) const {
    for (int col = 0; col < width_; ++col) {
      for (int row = 0; row < height_; ++row) visit(Cell{col, row});
    }
  }

 private:
  size_t IndexOf(Cell cell) const { return static_cast<size_t>(cell.col) * height_ + cell.row; }

  int width_ = 0;
  int height_ = 0;
  std::vector<T> values_;
};

}  // namespace hexwatch
