/*
 * Turns names into calls on the two shared players, one for music and one for effects. The
 * resource manager translates a name into an address, SoundAt joins that address with its clip in
 * a Sound, and the player takes over from there. Music passes through TrackToStart first, which
 * also drops a track that is already playing; effects have no such check. Nothing is remembered
 * here, so volumes are read back from the players whenever they are needed.
 */
#include "framework/s_audio.h"

#include "assets/resource_manager.h"
#include "engine/audio/audio.h"
#include "engine/core/instances.h"
#include "engine/core/log.h"

namespace hexwatch {
namespace {

constexpr float kFadeSeconds = 1;
// Decreasing multiplies by this and restoring divides by it, so the two cancel out: 0.8 becomes
// 0.4 and then 0.8 again. Two decreases need two restores, and the value must not be zero.
constexpr float kDecreasedVolume = 0.5f;

MusicPlayer& Music() { return Shared<Audio>().Music(); }
EffectPlayer& Effects() { return Shared<Audio>().Effects(); }

// An empty address is how the lookup reports an unknown name, so it is caught here, before a clip
// is asked for.
std::optional<Sound> SoundAt(const std::string& address, const std::string& name, bool loop) {
  if (address.empty()) {
    LOG_ERROR("failed: name [{}] not match", name);
    return std::nullopt;
  }
  return Sound{.address = address, .clip = ResourceManager::Instance().GetAudioSource(address), .loop = loop};
}

// None when there is nothing to start.
std::optional<Sound> TrackToStart(const std::string& name, bool loop = true) {
  // The check for a playing track compares addresses, so two names that lead to the same file
  // count as the same music.
  auto track = SoundAt(ResourceManager::Instance().GetAudioBGMFileName(name), name, loop);
  if (!track || !Music().IsPlaying(track->address)) return track;
  LOG_INFO("BGM Already Playing");
  return std::nullopt;
}

std::optional<Sound> EffectNamed(const std::string& name, bool loop = false) {
  return SoundAt(ResourceManager::Instance().GetAudioSEFileName(name), name, loop);
}

// Works on its own copy, because the callers hold their sound in a const optional.
Sound Adjusted(Sound sound, float volume, float delay, float pitch) {
  sound.volume = volume;
  sound.delay = delay;
  sound.pitch = pitch;
  return sound;
}

}  // namespace

void SAudio::SetVolume(float volume) {
  SetBGMVolume(volume);
  SetSEVolume(volume);
}

void SAudio::SetBGMVolume(float volume) { Music().SetVolume(volume); }
void SAudio::SetSEVolume(float volume) { Effects().SetVolume(volume); }
float SAudio::GetBGMVolume() { return Music().Volume(); }
float SAudio::GetSEVolume() { return Effects().Volume(); }
void SAudio::DecreaseBGMVolumeBGM() { SetBGMVolume(Music().Volume() * kDecreasedVolume); }
void SAudio::RestoreBGMVolumeBGM() { SetBGMVolume(Music().Volume() / kDecreasedVolume); }

void SAudio::PlayBGM(const std::string& name, float volumeRate, float delay, float pitch, bool isLoop,
                     bool allowsDuplicate) {
  const auto track = TrackToStart(name, isLoop);
  if (!track) return;
  LOG_INFO("BGM PLAYING: {}", name);
  // The last argument is the one that FadeIn labels "alongside". It cannot make a track play over
  // itself, since TrackToStart has already returned nothing for an address that is playing.
  Music().Play(Adjusted(*track, volumeRate, delay, pitch), allowsDuplicate);
}

void SAudio::FadeOutPlay(const std::string& name, bool loop, Callback callback) {
  // The old track takes the full fade to go out, and the new one starts with no fade-in.
  if (const auto track = TrackToStart(name, loop)) Music().Switch(*track, kFadeSeconds, 0, std::move(callback));
}

void SAudio::FadeIn(const std::string& name) {
  if (const auto track = TrackToStart(name)) Music().Play(*track, /*alongside=*/false, kFadeSeconds);
}

void SAudio::FadeOutAndFadeIn(const std::string& name) {
  if (const auto track = TrackToStart(name)) Music().Switch(*track, kFadeSeconds, kFadeSeconds);
}

void SAudio::CrossFade(const std::string& name) {
  if (const auto track = TrackToStart(name)) Music().CrossFade(*track, kFadeSeconds);
}

bool SAudio::IsBGMPlaying(const std::string& name) {
  return Music().IsPlaying(ResourceManager::Instance().GetAudioBGMFileName(name));
}

void SAudio::StopBGM() { Music().Stop(); }
void SAudio::PauseBGM() { Music().SetPaused(true); }
void SAudio::UnPauseBGM() { Music().SetPaused(false); }
void SAudio::FadeOutBGM() { Music().FadeOut(kFadeSeconds); }
void SAudio::FadeInBGM() { Music().FadeIn(kFadeSeconds); }

void SAudio::PlaySE(const std::string& name, float volumeRate, float delay, float pitch, bool isLoop,
                    Callback callback) {
  // With an unknown name the callback is dropped without being called.
  if (const auto effect = EffectNamed(name, isLoop))
    Effects().Play(Adjusted(*effect, volumeRate, delay, pitch), std::move(callback));
}

void SAudio::StopSE(const std::string& name) {
  if (const auto effect = EffectNamed(name)) Effects().Stop(effect->address);
}

}  // namespace hexwatch
