// One kind of enemy. Definitions are built-in resources at "MasterData/EnemyData/" + id, shared by every enemy of the
// kind and never written in a battle. The four ailment factors default to 0, which means immune.
#pragma once

#include <string>

#include "engine/core/fields.h"

namespace hexwatch {

struct EnemyData {
  // Back to the authoring defaults. Special attacks, ailment factors and labels stay as they are.
  void Reset();

  std::string Name;
  std::string NameID;  // what event scripts wait for
  std::string Category1;
  std::string Category2;
  bool IsFly = false;
  bool IsLongRange = false;  // shoots at units while it walks
  bool IsMagicAttack = false;
  int MaxHP = 1;
  int Attack = 1;
  int Defense = 1;
  int Resistance = 0;
  float MoveHexSpeed = 0;     // cells a second
  float AttackTime = 0.1f;    // seconds between melee attacks
  float AttackRange = 2;      // cells
  float ShootInterval = 1;    // seconds between shots
  std::string animationData;  // resource path of its CharacterAnimationData
  float zoomRatio = 0;        // the sprite is scaled by 1 + this
  int flyObj = 0;             // a FlyObjID; 0 picks an arrow or a fireball by the kind of damage
  std::string Attribute;      // "nb" unblockable, "h6" splash, "r6" area blow on status turns
  std::string spAttack;       // status code: "st", "ch", "p1" to "px", "f1" to "fx"
  float spAttackPrm = 0;
  int spAttackFst = 0;  // plain attacks before the first status attack
  int spAttackInt = 0;  // plain attacks between status attacks
  std::string spAction;
  std::string startAction;
  float startWait = 0;
  std::string spDead;
  float hitmanRate = 0;  // chance that an instant kill works
  float charmRate = 0;
  float poisonLen = 0;  // also scales fire
  float stunLen = 0;
  std::string targSearch;
  std::string defAttr;
  FIELDS(Name, NameID, Category1, Category2, IsFly, IsLongRange, IsMagicAttack, MaxHP, Attack, Defense, Resistance,
         MoveHexSpeed, AttackTime, AttackRange, ShootInterval, animationData, zoomRatio, flyObj, Attribute, spAttack,
         spAttackPrm, spAttackFst, spAttackInt, spAction, startAction, startWait, spDead, hitmanRate, charmRate,
         poisonLen, stunLen, targSearch, defAttr)
};

inline void EnemyData::Reset() {
  Name = NameID = targSearch = animationData = "";
  IsFly = IsLongRange = IsMagicAttack = false;
  MaxHP = Attack = Defense = 1;
  Resistance = 0;
  MoveHexSpeed = zoomRatio = 0;
  AttackTime = 0.1f;
  AttackRange = 2;
  ShootInterval = 1;
}

}  // namespace hexwatch
