/*
 * Keeps a list of looks and one live animator, made from the look in use, and turns fade requests
 * into animator states. Use swaps the animator, while Play starts a state and remembers it in
 * f_action_. The queries combine that remembered action with the animator's progress, so nothing
 * has to be stepped here. Initialize must come first, as it supplies the parent and the first
 * look.
 */
#include "framework/scene/fade_manager.h"

#include <algorithm>

#include "engine/motion/animator.h"

namespace hexwatch {
namespace {

// "fades/Black" gives "Black". Without a slash, rfind returns npos, adding 1 wraps to 0, and the
// whole path is the name.
std::string NameOf(const Template& prefab) { return prefab.path.substr(prefab.path.rfind('/') + 1); }

}  // namespace

void FadeManager::Initialize(GameObject& parent, Template default_prefab) {
  parent_rt_ = &parent;
  fade_prefab_list_ = {std::move(default_prefab)};
  SetFadeIdx(0);
}

void FadeManager::SetSpeed(float speed) {
  fade_speed_ = speed;
  if (animator_) animator_->speed = speed;
}

// The pointer leads into the list, so adding or removing a look can invalidate it.
const Template* FadeManager::FindPrefab(int idx) const {
  return InRange(idx, fade_prefab_list_) ? &fade_prefab_list_[idx] : nullptr;
}

const Template* FadeManager::FindPrefab(std::string_view prefab_name) const {
  const auto found = std::ranges::find(fade_prefab_list_, prefab_name, NameOf);
  return found == fade_prefab_list_.end() ? nullptr : &*found;
}

void FadeManager::AddPrefab(const Template& prefab) {
  if (std::ranges::count(fade_prefab_list_, prefab.path, &Template::path) == 0) fade_prefab_list_.push_back(prefab);
}

void FadeManager::RemovePrefab(const Template& prefab) {
  if (IsInUse(prefab)) return;
  std::erase_if(fade_prefab_list_, [&](const Template& listed) { return listed.path == prefab.path; });
}

bool FadeManager::IsInUse(const Template& prefab) const { return animator_ && animator_->name() == NameOf(prefab); }

void FadeManager::Use(const Template* prefab) {
  if (!prefab || IsInUse(*prefab)) return;
  if (animator_) animator_->object().Destroy();
  animator_ = prefab->Instantiate<Animator>(parent_rt_);
  if (!animator_) return;
  // IsInUse recognises the current look by this object name, so the two must stay in step.
  animator_->object().SetName(NameOf(*prefab));
  animator_->speed = fade_speed_;
  Play(FadeAction::On);
}

void FadeManager::Play(FadeAction action) {
  if (!animator_) return;
  animator_->Play(EnumName(action));
  f_action_ = action;
  if (action == FadeAction::In || action == FadeAction::Out) is_change_start_ = true;
}

bool FadeManager::IsRunning(FadeAction fade) {
  if (std::exchange(is_change_start_, false)) return true;
  return f_action_ == fade && animator_ && animator_->NormalizedTime() < 1;
}

bool FadeManager::HasReached(FadeAction rest, FadeAction fade) const {
  // Play leaves f_action_ at Out when that animation has run out, so a finished fade must count as
  // well as the resting state.
  return f_action_ == rest || (f_action_ == fade && animator_ && animator_->NormalizedTime() >= 1);
}

}  // namespace hexwatch
