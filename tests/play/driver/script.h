// A play script as lines of words. docs/testing.md describes the language.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/files.h"

namespace hexwatch::play {

// Ends the script as failed.
struct ScriptFailure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// The words of a line that have not been taken yet. Taking one that is missing or of the wrong kind fails the script.
class Words {
 public:
  // Spaces separate words, but not inside double quotes; a # that begins a word starts a comment.
  explicit Words(std::string_view line);

  bool empty() const { return next_ == words_.size(); }
  std::size_t size() const { return words_.size() - next_; }
  const std::string& Peek() const;
  std::string Take();
  // Takes the next word if it is this one.
  bool TakeIf(std::string_view word);
  float TakeNumber();
  int TakeInteger();
  void ExpectEnd() const;

 private:
  std::vector<std::string> words_;
  std::size_t next_ = 0;
};

struct ScriptLine {
  std::string where;  // "file:line"
  std::string text;
};

// With every `include` replaced by the lines of its file.
std::vector<ScriptLine> ReadScript(const Path& file);

}  // namespace hexwatch::play
