// What the game logs while a test looks, line by line with its level, so that a test can check the level and the text
// of a line. Errors still reach EngineTest, which fails on those that the test does not take.
#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"

namespace hexwatch {

inline void PrintTo(LogLevel level, std::ostream* out) { *out << EnumName(level); }

struct LoggedLine {
  LogLevel level;
  std::string message;  // without the place and the caller

  bool operator==(const LoggedLine&) const = default;
  friend void PrintTo(const LoggedLine& line, std::ostream* out) {
    *out << EnumName(line.level) << " \"" << line.message << '"';
  }
};

// A line whose level and message match.
inline testing::Matcher<const LoggedLine&> LineAt(testing::Matcher<LogLevel> level,
                                                  testing::Matcher<const std::string&> message) {
  return testing::AllOf(testing::Field(&LoggedLine::level, level), testing::Field(&LoggedLine::message, message));
}

class LoggedLines : public Trackable {
 public:
  LoggedLines() {
    Shared<Log>().written.Add({this, [this](const LogLine& line) {
                                 lines_.push_back({line.level, std::string(line.Message())});
                               }});
  }

  // The lines logged since the last call.
  std::vector<LoggedLine> Take() { return std::exchange(lines_, {}); }

 private:
  std::vector<LoggedLine> lines_;
};

}  // namespace hexwatch
