// Sets the CanvasScaler on its object so that the whole reference screen fits, each time the screen's size changes.
// Without a scaler it removes itself.
#pragma once

#include "engine/platform/screen.h"
#include "engine/scene/component.h"

namespace hexwatch {

class CanvasScaler;

class UICanvasScaler : public Component {
 public:
  static constexpr int TARGET_DISPLAY_WIDTH = kReferenceWidth;
  static constexpr int TARGET_DISPLAY_HEIGHT = kReferenceHeight;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Handle<CanvasScaler> canvas_scaler_;
  Vec2 disp_size_;
};

}  // namespace hexwatch
