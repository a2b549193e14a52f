/*
 * Tracks consecutive phases by moving a start and an end bound along as the timer passes them.
 */
#include "scenes/gacha_shop/result/anim_stat.h"

#include <utility>

namespace hexwatch {

AnimStat::AnimStat(std::vector<float> durations, float wait_time) : mDurations(std::move(durations)) {
  Reset(wait_time);
}

void AnimStat::Reset(float wait_time) {
  mActive = false;
  mTrig = false;
  mPhase = 0;
  mWaitTime = mStartTime = mEndTime = wait_time;
}

float AnimStat::NextPhase(float timer) {
  mTrig = false;
  if (!mActive || timer < mStartTime) return -1;
  const int count = static_cast<int>(mDurations.size());
  if (IsFinished()) return 1;
  if (timer >= mEndTime) {
    if (mPhase >= count) {
      ++mPhase;
      return 1;
    }
    // A phase starts at the previous bound, not at the current timer, so late frames add no drift.
    // With durations 5 and 0 and a wait of 0.5, phase 1 runs from 0.5 to 5.5.
    mStartTime = mEndTime;
    mEndTime += mDurations[static_cast<std::size_t>(mPhase)];
    ++mPhase;
    mTrig = true;
  }
  const float span = mEndTime - mStartTime;
  // A phase of no length is over as soon as it begins.
  return span > 0 ? (timer - mStartTime) / span : 1;
}

}  // namespace hexwatch
