// The sprite animations of one unit rank or one kind of enemy: an atlas, and for each action the frames that it shows.
// These are built-in resources under "CharacterAnimationData/Unit/" and "CharacterAnimationData/Enemy/".
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/fields.h"

namespace hexwatch {

struct Sprite;

struct CHAR_ANIM_DEFINES {
  enum class ACTION {
    IDLE,
    DOWN,
    STUN,
    MELEE_ATK,
    RANGED_ATK,
    SKILL,
    SKILL_ATK,
    MOVE,
    APPEAR,
    WIN,
    WEAPON,
    XANIM,
    NONE
  };
  static constexpr int ACTION_NUM = 12;  // without NONE

  // The enumerator's name ("MELEE_ATK") and the word in sprite file names ("meleeatk"). Empty for any other value.
  static std::string_view ACTION_NAME(ACTION a);
  static std::string_view ActionName(ACTION a);
};

using AnimAction = CHAR_ANIM_DEFINES::ACTION;

struct ActionAnim {
  // Normal speed, looping if that is the action's habit.
  void InitDefault(AnimAction actionAnim);

  std::vector<int> AnimID;  // for each frame, its place among the atlas's sprites in name order
  bool IsLoop = false;
  float Speed = 0;  // 1 is eight frames a second
  FIELDS(AnimID, IsLoop, Speed)
};

class CharacterAnimationData {
 public:
  enum class CHAR_TYPE { UNIT = 0, ENEMY = 1 };

  // Null for an action that the character does not have.
  const ActionAnim* Find(AnimAction action) const;
  bool HaveAction(AnimAction action) const { return Find(action) != nullptr; }
  // -1, 0 and false for an action that the character does not have.
  int GetActionAnimLength(AnimAction action) const;
  float GetActionAnimSpeed(AnimAction action) const { return HaveAction(action) ? Find(action)->Speed : 0; }
  bool GetActionAnimIsLoop(AnimAction action) const { return HaveAction(action) && Find(action)->IsLoop; }

  // The picture of a frame; null when there is no such frame. The atlas is loaded by the first call.
  std::shared_ptr<Sprite> GetActionAnimSprite(AnimAction animAction, int actionID) const;
  // Frames then index these loose sprites instead of the atlas.
  void SetSpriteArrayForTool(std::vector<std::shared_ptr<Sprite>> spriteArray);

  std::string name;
  CHAR_TYPE charType = CHAR_TYPE::UNIT;
  float characterScale = 4.5f;
  std::array<std::optional<ActionAnim>, CHAR_ANIM_DEFINES::ACTION_NUM> DictActionAnim;  // by action
  std::string mSpriteAtlas;                                                             // resource path
  FIELDS(name, charType, characterScale, DictActionAnim, mSpriteAtlas)

  // Every frame's picture, in the order that `AnimID` counts. The atlas is loaded by the first call.
  const std::vector<std::shared_ptr<Sprite>>& Sprites() const;

 private:
  std::vector<std::shared_ptr<Sprite>> SpriteArray;
  mutable std::optional<std::vector<std::shared_ptr<Sprite>>> atlas_sprites_;
};

}  // namespace hexwatch
