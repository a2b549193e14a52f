// A field to type in, with a caret, selection, the clipboard and the input method's composition. Its text never holds
// a control character, is never read as mark-up, and is limited in characters, not bytes. One field at a time has the
// keyboard; Enter, Escape or a press elsewhere ends the edit, and Tab goes on to the next field.
#pragma once

#include <string>

#include "engine/platform/input.h"
#include "engine/text/text_editor.h"
#include "engine/ui/base/selectable.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

class InputField : public Selectable {
 public:
  enum class ContentType {
    Standard,
    Digits,
    Integer,  // Digits, after a minus sign if there is one.
    Email,    // ASCII without spaces.
  };

  // The field that has the keyboard, or null.
  static InputField* Focused() { return Slot<InputField>(); }

  const std::string& Text() const { return text_; }
  // Drops what could not have been typed.
  void SetText(std::string_view text, Notify notify = Notify::Yes);

  bool IsFocused() const { return Focused() == this; }
  void Focus();
  void Blur();
  void Receive(const KeyboardInput& input);

  State GetState() const override;
  void OnCreate() override;
  void OnLateUpdate() override;
  void OnDisable() override;
  void Draw(QuadBatch& batch, Color tint) const override;
  bool Takes(Gesture gesture) const override { return gesture != Gesture::Wheel; }
  void OnPointerDown(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;

  Event<const std::string&> on_changed;
  Event<const std::string&> on_end_edit;
  Event<const std::string&> on_submit;  // Enter, after the edit has ended.

  Handle<RichText> text_view;  // Fills a masking parent, in which it is moved to keep the caret in sight.
  OptionalHandle<RichText> placeholder;
  int character_limit = 0;  // 0 is none.
  ContentType content_type = ContentType::Standard;
  bool masked = false;  // Shows dots, and cannot be copied from.
  Color caret_color;
  Color selection_color{1, 1, 1, 0.3f};
  DERIVED_FIELDS(Selectable, text_, text_view, placeholder, character_limit, content_type, masked, caret_color,
                 selection_color)

 private:
  bool Allows(char32_t character, int position) const;
  void Type(std::string_view text);
  void PressKey(const KeyInput& input);
  void CopySelection() const;
  void FocusNeighbour(int direction);
  int CaretAt(Vec2 screen_point) const;
  // Where the caret is among the shown characters, which include the composition.
  int ShownCaret() const { return editor_.Caret() + static_cast<int>(composition_.size()); }
  void TakeOverEdit(Notify notify);
  void Refresh();
  void KeepCaretInSight();
  void DrawHighlight(QuadBatch& batch, int begin, int end, Color color) const;

  std::string text_;
  TextEditor editor_;
  std::u32string composition_;
  int steps_since_edit_ = 0;
};

}  // namespace hexwatch
