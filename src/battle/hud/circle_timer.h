// A ring that fills or empties over a set time, with that time as a text if wanted. Its owner steps it.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class RichText;

class CircleTimer : public Component {
 public:
  enum class DIRECTION { DOWN = 0, UP = 1 };

  struct FillSettings {
    Color mColor;
    bool mTick = false;  // in tenths
    Handle<Image> mImage;
    bool mCapEnabled = false;
    OptionalHandle<Image> mCapImageHead;
    OptionalHandle<Image> mCapImageTail;  // turns about its pivot, which is the ring's centre
    FIELDS(mColor, mTick, mImage, mCapEnabled, mCapImageHead, mCapImageTail)
  };

  struct BackgroundSettings {
    bool mEnabled = false;
    Color mColor;
    Handle<Image> mImage;
    FIELDS(mEnabled, mColor, mImage)
  };

  struct TextSettings {
    bool mEnabled = false;
    bool mDispMSec = false;  // with hundredths
    Handle<RichText> mTimeMsg;
    Color mColor;
    FIELDS(mEnabled, mDispMSec, mTimeMsg, mColor)
  };

  // Shows its object, which StopTimer hides.
  void StartTimer(float time);
  void UpdateSub(float dt);
  void StopTimer();
  bool IsUsing() const { return mUsing; }
  bool IsFired() const { return mFired; }

  DIRECTION mDirection = DIRECTION::DOWN;
  FillSettings mFg;
  BackgroundSettings mBg;
  TextSettings mText;
  FIELDS(mDirection, mFg, mBg, mText)

 private:
  // Elapsed or remaining, by the direction.
  float ShownTime() const { return mDirection == DIRECTION::UP ? mCurrentTime : mDuration - mCurrentTime; }
  void DrawRing();
  void DrawBackgroundAndText();

  float mDuration = 0;
  float mCurrentTime = 0;
  bool mUsing = false;
  bool mFired = false;
};

}  // namespace hexwatch
