// Short messages that slide in from the right, stack downwards, rest for a while and fade. When one leaves, those below
// rise into its place. Distances are in canvas units and speeds are per step.
#pragma once

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Image;

class UISideNotification : public UIBase {
 public:
  void AddFrame(std::string head_text, std::string info_text);

  Handle<GameObject> template_frame_obj;  // An image with the texts "HeadText" and "InfoText" below it.
  Handle<GameObject> disable_buffer_rt;   // Where finished frames wait, out of sight, to be used again.
  float ParamGoalX = -200;
  float ParamGoalY = -200;
  float ParamUpStartDistanceX = -50;
  float ParamMoveSpeed = 4;
  float ParamAppearY = -250;
  float ParamMarginY = 10;
  int ParamWaitCount = 300;
  float ParamAlphaSpeed = 0.01f;
  DERIVED_FIELDS(UIBase, template_frame_obj, disable_buffer_rt, ParamGoalX, ParamGoalY, ParamUpStartDistanceX,
                 ParamMoveSpeed, ParamAppearY, ParamMarginY, ParamWaitCount, ParamAlphaSpeed)

 private:
  struct NotificationFrameParam {
    enum class State { APPEAR, MOVE, WAIT, ALPHA, End };

    float GetAlpha() const;
    void SetAlpha(float alpha) const;

    Handle<Image> image;
    Handle<RichText> head_text;
    Handle<RichText> info_text;
    State state = State::APPEAR;
    int wait_cnt = 0;
  };
  using State = NotificationFrameParam::State;

  void uiAwake() override { template_frame_obj->SetActive(false); }
  void uiUpdate() override;

  GameObject& TakeFrameObject();
  void RetireFinishedFrame();
  // Answers where the frame is afterwards.
  Vec2 Advance(NotificationFrameParam& frame, float appear_y);

  std::vector<NotificationFrameParam> frame_param_list_;
};

}  // namespace hexwatch
