// The base of tests that run on the real "Common" scene, without a window. The built content supplies the layouts; the
// catalogue holds only what the test puts on `server`, which also stands in for the game server. The clock is virtual.
//
//   PutBuilt("UserExpStaminaMaster.asset");
//   Boot();
//   auto& header = Place<UIHeader>("{use: common/header}");
//   Click("BackButton");
#pragma once

#include "framework/common/common_scene.h"
#include "support/asset_test.h"

namespace hexwatch {

class CommonTest : public AssetTest {
 protected:
  CommonTest();

  // Offers the content build's file for that address. Call it before booting.
  void PutBuilt(const std::string& address);

  // Loads "Common" alone, with the English UI and error texts, and leaves the screen shown.
  void Boot();
  // Loads "Common" as the game does, with that first scene, and takes no step.
  static void BootInto(std::string first_scene_name);

  // Builds a layout on a canvas of its own, and steps until the panels in it are ready.
  GameObject& Place(std::string_view yaml);
  template <class T>
  T& Place(std::string_view yaml) {
    return *Place(yaml).GetComponent<T>();
  }

  // The first active object of that name in any scene; for "Window/Title", the first "Title" inside a "Window".
  static GameObject* FindShown(std::string_view path);
  // What the text on such an object says; "(not shown)" without one.
  static std::string TextOf(std::string_view path);
  static Vec2 CenterOf(std::string_view path);
  // Where an object lies on the screen, in units of the canvas and from its lower left, whatever the screen's size; an
  // empty rectangle for one that is not on the screen.
  static Rect PlaceOf(const GameObject& object);
  // That of the first active object that FindShown finds, failing the test where there is none.
  static Rect PlaceOf(std::string_view path);
  // Taps where such an object is, whatever may lie over it, and waits out the click lock.
  void Click(std::string_view path);

  // A listener that notes each action in `actions`, as "Name", or as "Name:value" if it has `param_name`.
  UIBase::UIActionCall Recorder(std::string param_name = {});

  std::vector<std::string> actions;
};

}  // namespace hexwatch
