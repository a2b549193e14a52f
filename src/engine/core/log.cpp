#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <cstdint>
#include <unordered_map>

#include "engine/core/instances.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

void Print(const LogLine& line) {
  static const std::shared_ptr<spdlog::logger> kTerminal = [] {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%T.%e %^%-7l%$ %v");
    logger->set_level(spdlog::level::trace);
    return logger;
  }();
  using namespace spdlog::level;
  constexpr level_enum kLevels[] = {trace, trace, debug, info, warn, err};
  kTerminal->log(kLevels[static_cast<int>(line.level)], spdlog::string_view_t(line.text));
}

// "Class:Method" from a signature such as "void hexwatch::Class::Method(int)".
std::string CallerName(std::string_view signature) {
  std::string_view name = signature.substr(0, signature.find('('));
  name.remove_prefix(name.rfind(' ') + 1);
  return ReplaceAll(ReplaceAll(ReplaceAll(name, "hexwatch::", ""), "{anonymous}::", ""), "::", ":");
}

// "@ file(line): Class:Method(): ", worked out once for each place that writes, on each thread.
const std::string& Place(const std::source_location& where) {
  struct Key {
    const char* file;
    const char* function;
    std::uint_least32_t line;
    bool operator==(const Key&) const = default;
  };
  struct Hash {
    size_t operator()(const Key& key) const {
      const std::hash<const char*> hash;
      return hash(key.file) ^ (hash(key.function) << 1) ^ (static_cast<size_t>(key.line) << 2);
    }
  };
  thread_local std::unordered_map<Key, std::string, Hash> places;
  auto [place, added] = places.try_emplace(Key{where.file_name(), where.function_name(), where.line()});
  if (added) {
    std::string_view file = where.file_name();
    file.remove_prefix(file.rfind('/') + 1);
    place->second = fmt::format("@ {}({}): {}(): ", file, where.line(), CallerName(where.function_name()));
  }
  return place->second;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::source_location where) {
  const std::string& place = Place(where);
  std::string text;
  text.reserve(place.size() + message.size());
  text += place;
  const size_t message_at = text.size();
  text += message;
  const LogLine line{level, std::move(text), message_at};
  const Log* log = FindShared<Log>();
  if (!log || level >= log->terminal_level) Print(line);
  if (log) log->written(line);
}

}  // namespace hexwatch
