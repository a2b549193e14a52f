/*
 * Builds the source text of C# definitions in memory and then writes it to a file in one go.
 * ClassText and KeysText only put text together and touch no file, so they can be used on their
 * own; the two Create methods choose the path, log it and pass the text on to be written.
 */
#include "tools/writers/define_creator.h"

#include <filesystem>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/platform/device.h"

namespace hexwatch {
namespace {

// Inside quotes of the written language, so a quote or a backslash in a text cannot end the string early.
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') quoted += '\\';
    if (c == '\n') {
      // Written as a backslash and an n, because a real line break may not stand inside an
      // ordinary C# string.
      quoted += "\\n";
      continue;
    }
    quoted += c;
  }
  return quoted + "\"";
}

void WriteOrThrow(const Path& path, const std::string& text) {
  // A bare file name has no parent, and so no folder to create.
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
  if (!WriteFile(path, text)) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

std::string DefineCreator::ClassText(const std::string& className, const std::vector<DefineParams>& ary) {
  std::string text = "public static class " + className + " {\n";
  for (const DefineParams& entry : ary) {
    if (entry.Type == DefineParams::TYPE::STRING) {
      text += "\tpublic static string[] " + entry.Name + " = new string[" + std::to_string(entry.List.size()) + "] {\n";
      for (const std::string& item : entry.List) text += "\t\t" + Quoted(item) + ",\n";
      text += "\t};\n\n";
    } else if (entry.Type == DefineParams::TYPE::ENUM) {
      text += "\tpublic enum " + entry.Name + " {\n";
      // Written as it is, unlike the quoted texts above, so each item must be a valid C#
      // identifier.
      for (const std::string& item : entry.List) text += "\t\t" + item + ",\n";
      text += "\t};\n\n";
    }
  }
  return text + "\n}\n";
}

std::string DefineCreator::KeysText(const std::vector<std::string>& keys) {
  std::string text(ENUM_HEADER);
  for (const std::string& key : keys) text += "\t\t" + key + ",\n";
  text += "\t};\n\n";
  // C# requires the stated length to match the number of items, so both come from the same list.
  text += std::string(STRING_HEADER) + std::to_string(keys.size()) + "] {\n";
  for (const std::string& key : keys) text += "\t\t" + Quoted(key) + ",\n";
  return text + std::string(FOOTER);
}

void DefineCreator::Create(const std::string& filePath, const std::string& className,
                           const std::vector<DefineParams>& ary) {
  LOG_INFO("Create Define at: {}", filePath);
  WriteOrThrow(filePath, ClassText(className, ary));
}

void DefineCreator::Create(const std::vector<std::string>& keys) {
  // Joined as strings because FOLDER_KEY_PATH begins with a slash: the path operator would take it
  // as absolute and drop the data folder.
  const Path path = Device::Instance().folders.data.string() + std::string(FOLDER_KEY_PATH) + std::string(FILE_NAME);
  LOG_INFO("Create ENUM at: {}", path.string());
  WriteOrThrow(path, KeysText(keys));
}

}  // namespace hexwatch
