// Where a built file goes, and the name under which its reader asks for it.
#pragma once

#include <string>
#include <string_view>

namespace hexwatch {

struct Destination {
  enum class Kind { Resource, Address, Master, Page };

  // Shipped with the game and read through Resources, by a path without extension.
  static Destination Resource(std::string path) { return {Kind::Resource, std::move(path), ""}; }
  // Downloaded from the content catalogue.
  static Destination Address(std::string name) { return {Kind::Address, std::move(name), ""}; }
  // Read by the server from masters/<name>.json.
  static Destination Master(std::string name) { return {Kind::Master, std::move(name), ""}; }
  // Served as it is from pages/<path>.
  static Destination Page(std::string path) { return {Kind::Page, std::move(path), ""}; }

  // Says what kind of file goes there, such as ".png". The extension ends the name of a file on
  // disk and is the type of a catalogue entry; it never changes an address.
  Destination As(std::string_view file_extension) const { return {kind, name, std::string(file_extension)}; }

  Kind kind = Kind::Resource;
  std::string name;
  std::string extension;
};

}  // namespace hexwatch
