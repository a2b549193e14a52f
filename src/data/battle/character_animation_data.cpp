/*
 * Looks up a character's animations by action and turns a frame number into a picture. An action
 * leads through Find() to its frame list, whose entries are indices into Sprites(). That list is
 * either the loose sprites set by a tool or the atlas, which is loaded on first use and then kept.
 */
#include "data/battle/character_animation_data.h"

#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {
namespace {

struct ActionNames {
  std::string_view enumerator;
  std::string_view file_word;
};

// Indexed by the value of AnimAction, so the rows must stay in the enumerator order.
constexpr ActionNames kActionNames[] = {
    {"IDLE", "idle"},
    {"DOWN", "down"},
    {"STUN", "stun"},
    {"MELEE_ATK", "meleeatk"},
    {"RANGED_ATK", "rangedatk"},
    {"SKILL", "skill"},
    {"SKILL_ATK", "specialatk"},
    {"MOVE", "move"},
    {"APPEAR", "appear"},
    {"WIN", "win"},
    {"WEAPON", "weapon"},
    {"XANIM", "xanim"},
    {"NONE", "none"},
};

ActionNames NamesOf(AnimAction action) {
  // A negative value turns into a huge index here, so the one comparison rejects both ends.
  const auto index = static_cast<size_t>(action);
  return index < std::size(kActionNames) ? kActionNames[index] : ActionNames{};
}

}  // namespace

std::string_view CHAR_ANIM_DEFINES::ACTION_NAME(ACTION a) { return NamesOf(a).enumerator; }
std::string_view CHAR_ANIM_DEFINES::ActionName(ACTION a) { return NamesOf(a).file_word; }

void ActionAnim::InitDefault(AnimAction actionAnim) {
  using enum AnimAction;
  Speed = 1;
  // These two keep whatever IsLoop they had; only the speed is set.
  if (actionAnim == XANIM || actionAnim == NONE) return;
  IsLoop = actionAnim == IDLE || actionAnim == STUN || actionAnim == MOVE || actionAnim == WEAPON;
}

void CharacterAnimationData::SetSpriteArrayForTool(std::vector<std::shared_ptr<Sprite>> spriteArray) {
  LOG_INFO("{}: Load SpriteArray", name);
  SpriteArray = std::move(spriteArray);
}

const ActionAnim* CharacterAnimationData::Find(AnimAction action) const {
  const auto index = static_cast<size_t>(action);
  // NONE is 12, one past the last slot, and so gives null like an empty slot.
  return index < DictActionAnim.size() && DictActionAnim[index] ? &*DictActionAnim[index] : nullptr;
}

int CharacterAnimationData::GetActionAnimLength(AnimAction action) const {
  const ActionAnim* anim = Find(action);
  return anim ? static_cast<int>(anim->AnimID.size()) : -1;
}

std::shared_ptr<Sprite> CharacterAnimationData::GetActionAnimSprite(AnimAction animAction, int actionID) const {
  const auto& sprites = Sprites();
  // A missing action has length -1, so no frame number passes this check and Find() below cannot
  // return null. With AnimID {4, 5, 6}, frame 1 shows sprite 5.
  if (actionID < 0 || actionID >= GetActionAnimLength(animAction)) return nullptr;
  const int index = Find(animAction)->AnimID[actionID];
  return index >= 0 && index < std::ssize(sprites) ? sprites[index] : nullptr;
}

const std::vector<std::shared_ptr<Sprite>>& CharacterAnimationData::Sprites() const {
  if (!SpriteArray.empty()) return SpriteArray;
  if (!atlas_sprites_) {
    // Filled before loading, so a failed load leaves an empty list and is neither retried nor
    // logged again. A later change of `mSpriteAtlas` has no effect once this is set.
    atlas_sprites_.emplace();
    if (const auto atlas = mSpriteAtlas.empty() ? nullptr : Resources::Load<SpriteAtlas>(mSpriteAtlas)) {
      *atlas_sprites_ = atlas->Sprites();
    } else {
      LOG_ERROR(" Sprite Atlasが設定されていない {}", name);
    }
  }
  return *atlas_sprites_;
}

}  // namespace hexwatch
