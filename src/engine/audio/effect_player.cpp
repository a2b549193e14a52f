/*
 * Steps the effects in the order in which they were started, removes those that are over, and runs
 * their callbacks once the list is settled.
 */
#include "engine/audio/effect_player.h"

#include <algorithm>

namespace hexwatch {

bool EffectPlayer::IsPlaying(std::string_view address) const {
  return std::ranges::any_of(effects_, [&](const Effect& effect) { return effect.playback.Address() == address; });
}

void EffectPlayer::Play(Sound effect, Callback on_end) {
  effects_.push_back({Playback(std::move(effect)), std::move(on_end)});
}

void EffectPlayer::Stop(std::string_view address) {
  std::erase_if(effects_, [&](const Effect& effect) { return effect.playback.Address() == address; });
}

void EffectPlayer::Step(float seconds, bool audible) {
  MakeRoom();
  // Called last, because a callback may play or stop effects.
  std::vector<Callback> ended;
  for (Effect& effect : effects_) {
    effect.playback.Step(seconds, volume_, audible);
    // Copied, because the effect and its own callback are destroyed before the callbacks run.
    if (effect.playback.IsOver()) ended.push_back(effect.on_end);
  }
  std::erase_if(effects_, [](const Effect& effect) { return effect.playback.IsOver(); });
  for (const auto& on_end : ended) on_end();
}

// New effects are appended, so the front is the oldest: with 26 of them, the first two that do not
// loop give way. A fade of zero seconds makes them over at once, and `Step` then removes them and
// runs their callbacks as usual.
void EffectPlayer::MakeRoom() {
  auto excess = std::ssize(effects_) - kMaxEffects;
  for (Effect& effect : effects_) {
    if (excess <= 0) return;
    if (effect.playback.IsLooping()) continue;
    effect.playback.FadeOut(0);
    --excess;
  }
}

}  // namespace hexwatch
