// The widgets' share of a step. `Shared<UiSystem>()`.
#pragma once

#include "engine/ui/base/pointer_router.h"

namespace hexwatch {

class UiSystem {
 public:
  // First in a step: the pointer and the keyboard.
  void DispatchEvents();
  // Last in a step, so that what is drawn and what is hit next agree with all that the step changed.
  static void Settle();

 private:
  PointerRouter router_;
};

}  // namespace hexwatch
