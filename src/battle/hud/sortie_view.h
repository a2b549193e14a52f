// Owns the number of units that may still be deployed.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class SortieView : public Component {
 public:
  static SortieView* instance() { return BattleInstances::SortieViewI(); }

  int LeftUnits() const { return mLeftUnits; }
  void SetLeftUnits(int units) { mLeftUnits = units; }
  bool IsUnitAvailable() const { return mLeftUnits > 0; }
  void UnitOut() { --mLeftUnits; }
  void UnitReturn() { ++mLeftUnits; }

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  int mLeftUnits = 0;
};

}  // namespace hexwatch
