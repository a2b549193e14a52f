// The parts of the scenario player's view: layers of pictures, the message window, the options of a choice and the
// backlog. Each is a component of a layout; NovelEngine drives them. The window and the backlog row are bases whose
// hooks a game may override; without that they already work.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/motion/tween.h"
#include "engine/novel/novel_player.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"

namespace hexwatch {

class Button;
class DicedImage;
class Image;
class NovelEngine;
class RichText;
class ScrollView;
struct Sprite;
class SpriteAtlas;

// A named layer of the scenario's graphics: the background, a place for a character, or an overlay picture. Showing
// something puts the layer back where the layout had it, and calls on_reset.
class NovelLayer : public Component {
 public:
  void ShowPicture(std::shared_ptr<Sprite> sprite, float seconds);
  void ShowCharacter(std::shared_ptr<SpriteAtlas> atlas, const std::string& pattern, float seconds);
  void Hide(float seconds);
  // Empty, and where the layout put it.
  void Reset();
  bool IsShown() const { return shown_; }
  const std::string& Pattern() const { return pattern_; }

  Handle<DicedImage> image;
  FIELDS(image)

  Event<NovelLayer&> on_reset;

 private:
  void OnCreate() override;
  void ResetPlacement();
  void FadeTo(float alpha, float seconds);

  Vec3 home_position_;
  Vec3 home_scale_{1};
  Tween fade_;
  std::string pattern_;
  bool shown_ = false;
};

// Makes a window as tall as the text inside it needs, and no less than that many lines, keeping the room that its
// layout leaves around the text. The window grows from its pivot.
void FitWindowToText(GameObject& window, const RichText& text, int min_lines = 1);

class NovelMessageWindow : public Component {
 public:
  // The engine shows a page or clears it.
  virtual void ShowPage(const NovelPage& page);
  virtual void ClearPage();

  // What the window's own buttons do. Each may be overridden; the base does what the engine would.
  virtual void OnTapCloseWindow();
  virtual void OnTapBackLog();
  virtual void OnTapSkip(bool is_on);
  virtual void OnSelectionBegin() {}
  virtual void OnTapAuto(int place);

  NovelEngine& Engine() const { return *engine; }

  Handle<NovelEngine> engine;
  Handle<GameObject> window;  // Hidden by OnTapCloseWindow.
  Handle<RichText> text;
  OptionalHandle<RichText> name_text;
  OptionalHandle<GameObject> name_plate;
  OptionalHandle<GameObject> cursor;  // Shown once the whole page is.
  OptionalHandle<Button> auto_button;
  OptionalHandle<Button> skip_button;
  OptionalHandle<Button> backlog_button;
  OptionalHandle<Button> close_button;
  // The window is as tall as its page needs, and no less than this many lines: the text's height and the room that
  // the layout leaves around it.
  bool fits_text = false;
  int min_lines = 1;
  FIELDS(engine, window, text, name_text, name_plate, cursor, auto_button, skip_button, backlog_button, close_button,
         fits_text, min_lines)

 protected:
  // Once, when the window is made; the base wires the buttons.
  virtual void OnInit();
  // Each step, after the engine's.
  virtual void OnLateUpdateWindow();
  // Each time the window is switched on.
  virtual void OnWindowOn() {}

 private:
  void OnCreate() final { OnInit(); }
  void OnEnable() final { OnWindowOn(); }
  void OnLateUpdate() final { OnLateUpdateWindow(); }
};

// The options of a choice, made from a template whose button leads to the option.
class NovelSelection : public Component {
 public:
  void ShowOptions(const std::vector<std::string>& options);
  void Clear();

  Handle<NovelEngine> engine;
  Handle<GameObject> content;
  Template option_template;            // Its first RichText takes the option's text, and its Button the tap.
  OptionalHandle<GameObject> backing;  // Shown while there are options.
  FIELDS(engine, content, option_template, backing)
};

// A row of the backlog. Init may be overridden.
class NovelBacklogRow : public Component {
 public:
  virtual void Init(const NovelBacklogEntry& entry);
  // The row was tapped, with the voice that it would play.
  virtual void OnClicked(const std::string& voice_file_name);

  const NovelBacklogEntry& Entry() const { return entry_; }

  Handle<RichText> text;
  OptionalHandle<RichText> name_text;
  OptionalHandle<GameObject> sound_icon;
  OptionalHandle<Button> button;
  bool several_texts_per_page = false;
  FIELDS(text, name_text, sound_icon, button, several_texts_per_page)

 protected:
  NovelBacklogEntry entry_;
};

// The pages read so far, newest at the bottom.
class NovelBacklog : public Component {
 public:
  void Open(const std::vector<NovelBacklogEntry>& entries);
  void Close();
  bool IsOpen() const { return root->IsActive(); }

  Handle<GameObject> root;
  Handle<ScrollView> list;
  Handle<GameObject> content;
  Template row_template;
  OptionalHandle<Button> close_button;
  FIELDS(root, list, content, row_template, close_button)

 private:
  void OnCreate() override;
};

}  // namespace hexwatch
