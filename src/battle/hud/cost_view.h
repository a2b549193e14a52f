// Owns and shows the deployment points, which units cost and which time, skills and kills give back. Every change has
// the unit panels work out anew which of them can be deployed.
#pragma once

#include <array>

#include "battle/battle_instances.h"
#include "engine/core/log.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;

class CostView : public Component {
 public:
  static constexpr int kMaxCost = 99;
  static constexpr float COST_INCREASE_TIME = 0.95f;

  static CostView* instance() { return BattleInstances::CostViewI(); }

  // Resets all but `exCostSpeed`.
  static void Setup();

  int GetCost() const { return mCurrentCost; }
  void SetCost(int cost);
  // A negative amount spends. Answers its argument, whatever the limits let through.
  int AddCost(int cost);
  void SetNoRecovery(bool b) { mNoRecovery = b; }

  // How fast points come back, as a skill sets it. 0 changes nothing.
  void SetCostFactor(float cf) {
    if (cf != 0) mCostFactor = cf;
    LOG_WARNING(" コスト速度設定= {}", mCostFactor);
  }
  float CostFactor() const { return mCostFactor; }

  float exCostSpeed = 1;  // the same, as a fourth-star challenge sets it

  std::array<Handle<Image>, 2> mImageCostNum;
  Handle<GameObject> mRtfIncreseBar;  // scaled along x as the next point grows
  FIELDS(mImageCostNum, mRtfIncreseBar)

 private:
  void OnCreate() override;
  void updateMethod(float dt);
  void Recover(float dt);

  int mCurrentCost = 0;
  float mCostFactor = 1;
  float mTimerCostIncrease = 0;
  bool mNoRecovery = false;
};

}  // namespace hexwatch
