// The two skills that draw their power from allies, each of whom gives half of its HP.
#pragma once

namespace hexwatch {

class UnitEntity;

// Zacharoff takes from up to three allies anywhere on the field.
struct Sacrifice {
  void Update(UnitEntity& ue);

  int mZahaMulti = 0;
};

// Jalam takes from his neighbours once, and then fires a volley every second.
class BloodVolley {
 public:
  void Init() { *this = {}; }
  // Each neighbour adds `attack` to the shots.
  void Update(UnitEntity& ue, float attack);

 private:
  bool mInit = false;
  float mAttackP = 0;
  int mTargets = 0;
};

}  // namespace hexwatch
