#include "builder/battlefield/stage_map_picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/battle/hex/hex_defines.h"

namespace hexwatch {
namespace {

using Kind = HEX_DEFINES::CELL_ID;

// The board keeps to a box in the middle of a taller picture, so that a frame may show the picture whole or cut it
// to any shape from 1.7 to 0.8 times as wide as high without losing a cell: the ground runs on above and below.
constexpr float kWidth = 640;
constexpr float kHeight = 704;
constexpr float kBoardWidth = 544;
constexpr float kBoardHeight = 368;
constexpr const char* kInk = "#1B1F3A";
// The battle marks the monsters' way in red and the goal that the party keeps in blue.
constexpr const char* kStartColour = "#E8574F";
constexpr const char* kGoalColour = "#5B67F0";

const std::map<std::string, std::string, std::less<>> kGrounds = {
    {"Forest", "#6FA55A"},  {"Snow", "#C9D6E6"}, {"Desert", "#D9BE7E"},
    {"Volcano", "#6A4A48"}, {"Dusk", "#6A5A88"}, {"Keep", "#8A8FA8"},
};

std::string ColourOf(const CellSymbol& cell) {
  if (HEX_DEFINES::IsStartGoal(cell.kind)) return cell.kind == Kind::GOAL ? kGoalColour : kStartColour;
  if (cell.kind == Kind::BLANK) {
    if (cell.symbol == "~") return "#5FA8C8";
    if (cell.symbol == "T") return "#4E8C48";
    return "#8DBE6A";
  }
  if (HEX_DEFINES::IsHigh(cell.kind)) return HEX_DEFINES::IsRangedUnitPlacable(cell.kind) ? "#B59E74" : "#6B6F8A";
  if (HEX_DEFINES::IsGroundUnitPlacable(cell.kind)) return "#E8D9A8";
  if (HEX_DEFINES::IsEnemyPassable(cell.kind)) return "#C8B892";
  return "#6B6F8A";
}

std::string Hexagon(float x, float y, float r) {
  std::string path = "M";
  for (int i = 0; i < 6; ++i) {
    const float angle = (60.0f * i + 30) * 3.1415927f / 180;
    path += fmt::format("{}{:.1f} {:.1f}", i == 0 ? "" : " L", x + r * std::cos(angle), y + r * std::sin(angle));
  }
  return path + "Z";
}

}  // namespace

Drawing StageMapPicture(const std::string& name, const CellTable<const CellSymbol*>& cells, const std::string& theme,
                        const Where& where) {
  const float columns = static_cast<float>(cells.Width()) + 0.5f;
  const float rows = static_cast<float>(cells.Height());
  const float radius = std::min(kBoardWidth / (columns * std::sqrt(3.0f)), kBoardHeight / (rows * 1.5f + 0.5f));
  const float dx = radius * std::sqrt(3.0f);
  const float dy = radius * 1.5f;
  const float left = (kWidth - columns * dx) / 2 + dx / 2;
  const float top = (kHeight - (rows - 1) * dy) / 2;

  const auto ground = kGrounds.find(theme);
  std::string svg =
      fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
                  R"svg(<radialGradient id="shade" r=".75"><stop offset=".5" stop-color="{2}" stop-opacity="0"/>)svg"
                  R"svg(<stop offset="1" stop-color="{2}" stop-opacity=".45"/></radialGradient>)svg"
                  R"svg(<rect width="{0}" height="{1}" fill="{3}"/>)svg",
                  kWidth, kHeight, kInk, ground != kGrounds.end() ? ground->second : "#8A8FA8");
  // The field goes on past the board as faint cells of the same grid, so that ground which a frame shows above and
  // below the board still reads as the field.
  const int first_row = static_cast<int>(std::floor(-top / dy)) - 1;
  const int last_row = static_cast<int>(std::ceil((kHeight - top) / dy)) + 1;
  const int first_col = static_cast<int>(std::floor(-left / dx)) - 1;
  const int last_col = static_cast<int>(std::ceil((kWidth - left) / dx)) + 1;
  for (int row = first_row; row <= last_row; ++row) {
    for (int col = first_col; col <= last_col; ++col) {
      const float x = left + static_cast<float>(col) * dx + (std::abs(row % 2) == 1 ? dx / 2 : 0);
      const float y = top + static_cast<float>(row) * dy;
      svg += fmt::format(R"svg(<path d="{}" fill="none" stroke="{}" stroke-opacity=".12" stroke-width="2"/>)svg",
                         Hexagon(x, y, radius * 0.96f), kInk);
    }
  }
  svg += fmt::format(R"svg(<rect width="{}" height="{}" fill="url(#shade)"/>)svg", kWidth, kHeight);
  cells.ForEachCell([&](Cell cell) {
    const CellSymbol* symbol = cells[cell];
    if (!symbol) return;
    const float x = left + cell.col * dx + (cell.row % 2 ? dx / 2 : 0);
    const float y = top + cell.row * dy;
    svg += fmt::format(R"svg(<path d="{}" fill="{}" opacity=".45"/>)svg", Hexagon(x, y + 4, radius * 0.96f), kInk);
    svg += fmt::format(R"svg(<path d="{}" fill="{}" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)svg",
                       Hexagon(x, y, radius * 0.96f), ColourOf(*symbol), kInk);
    // Told apart by shape as well: the monsters' gate is a dark opening in a light rim, the goal a light crystal.
    if (symbol->kind == Kind::GOAL) {
      const float w = radius * 0.34f;
      const float h = radius * 0.56f;
      svg += fmt::format(
          R"svg(<path d="M{0:.1f} {1:.1f} L{2:.1f} {3:.1f} L{0:.1f} {4:.1f} L{5:.1f} {3:.1f}Z" fill="#F6EEDC" )svg"
          R"svg(stroke="{6}" stroke-width="2" stroke-linejoin="round"/>)svg",
          x, y - h, x + w, y, y + h, x - w, kInk);
    } else if (HEX_DEFINES::IsStartGoal(symbol->kind)) {
      svg += fmt::format(R"svg(<path d="{}" fill="#F6EEDC" stroke="{}" stroke-width="2"/>)svg",
                         Hexagon(x, y, radius * 0.5f), kInk);
      svg += fmt::format(R"svg(<path d="{}" fill="{}"/>)svg", Hexagon(x, y, radius * 0.28f), kInk);
    }
  });
  svg += "</svg>";
  return {name, svg, where};
}

}  // namespace hexwatch
