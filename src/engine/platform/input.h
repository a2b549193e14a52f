// The pointer and the keyboard, as one step sees them. The window, or a test, queues events; each step takes as many as
// it can without hiding one: a press and its release never land in the same step.
#pragma once

#include <deque>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/core/instances.h"

namespace hexwatch {

// The editing keys, and L, with which the developers' log window opens and closes.
enum class Key {
  Backspace,
  Delete,
  Enter,
  Escape,
  Tab,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Copy,
  Cut,
  Paste,
  L
};

// The left mouse button, or the first finger.
struct PointerState {
  Vec2 position;           // In pixels from the bottom left.
  Vec2 delta;              // Since the last step.
  Vec2 wheel;              // In notches; up and right are positive.
  bool pressed = false;    // Went down in this step.
  bool held = false;       // Is down, this step's press included.
  bool released = false;   // Came up in this step.
  bool cancelled = false;  // With `released`: the system took the pointer away.
  bool is_touch = false;
  bool present = false;  // Over the window, or touching it.
};

struct PointerInput {
  enum class Action { Move, Press, Release, Cancel, Leave };

  Action action = Action::Move;
  Vec2 position;
  bool is_touch = false;
};

struct WheelInput {
  Vec2 notches;
};

// A key that went down or repeats.
struct KeyInput {
  Key key;
  bool shift = false;
  bool repeat = false;  // Sent again while the key is held.
};

// Text that is final.
struct TextInput {
  std::string text;
};

// Text that the input method is still composing; empty when that ends.
struct CompositionInput {
  std::string text;
};

using KeyboardInput = std::variant<KeyInput, TextInput>;
using InputEvent = std::variant<PointerInput, WheelInput, KeyInput, TextInput, CompositionInput>;

class Input {
 public:
  static const PointerState& Pointer() { return Shared<Input>().pointer_; }
  // This step's keys and typed texts, in order.
  static const std::vector<KeyboardInput>& Keyboard() { return Shared<Input>().keyboard_; }
  // Went down in this step; a repeat of a held key does not count.
  static bool WasPressed(Key key);
  static const std::string& Composition() { return Shared<Input>().composition_; }

  static void DropComposition() { Shared<Input>().composition_.clear(); }

  static void Queue(InputEvent event) { Shared<Input>().queue_.push_back(std::move(event)); }

  void BeginStep();

 private:
  // Each answers whether the step may take further events.
  bool Apply(const PointerInput& input);
  bool Apply(const WheelInput& input);
  bool Apply(const KeyInput& input);
  bool Apply(const TextInput& input);
  bool Apply(const CompositionInput& input);

  std::deque<InputEvent> queue_;
  PointerState pointer_;
  std::vector<KeyboardInput> keyboard_;
  std::string composition_;
};

}  // namespace hexwatch
