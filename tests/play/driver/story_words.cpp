// Opening a story directly, and reading the state of the one that is open.

#include "engine/novel/novel_engine.h"
#include "engine/render/effects/screen_ripple.h"
#include "framework/common/common_scene.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "play/driver/short_cut.h"
#include "play/driver/vocabulary.h"
#include "scenes/story/folio_scene.h"

namespace hexwatch::play {
namespace {

// "story LABEL [then SCENE]": the full story scene, as the stage selection opens it. As a script's first step it
// also logs in, without the title.
void OpenStory(Playthrough& play, Words& words) {
  play.IsRunning() ? AwaitTransfers(play) : StartPastTitle(play);
  const std::string label = words.Take();
  const std::string next = words.TakeIf("then") ? words.Take() : std::string(scene_name::kTitle);
  CloseScenes(play);
  Common().keepScenarioLabel = label;
  SceneManager::AddScene(scene_name::kFolio, {{"next_scene_name", next}});
  play.StepUntilClear([] {
    return std::string(SceneManager::GetActiveSceneName() == scene_name::kFolio ? "" : "the story has not opened");
  });
}

NovelEngine* OpenEngine() {
  auto* story = dynamic_cast<FolioScene*>(SceneManager::GetSceneBase(scene_name::kFolio));
  return story && story->advEngine ? story->advEngine.get() : nullptr;
}

}  // namespace

void AddStoryWords(Vocabulary& vocabulary) {
  vocabulary.commands["story"] = OpenStory;
  // Empty while no story is open.
  const auto add = [&](const char* name, std::string (*read)(NovelEngine&)) {
    vocabulary.values[name] = [read](Words&) {
      return [read] {
        NovelEngine* engine = OpenEngine();
        return engine ? read(*engine) : std::string();
      };
    };
  };
  add("story_label", [](NovelEngine& engine) { return engine.Player().Label(); });
  add("story_auto", [](NovelEngine& engine) { return std::string(engine.Player().IsAutoAdvance() ? "on" : "off"); });
  add("story_backlog", [](NovelEngine& engine) { return std::to_string(engine.Player().Backlog().size()); });
  add("story_hero", [](NovelEngine& engine) { return engine.Player().Get<std::string>("syspHero").value_or(""); });
  // "running" while a scenario's screen ripple runs over the pictures, else "still".
  add("story_ripple", [](NovelEngine& engine) {
    const ScreenRipple* ripple = engine.object().GetComponentInChildren<ScreenRipple>();
    return std::string(ripple && ripple->HasEffect() ? "running" : "still");
  });
  vocabulary.values["time_scale"] = [](Words&) { return [] { return fmt::format("{:g}", Time::Scale()); }; };
}

}  // namespace hexwatch::play
