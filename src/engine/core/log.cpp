/*
 * Builds a line from the place of the call, prints it if its level allows, and raises it to the
 * listeners of the thread's Log. On a thread that has no Log, lines of every level are printed.
 */
#include "engine/core/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/core/instances.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

void Print(const LogLine& line) {
  static const std::shared_ptr<spdlog::logger> kTerminal = [] {
    auto logger = std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
    logger->set_pattern("%T.%e %^%-7l%$ %v");
    // The logger's own default would drop the lower levels. Write has already done the filtering.
    logger->set_level(spdlog::level::trace);
    return logger;
  }();
  using namespace spdlog::level;
  // Indexed by LogLevel, so the order must follow that enum. Trace and Verbose share a level.
  constexpr level_enum kLevels[] = {trace, trace, debug, info, warn, err};
  kTerminal->log(kLevels[static_cast<int>(line.level)], spdlog::string_view_t(line.text));
}

// "Class:Method" from a signature such as "void hexwatch::Class::Method(int)".
std::string CallerName(std::string_view signature) {
  std::string_view name = signature.substr(0, signature.find('('));
  // Without a space, rfind gives npos, and adding 1 wraps to 0, so nothing is cut.
  name.remove_prefix(name.rfind(' ') + 1);
  return ReplaceAll(ReplaceAll(ReplaceAll(name, "hexwatch::", ""), "{anonymous}::", ""), "::", ":");
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message, std::source_location where) {
  std::string_view file = where.file_name();
  file.remove_prefix(file.rfind('/') + 1);
  std::string text = fmt::format("@ {}({}): {}(): ", file, where.line(), CallerName(where.function_name()));
  const size_t message_at = text.size();
  text += message;
  const LogLine line{level, std::move(text), message_at};
  // FindShared does not create a Log. Shared would recurse without end on a thread without
  // Instances, because Add logs an error before it aborts.
  const Log* log = FindShared<Log>();
  if (!log || level >= log->terminal_level) Print(line);
  if (log) log->written(line);
}

}  // namespace hexwatch
