/*
 * Switches between the mission tabs and leaves for Home, both decided by the name of the button
 * that was clicked.
 */
#include "scenes/outgame/web/mission_scene.h"

#include "engine/ui/button.h"
#include "framework/scene/fade_manager.h"

namespace hexwatch {

void MissionScene::awakeScene() {
  for (Button* button : buttons) {
    // The handle is tested when the click arrives, so the callback does not rely on a raw pointer
    // kept since the scene awoke.
    button->on_click.Add({this, [this, button = Handle<Button>(button)] {
                            if (button) ButtonClick(*button);
                          }});
  }
  ActiveBackground(0);
}

void MissionScene::ActiveBackground(int idx) {
  // An index of 2 leaves just the third entry active. The two lists are walked separately, so
  // their lengths may differ.
  for (int i = 0; i < std::ssize(background_objs); ++i) background_objs[i]->SetActive(i == idx);
  for (int i = 0; i < std::ssize(tab_marks); ++i) tab_marks[i]->SetActive(i == idx);
}

bool MissionScene::readyScene() {
  FadeManager::In();
  return true;
}

void MissionScene::ButtonClick(Button& button) {
  static constexpr std::string_view kTabs[] = {"TabDailyButton", "TabWeeklyButton", "TabAchievementButton",
                                               "TabLimitDateButton"};
  const std::string& name = button.object().name();
  if (name == "BackButton" || name == "HomeButton") {
    FadeToScene(scene_name::kHome);
    return;
  }
  // The position in kTabs is the background's index: "TabWeeklyButton" gives 1. Other names change
  // nothing.
  for (int i = 0; i < std::ssize(kTabs); ++i) {
    if (name == kTabs[i]) ActiveBackground(i);
  }
}

bool MissionScene::endScene() { return FadeManager::IsOn() || FadeManager::IsOff(); }

}  // namespace hexwatch
