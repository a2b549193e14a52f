/*
 * Keeps three states of the text in step: the editor's characters and caret, the UTF-8 copy in
 * `text_`, and what the view shows, which adds the unfinished composition. Typed, pasted and set
 * text passes through Type, which filters it into the editor. TakeOverEdit then copies the result
 * to `text_`, refreshes the view and reports a change. Focus and Blur pass a single shared slot
 * between fields, and Blur also ends text input on the device. Changes to the caret or composition
 * alone need only Refresh.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/render/quad_batch.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace hexwatch {
namespace {

constexpr char32_t kMaskCharacter = U'•';
constexpr int kBlinkSteps = 32;
constexpr float kCaretWidth = 3;
// A field without a limit of its own still cannot be made to swallow a whole clipboard.
constexpr int kLongestText = 4096;

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

bool IsControl(char32_t c) { return c < U' ' || (c >= U'\x7F' && c <= U'\x9F') || c == U'\u2028' || c == U'\u2029'; }

// A Japanese or Chinese input method types full-width letters and digits.
char32_t ToHalfWidth(char32_t c) { return c >= U'！' && c <= U'～' ? c - U'！' + U'!' : c; }

}  // namespace

void InputField::SetText(std::string_view text, Notify notify) {
  // Emptied first, since Type adds at the caret and leaves the editor alone when no character is
  // allowed.
  editor_.SetText({});
  Type(text);
  TakeOverEdit(notify);
}

void InputField::Focus() {
  if (IsFocused() || !IsActiveAndEnabled() || !AcceptsInput()) return;
  // The other field finishes its edit and calls its listeners before this one takes the slot and
  // starts text input.
  if (InputField* other = Focused()) other->Blur();
  Slot<InputField>() = this;
  Device::StartTextInput(ScreenRectOf(object()).value_or(Rect()));
  editor_.MoveCaret(editor_.Length(), false);
  Refresh();
}

void InputField::Blur() {
  if (!IsFocused()) return;
  // The slot is cleared first, so a Blur called again from a listener returns at once, and the
  // Refresh below sees an unfocused field and scrolls back to the beginning.
  Slot<InputField>() = nullptr;
  Device::StopTextInput();
  Input::DropComposition();
  // What was still being composed is in plain sight, so the player expects to keep it.
  Type(EncodeUtf8(std::exchange(composition_, {})));
  TakeOverEdit(Notify::Yes);
  // Listeners get a copy, which stays as it is even if one of them sets the field's text.
  on_end_edit(std::string(text_));
}

void InputField::Receive(const KeyboardInput& input) {
  if (const auto* typed = std::get_if<TextInput>(&input)) {
    // The finished text replaces the composition; left in place, it would be shown beside the text
    // by the next Refresh.
    composition_.clear();
    Type(typed->text);
  } else if (composition_.empty()) {  // Until then the keys are the input method's.
    PressKey(std::get<KeyInput>(input));
  }
  TakeOverEdit(Notify::Yes);
}

bool InputField::Allows(char32_t character, int position) const {
  switch (content_type) {
    case ContentType::Digits:
      return IsDigit(character);
    case ContentType::Integer:
      // Nothing may go in front of an existing minus sign: a 5 typed before "-3" would give "5-3".
      // With a selection that covers the sign, its end is above 0 and the character may replace
      // it.
      if (position == 0 && editor_.SelectionEnd() == 0 && editor_.Text().starts_with(U'-')) return false;
      return IsDigit(character) || (character == U'-' && position == 0);
    case ContentType::Email:
      return character > U' ' && character <= U'~';
    case ContentType::Standard:
      break;
  }
  return !IsControl(character);
}

void InputField::Type(std::string_view text) {
  std::u32string allowed;
  for (char32_t character : DecodeUtf8(text)) {
    if (content_type != ContentType::Standard) character = ToHalfWidth(character);
    // The position counts the characters already accepted from this text, so "-5" pasted at the
    // start keeps its sign, while "1-5" becomes "15".
    if (Allows(character, editor_.SelectionBegin() + static_cast<int>(allowed.size()))) allowed += character;
  }
  // Inserting nothing is how Cut removes the selection, so a refused character must not get that
  // far.
  if (!allowed.empty()) editor_.Insert(allowed, character_limit > 0 ? character_limit : kLongestText);
}

void InputField::PressKey(const KeyInput& input) {
  switch (input.key) {
    case Key::Backspace:
      return editor_.Erase(-1);
    case Key::Delete:
      return editor_.Erase(1);
    case Key::Left:
      return editor_.StepCaret(-1, input.shift);
    case Key::Right:
      return editor_.StepCaret(1, input.shift);
    case Key::Home:
    case Key::Up:
      return editor_.MoveCaret(0, input.shift);
    case Key::End:
    case Key::Down:
      return editor_.MoveCaret(editor_.Length(), input.shift);
    case Key::SelectAll:
      return editor_.SelectAll();
    case Key::Copy:
      return CopySelection();
    case Key::Cut:
      // In a masked field this copies nothing, yet the selection is still removed.
      CopySelection();
      return editor_.Insert({}, 0);
    case Key::Paste:
      return Type(Device::Clipboard());
    case Key::Tab:
      return FocusNeighbour(input.shift ? -1 : 1);
    case Key::Escape:
      return Blur();
    case Key::Enter:
      // Ends the edit first, so `on_end_edit` comes before `on_submit` and `text_` holds any
      // composition that was kept.
      Blur();
      return on_submit(std::string(text_));
    case Key::L:
      return;  // a letter, which arrives as text
  }
}

void InputField::CopySelection() const {
  if (!masked && editor_.HasSelection()) Device::SetClipboard(EncodeUtf8(editor_.Selection()));
}

void InputField::FocusNeighbour(int direction) {
  const Canvas* canvas = Canvas::Of(object());
  if (!canvas) return;
  std::vector<InputField*> fields = canvas->object().GetComponentsInChildren<InputField>(IncludeInactive::No);
  // This field stays in the list even if it no longer accepts input, as the search below has to
  // find it.
  std::erase_if(fields, [&](InputField* field) { return field != this && !field->AcceptsInput(); });
  const auto count = std::ssize(fields);
  // Adding the count wraps backwards steps: from index 0 of 3, -1 leads to 2. A lone field gets
  // itself, and Focus returns at once.
  fields[(std::ranges::find(fields, this) - fields.begin() + direction + count) % count]->Focus();
}

void InputField::TakeOverEdit(Notify notify) {
  const std::string edited = EncodeUtf8(editor_.Text());
  const bool changed = std::exchange(text_, edited) != edited;
  // Needed even when the text is the same, as a key may have moved only the caret. Listeners come
  // last, when `text_` and the view are up to date.
  Refresh();
  if (changed && notify == Notify::Yes) on_changed(edited);
}

void InputField::Refresh() {
  steps_since_edit_ = 0;
  std::u32string shown = editor_.Text();
  shown.insert(editor_.Caret(), composition_);
  // Masked after the composition goes in, so that is hidden too. One dot for each character keeps
  // caret positions valid.
  if (masked) shown.assign(shown.size(), kMaskCharacter);
  if (placeholder) placeholder->SetEnabled(shown.empty());
  if (!text_view) return;
  text_view->literal = true;
  text_view->may_overflow = true;
  text_view->SetText(EncodeUtf8(shown));
  KeepCaretInSight();
}

void InputField::KeepCaretInSight() {
  Transform& transform = text_view->transform();
  if (!IsFocused()) return transform.SetAnchoredPosition({});
  const Rect window = transform.LocalRect();
  const Rect caret = text_view->CaretBefore(ShownCaret());
  const Rect end = text_view->CaretBefore(text_view->CharacterCount());
  // Never further than the end of the text needs, so that deleting brings the beginning back.
  Vec2 shift = transform.AnchoredPosition();
  // With a window from 0 to 200 and text ending at 250, the shift may go down to -53, which leaves
  // room for the caret. Text that fits gives 0.
  shift.x = std::max(shift.x, std::min(window.max.x - end.max.x - kCaretWidth, 0.0f));
  shift.y = std::min(shift.y, std::max(window.min.y - end.min.y, 0.0f));
  // Bringing the caret inside has the last word: at a shift of -53, a caret at 20 would be out of
  // sight on the left, so the shift becomes -20.
  shift = glm::min(glm::max(shift, window.min - caret.min), window.max - caret.max - Vec2(kCaretWidth, 0));
  transform.SetAnchoredPosition(text_view->wrap ? Vec2(0, shift.y) : Vec2(shift.x, 0));
}

Selectable::State InputField::GetState() const {
  if (IsFocused()) return State::Pressed;
  return Selectable::GetState();
}

void InputField::OnCreate() {
  Selectable::OnCreate();
  SetText(std::string(text_), Notify::No);
}

void InputField::OnLateUpdate() {
  if (!IsFocused()) return;
  ++steps_since_edit_;
  if (!AcceptsInput()) return Blur();
  const std::u32string composition = DecodeUtf8(Input::Composition());
  // Refreshes only on a change, because Refresh restarts the blinking and the caret would
  // otherwise never go dark.
  if (std::exchange(composition_, composition) != composition) Refresh();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  Blur();
}

int InputField::CaretAt(Vec2 screen_point) const {
  const std::optional<Vec2> point = ScreenToLocal(text_view->object(), screen_point);
  return point ? text_view->CaretAt(*point) : editor_.Caret();
}

void InputField::OnPointerDown(const PointerEvent& event) {
  Selectable::OnPointerDown(event);
  // Found before Focus, which moves the caret to the end and may scroll the text away from under
  // the pointer.
  const int caret = CaretAt(event.position);
  Focus();
  if (!IsFocused() || !composition_.empty()) return;
  editor_.MoveCaret(caret, false);
  Refresh();
}

void InputField::OnDrag(const PointerEvent& event) {
  if (!IsFocused() || !composition_.empty()) return;
  editor_.MoveCaret(CaretAt(event.position), true);
  Refresh();
}

void InputField::Draw(QuadBatch& batch, Color tint) const {
  if (!IsFocused()) return;
  const Transform& window = text_view->object().parent()->transform();
  // The clip is set in the parent's space, which stays put, and the rest is drawn in the space of
  // the text, which scrolls.
  batch.SetTransform(window.WorldMatrix());
  batch.PushClip(window.LocalRect());
  batch.SetTransform(text_view->transform().WorldMatrix());

  if (composition_.empty()) {
    DrawHighlight(batch, editor_.SelectionBegin(), editor_.SelectionEnd(), selection_color * tint);
  } else {
    DrawHighlight(batch, editor_.Caret(), ShownCaret(), selection_color * tint);
  }
  if (steps_since_edit_ / kBlinkSteps % 2 == 0) {
    const Rect caret = text_view->CaretBefore(ShownCaret());
    batch.AddRect({}, {caret.min, caret.max + Vec2(kCaretWidth, 0)}, caret_color * tint);
  }
  batch.PopClip();
}

void InputField::DrawHighlight(QuadBatch& batch, int begin, int end, Color color) const {
  for (int i = begin; i < end; ++i) {
    const Rect from = text_view->CaretBefore(i);
    const Rect to = text_view->CaretBefore(i + 1);
    // When the next caret position is on another line, the highlight runs to the right edge of the
    // text's rectangle.
    const float right = to.min.y == from.min.y ? to.max.x : text_view->transform().LocalRect().max.x;
    batch.AddRect({}, {from.min, {right, from.max.y}}, color);
  }
}

}  // namespace hexwatch
