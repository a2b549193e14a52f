/*
 * Carries out on the screen what the scenario player asks for. `OnCreate` makes the engine the
 * player's stage, `Boot` hands over the chapters, and each `OnUpdate` steps the player, which
 * calls back into `Background`, `Show`, `Page`, `Choice` and the rest. Pictures may arrive later
 * than they are asked for, so each request raises its layer's number in `layer_requests_`, and
 * `LoadInto` shows a file only if that number is still its own.
 */
#include "engine/novel/novel_engine.h"

#include <algorithm>

#include "engine/motion/tweens.h"
#include "engine/novel/novel_widgets.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
void NovelEngine::OnCreate() {
  player_.SetStage(this);
  if (tap_catcher) {
    tap_catcher->on_click.Add({this, &NovelEngine::OnScreenTap});
    // Off until `OnUpdate` finds a running scenario.
    tap_catcher->object().SetActive(false);
  }
  if (fader) fader->SetAlpha(0);
}

void NovelEngine::Boot(std::vector<ScenarioChapter> chapters, std::string resource_root) {
  resource_root_ = std::move(resource_root);
  player_.Boot(std::move(chapters));
}

// Problems are logged but reject nothing: a chapter with errors is still returned if it has a
// scenario.
std::optional<ScenarioChapter> NovelEngine::ReadChapter(const NovelFile& file) {
  ParsedChapter parsed = ParseScenarioChapter(file.text, file.FileName());
  for (const ScenarioProblem& problem : parsed.problems) {
    LOG_ERROR("{}:{}: {}", file.FileName(), problem.line, problem.message);
  }
  if (parsed.chapter.scenarios.empty()) return std::nullopt;
  return std::move(parsed.chapter);
}

void NovelEngine::LoadChapter(const std::string& key, Callback done) {
  // Unlike a picture's name, the key is used without `resource_root_`.
  std::shared_ptr<NovelFile> file = Files().GetFile({.FileName = key, .type = NovelFileInfo::Type::Text});
  // Copies `done`, so it has to come before `fail`, which moves it away. Both share ownership of
  // the file.
  const auto add = [this, file, done] {
    if (std::optional<ScenarioChapter> chapter = ReadChapter(*file)) {
      player_.AddChapter(std::move(*chapter));
    } else {
      LOG_ERROR("{} is  not scenario file", file->FileName());
    }
    done();
  };
  const auto fail = [file, done = std::move(done)] {
    LOG_ERROR("the chapter {} could not be loaded", file->FileName());
    done();
  };
  file->LoadAsync({this, add}, {this, fail});
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): its poses are moved in
void NovelEngine::SetCharacterSheet(std::vector<NovelCharacterPose> poses) {
  poses_.clear();
  // Of two rows for the same character and expression the first stays.
  for (NovelCharacterPose& pose : poses) poses_.try_emplace({pose.character, pose.expression}, std::move(pose));
}

NovelFileManager& NovelEngine::Files() {
  if (!files) files = &object().AddComponent<NovelFileManager>();
  return *files;
}

NovelLayer* NovelEngine::FindLayer(std::string_view name) const {
  if (background && background->name() == name) return background.get();
  for (const Handle<NovelLayer>& layer : layers) {
    if (layer && layer->name() == name) return layer.get();
  }
  return nullptr;
}

void NovelEngine::ResetLayers() {
  for (const Handle<NovelLayer>& layer : layers) {
    if (!layer) continue;
    // A picture still loading must not appear on the cleared layer.
    ++layer_requests_[layer.get()];
    layer->Reset();
  }
}

void NovelEngine::OnUpdate() {
  // Stepped first, so the catcher follows a scenario that starts or ends in this very step.
  player_.Step(Time::Delta());
  if (tap_catcher) tap_catcher->object().SetActive(player_.IsRunning());
}

void NovelEngine::OnScreenTap() {
  // One tap does one thing: it brings back a hidden window, or is swallowed by an open backlog,
  // and only otherwise reaches the player.
  if (window_hidden_) return SetWindowHidden(false);
  if (IsBacklogShown()) return;
  player_.Tap();
}

void NovelEngine::Choose(int index) { player_.Choose(index); }

void NovelEngine::SetWindowHidden(bool hidden) {
  window_hidden_ = hidden;
  if (message_window) message_window->window->SetActive(!hidden);
  if (selection) selection->object().SetActive(!hidden);
}

bool NovelEngine::IsBacklogShown() const { return backlog && backlog->IsOpen(); }

void NovelEngine::OpenBacklog() {
  if (backlog) backlog->Open(player_.Backlog());
}

void NovelEngine::CloseBacklog() {
  if (backlog) backlog->Close();
}

