// The panel from which one unit of the party is deployed.
#pragma once

#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class UnitPanel : public Component {
 public:
  // The unit has left the field and must wait `time` seconds before it can be deployed again.
  void SetPanelDead(float time) { redeploy_wait_ = time; }
  // The length of the last such wait.
  float RedeployWait() const { return redeploy_wait_; }

  UnitID mUnitID = UnitID::None;
  int mRankupNum = -1;
  int mCost = 0;

 private:
  float redeploy_wait_ = 0;
};

}  // namespace hexwatch
