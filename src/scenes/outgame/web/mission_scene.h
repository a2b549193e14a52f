// The missions screen, for now only its frame: four tabs that each show their own background, and the way back Home.
#pragma once

#include <vector>

#include "framework/scene/scene_base.h"

namespace hexwatch {

class Button;

class MissionScene : public SceneBase {
 public:
  // Daily, weekly, achievements and limited-time, in that order.
  void ActiveBackground(int idx);
  void ButtonClick(Button& button);

  std::vector<Handle<GameObject>> background_objs;
  std::vector<Handle<Button>> buttons;
  // The tabs' marks, in the order of the backgrounds.
  std::vector<Handle<GameObject>> tab_marks;
  FIELDS(background_objs, buttons, tab_marks)

 private:
  void awakeScene() override;
  bool readyScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "MISSION_BGM"; }
};

}  // namespace hexwatch
