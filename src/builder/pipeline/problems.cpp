/*
 * Gathers faults from several threads in a sorted set, so their order in the list does not depend
 * on which job ran first.
 */
#include "builder/pipeline/problems.h"

namespace hexwatch {

std::string Where::ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

void Problems::Report(const Where& where, std::string message) {
  const std::scoped_lock lock(mutex_);
  // The same message at the same place is kept once.
  found_.emplace(where, std::move(message));
}

// ContentError is caught first, as it is itself a std::exception and knows its place better than
// `where` does.
void Problems::Guard(const Where& where, const std::function<void()>& work) {
  try {
    work();
  } catch (const ContentError& error) {
    Report(error.Place(), error.what());
  } catch (const std::exception& error) {
    Report(where, error.what());
  }
}

std::vector<std::string> Problems::Lines() const {
  const std::scoped_lock lock(mutex_);
  std::vector<std::string> lines;
  lines.reserve(found_.size());
  for (const auto& [where, message] : found_) lines.push_back(where.ToString() + ": " + message);
  return lines;
}

}  // namespace hexwatch
