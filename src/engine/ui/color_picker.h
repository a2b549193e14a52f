// A window for choosing a colour with four sliders, red, green, blue and opacity, over a swatch. It reports the colour
// while it changes, once more when the choice is made, and when it is cancelled.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class Graphic;
class Slider;

class ColorPicker : public Component {
 public:
  using Report = Delegate<void(float r, float g, float b, float a)>;

  // Starts from `color`. Each report goes to the delegates given here, and closing forgets them.
  void Open(Color color, Report changing, Report finished, Callback cancelled);
  bool IsOpen() const { return window->IsActive(); }
  Color Current() const;

  Handle<GameObject> window;  // shown while open
  Handle<Graphic> swatch;
  Handle<Slider> red;
  Handle<Slider> green;
  Handle<Slider> blue;
  Handle<Slider> alpha;
  Handle<Button> ok_button;
  Handle<Button> cancel_button;
  FIELDS(window, swatch, red, green, blue, alpha, ok_button, cancel_button)

 protected:
  void OnCreate() override;

 private:
  void Changed(float);
  void Finish();
  void Cancel();

  Report changing_;
  Report finished_;
  Callback cancelled_;
};

}  // namespace hexwatch
