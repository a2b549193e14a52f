/*
 * Turns a play script into a flat list of lines, and a line into words that are taken from left to
 * right. ReadScript uses Words only to spot includes and blank lines; it keeps each line as text,
 * to be split again by whoever runs it. Words moves a cursor over its list and never back, and
 * whatever cannot be read ends in a ScriptFailure.
 */
#include "play/driver/script.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/string_utils.h"

namespace hexwatch::play {

Words::Words(std::string_view line) {
  // Trimming before each test puts the start of the next word in front, so a # inside a word, as
  // in a#b, stays part of it.
  for (line = Trim(line); !line.empty() && !line.starts_with('#'); line = Trim(line)) {
    // Added before any character is read, so that "" gives an empty word and not none.
    std::string& word = words_.emplace_back();
    bool quoted = false;
    for (; !line.empty() && (quoted || line.front() != ' '); line.remove_prefix(1)) {
      if (line.front() == '"') {
        quoted = !quoted;
      } else {
        word += line.front();
      }
    }
  }
}

const std::string& Words::Peek() const {
  if (empty()) throw ScriptFailure("the line ends too early");
  return words_[next_];
}

std::string Words::Take() {
  std::string word = Peek();
  ++next_;
  return word;
}

// At the end of the line this is false and not a failure, which lets callers ask for optional
// words.
bool Words::TakeIf(std::string_view word) {
  if (empty() || Peek() != word) return false;
  ++next_;
  return true;
}

float Words::TakeNumber() {
  const std::string word = Take();
  if (const auto number = ParseFloat(word)) return *number;
  throw ScriptFailure(fmt::format("'{}' is not a number", word));
}

int Words::TakeInteger() {
  const std::string word = Take();
  if (const auto number = ParseInt(word)) return *number;
  throw ScriptFailure(fmt::format("'{}' is not a whole number", word));
}

void Words::ExpectEnd() const {
  if (!empty()) throw ScriptFailure(fmt::format("'{}' is one word too many", Peek()));
}

std::vector<ScriptLine> ReadScript(const Path& file) {
  const std::optional<std::string> source = ReadFile(file);
  if (!source) throw ScriptFailure(fmt::format("cannot read {}", file.string()));
  std::vector<ScriptLine> lines;
  int number = 0;
  for (const std::string& text : Split(*source, '\n')) {
    // Blank lines and comments count too, so that `where` gives the line's place in its file.
    ++number;
    Words words(text);
    if (words.TakeIf("include")) {
      // The path is relative to the including file, and the lines brought in carry the included
      // file's own name and numbers.
      std::ranges::move(ReadScript(file.parent_path() / words.Take()), std::back_inserter(lines));
    } else if (!words.empty()) {
      lines.push_back({fmt::format("{}:{}", file.string(), number), std::string(Trim(text))});
    }
  }
  return lines;
}

}  // namespace hexwatch::play
