// Plays the music: one current track, and the ways of getting from it to the next.
// A track that is fading out does not count as playing; one that waits for a fade-out to finish does.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/audio/playback.h"
#include "engine/core/delegate.h"

namespace hexwatch {

class MusicPlayer {
 public:
  float Volume() const { return volume_; }
  void SetVolume(float volume) { volume_ = volume; }
  bool IsPlaying(std::string_view address) const;

  // Starts at once. What played before stops, unless `alongside` is set.
  void Play(Sound track, bool alongside = false, float fade_in_seconds = 0);
  // Fades out what plays, then starts `track` and calls `on_start`. A later request replaces one that still waits.
  void Switch(Sound track, float fade_out_seconds, float fade_in_seconds, Callback on_start = {});
  void CrossFade(Sound track, float seconds);

  void FadeOut(float seconds);
  // Brings back the track that was faded out last: from where it is while it still sounds, else from its start.
  void FadeIn(float seconds);
  void Stop();
  void SetPaused(bool paused);

  void Step(float seconds, bool audible);

 private:
  struct NextTrack {
    Sound track;
    float fade_in_seconds = 0;
    Callback on_start;
  };

  float volume_ = 1;
  std::vector<Playback> tracks_;
  std::optional<Sound> latest_;
  std::optional<NextTrack> next_;
};

}  // namespace hexwatch
