// One clip on its way from start to end: its delay, its position and its fade.
// It keeps time by the steps it is given, not by the device, so a run is the same with or without speakers.
#pragma once

#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"

namespace hexwatch {

class Voice;

// What to play and how. `address` is the name by which the sound is found again.
struct Sound {
  std::string address;
  std::shared_ptr<const AudioClip> clip;
  float volume = 1;
  float delay = 0;
  float pitch = 1;
  bool loop = false;
};

class Playback {
 public:
  // With `fade_in_seconds` above zero the sound rises from silence.
  explicit Playback(Sound sound, float fade_in_seconds = 0);
  Playback(Playback&&) noexcept;
  Playback& operator=(Playback&&) noexcept;
  ~Playback();

  const std::string& Address() const { return sound_.address; }
  bool IsLooping() const { return sound_.loop; }
  bool IsFadingOut() const { return fade_target_ == 0; }
  // Played to its end, or faded out.
  bool IsOver() const;

  void FadeIn(float seconds);
  void FadeOut(float seconds);
  void SetPaused(bool paused);
  // `audible` says whether a device is open.
  void Step(float seconds, float base_volume, bool audible);

 private:
  void FadeTo(float target, float seconds);

  Sound sound_;
  std::unique_ptr<Voice> voice_;
  float position_ = 0;
  float fade_ = 1;
  float fade_target_ = 1;
  float fade_per_second_ = 0;
  bool started_ = false;
  bool paused_ = false;
};

}  // namespace hexwatch
