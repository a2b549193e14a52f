// Plays named states, which are keyframed tracks written in the layout. docs/drawing.md has the format.
//
//   Animator:
//     start: Open
//     states:
//       Open:
//         tracks:
//           - {object: Window, property: scale, ease: out_back, keys: [[0, 0.8], [0.2, 1]]}
//           - {property: opacity, keys: [[0, 0], [0.2, 1]]}
#pragma once

#include <string>
#include <vector>

#include "engine/motion/ease.h"
#include "engine/scene/component.h"

namespace hexwatch {

// Written as [seconds, value] or [seconds, value, ease]. The ease is that of the way to this key.
struct Keyframe {
  float time = 0;
  Json value;
  std::optional<Ease> ease;
};

HEXWATCH_DECLARE_CODEC(Keyframe);

struct AnimationTrack {
  // What is to be done with an object's property.
  enum class Property { Position, X, Y, Rotation, Scale, Size, Color, Opacity, Active, Field };

  OptionalHandle<GameObject> object;  // The animator's own unless stated.
  Property property = Property::Field;
  std::string field;  // Of one of the object's components: a number, vector, colour, flag or sprite.
  Ease ease = Ease::Linear;
  std::vector<Keyframe> keys;  // In order of time.
  FIELDS(object, property, field, ease, keys)
};

struct AnimationState {
  // The stated length, or the time of the last key.
  float Length() const;

  std::optional<float> length;
  bool loop = false;
  std::string next;  // Played when this one ends. Without it the last pose is held.
  std::vector<AnimationTrack> tracks;
  FIELDS(length, loop, next, tracks)
};

class Animator : public Component {
 public:
  Animator();

  // Shows the state's pose at once. An unknown state is an error and changes nothing.
  void Play(std::string_view state, float normalized_time = 0);
  bool HasState(std::string_view state) const;
  // Empty before the first `Play`.
  const std::string& CurrentState() const { return current_; }
  // 1 at the end of the state's first pass, and growing on from there. A state without length has always ended.
  float NormalizedTime() const;

  static void StepAll(float seconds);

  void OnEnable() override;

  OrderedMap<std::string, AnimationState> states;
  std::string start;  // Played each time the animator is enabled, unless `Play` was called while it was not.
  float speed = 1;
  FIELDS(states, start, speed)

 private:
  const AnimationState* FindState(std::string_view state) const;
  void Step(float seconds);
  void ShowPose();

  std::string current_;
  double time_ = 0;
  bool holding_ = false;  // The last pose has been shown, and others may now change what the tracks set.
  bool played_while_off_ = false;
};

}  // namespace hexwatch
