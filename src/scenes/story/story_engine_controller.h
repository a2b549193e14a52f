// What stands between the game's scenes and the scenario player. StoryEngineStarter boots it, with the chapters of a
// container in the layout or those that its key list names, loaded through the player's files; StoryEngineController
// starts the starter, jumps to labels and reports the end of a scenario, and sets a few of the player's settings.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/novel/novel_engine.h"

namespace hexwatch {

class StoryEngineStarter : public Component {
 public:
  const std::vector<std::string>& ChapterKeyList() const { return chapterKeyList; }
  void SetChapterKeyList(std::vector<std::string> keys) { chapterKeyList = std::move(keys); }
  const std::string& RootResourceDir() const { return rootResourceDir; }
  void SetRootResourceDir(std::string dir) { rootResourceDir = std::move(dir); }
  NovelEngine& Engine();
  // The chapters that are booted; set them to boot without loading any.
  std::optional<std::vector<ScenarioChapter>>& Scenarios() { return scenarios_; }
  bool FinishLoadAll() const { return LoadAllChapters; }

  Routine LoadEngineAsync();
  Routine LoadScenarioAsync();
  Routine LoadChapterAsync(std::shared_ptr<NovelFile> file);

  std::string startScenario;
  bool enableDownload = true;
  bool localScenarios = false;  // Boot from `Scenarios()` as they were set.
  std::vector<std::string> chapterKeyList;
  std::string rootResourceDir;
  OptionalHandle<NovelEngine> engine;
  FIELDS(startScenario, enableDownload, localScenarios, chapterKeyList, rootResourceDir, engine)

  bool LoadAllChapters = false;

 private:
  // Starts a chapter's load, once.
  void RequestChapter(const std::shared_ptr<NovelFile>& file);

  std::optional<std::vector<ScenarioChapter>> scenarios_;
  std::map<const NovelFile*, std::shared_ptr<bool>> loading_;  // Whether each chapter asked for has called back.
};

class StoryEngineController : public Component {
 public:
  using OnStart = Callback;
  using OnComplete = Callback;
  using OnFailed = Callback;

  NovelEngine& AdvEngine() const { return *advEngine; }
  StoryEngineStarter& AdvEngineStarter() const { return *advEngineStarter; }

  virtual void StartLoadEngine();
  void JumpScenario(std::string label) { JumpScenario(std::move(label), OnComplete{}); }
  void JumpScenario(std::string label, OnComplete on_complete);
  void JumpScenario(std::string label, OnComplete on_complete, const OnFailed& on_failed) {
    JumpScenario(std::move(label), {}, std::move(on_complete), on_failed);
  }
  // Checks the label first: an empty one, or one that no chapter has, fails.
  void JumpScenario(std::string label, const OnStart& on_start, OnComplete on_complete, const OnFailed& on_failed);

  void StopSkip();
  void SetInputTrigCustom(bool flag) { advEngine->SetInputTrigCustom(flag); }
  void ChangeMessageSpeed(float speed);
  void ResetMessageSpeed();

  Handle<NovelEngine> advEngine;
  Handle<StoryEngineStarter> advEngineStarter;
  FIELDS(advEngine, advEngineStarter)

  bool IsLoadEngineError = false;
  bool IsPlaying = false;

 private:
  Routine JumpScenarioAsync(std::string label, OnComplete on_complete);

  float defaultSpeed = -1;
};

}  // namespace hexwatch
