// Plays music and sound effects by their names in the audio file list, such as "HOME_BGM" or "DECIDE". The clips come
// from the resource cache, so one that has not been loaded is silent. A name that the list lacks is logged and ignored.
// Asking for the music that already plays does nothing, and its callback never runs.
#pragma once

#include <string>

#include "engine/core/delegate.h"

namespace hexwatch {

// The effects that every screen uses.
namespace se_name {
inline constexpr const char* kSelect = "SELECT";
inline constexpr const char* kDecide = "DECIDE";
inline constexpr const char* kCancel = "CANCEL";
}  // namespace se_name

class SAudio {
 public:
  static void SetVolume(float volume);
  static void SetBGMVolume(float volume);
  static void SetSEVolume(float volume);
  static float GetBGMVolume();
  static float GetSEVolume();
  // Halve and double the music's volume.
  static void DecreaseBGMVolumeBGM();
  static void RestoreBGMVolumeBGM();

  static void PlayBGM(const std::string& name, float volumeRate = 1, float delay = 0, float pitch = 1,
                      bool isLoop = true, bool allowsDuplicate = false);
  // Every fade takes one second. `callback` runs when the new track starts.
  static void FadeOutPlay(const std::string& name, bool loop = true, Callback callback = {});
  static void FadeIn(const std::string& name);
  static void FadeOutAndFadeIn(const std::string& name);
  static void CrossFade(const std::string& name);

  static bool IsBGMPlaying(const std::string& name);
  static void StopBGM();
  static void PauseBGM();
  static void UnPauseBGM();
  static void FadeOutBGM();
  static void FadeInBGM();

  // `callback` runs when the effect has played out.
  static void PlaySE(const std::string& name, float volumeRate = 1, float delay = 0, float pitch = 1,
                     bool isLoop = false, Callback callback = {});
  static void StopSE(const std::string& name);
};

}  // namespace hexwatch
