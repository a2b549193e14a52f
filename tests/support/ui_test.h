// The base of the widgets' tests.
#pragma once

#include "engine/ui/hit_test.h"
#include "support/engine_test.h"
#include "support/fonts.h"

namespace hexwatch {

template <class Base = EngineTest>
class UiTest : public Base {
 protected:
  UiTest() { Shared<Typefaces>().Set(Typeface::Sans, InstalledFont()); }

  // Puts the objects of a YAML list on a canvas whose units are pixels.
  void Show(const std::string& children) {
    Base::Build("Canvas: {}\nchildren:\n" + children);
    Base::Step();
  }

  static GameObject& Object(std::string_view name) { return *World::Instance().Find(name); }
  template <class T>
  static T& Get(std::string_view name) {
    return *Object(name).template GetComponent<T>();
  }
  static Rect RectOf(std::string_view name) { return ScreenRectOf(Object(name)).value(); }
  static Vec2 At(std::string_view name) { return RectOf(name).Center(); }
};

}  // namespace hexwatch
