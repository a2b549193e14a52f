// Overlays that other scenes open, for looking at them on their own: "overlay FullWebView URL http://...".

#include "framework/scene/scene_manager.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

// "overlay NAME [KEY VALUE]..." adds that scene over the active one, as a scene of the game would.
void AddOverlay(Playthrough& play, Words& words) {
  play.EnsureStarted();
  const std::string name = words.Take();
  Params params;
  while (!words.empty()) {
    const std::string key = words.Take();
    params.Set(key, words.Take());
  }
  SceneManager::AddScene(name, std::move(params));
}

}  // namespace

void AddHomeWords(Vocabulary& vocabulary) { vocabulary.commands["overlay"] = AddOverlay; }

}  // namespace hexwatch::play
