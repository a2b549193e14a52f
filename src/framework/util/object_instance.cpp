#include "framework/util/object_instance.h"

namespace hexwatch {

void ObjectInstance::RepeatInstance() {
  GameObject* copy = prefab.Instantiate();
  if (!copy) return;
  copy->transform().SetWorldPosition(transform().WorldPosition());
  copy->DestroyAfter(DestroyTimeDelay);
}

// The copies keep to their schedule, so a period that is not a whole number of steps does not slip by a step each
// time. Periods missed while the object was inactive are skipped, not made up in a burst.
void ObjectInstance::OnUpdate() {
  if (!Repeating || Time::Now() < next_time_) return;
  if (RepeatTime > 0) {
    while (next_time_ <= Time::Now()) next_time_ += RepeatTime;
  } else {
    next_time_ = Time::Now();
  }
  RepeatInstance();
}

}  // namespace hexwatch
