/*
 * Scales the frame's time once and passes it on in a fixed order: the clock, the system list, the
 * update list, the late list. The public registration methods name their list by a member pointer,
 * so one Register and one Unregister serve all three. A pause works through the multiplier alone:
 * callbacks are still called, with a time of 0.
 */
#include "battle/flow/update_manager.h"

#include "battle/flow/battle_scene.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/motion/particle_system.h"

namespace hexwatch {
namespace {

constexpr float kParticlePace = 0.5f;

bool IsWorldFrozen() {
  using enum BattlePlayStat;
  const BattleScene* scene = BattleScene::instance();
  // Without a battle scene the world counts as running.
  if (!scene) return false;
  const BattlePlayStat state = scene->GetPlayStat();
  return state == WIN || state == LOSE || state == LOSE_WAIT || state == LOSE_TAPWAIT || state == END;
}

}  // namespace

void UpdateManager::RegisterSystemUpdateMethod(UpdateMethod method, PRIORITY priority) {
  Register(&UpdateManager::mSetSystemUpdate, std::move(method), priority);
}

void UpdateManager::RegisterUpdateMethod(UpdateMethod method, PRIORITY priority) {
  Register(&UpdateManager::mSetUpdate, std::move(method), priority);
}

void UpdateManager::RegisterSystemLateUpdateMethod(UpdateMethod method, PRIORITY priority) {
  Register(&UpdateManager::mSetSystemLateUpdate, std::move(method), priority);
}

void UpdateManager::UnregisterSystemUpdateMethod(const UpdateMethod& method) {
  Unregister(&UpdateManager::mSetSystemUpdate, method);
}

void UpdateManager::UnregisterUpdateMethod(const UpdateMethod& method) {
  const std::optional<PRIORITY> priority = Unregister(&UpdateManager::mSetUpdate, method);
  if (!priority) return;
  // The log names a component by its path in the scene and another target by its address.
  const auto* component = dynamic_cast<const Component*>(method.target());
  const std::string target =
      component ? component->object().Path() : fmt::format("{}", static_cast<const void*>(method.target()));
  LOG_INFO("REMOVE{}: Priority={}", target, PriorityName(*priority));
}

void UpdateManager::UnregisterSystemLateUpdateMethod(const UpdateMethod& method) {
  Unregister(&UpdateManager::mSetSystemLateUpdate, method);
}

void UpdateManager::Register(List UpdateManager::*list, UpdateMethod method, PRIORITY priority) {
  if (UpdateManager* self = instance()) {
    (self->*list).Add(std::move(method), priority);
  } else {
    LOG_ERROR("a battle component was created before the frame dispatcher");
  }
}

std::optional<UpdateManager::PRIORITY> UpdateManager::Unregister(List UpdateManager::*list,
                                                                 const UpdateMethod& method) {
  UpdateManager* self = instance();
  return self ? (self->*list).Remove(method) : std::nullopt;
}

void UpdateManager::SetSpeedMultiplier(float multiplier) {
  if (UpdateManager* self = instance()) self->mSpeedMultiplier = multiplier;
  // Runs even when there is no dispatcher. Double speed gives particles 2 * 0.5 = 1.
  ParticleSystem::SetAllSimulationSpeeds(multiplier * kParticlePace);
}

void UpdateManager::UpdateScene() {
  mDeltaTime = Time::Delta();
  // Read once for the whole frame: a callback that changes the multiplier alters GetDeltaTime at
  // once, but the time handed to the lists only from the next frame.
  float dt = GetDeltaTime();
  AdvanceClock(dt);
  mSetSystemUpdate.Run(dt);
  // Asked after the system list has run, so an outcome decided there stops the two later lists in
  // the same frame.
  if (IsWorldFrozen()) dt = 0;
  mSetUpdate.Run(dt);
  mSetSystemLateUpdate.Run(dt);
}

void UpdateManager::TimerStart() {
  mBattleStart = true;
  mBattleTimer = 0;
}

void UpdateManager::AdvanceClock(float dt) {
  mSecFlag = false;
  if (!mBattleStart) return;
  mBattleTimer += dt;
  mOneSec += dt;
  if (mOneSec >= 1) {
    mSecFlag = true;
    // Subtracting keeps the remainder: 0.98 + 0.05 = 1.03 raises the flag and leaves 0.03. One
    // second is taken per frame, so after a very long frame the flag comes up again in the next.
    mOneSec -= 1;
  }
}

}  // namespace hexwatch
