// The battle's frame dispatcher and clock. Nothing in a battle drives itself: components register a method on one of
// three lists, and the battle scene has them run in turn with the frame time scaled by the play speed. Once the outcome
// is decided the two later lists stand still, while the system list (units, shots, camera) plays on. The lists run even
// when their time is 0. It must come before the components that register in the scene's layout.
#pragma once

#include "battle/battle_instances.h"
#include "battle/flow/dispatch_list.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UpdateManager : public Component {
 public:
  using PRIORITY = DispatchPriority;
  using UpdateMethod = Delegate<void(float dt)>;

  static UpdateManager* instance() { return BattleInstances::UpdateManagerI(); }

  static void RegisterSystemUpdateMethod(UpdateMethod method, PRIORITY priority = PRIORITY::NORMAL);
  static void RegisterUpdateMethod(UpdateMethod method, PRIORITY priority = PRIORITY::NORMAL);
  static void RegisterSystemLateUpdateMethod(UpdateMethod method, PRIORITY priority = PRIORITY::NORMAL);
  static void UnregisterSystemUpdateMethod(const UpdateMethod& method);
  static void UnregisterUpdateMethod(const UpdateMethod& method);
  static void UnregisterSystemLateUpdateMethod(const UpdateMethod& method);

  // Also sets the pace of the particle systems that exist now.
  static void SetSpeedMultiplier(float multiplier);

  void UpdateScene();
  void TimerStart();

  float GetDeltaTime() const { return mDeltaTime * mSpeedMultiplier; }
  float GetRawDeltaTime() const { return mDeltaTime; }
  float BattleTimer() const { return mBattleTimer; }
  // True during a frame that completed a whole second of battle time.
  bool pSecondFlag() const { return mSecFlag; }

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  using List = DispatchList<float>;

  static void Register(List UpdateManager::*list, UpdateMethod method, PRIORITY priority);
  // The priority that the method was registered with, if it was.
  static std::optional<PRIORITY> Unregister(List UpdateManager::*list, const UpdateMethod& method);
  void AdvanceClock(float dt);

  List mSetSystemUpdate;
  List mSetUpdate;
  List mSetSystemLateUpdate;
  float mDeltaTime = 0;
  float mSpeedMultiplier = 1;
  bool mBattleStart = false;
  float mBattleTimer = 0;
  float mOneSec = 0;
  bool mSecFlag = false;
};

}  // namespace hexwatch
