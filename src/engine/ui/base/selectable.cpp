/*
 * Works out a control's state whenever it is asked, from its own switch, the groups above it and
 * the pointer flags. The sprite and the tint both follow GetState, so a change in a group needs no
 * notice here.
 */
#include "engine/ui/base/selectable.h"

#include "engine/ui/canvas_group.h"

namespace hexwatch {

bool Selectable::AcceptsInput() const {
  if (!interactable_) return false;
  // Starts at the control's own object, so a group there counts too.
  for (const GameObject* above = &object(); above; above = above->parent()) {
    const CanvasGroup* group = above->GetComponent<CanvasGroup>();
    if (group && group->IsEnabled() && !group->interactable) return false;
  }
  return true;
}

Selectable::State Selectable::GetState() const {
  if (!AcceptsInput()) return State::Disabled;
  // A press that has left the control looks normal, and pressed again on return.
  if (!hovered_) return State::Normal;
  return pressed_ ? State::Pressed : State::Hovered;
}

const Sprite* Selectable::StateSprite() const {
  switch (GetState()) {
    case State::Hovered:
      return hovered_sprite.get();
    case State::Pressed:
      return pressed_sprite ? pressed_sprite.get() : hovered_sprite.get();
    case State::Disabled:
      return disabled_sprite.get();
    case State::Normal:
      break;
  }
  return nullptr;
}

void Selectable::OnCreate() {
  if (Image* image = Picture()) image->ShowStateOf(*this);
}

// Disabled widgets get no pointer events, so flags left set could outlast the press or hover.
void Selectable::OnDisable() { hovered_ = pressed_ = false; }

void Selectable::Exert(Influence& influence) const {
  const State state = GetState();
  if (state == State::Disabled) influence.tint = influence.tint * disabled_tint;
  if (state == State::Pressed) {
    influence.tint = influence.tint * pressed_tint;
    influence.scale *= pressed_scale;
  }
}

}  // namespace hexwatch
