// The game's sound, reached through `Shared<Audio>()`: the music, the effects and the device they play on.
// Until a device is attached everything runs silently, with the same timing and the same callbacks.
#pragma once

#include <memory>

#include "engine/audio/audio_device.h"
#include "engine/audio/effect_player.h"
#include "engine/audio/music_player.h"

namespace hexwatch {

class Audio {
 public:
  // Call once, at start-up. An empty device leaves the game silent.
  void Attach(std::unique_ptr<AudioDevice> device) { device_ = std::move(device); }
  AudioDevice* Device() { return device_.get(); }

  MusicPlayer& Music() { return music_; }
  EffectPlayer& Effects() { return effects_; }

  void Step(float seconds) {
    music_.Step(seconds, device_ != nullptr);
    effects_.Step(seconds, device_ != nullptr);
  }

 private:
  // First, so that it outlives the players' voices.
  std::unique_ptr<AudioDevice> device_;
  MusicPlayer music_;
  EffectPlayer effects_;
};

}  // namespace hexwatch
