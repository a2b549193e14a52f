// Owns the deployment points, which units cost and which skills and kills give back.
#pragma once

#include <algorithm>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class CostView : public Component {
 public:
  static constexpr int kMaxCost = 99;

  static CostView* instance() { return BattleInstances::CostViewI(); }

  int GetCost() const { return mCurrentCost; }
  void SetCost(int cost) { mCurrentCost = cost; }
  // A negative amount spends. Answers its argument, whatever the limits let through.
  int AddCost(int cost) {
    SetCost(std::clamp(mCurrentCost + cost, 0, kMaxCost));
    return cost;
  }

  // How fast points come back, as a skill sets it. 0 changes nothing.
  void SetCostFactor(float cf) {
    if (cf != 0) mCostFactor = cf;
  }
  float CostFactor() const { return mCostFactor; }

  float exCostSpeed = 1;  // the same, as a fourth-star challenge sets it

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  int mCurrentCost = 0;
  float mCostFactor = 1;
};

}  // namespace hexwatch
