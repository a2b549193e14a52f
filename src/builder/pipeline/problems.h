// What is wrong with the content, and where. A step or job that cannot go on throws a
// ContentError; one that can, reports to Problems. The build carries on either way, so that one
// run lists every fault.
#pragma once

#include <compare>
#include <functional>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace hexwatch {

// A place in the sources. The file is relative to the content folder; line 0 means all of it.
struct Where {
  std::string file;
  int line = 0;

  std::string ToString() const;
  auto operator<=>(const Where&) const = default;
};

class ContentError : public std::runtime_error {
 public:
  ContentError(Where where, const std::string& message) : std::runtime_error(message), where_(std::move(where)) {}

  const Where& Place() const { return where_; }

 private:
  Where where_;
};

// Safe to use from any thread.
class Problems {
 public:
  void Report(const Where& where, std::string message);

  // Runs the work and reports what it throws; `where` stands in for errors that name no place.
  void Guard(const Where& where, const std::function<void()>& work);

  // "file:line: message", by file and line.
  std::vector<std::string> Lines() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::pair<Where, std::string>> found_;
};

}  // namespace hexwatch
