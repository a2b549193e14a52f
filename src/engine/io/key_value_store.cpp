/*
 * Keeps texts by key in an SQLite table, over a connection that is null while the file cannot be
 * used. Open makes it through Connect, and sets a damaged file aside before trying once more.
 * Without a connection Read finds nothing, whereas Write tries Open again, so the store recovers
 * once the file can be opened. `write_failing_` is shared by Open and Write to keep repeated
 * failures out of the log.
 */
#include "engine/io/key_value_store.h"

#include <SQLiteCpp/Database.h>
#include <SQLiteCpp/Statement.h>
#include <sqlite3.h>

#include <utility>

#include "engine/core/log.h"

namespace hexwatch {
namespace fs = std::filesystem;
namespace {

constexpr int kBusyTimeoutMilliseconds = 2000;

fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

// The journals belong to the file that lay here before. Left behind, they could be taken for those
// of the next database of that name.
void RemoveJournals(const fs::path& file) {
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm"}) fs::remove(WithSuffix(file, suffix), ignored);
}

// Other errors, such as a locked file or a full disk, say nothing against the contents, so Open
// does not set the file aside for them.
bool IsDamage(const SQLite::Exception& error) {
  return error.getErrorCode() == SQLITE_NOTADB || error.getErrorCode() == SQLITE_CORRUPT;
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path file) : file_(std::move(file)) { Open(); }

KeyValueStore::~KeyValueStore() = default;

void KeyValueStore::Connect() {
  auto database = std::make_unique<SQLite::Database>(file_.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                     kBusyTimeoutMilliseconds);
  // Damage inside a page would fail only the reads that touch it, at every start. The save is small: this costs under
  // a millisecond.
  if (const std::string verdict = database->execAndGet("PRAGMA quick_check").getString(); verdict != "ok") {
    // Thrown as corruption, so that Open treats a failed check like damage that SQLite reports
    // itself.
    throw SQLite::Exception(verdict, SQLITE_CORRUPT);
  }
  // With a write-ahead log a write is atomic without waiting for the disk, which would cost frames.
  database->exec(
      "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
      "CREATE TABLE IF NOT EXISTS entries (key TEXT PRIMARY KEY, value TEXT NOT NULL)");
  // Set last, so a connection that fails on the way is closed again and `database_` stays as it
  // was.
  database_ = std::move(database);
}

bool KeyValueStore::Open() {
  try {
    if (file_.has_parent_path()) fs::create_directories(file_.parent_path());
    try {
      Connect();
    } catch (const SQLite::Exception& error) {
      if (!IsDamage(error)) throw;
      LOG_WARNING("{} is damaged and was set aside: {}", file_.string(), error.what());
      // The failed Connect has already closed its connection, so the store no longer holds the
      // file open. A ".damaged" file from an earlier time is replaced.
      fs::rename(file_, WithSuffix(file_, ".damaged"));
      RemoveJournals(file_);
      Connect();
    }
    return true;
  } catch (const std::runtime_error& error) {
    // SQLite::Exception and filesystem_error are both runtime_errors, so a failure to make the
    // folder, to rename or to connect again ends here.
    if (!write_failing_) LOG_ERROR("Cannot open {}: {}", file_.string(), error.what());
    return false;
  }
}

std::optional<std::string> KeyValueStore::Read(const std::string& key) const {
  if (!database_) return std::nullopt;
  try {
    SQLite::Statement query(*database_, "SELECT value FROM entries WHERE key = ?");
    query.bind(1, key);
    if (query.executeStep()) return query.getColumn(0).getString();
  } catch (const SQLite::Exception& error) {
    LOG_ERROR("Cannot read \"{}\" from {}: {}", key, file_.string(), error.what());
  }
  return std::nullopt;
}

void KeyValueStore::LogWriteFailure(const std::string& message) {
  if (!std::exchange(write_failing_, true)) LOG_ERROR("{} (said once until a write works again)", message);
}

bool KeyValueStore::Write(const std::string& key, const std::string& value) {
  // Open has said why, unless the writes were failing already.
  if (!database_ && !Open()) {
    write_failing_ = true;
    return false;
  }
  try {
    SQLite::Statement insert(*database_, "INSERT OR REPLACE INTO entries (key, value) VALUES (?, ?)");
    insert.bind(1, key);
    insert.bind(2, value);
    insert.exec();
  } catch (const SQLite::Exception& error) {
    LogWriteFailure(fmt::format("Cannot write \"{}\" to {}: {}", key, file_.string(), error.what()));
    return false;
  }
  if (std::exchange(write_failing_, false)) LOG_INFO("{} can be written again", file_.string());
  return true;
}

void KeyValueStore::DeleteFile() {
  // The connection is closed before its file goes. The null pointer then makes the next Write call
  // Open.
  database_.reset();
  std::error_code error;
  fs::remove(file_, error);
  if (error) LOG_ERROR("Cannot delete {}: {}", file_.string(), error.message());
  RemoveJournals(file_);
}

}  // namespace hexwatch
