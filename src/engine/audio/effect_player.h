// Plays sound effects, which overlap freely. When too many sound at once, the oldest one that does not loop gives way.
#pragma once

#include <string_view>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/core/delegate.h"

namespace hexwatch {

class EffectPlayer {
 public:
  static constexpr int kMaxEffects = 24;

  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  bool IsPlaying(std::string_view address) const;

  // `on_end` runs when the effect has played out or has given way, but not when it is stopped.
  void Play(Sound effect, Callback on_end = {});
  void Stop(std::string_view address);

  void Step(float seconds, bool audible);

 private:
  struct Effect {
    Playback playback;
    Callback on_end;
  };

  void MakeRoom();

  float volume_ = 1;
  std::vector<Effect> effects_;
};

}  // namespace hexwatch
