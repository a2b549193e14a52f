// The scenario player with its view: it steps a NovelPlayer on engine time, and shows what that asks for on its layers,
// message window, options and backlog. Pictures come through the file manager; music, effects and ambience go to the
// game's listeners, by the names that the scenario uses.
//
//   engine->Boot(chapters);      // or later; a jump waits for it
//   engine->Jump("tuto_001");
//   ... engine->IsEndOrPause() ...
//
// While a scenario runs, the tap catcher takes every tap on the screen: it shows a hidden window again, or shows the
// whole page, or goes on. An idle player catches nothing. The end of a scenario keeps its pictures and music.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/novel/novel_files.h"
#include "engine/novel/novel_player.h"

namespace hexwatch {

class Button;
class Image;
class NovelBacklog;
class NovelLayer;
class NovelMessageWindow;
class NovelSelection;

// One expression of a character: the file that holds it and its name in there.
struct NovelCharacterPose {
  std::string character;
  std::string expression;
  std::string file;
  std::string pattern;
};

class NovelEngine : public Component, private NovelStage {
 public:
  NovelPlayer& Player() { return player_; }
  const NovelPlayer& Player() const { return player_; }

  void Boot(std::vector<ScenarioChapter> chapters, std::string resource_root = {});
  bool IsBooted() const { return player_.IsBooted(); }
  const std::string& ResourceRoot() const { return resource_root_; }
  void Jump(std::string label) { player_.Jump(std::move(label)); }
  bool IsEndOrPause() const { return player_.IsEndOrPause(); }
  void EndScenario() { player_.EndScenario(); }

  // Reads a loaded text file as a chapter, or none when it holds no scenario.
  static std::optional<ScenarioChapter> ReadChapter(const NovelFile& file);
  // Loads a chapter by its file's name through the file manager and adds it; `done` is called either way.
  void LoadChapter(const std::string& key, Callback done);

  // The files of the pictures that the chapters show.
  std::vector<NovelFileInfo> UsedFiles() const;

  void SetCharacterSheet(std::vector<NovelCharacterPose> poses);
  using NameOf = Delegate<std::string(const std::string& speaker)>;
  void SetSpeakerNames(NameOf name_of) { name_of_ = std::move(name_of); }

  // The interface's state.
  bool IsWindowHidden() const { return window_hidden_; }
  void SetWindowHidden(bool hidden);
  bool IsBacklogShown() const;
  void OpenBacklog();
  void CloseBacklog();
  void SetInputTrigCustom(bool custom) { input_trig_custom_ = custom; }
  bool IsInputTrigCustom() const { return input_trig_custom_; }
  // What a tap on the screen does while a scenario runs.
  void OnScreenTap();
  void Choose(int index);

  // Clears every layer and puts it back where the layout had it, as after a new chapter.
  void ResetLayers();
  // The graphics: a layer by name, or null.
  NovelLayer* FindLayer(std::string_view name) const;

  float MessageSpeed() const { return player_.message_speed; }
  void SetMessageSpeed(float speed) { player_.message_speed = speed; }

  Handle<NovelLayer> background;
  std::vector<Handle<NovelLayer>> layers;
  OptionalHandle<NovelMessageWindow> message_window;
  OptionalHandle<NovelSelection> selection;
  OptionalHandle<NovelBacklog> backlog;
  OptionalHandle<NovelFileManager> files;
  OptionalHandle<Image> fader;         // Black, over the pictures and under the window.
  OptionalHandle<Button> tap_catcher;  // The whole screen.
  std::string background_folder;
  std::string character_folder;
  std::string picture_folder;
  float music_volume = 1;
  float se_volume = 1;
  float ambience_volume = 1;
  FIELDS(background, layers, message_window, selection, backlog, files, fader, tap_catcher, background_folder,
         character_folder, picture_folder, music_volume, se_volume, ambience_volume)

  // Before each page and at each jump, before the text is expanded.
  Event<> on_page_start;
  Event<const std::string&> on_music;
  Event<const std::string&> on_effect;
  Event<const std::string&> on_ambience;

 private:
  void OnCreate() override;
  void OnUpdate() override;

  NovelFileManager& Files();
  // Loads a picture and shows it when it comes; a later request for the layer wins.
  NovelFileInfo PictureFile(const std::string& character, const std::string& pose, std::string* pattern) const;
  void LoadInto(NovelLayer& layer, NovelFileInfo info, std::string pattern, float seconds);

  void Background(const std::string& name, float seconds) override;
  void Show(const std::string& layer, const std::string& character, const std::string& pose, float seconds) override;
  void Hide(const std::string& layer, float seconds) override;
  void Fade(bool out, float seconds) override;
  void Music(const std::string& name) override { on_music(name); }
  void Effect(const std::string& name) override { on_effect(name); }
  void Ambience(const std::string& name) override { on_ambience(name); }
  void PageStart() override { on_page_start(); }
  void Page(const NovelPage& page) override;
  void Choice(const std::vector<std::string>& options) override;
  void Clear() override;
  std::string SpeakerName(const std::string& speaker) override { return name_of_(speaker); }

  NovelPlayer player_;
  std::string resource_root_;
  std::map<std::pair<std::string, std::string>, NovelCharacterPose> poses_;
  std::map<const NovelLayer*, int> layer_requests_;
  NameOf name_of_;
  bool window_hidden_ = false;
  bool input_trig_custom_ = false;
  Tween fade_;
};

}  // namespace hexwatch
