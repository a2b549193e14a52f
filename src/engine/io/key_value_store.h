// Texts by key in one SQLite file. Each write is a transaction of its own, so a kill at any moment leaves every key
// with its old value or its new one. Nothing here throws: what fails is logged and answered as absent or false.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace SQLite {
class Database;
}

namespace hexwatch {

class KeyValueStore {
 public:
  // Makes the file when there is none. One that is no longer a whole database is set aside as NAME.damaged.
  explicit KeyValueStore(std::filesystem::path file);
  ~KeyValueStore();

  std::optional<std::string> Read(const std::string& key) const;
  // A failure is logged once, and again only after a write has worked in between.
  bool Write(const std::string& key, const std::string& value);

  // Removes the file with everything in it. The next write starts a new one.
  void DeleteFile();

 private:
  bool Open();
  void Connect();
  void LogWriteFailure(const std::string& message);

  std::filesystem::path file_;
  std::unique_ptr<SQLite::Database> database_;
  bool write_failing_ = false;
};

}  // namespace hexwatch
