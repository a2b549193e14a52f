// The prompt to pick a cell, which takes the skill button's place for a unit whose ready skill puts something on one.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class TokenUIManager : public Component {
 public:
  static TokenUIManager* instance() { return BattleInstances::TokenUIManagerI(); }

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }

 private:
  void OnCreate() override { BattleInstances::Claim(this); }
};

}  // namespace hexwatch
