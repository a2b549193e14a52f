// When it starts, blows apart those of its children that have a ballistic body, and shrinks them to nothing.
#pragma once

#include "engine/scene/component.h"

namespace hexwatch {

class CellExplosion : public Component {
 public:
  void Explode();

  float minForce = 0;
  float maxForce = 0;
  float radious = 0;
  float timer = 2;  // The larger, the slower the pieces shrink.
  FIELDS(minForce, maxForce, radious, timer)

 protected:
  void OnStart() override;

 private:
  Routine ChangeSize(Handle<GameObject> piece);

  float size = 0;  // What a piece loses of its scale in a frame.
};

}  // namespace hexwatch
