// Something that a unit has put on a cell: a trap, or the token of a companion. A trap needs a few seconds to arm, and
// then goes off at a tap, or by itself. A token just stands for its companion until that is gone.
#pragma once

#include "data/battle/hex/cell.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitEntity;

class TrapObject : public Component {
 public:
  enum class Types {
    Bomb_Balt = 0,
    BombFrost = 1,
    SaruBlue = 2,
    SaruGreen = 3,
    SaruYellow = 4,
    Basho = 5,
    AnimaToken = 6,
    BashoSummer = 7,
    BaccaraToken = 8,
    KanToken = 9,
    HeliToken = 10,
    NotTrap = 11,
  };

  enum class Phase { wait = 0, executable = 1, autoexec = 2, companion = 3, fade = 4 };

  static bool IsCompanionType(Types type) { return type >= Types::Basho && type < Types::NotTrap; }
  // NotTrap for a unit that is not a companion.
  static Types TypeOfCompanion(UnitID companion);

  // `rank` is the companion's.
  void InitTrap(UnitEntity& owner, Cell colrow, Types type, int rank);
  // False when it is time to drop it.
  bool UpdateSub(float dt);
  void ExecTrap();
  // False for a trap.
  bool KillCompanion();
  // Takes a trap's effect off its cell.
  void RemoveElements();

  bool IsExecutable() const { return mPhase == Phase::executable; }
  bool IsOwner(const UnitEntity& ue) const { return mOwner == &ue; }
  bool IsCompanion(const UnitEntity& ue) const { return mCompanion == &ue; }
  UnitEntity* pOwner() const { return mOwner; }
  UnitEntity* Companion() const { return mCompanion; }
  Cell Colrow() const { return mColrow; }
  Types Type() const { return mType; }

 private:
  void SummonCompanion(int rank);

  Handle<UnitEntity> mOwner;
  Handle<UnitEntity> mCompanion;
  Handle<GameObject> mObjVFX;
  Cell mColrow;
  Types mType = Types::NotTrap;
  Phase mPhase = Phase::wait;
  float mTimer = 0;  // left of this phase
};

}  // namespace hexwatch
