/*
 * Implements the edits of a wave's cycles and pops, and keeps route numbers in step with the map's
 * route list. Both lists share the same insert, repeat and take helpers. The references handed
 * back point into the vectors, so they hold only until that list is changed again.
 */
#include "data/battle/enemy_wave.h"

#include <algorithm>
#include <stdexcept>

namespace hexwatch {
namespace {

template <class T>
T& InsertAt(std::vector<T>& list, int index, T item) {
  // An index equal to the size is allowed and appends.
  if (index < 0 || index > std::ssize(list)) throw std::out_of_range("no such place in the wave");
  return *list.insert(list.begin() + index, std::move(item));
}

template <class T>
T& RepeatNearest(std::vector<T>& list, int index) {
  // An empty list has nothing to repeat and gets a default item; the clamp below also needs at
  // least one. With three items, index 7 copies item 2 to place 3, and index -4 copies item 0 to
  // place 1.
  if (list.empty()) return list.emplace_back();
  const int nearest = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  return InsertAt(list, nearest + 1, list[nearest]);
}

template <class T>
T TakeAt(std::vector<T>& list, int index) {
  // at() throws for a bad index, negative ones included, before anything is changed.
  T item = std::move(list.at(index));
  list.erase(list.begin() + index);
  return item;
}

void ShiftRouteIdsAbove(std::vector<EnemyWave::Cycle>& cycles, int route_id, int shift) {
  for (EnemyWave::Cycle& cycle : cycles) {
    if (cycle.mRouteId > route_id) cycle.mRouteId += shift;
  }
}

}  // namespace

EnemyWave::Pop& EnemyWave::Cycle::InsertPop(int idx, Pop pop) { return InsertAt(mPopList, idx, pop); }
EnemyWave::Pop& EnemyWave::Cycle::InsertPop(int idx) { return RepeatNearest(mPopList, idx); }
EnemyWave::Pop EnemyWave::Cycle::DeletePop(int idx) { return TakeAt(mPopList, idx); }

EnemyWave::Cycle& EnemyWave::Cycle::CopyFrom(const Cycle& old) {
  // Works on a copy, so a cycle can even be copied from itself, which doubles its pops. Own pops
  // 1, 2 and old pop 3 give 1, 2, 3.
  Cycle merged = old;
  merged.mPopList.insert(merged.mPopList.begin(), mPopList.begin(), mPopList.end());
  return *this = std::move(merged);
}

int EnemyWave::GetTotalEnemyCount() const {
  int total = 0;
  for (const Cycle& cycle : mCycleList) {
    if (!cycle.mOff) total += cycle.GetPopCount();
  }
  return total;
}

EnemyWave::Cycle& EnemyWave::InsertCycle(int idx, Cycle cyc) { return InsertAt(mCycleList, idx, std::move(cyc)); }
EnemyWave::Cycle& EnemyWave::InsertCycle(int idx) { return RepeatNearest(mCycleList, idx); }
EnemyWave::Cycle EnemyWave::DeleteCycle(int idx) { return TakeAt(mCycleList, idx); }

// Makes room right behind `routeId`: for 1, the ids 0, 1, 2, 3 become 0, 1, 3, 4.
void EnemyWave::InsertRouteId(int routeId) { ShiftRouteIdsAbove(mCycleList, routeId, 1); }

bool EnemyWave::IsUsedRouteId(int routeId) const {
  return std::ranges::find(mCycleList, routeId, &Cycle::mRouteId) != mCycleList.end();
}

bool EnemyWave::DeleteRouteId(int routeId) {
  // Cycles that are switched off count as users too. Without this check they would end up on the
  // route that moves into the freed number.
  if (IsUsedRouteId(routeId)) return false;
  ShiftRouteIdsAbove(mCycleList, routeId, -1);
  return true;
}

}  // namespace hexwatch
