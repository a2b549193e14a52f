// The tools' buttons are bound in their layouts by name: each button calls the method that its object is named after.
#pragma once

#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/ui/button.h"

namespace hexwatch {

template <class T>
void WireByName(T& owner, const std::vector<Handle<Button>>& buttons,
                std::initializer_list<std::pair<std::string_view, void (T::*)()>> methods) {
  for (const Handle<Button>& button : buttons) {
    for (const auto& [name, method] : methods) {
      if (button->object().name() == name) button->on_click.Add({&owner, method});
    }
  }
}

}  // namespace hexwatch
