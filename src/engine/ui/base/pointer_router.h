// Turns the pointer's state into the widgets' events: enter and exit, down, up and click, drags and the wheel.
#pragma once

#include <vector>

#include "engine/ui/base/widget.h"

namespace hexwatch {

struct PointerState;

class PointerRouter {
 public:
  void Step(const PointerState& pointer);

 private:
  void Hover(GameObject* hit);
  void Press(GameObject* hit);
  void Drag();
  void Release(GameObject* hit);

  PointerEvent event_;
  std::vector<Handle<GameObject>> hovered_;  // The object that is hit, then those above it.
  Handle<GameObject> pressed_;
  Handle<GameObject> dragged_;
  bool dragging_ = false;
  int steps_since_look_ = 0;
};

}  // namespace hexwatch
