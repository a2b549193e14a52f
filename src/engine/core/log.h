// The log. Each line starts "@ file(line): Class:Method(): ". Warnings and errors always go out. The four lower levels
// have a switch each, of which only I is on unless a class says otherwise:
//
//   static constexpr LogSwitches kLog{.D = true};
//
// A line that is switched off costs nothing, and its arguments are not evaluated. Any thread may log.
#pragma once

#include <fmt/core.h>

#include <source_location>
#include <string>
#include <string_view>

#include "engine/core/delegate.h"

namespace hexwatch {

enum class LogLevel { Trace, Verbose, Debug, Info, Warning, Error };

struct LogSwitches {
  bool T = false;
  bool V = false;
  bool D = false;
  bool I = true;
};

inline constexpr LogSwitches kLog;

struct LogLine {
  LogLevel level;
  std::string text;
  size_t message_at = 0;  // where the message starts, after the place and the caller

  std::string_view Message() const { return std::string_view(text).substr(message_at); }
};

// The running game's side of the log: `Shared<Log>()`.
class Log {
 public:
  static void Write(LogLevel level, std::string_view message,
                    std::source_location where = std::source_location::current());

  // Raised for each line that the game's thread writes.
  Event<const LogLine&> written;
  // Lower lines reach the listeners but not the terminal.
  LogLevel terminal_level = LogLevel::Info;
};

}  // namespace hexwatch

#define HEXWATCH_LOG(on, level, ...)                                                                   \
  do {                                                                                                 \
    if constexpr (on) ::hexwatch::Log::Write(::hexwatch::LogLevel::level, ::fmt::format(__VA_ARGS__)); \
  } while (false)

#define LOG_TRACE(...) HEXWATCH_LOG(kLog.T, Trace, __VA_ARGS__)
#define LOG_VERBOSE(...) HEXWATCH_LOG(kLog.V, Verbose, __VA_ARGS__)
#define LOG_DEBUG(...) HEXWATCH_LOG(kLog.D, Debug, __VA_ARGS__)
#define LOG_INFO(...) HEXWATCH_LOG(kLog.I, Info, __VA_ARGS__)
#define LOG_WARNING(...) HEXWATCH_LOG(true, Warning, __VA_ARGS__)
#define LOG_ERROR(...) HEXWATCH_LOG(true, Error, __VA_ARGS__)
