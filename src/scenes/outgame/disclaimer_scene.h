// The first scene, to which a cleared cache and a restart also return. While it shows its notice it forgets what the
// last run had loaded, settles the language, and loads the catalogue, the fonts, the texts and the list of sounds.
// Then, but not before the notice could be read, it changes to the title.
#pragma once

#include <array>
#include <memory>

#include "framework/scene/scene_base.h"

namespace hexwatch {

class Image;
struct Sprite;

class DisclaimerScene : public SceneBase {
 public:
  enum class State { NONE, eUpdateLanguage, START_COROUTINE, LOAD_FONT, LOAD_LOCALIZE_MASTER, GOTO_TITLE, ENDALL };

  Handle<Image> discObject;
  std::array<std::shared_ptr<Sprite>, 3> DiscImage;  // In Japanese, English and Chinese.
  FIELDS(discObject, DiscImage)

 private:
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;

  void CheckUpdateLanguage();
  static void SetSoundVolume();
  Routine LoadEveryThing();

  State goto_title_state_ = State::NONE;
  double start_time_ = 0;
};

}  // namespace hexwatch
