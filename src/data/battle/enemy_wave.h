// Which enemies a stage sends, when, on which route and how strong. A cycle is a group of one kind that comes in
// `mWait` seconds after the cycle before it; each of its pops is one enemy that follows the previous one after its own
// wait. The battle only reads a wave; the editing operations serve authoring and throw on an index outside the list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct EnemyWave {
  struct Pop {
    Pop& CopyFrom(const Pop& old) { return *this = old; }

    float mWait = 0;
    FIELDS(mWait)
  };

  struct Cycle {
    int GetPopCount() const { return static_cast<int>(mPopList.size()); }
    bool IsPopEmpty() const { return mPopList.empty(); }
    const Pop& GetPop(int idx) const { return mPopList.at(idx); }

    Pop& SetPop(int idx, Pop pop) { return mPopList.at(idx) = pop; }
    Pop& AddPop(Pop pop) { return mPopList.emplace_back(pop); }
    Pop& InsertPop(int idx, Pop pop);
    // Repeats the pop nearest to `idx` right behind it.
    Pop& InsertPop(int idx);
    Pop DeletePop(int idx);
    // Takes over the settings of `old` and appends its pops.
    Cycle& CopyFrom(const Cycle& old);

    std::string mEnemyNameId{};
    float mWait = 0;
    int mRouteId = -1;
    float mAttackMulti = 1;
    float mDefenseMulti = 1;
    float mHPMulti = 1;
    bool mForceGoThrough = false;  // its enemies ignore the route's waits
    bool mOff = false;             // it sends nobody, but keeps its place in the timeline
    std::vector<Pop> mPopList{};
    FIELDS(mEnemyNameId, mWait, mRouteId, mAttackMulti, mDefenseMulti, mHPMulti, mForceGoThrough, mOff, mPopList)
  };

  int GetTotalEnemyCount() const;
  int GetCycleCount() const { return static_cast<int>(mCycleList.size()); }
  bool IsCycleEmpty() const { return mCycleList.empty(); }
  const Cycle& GetCycle(int idx) const { return mCycleList.at(idx); }

  EnemyWave& CopyFrom(const EnemyWave& old) { return *this = old; }
  Cycle& SetCycle(int idx, Cycle cyc) { return mCycleList.at(idx) = std::move(cyc); }
  Cycle& InsertCycle(int idx, Cycle cyc);
  // Repeats the cycle nearest to `idx` right behind it.
  Cycle& InsertCycle(int idx);
  Cycle DeleteCycle(int idx);

  // Follow an edit of the logic map's route list. A route that is in use cannot be deleted.
  void InsertRouteId(int routeId);
  bool IsUsedRouteId(int routeId) const;
  bool DeleteRouteId(int routeId);

  std::vector<Cycle> mCycleList;
  FIELDS(mCycleList)
};

}  // namespace hexwatch
