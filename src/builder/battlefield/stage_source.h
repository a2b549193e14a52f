// Reads a stage as it is written in content/stages/ (docs/content.md has the format) into the game's records, with its
// routes completed and checked. Problems are reported at the line that causes them.
#pragma once

#include <string>
#include <vector>

#include "builder/pipeline/records.h"
#include "data/battle/stage_data.h"

namespace hexwatch {

// What a symbol of a stage's map stands for: a row of content/battlefield/cells.yaml.
struct CellSymbol {
  std::string symbol;
  CELL_ID kind = CELL_ID::BLANK;
  std::vector<std::string> chips;  // Models, of which each cell takes one.
  bool turns = true;               // The chip may be turned any way.
  FIELDS(symbol, kind, chips, turns)
};

struct StageSource {
  StageData stage;  // With its logic map and its waves.
  CellTable<const CellSymbol*> symbols;
};

// `node` is the stage with whatever it takes from another one already filled in.
StageSource ReadStage(Build& build, const std::string& name, const SourceNode& node,
                      const std::vector<Row<CellSymbol>>& legend);

}  // namespace hexwatch
