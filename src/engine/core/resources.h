// The files that ship with the game, loaded by path and shared. A path has no extension; the type supplies it.
//
// An asset type is either a record with a field list, stored as JSON, or a class with
//   static constexpr std::string_view kExtension = ".png";
//   static std::shared_ptr<T> Decode(std::string bytes, std::string_view name);   // null when the bytes are bad
// A type that is not a file of its own, such as a sprite in an atlas, has instead
//   static std::shared_ptr<T> LoadBuiltIn(std::string_view path);
#pragma once

#include <map>

#include "engine/core/codec.h"
#include "engine/core/files.h"
#include "engine/core/instances.h"

namespace hexwatch {

// Makes an asset from the bytes of a built-in or downloaded file. Null when they are not a T. A record may complete
// itself in a function `OnLoaded`.
template <class T>
std::shared_ptr<T> DecodeAsset(std::string bytes, [[maybe_unused]] std::string_view name) {
  if constexpr (requires { T::Decode(std::move(bytes), name); }) {
    return T::Decode(std::move(bytes), name);
  } else {
    Result<T> record = FromJsonText<T>(bytes);
    if (!record) return nullptr;
    if constexpr (requires { record->OnLoaded(); }) record->OnLoaded();
    return std::make_shared<T>(std::move(*record));
  }
}

class Resources {
 public:
  // Null when there is no such resource; the caller knows whether that is worth a log line.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path);

  // `file` is a path with its extension. One that would leave the resource folders does not exist.
  static std::optional<Path> Locate(std::string_view file);
  static std::optional<std::string> ReadBytes(std::string_view file);
  // The paths, without extension, of the resources in a folder (such as "stages/") that have this extension, each once
  // and in name order.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);

  // Adds a folder, or one file held in memory. What was added last is found first.
  static void Mount(Path folder);
  static void AddFile(std::string file, std::string bytes);

  // Forgets the loaded resources that nothing else holds.
  static void ReleaseUnused();

 private:
  using Decoder = std::shared_ptr<void> (*)(std::string bytes, std::string_view name);

  static std::shared_ptr<void> LoadFile(TypeId type, std::string_view path, std::string_view extension, Decoder decode);

  std::vector<Path> folders_;
  std::map<std::string, std::string, std::less<>> memory_files_;
  std::map<std::pair<TypeId, std::string>, std::shared_ptr<void>> loaded_;
};

template <class T>
std::shared_ptr<T> Resources::Load(std::string_view path) {
  if constexpr (requires { T::LoadBuiltIn(path); }) {
    return T::LoadBuiltIn(path);
  } else {
    std::string_view extension = ".json";
    if constexpr (requires { T::kExtension; }) extension = T::kExtension;
    const Decoder decode = [](std::string bytes, std::string_view name) -> std::shared_ptr<void> {
      return DecodeAsset<T>(std::move(bytes), name);
    };
    return std::static_pointer_cast<T>(LoadFile(kTypeId<T>, path, extension, decode));
  }
}

template <class T>
std::shared_ptr<T> LoadResource(std::string_view path) {
  return Resources::Load<T>(path);
}

}  // namespace hexwatch
