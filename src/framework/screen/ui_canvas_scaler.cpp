/*
 * Recomputes the canvas scale factor on creation and later only when the screen size differs from
 * the one last applied.
 */
#include "framework/screen/ui_canvas_scaler.h"

#include "engine/ui/canvas.h"

namespace hexwatch {

void UICanvasScaler::OnCreate() {
  canvas_scaler_ = GetComponent<CanvasScaler>();
  if (!canvas_scaler_) return DestroyComponent();
  canvas_scaler_->mode = CanvasScaler::Mode::ConstantPixelSize;
  // Sets the first scale at once instead of waiting for the next update.
  OnUpdate();
}

void UICanvasScaler::OnUpdate() {
  if (!canvas_scaler_ || Screen::Size() == disp_size_) return;
  disp_size_ = Screen::Size();
  canvas_scaler_->scale_factor = ReferenceScale(disp_size_);
}

}  // namespace hexwatch
