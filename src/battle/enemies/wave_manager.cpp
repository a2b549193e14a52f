/*
 * Plays a stage's enemy schedule. InitEnemyWave builds a control for each cycle that is switched
 * on, and the manager steps them all in every frame of play. A control waits, warns if its route
 * is free, and then spawns; it asks the manager for the route and gives it back. Setup has to run
 * before InitEnemyWave, because the list and the enemy total are added to, not replaced.
 */
#include "battle/enemies/wave_manager.h"

#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/enemy_warn.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/update_manager.h"
#include "engine/core/format.h"

namespace hexwatch {
namespace {

constexpr float kDefaultWarnTime = 4;

}  // namespace

float WaveControl::SetCycle(const EnemyWave::Cycle& cyc, float baseTime, EnemyWarn& warning) {
  mCycle = cyc;
  mAppearTime = cyc.mWait + baseTime;
  mPopInterval = cyc.IsPopEmpty() ? 0 : cyc.GetPop(0).mWait;
  mWarnBody = &warning;
  warning.SetRoute(BattleGameManager::RouteManager()->GetRoute(cyc.mRouteId));
  warning.WarnDisp(false, false);
  return mAppearTime;
}

bool WaveControl::UpdateMethod(float dt, WaveManager& manager) {
  // A cycle without pops is finished from the start: it neither warns nor spawns, though its wait
  // still delays the cycles after it.
  if (pWaveFinished()) return false;
  mAppearTime -= dt;
  if (mAppearTime > 0 && mAppearTime < mWarnTime) Warn(dt, manager);
  if (mAppearTime >= 0) return true;

  // The route is given back as the cycle comes in, so that another one can warn on it. A control
  // that never got the route has nothing to return.
  if (mWarnStat == WarnStat::Showing) {
    manager.RouteDicDel(mCycle.mRouteId);
    mWarnBody->WarnDisp(false, false);
    mWarnStat = WarnStat::Over;
  }
  mPopInterval -= dt;
  if (mPopInterval <= 0) Spawn();
  return !pWaveFinished();
}

void WaveControl::Warn(float dt, WaveManager& manager) {
  if (mWarnStat == WarnStat::Showing) return mWarnBody->UpdateMethod(dt);
  const auto [taken, first_show] = manager.RouteDicAdd(mCycle.mRouteId, mWaveIdx);
  // Another wave holds the route. This is tried again in the next frame, until the route is free
  // or the cycle appears.
  if (!taken) return;
  mWarnBody->WarnDisp(true, first_show);
  mWarnStat = WarnStat::Showing;
}

void WaveControl::Spawn() {
  std::string name = fmt::format("W:{}-{}:{}", mWaveIdx, mPops, mCycle.mEnemyNameId);
  LOG_INFO(" W:{}", name);
  EnemyEntityManager::instance()->CreateEnemyEntity(std::move(name), mCycle.mEnemyNameId, mCycle.mRouteId,
                                                    mCycle.mAttackMulti, mCycle.mDefenseMulti, mCycle.mHPMulti,
                                                    mCycle.mForceGoThrough);
  // The pop counts even if no enemy could be made. The count goes up first, so that the check
  // below keeps GetPop within the cycle.
  ++mPops;
  // Adding keeps the overrun: if the interval stood at -0.02 and the next wait is 1, 0.98 remains,
  // and the spacing does not drift.
  if (!pWaveFinished()) mPopInterval += mCycle.GetPop(mPops).mWait;
}

std::string WaveControl::ToString() const {
  const bool waiting = mAppearTime >= 0;
  return FormatText("{0:00} {1:00}/{2:00} {3:00.00} {4}", mWaveIdx, mPops, pMaxPops(),
                    waiting ? mAppearTime : mPopInterval, waiting ? "R" : "A");
}

void WaveManager::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &WaveManager::updateMethod});
}

void WaveManager::Setup() {
  WaveManager* self = instance();
  if (!self) return;
  self->mAllWaveList.clear();
  self->mDictRoute.clear();
  self->mDictRouteShow.clear();
  self->mWaveListFinished = false;
  self->mTotalEnemies = 0;
  if (self->mStartWarnTime <= 0) self->mStartWarnTime = kDefaultWarnTime;
}

void WaveManager::InitEnemyWave(const EnemyWave* enemyWave) {
  if (!enemyWave) return;
  float base_time = 0;
  for (int index = 0; index < enemyWave->GetCycleCount(); ++index) {
    const EnemyWave::Cycle& cycle = enemyWave->GetCycle(index);
    if (cycle.mOff) {
      // A cycle that is off still takes its time. With waits of 5, 3 and 10 and the second one
      // off, the others appear at 5 and 18.
      base_time += cycle.mWait;
      continue;
    }
    WaveControl& control = mAllWaveList.emplace_back(index, mStartWarnTime);
    base_time = control.SetCycle(cycle, base_time, *mPrefabWaveWarning.Instantiate<EnemyWarn>(&object()));
    mTotalEnemies += control.pMaxPops();
    EnemyEntityManager::instance()->PreloadEnemyData(cycle.mEnemyNameId);
    LOG_INFO("Wave ADD {} - {}", index, cycle.mEnemyNameId);
  }
  LOG_WARNING(" TOTAL ENEMIES = {}", mTotalEnemies);
}

WaveManager::RouteHold WaveManager::RouteDicAdd(int routeid, int waveIndex) {
  if (!mDictRoute.try_emplace(routeid, waveIndex).second) return {};
  return {.taken = true, .firstShow = mDictRouteShow.insert(routeid).second};
}

void WaveManager::updateMethod(float dt) {
  if (mWaveListFinished || BattleScene::instance()->GetPlayStat() != BattlePlayStat::IN_GAME) return;
  bool more = false;
  // Not `||`, which would stop stepping the later controls as soon as one has more to come.
  for (WaveControl& control : mAllWaveList) more |= control.UpdateMethod(dt, *this);
  mWaveListFinished = !more;
  // The last enemy of the stage is on its way.
  if (mWaveListFinished) LOG_ERROR("ウェーブ終わりました！！！");
}

}  // namespace hexwatch