void NovelEngine::LoadInto(NovelLayer& layer, NovelFileInfo info, std::string pattern, float seconds) {
  info.FileName = resource_root_ + info.FileName;
  // If A is request 4 and B becomes 5 before A has loaded, A finds 5 and does nothing. The handle
  // covers a layer destroyed in the meantime.
  const int request = ++layer_requests_[&layer];
  std::shared_ptr<NovelFile> file = Files().GetFile(info);
  const Handle<NovelLayer> target(&layer);
  const auto show = [this, file, target, request, pattern = std::move(pattern), seconds] {
    if (!target || layer_requests_[target.get()] != request) return;
    if (file->Info().type == NovelFileInfo::Type::Other) {
      target->ShowCharacter(file->other, pattern, seconds);
    } else {
      target->ShowPicture(file->texture, seconds);
    }
  };
  const auto fail = [file] { LOG_ERROR("the scenario's picture {} could not be loaded", file->FileName()); };
  // A file whose load has already ended is shown within this call, without waiting for a callback.
  if (file->IsLoadEnd()) return show();
  file->LoadAsync({this, show}, {this, fail});
}

void NovelEngine::Background(const std::string& name, float seconds) {
  LoadInto(*background, {.FileName = background_folder + name, .type = NovelFileInfo::Type::Texture}, {}, seconds);
}

NovelFileInfo NovelEngine::PictureFile(const std::string& character, const std::string& pose,
                                       std::string* pattern) const {
  // For a picture the pose is the file's name, and `pattern` stays as it was.
  if (character == "picture") return {.FileName = picture_folder + pose, .type = NovelFileInfo::Type::Texture};
  const auto found = poses_.find({character, pose});
  if (found == poses_.end()) LOG_WARNING("the character sheet has no {} looking {}", character, pose);
  // A pose missing from the sheet falls back to the names in the scenario: "mei" looking "smile"
  // gives the file "mei" and the pattern "smile".
  if (pattern) *pattern = found == poses_.end() ? pose : found->second.pattern;
  const std::string& file = found == poses_.end() ? character : found->second.file;
  return {.FileName = character_folder + file, .type = NovelFileInfo::Type::Other};
}

// Builds the names just as `Background`, `Show` and `LoadInto` do, so that they match the later
// requests. Poses that share a file give one entry.
std::vector<NovelFileInfo> NovelEngine::UsedFiles() const {
  using Kind = ScenarioAsset::Kind;
  std::vector<NovelFileInfo> used;
  for (const ScenarioChapter& chapter : player_.Chapters()) {
    for (const ScenarioAsset& asset : chapter.Assets()) {
      NovelFileInfo info;
      if (asset.kind == Kind::Background) {
        info = {.FileName = background_folder + asset.name, .type = NovelFileInfo::Type::Texture};
      } else if (asset.kind == Kind::Character || asset.kind == Kind::Picture) {
        info = PictureFile(asset.kind == Kind::Picture ? "picture" : asset.name, asset.detail, nullptr);
      } else {
        continue;
      }
      info.FileName = resource_root_ + info.FileName;
      const auto same = [&](const NovelFileInfo& other) { return other.FileName == info.FileName; };
      if (std::ranges::none_of(used, same)) used.push_back(std::move(info));
    }
  }
  return used;
}

void NovelEngine::Show(const std::string& layer_name, const std::string& character, const std::string& pose,
                       float seconds) {
  NovelLayer* layer = FindLayer(layer_name);
  if (!layer) {
    LOG_ERROR("the scenario shows something on \"{}\", which is no layer", layer_name);
    return;
  }
  std::string pattern;
  NovelFileInfo info = PictureFile(character, pose, &pattern);
  LoadInto(*layer, std::move(info), std::move(pattern), seconds);
}

// Raises the number too, so a picture on its way does not appear after the hiding. "all" goes
// through `layers` and not `background`, which can be hidden by its name; an unknown name is
// ignored.
void NovelEngine::Hide(const std::string& layer_name, float seconds) {
  const auto hide = [&](NovelLayer& layer) {
    ++layer_requests_[&layer];
    layer.Hide(seconds);
  };
  if (layer_name == "all") {
    for (const Handle<NovelLayer>& layer : layers) {
      if (layer) hide(*layer);
    }
  } else if (NovelLayer* layer = FindLayer(layer_name)) {
    hide(*layer);
  }
}

void NovelEngine::Fade(bool out, float seconds) {
  if (!fader) return;
  fader->object().SetActive(true);
  // As with a layer, a fade under way would otherwise go on after a later one.
  fade_.Kill();
  // Set at once; the old tween is already killed and cannot overwrite it.
  if (seconds <= 0) return fader->SetAlpha(out ? 1.0f : 0.0f);
  fade_ = TweenOpacity(fader->object(), out ? 1.0f : 0.0f, seconds).SetEase(Ease::Linear);
}

void NovelEngine::Page(const NovelPage& page) {
  if (message_window) message_window->ShowPage(page);
}

// The question stays in the window while the options are up.
void NovelEngine::Choice(const std::vector<std::string>& options) {
  if (message_window) {
    const NovelPage& question = player_.CurrentPage();
    if (!question.text.empty()) {
      message_window->ShowPage(question);
      message_window->text->visible_characters = question.characters;
      // The count was written straight into the field, so the text has to be told.
      message_window->text->OnFieldsChanged();
    }
    message_window->OnSelectionBegin();
  }
  // The options are shown even without a message window.
  if (selection) selection->ShowOptions(options);
}

void NovelEngine::Clear() {
  if (message_window) message_window->ClearPage();
  if (selection) selection->Clear();
}

}  // namespace hexwatch
