// Transformations. The base unit is hidden, and its other form takes its cell, its skill records and its ailments until
// the form's time is up or its own skill ends it. If the form dies or retreats, the base unit is gone with it, also
// when it was told to change back in that frame: the form's panel has already counted it gone, and a base brought back
// would stand on the field a second time, or with the fallen form's HP.
#pragma once

#include <map>

#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitEntity;

class Morph {
 public:
  // The routines run on `host`.
  explicit Morph(Component& host) : host_(host) {}

  void InitMorphDic();
  void StartMorph(UnitEntity& ue);
  // These two take the transformed form; any other unit changes nothing.
  void Retreat(const UnitEntity& ue);
  void ReturnNormal(UnitID uid);

 private:
  enum class Order { GoOn, Return, Retreat };

  Routine coreMorph(Handle<UnitEntity> base);

  Component& host_;
  std::map<UnitID, Order> orders_;  // by the form's id
};

}  // namespace hexwatch
