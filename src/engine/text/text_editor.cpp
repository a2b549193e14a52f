/*
 * Edits a text through a caret and an anchor, with the selection between them. MoveCaret clamps to
 * the current length, so the text changes first.
 */
#include "engine/text/text_editor.h"

namespace hexwatch {

void TextEditor::SetText(std::u32string text) {
  text_ = std::move(text);
  MoveCaret(Length(), false);
}

void TextEditor::MoveCaret(int position, bool select) {
  caret_ = std::clamp(position, 0, Length());
  if (!select) anchor_ = caret_;
}

void TextEditor::StepCaret(int direction, bool select) {
  const int selection_edge = direction < 0 ? SelectionBegin() : SelectionEnd();
  MoveCaret(HasSelection() && !select ? selection_edge : caret_ + direction, select);
}

void TextEditor::SelectAll() {
  anchor_ = 0;
  caret_ = Length();
}

void TextEditor::Insert(std::u32string_view characters, int limit) {
  const int begin = SelectionBegin();
  text_.erase(begin, SelectionEnd() - begin);
  // The selection is already gone here: with a limit of 5 and 4 characters left, "abc" adds only
  // "a".
  if (limit > 0) characters = characters.substr(0, std::max(limit - Length(), 0));
  text_.insert(begin, characters);
  MoveCaret(begin + static_cast<int>(characters.size()), false);
}

void TextEditor::Erase(int direction) {
  // At either end the caret cannot move, so nothing is selected or removed.
  if (!HasSelection()) MoveCaret(caret_ + direction, true);
  Insert({}, 0);
}

}  // namespace hexwatch
