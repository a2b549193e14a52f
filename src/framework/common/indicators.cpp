/*
 * Puts numbers and angles on the busy indicators, one step or one report at a time.
 */
#include "framework/common/indicators.h"

#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"

namespace hexwatch {

void ConnectProgress::SetInfo(float value, float max_value) {
  slider->SetRange(0, max_value);
  slider->SetValue(value);
  // Rounded down, so that 299 of 300 still reads 99% and 100% means that all is there.
  text->SetText(max_value > 0 ? fmt::format("{}%", FloorToInt(100.0 * value / max_value)) : "");
}

void LoadingIcon::OnUpdate() {
  constexpr float kFullTurn = 360;
  transform().SetEulerAngles({0, 0, rotate_});
  // The remainder keeps the angle between -360 and 0, however long the icon turns.
  rotate_ = std::fmod(rotate_ - 1, kFullTurn);
}

}  // namespace hexwatch
