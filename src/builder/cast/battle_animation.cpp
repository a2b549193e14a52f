/*
 * Keeps the actions of a doll's rig that its kind of character plays, gathers their distinct
 * frames into a sorted list, and writes each action as indexes into that list. The atlas is drawn
 * elsewhere from the same list, so its order must not change afterwards.
 */
#include "builder/cast/battle_animation.h"

#include <algorithm>
#include <set>

namespace hexwatch {
namespace {

using CharType = CharacterAnimationData::CHAR_TYPE;

// Units never walk, and enemies neither make an entrance, use a skill nor cheer.
bool IsEverPlayed(AnimAction action, CharType type) {
  using enum AnimAction;
  if (type == CharType::UNIT) return action != MOVE;
  return action != APPEAR && action != SKILL && action != SKILL_ATK && action != WIN;
}

std::vector<DollRig::Action> ActionsOf(const Doll& doll, CharType type) {
  std::vector<DollRig::Action> actions = doll.body->rig->Actions();
  std::erase_if(actions, [&](const DollRig::Action& action) { return !IsEverPlayed(action.action, type); });
  // A missile is no action of the rig, so it is added as a WEAPON action with a single frame.
  if (doll.HasMissile()) actions.push_back({AnimAction::WEAPON, 1, {kMissileLayer}});
  return actions;
}

}  // namespace

BattleAnimation::BattleAnimation(const Doll& doll, CharType type, const std::string& name) {
  const std::string path = (type == CharType::UNIT ? "Unit/" : "Enemy/") + name;
  resource = "CharacterAnimationData/" + path;
  record.name = name;
  record.charType = type;
  record.mSpriteAtlas = "CharacterFrames/" + path;

  const std::vector<DollRig::Action> actions = ActionsOf(doll, type);
  std::set<std::string> distinct;
  for (const DollRig::Action& action : actions) distinct.insert(action.frames.begin(), action.frames.end());
  frames.assign(distinct.begin(), distinct.end());

  for (const DollRig::Action& action : actions) {
    // Slots of actions that were filtered out stay empty.
    ActionAnim& anim = record.DictActionAnim[static_cast<std::size_t>(action.action)].emplace();
    anim.InitDefault(action.action);
    anim.Speed = action.speed;
    for (const std::string& frame : action.frames) {
      // Every frame is in the sorted list, so lower_bound finds it exactly. With frames a, b and
      // c, an action b, a, b becomes 1, 0, 1.
      anim.AnimID.push_back(static_cast<int>(std::ranges::lower_bound(frames, frame) - frames.begin()));
    }
  }
}

}  // namespace hexwatch
