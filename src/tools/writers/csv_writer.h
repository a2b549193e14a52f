// Brings the skill table that designers keep in a sheet into the game's records, and compares it with what the game
// loaded from the server; or dumps the loaded table as text. A developer places it in a tool scene.
#pragma once

#include <string>
#include <vector>

#include "data/battle_params.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace hexwatch {

class csvWriter : public Component {
 public:
  static constexpr LogSwitches kLog{.D = true};
  // Below the data folder. Its first two lines are headings.
  static constexpr std::string_view kSheetPath = "csvData/SkillParametrMasterBase.csv";

  // The records of the sheet's rows: those whose first cell is empty and that hold something. A cell of columns 3 to
  // 44 that is no number, or a short row, throws.
  static std::vector<BattleParams> ReadSheet(const std::string& path);
  // One record from columns 3 to 44 of a row.
  static BattleParams FromCells(const std::vector<std::string>& cells);
  // Logs entry 40 of both lists side by side; both need 41 entries.
  static void Compare(const std::vector<BattleParams>& loaded, const std::vector<BattleParams>& read);

  // The loaded table as text: a line of field names, one of type names, then one per record. Answers the file.
  std::string WriteCSV();

  std::vector<BattleParams> read_params;
  FIELDS()

 protected:
  void OnStart() override;
};

}  // namespace hexwatch
