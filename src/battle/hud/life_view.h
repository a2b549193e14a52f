// Shows how many more enemies may reach a goal, and flinches when one does.
#pragma once

#include <array>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Animator;
class Image;

class LifeView : public Component {
 public:
  static LifeView* instance() { return BattleInstances::LifeViewI(); }

  static void Setup();
  // As far as two digits can show it.
  void SetLife(int life);

  std::array<Handle<Image>, 2> mImageLife;
  Handle<Animator> animator;  // with the state "Hurt"
  FIELDS(mImageLife, animator)

 private:
  void OnCreate() override;
  void updateMethod(float dt);

  int mLife = 0;
};

}  // namespace hexwatch
