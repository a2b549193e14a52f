/*
 * Starts a ripple at the canvas position of each new touch. The manager picks one of two reaction
 * objects, which starts its two circles together and then drives them from its own update; the
 * circles do not advance by themselves. The object hides once the slower circle's time is up.
 */
#include "framework/input/touch_reaction.h"

#include "engine/ui/image.h"
#include "framework/input/input_manager.h"

namespace hexwatch {

void CircleAnimation::StartCircleAnimation(Vec2 touchPos, float endTime) {
  transform().SetAnchoredPosition(touchPos);
  object().SetActive(true);
  active_flag_ = true;
  end_time_ = endTime;
  timer_ = 0;
  setAnimationProgress(0);
}

void CircleAnimation::setAnimationProgress(float progress) {
  // Halfway, at 0.5, the scale is 0.1 + 1.9 * 0.5 = 1.05 and the alpha is 1 - 0.8 * 0.5 = 0.6.
  transform().SetScale({Vec2(LerpUnclamped(MIN_SCALE, MAX_SCALE, progress)), 1});
  const Color color = LerpUnclamped(MAX_COLOR, MIN_COLOR, progress);
  // The first circle runs on after its 0.5 seconds; at 0.7 its progress is 1.4 and its alpha would
  // be -0.12 without the clamp.
  image->SetColor(color.WithAlpha(Clamp01(color.a)));
}

void CircleAnimation::UpdateMethod(float dt) {
  constexpr float kLifeSeconds = 1;
  if (!active_flag_) return;
  timer_ += dt;
  if (timer_ < 0) return;
  setAnimationProgress(timer_ / end_time_);
  if (timer_ < kLifeSeconds) return;
  object().SetActive(false);
  active_flag_ = false;
}

void TouchReactionObject::StartTouchReaction(Vec2 touchPos) {
  object().SetActive(true);
  CircleAnimations[0]->StartCircleAnimation(touchPos, CIRCLE1_END_TIME);
  CircleAnimations[1]->StartCircleAnimation(touchPos, CIRCLE2_END_TIME);
  timer_ = CIRCLE2_END_TIME;
}

void TouchReactionObject::OnUpdate() {
  for (CircleAnimation* circle : CircleAnimations) circle->UpdateMethod(Time::Delta());
  timer_ -= Time::Delta();
  if (timer_ <= 0) object().SetActive(false);
}

void TouchReactionManager::OnStart() {
  InputManager::RegisterInputCallBack({this, &TouchReactionManager::onInput}, InputManager::PRIORITY::HIGHEST);
}

void TouchReactionManager::onInput(const InputEventParams& event) {
  // A held pointer sends an event in every step, which would restart the ripple. The event is not
  // consumed, so other callbacks still hear it.
  if (event.TouchInfo() != TouchInfo::Began) return;
  (is_touch_a_ ? TouchReactObjA : TouchReactObjB)->StartTouchReaction(event.PosCanvas());
  is_touch_a_ = !is_touch_a_;
}

}  // namespace hexwatch
