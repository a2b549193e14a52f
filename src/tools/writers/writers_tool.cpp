/*
 * Connects three buttons to the dump, the import and the writing of definitions. Dump and Import
 * share one child object, importer_, which Dump reuses and Import replaces. Failures that reach
 * Dump or Define as exceptions are logged there and do not leave the click handler.
 */
#include "tools/writers/writers_tool.h"

#include <algorithm>
#include <stdexcept>

#include "data/battle_params.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "tools/writers/csv_writer.h"
#include "tools/writers/define_creator.h"

namespace hexwatch {

void WritersTool::OnCreate() {
  dump_button->on_click.Add({this, &WritersTool::Dump});
  import_button->on_click.Add({this, &WritersTool::Import});
  define_button->on_click.Add({this, &WritersTool::Define});
}

csvWriter& WritersTool::Importer() {
  if (!importer_) importer_ = &GameObject::Create("Importer", &object(), false);
  // Covers an importer left by either button, so a dump after an import adds no second writer.
  if (csvWriter* writer = importer_->GetComponent<csvWriter>()) return *writer;
  return importer_->AddComponent<csvWriter>();
}

void WritersTool::Dump() {
  try {
    LOG_INFO("{}", Importer().WriteCSV());
  } catch (const std::exception& error) {
    LOG_ERROR("{}", error.what());
  }
}

void WritersTool::Import() {
  // A fresh importer each time, since it reads the sheet when it starts.
  if (importer_) importer_->Destroy();
  importer_ = &GameObject::Create("Importer", &object());
  importer_->AddComponent<csvWriter>();
}

// The skills of the loaded table, each once, as an enumeration and as texts; and as the keys file.
void WritersTool::Define() {
  std::vector<std::string> names;
  for (const BattleParams& row : BattleParamsArray::GetBattleParamsList()) {
    std::string name = ToString(row.id);
    // Keeps the order of first appearance: rows A, B, A give A, B. A repeated name would be a
    // duplicate enumerator, which C# rejects.
    if (std::ranges::find(names, name) == names.end()) names.push_back(std::move(name));
  }
  try {
    const Path file = Device::Instance().folders.data / "SkillDefines.cs";
    // Both lists hold the same names in the same order, so the value of a SKILLS enumerator,
    // counted from 0, is the index of its text in SkillNames.
    DefineCreator::Create(
        file.string(), "SkillDefines",
        {{DefineParams::TYPE::ENUM, "SKILLS", names}, {DefineParams::TYPE::STRING, "SkillNames", names}});
    // Not reached if the first file fails, since both share one try block.
    DefineCreator::Create(names);
  } catch (const std::exception& error) {
    LOG_ERROR("{}", error.what());
  }
}

}  // namespace hexwatch
