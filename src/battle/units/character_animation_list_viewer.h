// A list of the animation players that this battle has made, for looking at in a debugger. No rule reads it.
#pragma once

#include <algorithm>
#include <map>
#include <memory>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class CharacterAnimationComponent;

class CharacterAnimationListViewer : public Component {
 public:
  using Player = std::shared_ptr<CharacterAnimationComponent>;

  static CharacterAnimationListViewer* instance() { return BattleInstances::CharacterAnimationListViewerI(); }

  // Serial numbers start at 1 and are never used twice.
  void Add(Player dat) { mDict[++mSerial] = std::move(dat); }
  void Remove(const Player& dat) {
    const auto found = std::ranges::find_if(mDict, [&](const auto& entry) { return entry.second == dat; });
    if (found != mDict.end()) mDict.erase(found);
  }
  void Clear() { mDict.clear(); }
  const std::map<int, Player>& Players() const { return mDict; }

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  std::map<int, Player> mDict;
  int mSerial = 0;
};

}  // namespace hexwatch
