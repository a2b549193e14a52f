/*
 * Joins four sliders, a swatch and two buttons into one choice of colour. Opening stores the
 * caller's delegates and loads the sliders; moving one repaints the swatch and reports, and either
 * button hides the window before it reports.
 */
#include "engine/ui/color_picker.h"

#include "engine/ui/base/graphic.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"

namespace hexwatch {

void ColorPicker::OnCreate() {
  window->SetActive(false);
  for (Slider* slider : {red.get(), green.get(), blue.get(), alpha.get()}) {
    slider->SetRange(0, 1);
    slider->on_changed.Add({this, &ColorPicker::Changed});
  }
  ok_button->on_click.Add({this, &ColorPicker::Finish});
  cancel_button->on_click.Add({this, &ColorPicker::Cancel});
}

void ColorPicker::Open(Color color, Report changing, Report finished, Callback cancelled) {
  changing_ = std::move(changing);
  finished_ = std::move(finished);
  cancelled_ = std::move(cancelled);
  // Loaded without notice, or Changed would report colours mixed from old and new sliders. The
  // swatch is therefore set by hand below.
  red->SetValue(color.r, Notify::No);
  green->SetValue(color.g, Notify::No);
  blue->SetValue(color.b, Notify::No);
  alpha->SetValue(color.a, Notify::No);
  swatch->SetColor(color);
  window->SetActive(true);
}

Color ColorPicker::Current() const { return {red->Value(), green->Value(), blue->Value(), alpha->Value()}; }

void ColorPicker::Changed(float) {
  const Color color = Current();
  swatch->SetColor(color);
  // After closing, the delegates are gone, so a slider moved then only repaints the swatch.
  if (IsOpen()) changing_(color.r, color.g, color.b, color.a);
}

void ColorPicker::Finish() {
  const Color color = Current();
  window->SetActive(false);
  std::exchange(finished_, {})(color.r, color.g, color.b, color.a);
  changing_ = {};
  cancelled_ = {};
}

void ColorPicker::Cancel() {
  window->SetActive(false);
  std::exchange(cancelled_, {})();
  changing_ = {};
  finished_ = {};
}

}  // namespace hexwatch
