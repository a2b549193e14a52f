#include "builder/battlefield/stage_map_picture.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/format.h>

#include "data/battle/hex/hex_defines.h"

namespace hexwatch {
namespace {

using Kind = HEX_DEFINES::CELL_ID;

constexpr float kWidth = 640;
constexpr float kHeight = 400;
constexpr const char* kInk = "#1B1F3A";

const std::map<std::string, std::string, std::less<>> kGrounds = {
    {"Forest", "#6FA55A"},  {"Snow", "#C9D6E6"}, {"Desert", "#D9BE7E"},
    {"Volcano", "#6A4A48"}, {"Dusk", "#6A5A88"}, {"Keep", "#8A8FA8"},
};

std::string ColourOf(const CellSymbol& cell) {
  if (HEX_DEFINES::IsStartGoal(cell.kind)) return cell.kind == Kind::GOAL ? "#E8574F" : "#3FC1B0";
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
  const float radius = std::min(kWidth / (columns * std::sqrt(3.0f)), kHeight / (rows * 1.5f + 0.5f)) * 0.92f;
  const float dx = radius * std::sqrt(3.0f);
  const float dy = radius * 1.5f;
  const float left = (kWidth - columns * dx) / 2 + dx / 2;
  const float top = (kHeight - (rows - 1) * dy) / 2;

  const auto ground = kGrounds.find(theme);
  std::string svg = fmt::format(
      R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">)svg"
      R"svg(<radialGradient id="shade" r=".75"><stop offset=".5" stop-color="{2}" stop-opacity="0"/>)svg"
      R"svg(<stop offset="1" stop-color="{2}" stop-opacity=".45"/></radialGradient>)svg"
      R"svg(<rect width="{0}" height="{1}" fill="{3}"/><rect width="{0}" height="{1}" fill="url(#shade)"/>)svg",
      kWidth, kHeight, kInk, ground != kGrounds.end() ? ground->second : "#8A8FA8");
  cells.ForEachCell([&](Cell cell) {
    const CellSymbol* symbol = cells[cell];
    if (!symbol) return;
    const float x = left + cell.col * dx + (cell.row % 2 ? dx / 2 : 0);
    const float y = top + cell.row * dy;
    svg += fmt::format(R"svg(<path d="{}" fill="{}" opacity=".45"/>)svg", Hexagon(x, y + 4, radius * 0.96f), kInk);
    svg += fmt::format(R"svg(<path d="{}" fill="{}" stroke="{}" stroke-width="2.5" stroke-linejoin="round"/>)svg",
                       Hexagon(x, y, radius * 0.96f), ColourOf(*symbol), kInk);
    if (HEX_DEFINES::IsStartGoal(symbol->kind)) {
      svg += fmt::format(R"svg(<path d="{}" fill="#F6EEDC" stroke="{}" stroke-width="2"/>)svg",
                         Hexagon(x, y, radius * 0.45f), kInk);
    }
  });
  svg += "</svg>";
  return {name, svg, where};
}

}  // namespace hexwatch
