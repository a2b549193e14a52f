// Places short-lived copies of a layout at its own position, by default again and again.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class ObjectInstance : public Component {
 public:
  void RepeatInstance();

  Template prefab;
  bool Repeating = true;
  float RepeatTime = 2;
  float StartTime = 0;
  float DestroyTimeDelay = 2;
  FIELDS(prefab, Repeating, RepeatTime, StartTime, DestroyTimeDelay)

 private:
  void OnStart() override { next_time_ = Time::Now() + StartTime; }
  void OnUpdate() override;

  double next_time_ = 0;
};

}  // namespace hexwatch
