// Small things that show that the game is busy.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class RichText;
class Slider;

// A bar with its whole percentage. The text is empty while there is nothing to measure against.
class ConnectProgress : public Component {
 public:
  void SetInfo(float value, float max_value);

  Handle<Slider> slider;
  Handle<RichText> text;
  FIELDS(slider, text)
};

// Turns clockwise by one degree a step. The layout is "common/loading_icon".
class LoadingIcon : public Component {
 public:
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

 private:
  void OnUpdate() override;

  float rotate_ = 0;
};

}  // namespace hexwatch
