// The definition of a stage. Its map, waves and look are assets of their own, which the battle's asset loader puts in
// after the definition has arrived; any of them may be missing.
#pragma once

#include <memory>
#include <string>

#include "data/battle/enemy_wave.h"
#include "data/battle/logic_map_data.h"
#include "data/battle/visual_map_setting.h"
#include "engine/core/fields.h"

namespace hexwatch {

struct StageData {
  // Empty when the stage has no visual setting, in which case it cannot be set either.
  std::string GetVisualMapName() const { return mVisualMapSetting ? mVisualMapSetting->mVisualMapName : ""; }
  void SetVisualMapName(std::string name) {
    if (mVisualMapSetting) mVisualMapSetting->mVisualMapName = std::move(name);
  }

  // Unlike an assignment, this gives the stage copies of its own of the three parts.
  StageData& CopyFrom(const StageData& old) {
    const auto clone = []<class Part>(const std::shared_ptr<Part>& part) {
      return part ? std::make_shared<Part>(*part) : nullptr;
    };
    *this = old;
    mLogicMapData = clone(mLogicMapData);
    mEnemyWave = clone(mEnemyWave);
    mVisualMapSetting = clone(mVisualMapSetting);
    return *this;
  }

  std::string StageName;
  int StartCost = 0;  // deployment points at the start
  int MaxUnit = 0;    // how many units may stand on the field at once
  bool NoCostRecover = false;
  int Life = 3;
  FIELDS(StageName, StartCost, MaxUnit, NoCostRecover, Life)

  std::shared_ptr<LogicMapData> mLogicMapData;
  std::shared_ptr<EnemyWave> mEnemyWave;
  std::shared_ptr<VisualMapSetting> mVisualMapSetting;
};

}  // namespace hexwatch
