/*
 * Holds the points as a whole number and runs a timer towards the next one. Recovery adds through
 * AddCost, which clamps and then goes through SetCost, where the unit panels are told. Setup
 * writes the fields directly and tells nobody.
 */
#include "battle/hud/cost_view.h"

#include "battle/flow/battle_scene.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"
#include "battle/hud/unit_panel_holder.h"

namespace hexwatch {

void CostView::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &CostView::updateMethod});
}

void CostView::Setup() {
  CostView* self = instance();
  if (!self) return;
  self->mCurrentCost = 0;
  self->mTimerCostIncrease = 0;
  self->mNoRecovery = false;
  self->mCostFactor = 1;
}

// Stores the value as given; the range of 0 to 99 is kept by AddCost.
void CostView::SetCost(int cost) {
  mCurrentCost = cost;
  if (UnitPanelHolder* panels = UnitPanelHolder::instance()) panels->NotifyUpdatePanel();
}

int CostView::AddCost(int cost) {
  // At 97 points, adding 5 leaves 99 and still returns 5.
  SetCost(std::clamp(mCurrentCost + cost, 0, kMaxCost));
  return cost;
}

void CostView::updateMethod(float dt) {
  if (!mNoRecovery && BattleScene::instance()->GetPlayStat() == BattlePlayStat::IN_GAME) Recover(dt);
  NumberAtlas::instance()->SetValueToArrayImage(mImageCostNum, mCurrentCost, true);
}

// One point a frame at most; the rest of the time carries over.
void CostView::Recover(float dt) {
  // With exCostSpeed 1 and a factor of 2, a point takes 0.95 / 2 = 0.475 seconds.
  const float interval = COST_INCREASE_TIME / exCostSpeed / mCostFactor;
  mTimerCostIncrease += dt;
  if (mTimerCostIncrease >= interval) {
    mTimerCostIncrease -= interval;
    AddCost(1);
  }
  mRtfIncreseBar->transform().SetScale({Clamp01(mTimerCostIncrease / interval), 1, 1});
}

}  // namespace hexwatch
