// Writes definition sources: a class of string arrays and enumerations, or the fixed file of localisation keys.
#pragma once

#include <string>
#include <vector>

#include "engine/core/log.h"

namespace hexwatch {

struct DefineParams {
  enum class TYPE { ENUM, STRING };

  DefineParams(TYPE type, std::string name, std::vector<std::string> list)
      : Type(type), Name(std::move(name)), List(std::move(list)) {}

  TYPE Type;
  std::string Name;
  std::vector<std::string> List;
};

class DefineCreator {
 public:
  static constexpr std::string_view FOLDER_KEY_PATH = "/Scripts/Test/";
  static constexpr std::string_view FILE_NAME = "TestEnum.cs";
  static constexpr std::string_view ENUM_HEADER = "public static class LocalizeEnum {\n\tpublic enum KEYS {\n";
  static constexpr std::string_view STRING_HEADER = "\tpublic static string[] KeyString = new string[";
  static constexpr std::string_view FOOTER = "\t};\n}\n";

  // Throws when the file cannot be written.
  static void Create(const std::string& filePath, const std::string& className, const std::vector<DefineParams>& ary);
  // Into the data folder's FOLDER_KEY_PATH + FILE_NAME.
  static void Create(const std::vector<std::string>& keys);

  // The texts that the two write.
  static std::string ClassText(const std::string& className, const std::vector<DefineParams>& ary);
  static std::string KeysText(const std::vector<std::string>& keys);
};

}  // namespace hexwatch
