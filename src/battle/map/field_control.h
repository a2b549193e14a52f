// On a few stages the field itself hurts: once a second every unit on it takes a fixed damage.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class FieldControl : public Component {
 public:
  static FieldControl* instance() { return BattleInstances::FieldControlI(); }

  float mDamage = 0;
  float mBigDamage = 0;
  FIELDS(mDamage, mBigDamage)

 protected:
  void OnCreate() override;

 private:
  void Setup();
  void updateMethod(float dt);

  float mTimerWakeUp = 0;
  float mSlipDamage = 0;
};

}  // namespace hexwatch
