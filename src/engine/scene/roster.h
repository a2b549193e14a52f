// All components of one kind, for the system that serves them. A component joins in its constructor and leaves by being
// destroyed, so a derived class has no hook that it must remember to pass on.
#pragma once

#include <vector>

#include "engine/core/instances.h"

namespace hexwatch {

template <class T>
class Roster {
 public:
  static void Join(T* component) {
    std::vector<Handle<T>>& members = Shared<Roster>().members_;
    if (members.size() == members.capacity()) DropTheGone(members);
    members.emplace_back(component);
  }

  // Those that are active and enabled, in the order of their creation.
  static std::vector<T*> Live() {
    std::vector<Handle<T>>& members = Shared<Roster>().members_;
    DropTheGone(members);
    std::vector<T*> live;
    for (T* member : members) {
      if (member->IsActiveAndEnabled()) live.push_back(member);
    }
    return live;
  }

 private:
  static void DropTheGone(std::vector<Handle<T>>& members) {
    std::erase_if(members, [](const Handle<T>& member) { return !member; });
  }

  std::vector<Handle<T>> members_;
};

}  // namespace hexwatch
