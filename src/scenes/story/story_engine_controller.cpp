#include "scenes/story/story_engine_controller.h"

#include "engine/scene/world.h"

namespace hexwatch {

NovelEngine& StoryEngineStarter::Engine() {
  if (!engine) {
    for (NovelEngine* found : object().scene().top().GetComponentsInChildren<NovelEngine>()) {
      engine = found;
      break;
    }
  }
  return *engine;
}

Routine StoryEngineStarter::LoadEngineAsync() {
  NovelFileManager& files = *Engine().files;
  files.custom_load = true;
  if (!enableDownload) files.enable_download = false;
  if (!startScenario.empty()) LOG_DEBUG("story: the start label is {}", startScenario);
  if (localScenarios && scenarios_) {
    LoadAllChapters = true;
  } else {
    co_await LoadScenarioAsync();
  }
  Engine().Boot(std::move(scenarios_).value_or(std::vector<ScenarioChapter>{}), rootResourceDir);
  scenarios_.reset();
}

// Every chapter is asked for at once; they are added in the order of the keys.
Routine StoryEngineStarter::LoadScenarioAsync() {
  scenarios_.emplace();
  std::vector<std::shared_ptr<NovelFile>> requested;
  for (const std::string& key : chapterKeyList) {
    requested.push_back(Engine().files->GetFile({.FileName = key, .type = NovelFileInfo::Type::Text}));
    RequestChapter(requested.back());
  }
  for (const std::shared_ptr<NovelFile>& file : requested) co_await LoadChapterAsync(file);
  LOG_WARNING("Load All Chapters");
  LoadAllChapters = true;
}

void StoryEngineStarter::RequestChapter(const std::shared_ptr<NovelFile>& file) {
  std::shared_ptr<bool>& over = loading_[file.get()];
  if (over) return;
  over = std::make_shared<bool>(false);
  // The file may call back after this routine has gone with its scene. It keeps its callbacks, so they must not keep
  // it.
  file->LoadAsync(Callback::Unowned([over] { *over = true; }),
                  Callback::Unowned([over, name = std::string(file->FileName())] {
                    LOG_ERROR("the scenario chapter {} could not be loaded", name);
                    *over = true;
                  }));
}

// A chapter that fails is logged and left out, so that the others still play.
Routine StoryEngineStarter::LoadChapterAsync(std::shared_ptr<NovelFile> file) {
  RequestChapter(file);
  const std::shared_ptr<bool> over = loading_[file.get()];
  const bool* done = over.get();
  co_await WaitUntil([done] { return *done; });
  loading_.erase(file.get());
  if (!file->IsLoadEnd()) co_return;
  if (std::optional<ScenarioChapter> chapter = NovelEngine::ReadChapter(*file)) {
    scenarios_->push_back(std::move(*chapter));
  } else {
    LOG_ERROR("{} is  not scenario file", file->FileName());
  }
}

void StoryEngineController::StartLoadEngine() { StartRoutine(advEngineStarter->LoadEngineAsync()); }

// Each jump waits on its own, and a later jump does not call an earlier one off: its callback still runs, when the
// engine next reports an end or a pause, which may be that of the later scenario. The callers are ready for that: the
// interaction jumps with no callback but for its stills, during which it makes no other jump, and the story scene's
// callback does nothing more than reset the time scale under the interaction's base label.
void StoryEngineController::JumpScenario(std::string label, OnComplete on_complete) {
  StartRoutine(JumpScenarioAsync(std::move(label), std::move(on_complete)));
}

void StoryEngineController::JumpScenario(std::string label, const OnStart& on_start, OnComplete on_complete,
                                         const OnFailed& on_failed) {
  if (label.empty()) {
    on_failed();
    LOG_ERROR("シナリオラベルが空です");
    return;
  }
  if (label.front() == '*') label.erase(0, 1);
  if (!advEngine->Player().HasScenario(label)) {
    on_failed();
    LOG_ERROR("{}はまだロードされていないか、存在しないシナリオです！", label);
    return;
  }
  on_start();
  JumpScenario(std::move(label), std::move(on_complete));
}

Routine StoryEngineController::JumpScenarioAsync(std::string label, OnComplete on_complete) {
  advEngine->Jump(std::move(label));
  IsPlaying = true;
  co_await WaitUntil([this] { return advEngine->IsEndOrPause(); });
  IsPlaying = false;
  on_complete();
}

void StoryEngineController::StopSkip() {
  advEngine->Player().SetAutoAdvance(false);
  Time::SetScale(1);
}

void StoryEngineController::ChangeMessageSpeed(float speed) {
  if (defaultSpeed < 0) defaultSpeed = advEngine->MessageSpeed();
  advEngine->SetMessageSpeed(speed);
}

void StoryEngineController::ResetMessageSpeed() {
  if (defaultSpeed >= 0) advEngine->SetMessageSpeed(defaultSpeed);
}

}  // namespace hexwatch
