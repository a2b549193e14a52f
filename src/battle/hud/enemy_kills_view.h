// Shows how many of the stage's enemies are gone, defeated or through a goal, and how many there are in all.
#pragma once

#include <array>
#include <span>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;

class EnemyKillsView : public Component {
 public:
  static EnemyKillsView* instance() { return BattleInstances::EnemyKillsViewI(); }

  static void Setup();
  void SetKillsCount(int value) { mKillsCount = value; }
  void SetEnemyCount(int value) { mEnemyCount = value; }

  std::array<Handle<Image>, 3> mImageKillsCount;
  std::array<Handle<Image>, 3> mImageEnemyCount;
  // The digits have no sign, so a negative count shows in a colour of its own.
  Color count_color;
  Color negative_color;
  FIELDS(mImageKillsCount, mImageEnemyCount, count_color, negative_color)

 private:
  void OnCreate() override;
  void updateMethod(float dt);
  void Write(std::span<const Handle<Image>> digits, int count) const;

  int mKillsCount = 0;
  int mEnemyCount = 0;
};

}  // namespace hexwatch
