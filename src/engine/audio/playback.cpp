#include "engine/audio/playback.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

// At a pitch of zero a sound would never end.
constexpr float kLowestPitch = 0.01f;

}  // namespace

Playback::Playback(Sound sound, float fade_in_seconds) : sound_(std::move(sound)), fade_(0) {
  sound_.pitch = std::max(sound_.pitch, kLowestPitch);
  FadeIn(fade_in_seconds);
}

Playback::Playback(Playback&&) noexcept = default;
Playback& Playback::operator=(Playback&&) noexcept = default;
Playback::~Playback() = default;

bool Playback::IsOver() const {
  if (!sound_.clip || (IsFadingOut() && fade_ == 0)) return true;
  return !sound_.loop && position_ > sound_.clip->Seconds();
}

void Playback::FadeIn(float seconds) { FadeTo(1, seconds); }
void Playback::FadeOut(float seconds) { FadeTo(0, seconds); }

void Playback::FadeTo(float target, float seconds) {
  fade_target_ = target;
  if (seconds > 0) {
    fade_per_second_ = 1 / seconds;
  } else {
    fade_ = target;
  }
}

void Playback::SetPaused(bool paused) {
  paused_ = paused;
  if (paused && voice_) voice_->Pause();
}

void Playback::Step(float seconds, float base_volume, bool audible) {
  if (IsOver()) return;
  const bool waiting = paused_ || sound_.delay > 0;
  // A fade-out also runs on a sound that is not heard, because the next track waits for it.
  if (!waiting || IsFadingOut()) fade_ = MoveTowards(fade_, fade_target_, fade_per_second_ * seconds);
  if (waiting) {
    if (!paused_) sound_.delay -= seconds;
    return;
  }

  // A sound starts at the end of its first step, so that step is not part of its length.
  if (started_) position_ += seconds * sound_.pitch;
  started_ = true;
  if (!audible) return;
  if (!voice_) voice_ = std::make_unique<Voice>(sound_.clip, sound_.pitch, sound_.loop);
  voice_->SetGain(Clamp01(base_volume * sound_.volume * fade_));
  voice_->Feed();
}

}  // namespace hexwatch
