// A line of text being typed, with its caret and selection. Positions count characters.
#pragma once

#include <algorithm>
#include <string>
#include <string_view>

namespace hexwatch {

class TextEditor {
 public:
  const std::u32string& Text() const { return text_; }
  int Length() const { return static_cast<int>(text_.size()); }
  // Leaves the caret at the end.
  void SetText(std::u32string text);

  int Caret() const { return caret_; }
  int SelectionBegin() const { return std::min(caret_, anchor_); }
  int SelectionEnd() const { return std::max(caret_, anchor_); }
  bool HasSelection() const { return caret_ != anchor_; }
  std::u32string Selection() const { return text_.substr(SelectionBegin(), SelectionEnd() - SelectionBegin()); }

  // With `select`, the other end of the selection stays where it is.
  void MoveCaret(int position, bool select);
  // One character left (-1) or right (1); without `select`, a selection collapses to that end instead.
  void StepCaret(int direction, bool select);
  void SelectAll();

  // Replaces the selection with as much of `characters` as a `limit` above 0 allows.
  void Insert(std::u32string_view characters, int limit);
  // Removes the selection, or else the character before (-1) or after (1) the caret.
  void Erase(int direction);

 private:
  std::u32string text_;
  int caret_ = 0;
  int anchor_ = 0;
};

}  // namespace hexwatch
