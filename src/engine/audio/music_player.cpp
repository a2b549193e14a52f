/*
 * Keeps the sounding tracks in the order of their start, the track requested last, and at most one
 * track that waits. `Switch` only prepares the change; `Step` carries the fades on, drops tracks
 * that are over, and starts the waiting one when it finds none left.
 */
#include "engine/audio/music_player.h"

#include <algorithm>
#include <utility>

namespace hexwatch {

bool MusicPlayer::IsPlaying(std::string_view address) const {
  if (next_) return next_->track.address == address;
  return std::ranges::any_of(tracks_,
                             [&](const Playback& track) { return track.Address() == address && !track.IsFadingOut(); });
}

void MusicPlayer::Play(Sound track, bool alongside, float fade_in_seconds) {
  if (!alongside) tracks_.clear();
  next_.reset();
  latest_ = track;
  tracks_.emplace_back(std::move(track), fade_in_seconds);
}

void MusicPlayer::Switch(Sound track, float fade_out_seconds, float fade_in_seconds, Callback on_start) {
  // Comes first because it also clears `next_`. Even with a fade of zero, one step drops the old
  // tracks and the following one starts the new.
  FadeOut(fade_out_seconds);
  latest_ = track;
  next_ = NextTrack{std::move(track), fade_in_seconds, std::move(on_start)};
}

void MusicPlayer::CrossFade(Sound track, float seconds) {
  FadeOut(seconds);
  Play(std::move(track), /*alongside=*/true, seconds);
}

void MusicPlayer::FadeOut(float seconds) {
  next_.reset();
  for (Playback& track : tracks_) track.FadeOut(seconds);
}

void MusicPlayer::FadeIn(float seconds) {
  if (next_ || !latest_) return;
  // The last track need not be the latest one. If a switch from A to B is cut short by `FadeOut`,
  // A is still at the back while `latest_` is B, so B starts beside it.
  if (!tracks_.empty() && tracks_.back().Address() == latest_->address) {
    tracks_.back().FadeIn(seconds);
  } else {
    Play(*latest_, /*alongside=*/true, seconds);
  }
}

void MusicPlayer::Stop() {
  tracks_.clear();
  latest_.reset();
  next_.reset();
}

void MusicPlayer::SetPaused(bool paused) {
  for (Playback& track : tracks_) track.SetPaused(paused);
}

void MusicPlayer::Step(float seconds, bool audible) {
  if (next_ && tracks_.empty()) {
    // Taken out first, because `Play` clears `next_`. When `on_start` runs, it may request another
    // switch without losing it.
    NextTrack next = *std::exchange(next_, std::nullopt);
    Play(std::move(next.track), /*alongside=*/false, next.fade_in_seconds);
    next.on_start();
  }
  for (Playback& track : tracks_) track.Step(seconds, volume_, audible);
  std::erase_if(tracks_, [](const Playback& track) { return track.IsOver(); });
}

}  // namespace hexwatch
