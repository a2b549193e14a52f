// A timeline of consecutive phases on a timer that the owner advances. The result overlay runs its background, smoke,
// bloom, tint and tile animations on these; each call to NextPhase enters at most one new phase.
#pragma once

#include <vector>

#include "engine/core/handle.h"

namespace hexwatch {

class GameObject;

struct AnimStat {
  AnimStat() = default;
  AnimStat(std::vector<float> durations, float wait_time);

  void Start() { mActive = true; }
  void Stop() { mActive = false; }
  // Inactive, at phase 0, with every bound at `wait_time`.
  void Reset(float wait_time);
  float Duration(float timer) const { return timer - mWaitTime; }
  bool IsFinished() const { return mPhase - 1 >= static_cast<int>(mDurations.size()); }
  // The progress through the current phase, 0 to 1; -1 before it begins or while inactive; 1 once finished.
  float NextPhase(float timer);

  std::vector<float> mDurations;
  float mWaitTime = 0;
  float mStartTime = 0;
  float mEndTime = 0;
  int mPhase = 0;  // 0 before the first phase, 1..n during them, n + 1 after the last.
  bool mActive = false;
  bool mTrig = false;  // Set by the call that entered a phase.
};

// One rarity star: its timeline and whether it still spins.
struct StarAnimStat : AnimStat {
  using AnimStat::AnimStat;

  Handle<GameObject> mRtfStar;
  bool mIsRot = false;
};

}  // namespace hexwatch
