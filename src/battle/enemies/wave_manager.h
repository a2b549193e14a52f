// Turns a stage's wave into enemies. Each cycle has a control that counts down to its appearance, warns shortly before,
// and then spawns its enemies, one a frame at most. Time only passes while the battle is in play.
#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "battle/battle_instances.h"
#include "data/battle/enemy_wave.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EnemyWarn;
class WaveManager;

class WaveControl {
 public:
  WaveControl(int wave_index, float warn_time) : mWaveIdx(wave_index), mWarnTime(warn_time) {}

  // Answers when the cycle appears, which is the next one's `baseTime`.
  float SetCycle(const EnemyWave::Cycle& cyc, float baseTime, EnemyWarn& warning);
  // True while there are enemies to come.
  bool UpdateMethod(float dt, WaveManager& manager);

  bool pWaveFinished() const { return mPops >= pMaxPops(); }
  int pPops() const { return mPops; }
  int pMaxPops() const { return mCycle.GetPopCount(); }
  std::string ToString() const;

 private:
  enum class WarnStat { NotYet = 0, Showing = 1, Over = 2 };

  void Warn(float dt, WaveManager& manager);
  void Spawn();

  EnemyWave::Cycle mCycle;
  int mWaveIdx;
  float mWarnTime;
  Handle<EnemyWarn> mWarnBody;
  WarnStat mWarnStat = WarnStat::NotYet;
  float mAppearTime = 0;   // below 0 once the cycle has come in
  float mPopInterval = 0;  // until the next spawn
  int mPops = 0;
};

class WaveManager : public Component {
 public:
  struct RouteHold {
    bool taken = false;
    bool firstShow = false;  // only a route's first warning shows a line
  };

  static WaveManager* instance() { return BattleInstances::WaveManagerI(); }

  // Forgets the schedule.
  static void Setup();
  void InitEnemyWave(const EnemyWave* enemyWave);

  bool IsWaveFinished() const { return mWaveListFinished; }
  int pTotalEnemies() const { return mTotalEnemies; }

  // One wave at a time may warn on a route.
  RouteHold RouteDicAdd(int routeid, int waveIndex);
  void RouteDicDel(int routeid) { mDictRoute.erase(routeid); }

  // How long before a cycle its warning starts.
  float mStartWarnTime = 0;
  Template mPrefabWaveWarning;
  FIELDS(mStartWarnTime, mPrefabWaveWarning)

 private:
  void OnCreate() override;
  void updateMethod(float dt);

  std::vector<WaveControl> mAllWaveList;
  bool mWaveListFinished = false;
  int mTotalEnemies = 0;
  std::map<int, int> mDictRoute;
  std::set<int> mDictRouteShow;
};

}  // namespace hexwatch
