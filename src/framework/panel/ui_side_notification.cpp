/*
 * Runs a list of message frames, oldest first, one step at a time. AddFrame takes a reused or
 * cloned object and appends it hidden. uiUpdate then retires a finished frame, takes the others
 * through their states with Advance, and works out each one's height from its place in the list,
 * so list order is also screen order. Retired objects return to the buffer, where TakeFrameObject
 * finds them.
 */
#include "framework/panel/ui_side_notification.h"

#include <algorithm>

#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"

namespace hexwatch {

// The image speaks for the texts too, as SetAlpha gives all three the same value.
float UISideNotification::NotificationFrameParam::GetAlpha() const { return image->GetColor().a; }

void UISideNotification::NotificationFrameParam::SetAlpha(float alpha) const {
  image->SetAlpha(alpha);
  head_text->SetAlpha(alpha);
  info_text->SetAlpha(alpha);
}

void UISideNotification::AddFrame(std::string head_text, std::string info_text) {
  GameObject& frame_object = TakeFrameObject();
  frame_object.SetActive(false);
  // Takes the object out of the buffer, or the next TakeFrameObject would hand it out again.
  frame_object.SetParent(show_root_recttransform);

  const NotificationFrameParam frame{.image = frame_object.GetComponent<Image>(),
                                     .head_text = Util::FindChildTextByName(frame_object, "HeadText"),
                                     .info_text = Util::FindChildTextByName(frame_object, "InfoText")};
  frame.head_text->SetText(std::move(head_text));
  frame.info_text->SetText(std::move(info_text));
  // A reused frame comes back faded to 0.
  frame.SetAlpha(1);
  frame_param_list_.push_back(frame);
}

GameObject& UISideNotification::TakeFrameObject() {
  if (!disable_buffer_rt->children().empty()) return *disable_buffer_rt->children().front();
  GameObject& copy = template_frame_obj->Clone(disable_buffer_rt);
  copy.SetName("Frame");
  return copy;
}

void UISideNotification::uiUpdate() {
  RetireFinishedFrame();

  const float row_height = template_frame_obj->transform().Size().y + ParamMarginY;
  float slot_y = ParamGoalY;
  float appear_y = ParamAppearY;
  for (NotificationFrameParam& frame : frame_param_list_) {
    Vec2 position = Advance(frame, appear_y);
    // With the defaults a frame starts to rise once its x is below -150. If rows are 100 apart,
    // the slots lie at -200, -300 and so on, and std::min stops the frame exactly there.
    if (ParamGoalX - position.x > ParamUpStartDistanceX) position.y = std::min(position.y + ParamMoveSpeed, slot_y);
    frame.image->transform().SetAnchoredPosition(position);
    appear_y = position.y - row_height;
    slot_y -= row_height;
  }
}

// Takes away one frame a step, so of two that end together the second stays in End until the next
// step.
void UISideNotification::RetireFinishedFrame() {
  const auto finished = std::ranges::find(frame_param_list_, State::End, &NotificationFrameParam::state);
  if (finished == frame_param_list_.end()) return;
  finished->image->object().SetParent(disable_buffer_rt);
  frame_param_list_.erase(finished);
}

Vec2 UISideNotification::Advance(NotificationFrameParam& frame, float appear_y) {
  Vec2 position = frame.image->transform().AnchoredPosition();
  switch (frame.state) {
    case State::APPEAR:
      position = {template_frame_obj->transform().Size().x / 2, appear_y};
      frame.image->object().SetActive(true);
      frame.state = State::MOVE;
      break;
    case State::MOVE:
      position.x = std::max(position.x - ParamMoveSpeed, ParamGoalX);
      if (position.x == ParamGoalX) frame.state = State::WAIT;
      break;
    case State::WAIT:
      // The count is compared before it goes up, so a setting of 300 lasts 301 steps.
      if (frame.wait_cnt++ >= ParamWaitCount) frame.state = State::ALPHA;
      break;
    case State::ALPHA:
      if (frame.GetAlpha() <= 0) frame.state = State::End;
      frame.SetAlpha(std::max(frame.GetAlpha() - ParamAlphaSpeed, 0.0f));
      break;
    case State::End:
      break;
  }
  return position;
}

}  // namespace hexwatch
