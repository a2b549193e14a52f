// A control that is clicked when the pointer goes down and comes up on it without dragging anything.
#pragma once

#include "engine/ui/base/selectable.h"

namespace hexwatch {

class Button : public Selectable {
 public:
  void OnClick(const PointerEvent&) override {
    if (AcceptsInput()) on_click();
  }

  Event<> on_click;
};

}  // namespace hexwatch
