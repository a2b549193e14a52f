/*
 * Counts up to a set duration and redraws the ring, its caps and the text on each step. StartTimer
 * arms it and UpdateSub advances it. The step that reaches the duration still draws the end state;
 * later steps do nothing until StartTimer or StopTimer clears the fired flag.
 */
#include "battle/hud/circle_timer.h"

#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

constexpr float kTicks = 10;
constexpr float kFullTurn = 360;

}  // namespace

void CircleTimer::StartTimer(float time) {
  mDuration = time;
  mCurrentTime = 0;
  mUsing = true;
  mFired = false;
  object().SetActive(true);
}

void CircleTimer::StopTimer() {
  mUsing = mFired = false;
  object().SetActive(false);
}

void CircleTimer::UpdateSub(float dt) {
  if (mFired) return;
  mCurrentTime += dt;
  if (mCurrentTime >= mDuration) {
    mCurrentTime = mDuration;
    mUsing = false;
    mFired = true;
  }
  // DrawRing divides by the duration. A timer of 0 fires on its first step and leaves the ring as
  // it was.
  if (mDuration > 0) DrawRing();
  DrawBackgroundAndText();
}

void CircleTimer::DrawRing() {
  float ratio = ShownTime() / mDuration;
  // Rounding by direction makes the end state appear only at the end: 0.37 shows as 0.3 when
  // filling and as 0.4 when emptying.
  if (mFg.mTick)
    ratio = (mDirection == DIRECTION::UP ? std::floor(ratio * kTicks) : std::ceil(ratio * kTicks)) / kTicks;
  mFg.mImage->SetFillAmount(ratio);
  mFg.mImage->SetColor(mFg.mColor);
  for (Image* cap : {mFg.mCapImageHead.get(), mFg.mCapImageTail.get()}) {
    if (!cap) continue;
    cap->SetColor(mFg.mColor);
    cap->object().SetActive(mFg.mCapEnabled && ratio != 0);
  }
  if (mFg.mCapImageTail) mFg.mCapImageTail->transform().SetEulerAngles({0, 0, (1 - ratio) * kFullTurn});
}

void CircleTimer::DrawBackgroundAndText() {
  mBg.mImage->object().SetActive(mBg.mEnabled);
  mBg.mImage->SetColor(mBg.mColor);
  mText.mTimeMsg->object().SetActive(mText.mEnabled);
  mText.mTimeMsg->SetColor(mText.mColor);
  if (mText.mEnabled) mText.mTimeMsg->SetText(FormatNumber(ShownTime(), mText.mDispMSec ? "F2" : "F0"));
}

}  // namespace hexwatch
