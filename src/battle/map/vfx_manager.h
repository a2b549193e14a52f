// Spawns the battle's particle effects by id. An effect removes itself when it ends, unless both its caller and its
// definition want it to loop; then the caller destroys it. Effects are decoration: a battle without a manager runs the
// same, and every function may answer null.
#pragma once

#include "battle/battle_instances.h"
#include "battle/map/vfx_objs.h"
#include "data/battle/stat_attack.h"
#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class EntityBase;

// How one effect is shown. It lies on the effect's own template: a sleeping object with a particle system.
class VfxDefine : public Component {
 public:
  GameObject& VfxPrefab() const { return object(); }

  VFXOBJS id = VFXOBJS::VFXEND;
  float VfxScale = 1;
  int VfxSortOrder = 0;
  float VfxRotateX = 0;
  float VfxClose = 0;  // How far it is moved towards the camera.
  int VfxLoop = 0;     // 1 allows it to loop. Only for effects that their callers remove.
  std::string AudioLabel;
  FIELDS(id, VfxScale, VfxSortOrder, VfxRotateX, VfxClose, VfxLoop, AudioLabel)
};

class VFXManager : public Component {
 public:
  static VFXManager* instance() { return BattleInstances::VFXManagerI(); }

  // A scale or tilt of 0 takes the definition's.
  static GameObject* SetVFX(Vec3 pos, VFXOBJS vfx, bool goLoop = true, float gscale = 0, float gRotX = 0);
  // At the centre of the entity's cell, `yofs` above the ground plane.
  static GameObject* SetVFXbyEntityBase(const EntityBase& e, VFXOBJS vfx, bool goLoop = true, float gscale = 0,
                                        float yofs = 0);
  // The effect that announces an ailment, if it has one.
  static GameObject* SetVfxDict(Vec3 pos, StatAttack DictNum);
  // A hit on an enemy, and one on a unit. The ids are named after who strikes.
  static GameObject* SetEnemyHitVFX(Vec3 pos) { return SetVFX(pos, VFXOBJS::VHIT_UNIT); }
  static GameObject* SetUnitHitVFX(Vec3 pos) { return SetVFX(pos, VFXOBJS::VHIT_ENEMY); }

  // Null for an empty slot.
  const VfxDefine* Define(VFXOBJS vfx) const;

  Handle<GameObject> library;  // Inactive; holds the definitions.
  Handle<GameObject> mMapCamera;
  FIELDS(library, mMapCamera)

 protected:
  void OnCreate() override;

 private:
  GameObject* Spawn(Vec3 pos, VFXOBJS vfx, bool goLoop, float gscale, float gRotX);

  std::map<VFXOBJS, Handle<VfxDefine>> mVfxDefines;
};

}  // namespace hexwatch
