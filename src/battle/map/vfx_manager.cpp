#include "battle/map/vfx_manager.h"

#include "battle/units/entity_base.h"
#include "data/battle/hex/hex_utility.h"

namespace hexwatch {

GameObject* VFXManager::SetVFX(Vec3 pos, VFXOBJS vfx, bool goLoop, float gscale, float gRotX) {
  VFXManager* self = instance();
  return self ? self->Spawn(pos, vfx, goLoop, gscale, gRotX) : nullptr;
}

GameObject* VFXManager::SetVFXbyEntityBase(const EntityBase& e, VFXOBJS vfx, bool goLoop, float gscale, float yofs) {
  return SetVFX(HexUtility::ColRow2Pos(e.ColRow()) + Vec3{0, yofs, 0}, vfx, goLoop, gscale);
}

GameObject* VFXManager::SetVfxDict(Vec3 pos, StatAttack DictNum) {
  using enum StatAttack;
  if (DictNum == stun) return SetVFX(pos, VFXOBJS::VDBF_BLUE);
  if (DictNum == charm) return SetVFX(pos, VFXOBJS::VFX_HeartHit);
  if (DictNum >= poison1 && DictNum <= poison10) return SetVFX(pos, VFXOBJS::VFX_41_PoisonExplosion);
  if (DictNum >= flare && DictNum <= flare10) return SetVFX(pos, VFXOBJS::VFX_49_SoftFireRedAA);
  return nullptr;
}

}  // namespace hexwatch
