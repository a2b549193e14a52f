// The ripple that answers every new touch where an InputManager runs: two circles that grow and fade. Scenes place the
// layout "common/tap_ripple" on their main canvas.
#pragma once

#include <array>

#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class InputEventParams;

class CircleAnimation : public Component {
 public:
  static constexpr float MIN_SCALE = 0.1f;
  static constexpr float MAX_SCALE = 2;
  static constexpr Color MIN_COLOR{1, 1, 1, 0.2f};
  static constexpr Color MAX_COLOR{1, 1, 1, 1};

  void StartCircleAnimation(Vec2 touchPos, float endTime);
  // Beyond 1 the circle goes on growing and fading.
  void setAnimationProgress(float progress);
  void UpdateMethod(float dt);

  Handle<Image> image;
  FIELDS(image)

 private:
  float end_time_ = 1;
  float timer_ = 0;
  bool active_flag_ = false;
};

// One ripple. Its object is active only while it shows.
class TouchReactionObject : public Component {
 public:
  static constexpr int OBJ_NUM = 2;
  static constexpr float CIRCLE1_END_TIME = 0.5f;
  static constexpr float CIRCLE2_END_TIME = 0.7f;

  void StartTouchReaction(Vec2 touchPos);

  std::array<Handle<CircleAnimation>, OBJ_NUM> CircleAnimations;
  FIELDS(CircleAnimations)

 private:
  void OnUpdate() override;

  float timer_ = 0;
};

// Takes turns between two ripples, so that a quick second tap does not cut the first one short.
class TouchReactionManager : public Component {
 public:
  Handle<TouchReactionObject> TouchReactObjA;
  Handle<TouchReactionObject> TouchReactObjB;
  FIELDS(TouchReactObjA, TouchReactObjB)

 private:
  void OnStart() override;
  void onInput(const InputEventParams& event);

  bool is_touch_a_ = false;
};

}  // namespace hexwatch
