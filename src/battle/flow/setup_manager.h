// The battle's set-up dispatcher. Components register a method when they are created, and each runs once when the
// battle scene is ready. It must come before them in the scene's layout.
#pragma once

#include "battle/battle_instances.h"
#include "battle/flow/dispatch_list.h"
#include "engine/scene/component.h"

namespace hexwatch {

class SetupManager : public Component {
 public:
  using PRIORITY = DispatchPriority;
  using SetupMethod = Callback;

  static SetupManager* instance() { return BattleInstances::SetupManagerI(); }
  static void RegisterSetupMethod(SetupMethod method, PRIORITY priority = PRIORITY::NORMAL);

  // A method that is registered while this runs is dropped with the rest.
  void DoSetup();

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  DispatchList<> mSetSetup;
};

}  // namespace hexwatch
