#include "framework/util/object_instance.h"

namespace hexwatch {

void ObjectInstance::RepeatInstance() {
  GameObject* copy = prefab.Instantiate();
  if (!copy) return;
  copy->transform().SetWorldPosition(transform().WorldPosition());
  copy->DestroyAfter(DestroyTimeDelay);
}

void ObjectInstance::OnUpdate() {
  if (!Repeating || Time::Now() < next_time_) return;
  next_time_ = Time::Now() + RepeatTime;
  RepeatInstance();
}

}  // namespace hexwatch
