/*
 * Indexes the effect definitions found under the library object by their id, then shows an effect
 * by cloning its definition's object under the manager and adjusting the copy. The static setters
 * go through SetVFX, which hands the request to the current instance's Spawn. A null answer means
 * that nothing was spawned.
 */
#include "battle/map/vfx_manager.h"

#include "battle/units/entity_base.h"
#include "data/battle/hex/hex_utility.h"
#include "engine/motion/particle_system.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

constexpr int kEffectLayer = 22;

}  // namespace

void VFXManager::OnCreate() {
  BattleInstances::Claim(this);
  // Of two definitions with the same id, the one visited later stays in the map.
  for (VfxDefine* define : library->GetComponentsInChildren<VfxDefine>()) mVfxDefines[define->id] = define;
}

const VfxDefine* VFXManager::Define(VFXOBJS vfx) const {
  const auto found = mVfxDefines.find(vfx);
  return found != mVfxDefines.end() ? found->second.get() : nullptr;
}

GameObject* VFXManager::Spawn(Vec3 pos, VFXOBJS vfx, bool goLoop, float gscale, float gRotX) {
  const VfxDefine* define = Define(vfx);
  // The clone is a copy of this object, so the check made here is what lets the particle system be
  // dereferenced below.
  if (!define || !define->GetComponent<ParticleSystem>()) {
    LOG_ERROR("The effect {} is not defined", static_cast<int>(vfx));
    return nullptr;
  }
  if (!define->AudioLabel.empty()) SAudio::PlaySE(define->AudioLabel);

  GameObject& effect = define->VfxPrefab().Clone(&object());
  effect.SetLayer(kEffectLayer);
  Transform& place = effect.transform();
  // Moves along the line from the camera. With the camera at z -10, the effect at z 0 and a
  // VfxClose of 2, the direction is +1 in z and the effect lands at z -2.
  place.SetWorldPosition(pos - define->VfxClose * Normalized(pos - mMapCamera->transform().WorldPosition()));
  // A negative tilt or scale also falls back to the definition's.
  place.SetWorldRotation(FromEuler({gRotX > 0 ? gRotX : define->VfxRotateX, 0, 0}));
  place.SetScale(gscale > 0 ? gscale : define->VfxScale);

  ParticleSystem& particles = *effect.GetComponent<ParticleSystem>();
  particles.sorting_order = define->VfxSortOrder;
  particles.stop_action = ParticleSystem::StopAction::Destroy;
  particles.looping = goLoop && define->VfxLoop == 1;
  return &effect;
}

GameObject* VFXManager::SetVFX(Vec3 pos, VFXOBJS vfx, bool goLoop, float gscale, float gRotX) {
  VFXManager* self = instance();
  return self ? self->Spawn(pos, vfx, goLoop, gscale, gRotX) : nullptr;
}

GameObject* VFXManager::SetVFXbyEntityBase(const EntityBase& e, VFXOBJS vfx, bool goLoop, float gscale, float yofs) {
  const std::string_view name = EnumName(vfx);
  LOG_INFO(" VFXOBJS = {}", name.empty() ? fmt::format("{}", static_cast<int>(vfx)) : std::string(name));
  return SetVFX(HexUtility::ColRow2Pos(e.ColRow()) + Vec3{0, yofs, 0}, vfx, goLoop, gscale);
}

GameObject* VFXManager::SetVfxDict(Vec3 pos, StatAttack DictNum) {
  using enum StatAttack;
  if (DictNum == stun) return SetVFX(pos, VFXOBJS::VDBF_BLUE);
  if (DictNum == charm) return SetVFX(pos, VFXOBJS::VFX_HeartHit);
  // Relies on the ten poison values being declared in one run, as the flare values below must be.
  if (DictNum >= poison1 && DictNum <= poison10) return SetVFX(pos, VFXOBJS::VFX_41_PoisonExplosion);
  if (DictNum >= flare && DictNum <= flare10) return SetVFX(pos, VFXOBJS::VFX_49_SoftFireRedAA);
  return nullptr;
}

}  // namespace hexwatch
