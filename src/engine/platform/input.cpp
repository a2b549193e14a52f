/*
 * Turns queued events into the state that one step sees. BeginStep clears what belonged to the
 * last step, then applies events in order until an Apply returns false, leaving the rest for the
 * next step.
 */
#include "engine/platform/input.h"

#include <algorithm>

namespace hexwatch {

bool Input::WasPressed(Key key) {
  return std::ranges::any_of(Keyboard(), [&](const KeyboardInput& input) {
    const auto* stroke = std::get_if<KeyInput>(&input);
    return stroke && stroke->key == key && !stroke->repeat;
  });
}

void Input::BeginStep() {
  const Vec2 last_position = pointer_.position;
  // Fields not named here fall back to their defaults. A lifted finger stops being present one
  // step after its release.
  pointer_ = {.position = last_position,
              .held = pointer_.held,
              .is_touch = pointer_.is_touch,
              .present = pointer_.present && (pointer_.held || !pointer_.is_touch)};
  keyboard_.clear();
  // The event that ends the step is still removed from the queue.
  for (bool more = true; more && !queue_.empty(); queue_.pop_front()) {
    more = std::visit([this](const auto& input) { return Apply(input); }, queue_.front());
  }
  // Stays zero on a press, so a finger landing elsewhere is no drag.
  if (!pointer_.pressed) pointer_.delta = pointer_.position - last_position;
}

bool Input::Apply(const PointerInput& input) {
  using enum PointerInput::Action;
  if (input.action == Leave) {
    pointer_.present = pointer_.held;
    return true;
  }
  if (input.action != Cancel) {
    pointer_.position = input.position;
    pointer_.is_touch = input.is_touch;
    pointer_.present = true;
  }
  const bool down = input.action == Press;
  // A press while held, or a release while up, changes no button state.
  if (input.action == Move || down == pointer_.held) return true;
  pointer_.held = pointer_.pressed = down;
  pointer_.released = !down;
  pointer_.cancelled = input.action == Cancel;
  return false;
}

bool Input::Apply(const WheelInput& input) {
  pointer_.wheel += input.notches;
  return true;
}

bool Input::Apply(const KeyInput& input) {
  keyboard_.emplace_back(input);
  return true;
}

bool Input::Apply(const TextInput& input) {
  keyboard_.emplace_back(input);
  composition_.clear();
  return true;
}

bool Input::Apply(const CompositionInput& input) {
  composition_ = input.text;
  return true;
}

}  // namespace hexwatch
