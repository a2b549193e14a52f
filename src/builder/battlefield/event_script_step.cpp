/*
 * Gathers the built-in battle event scripts into one asset and publishes it, after filing a
 * reference for each script's stage and for the label that each StartFolio code names.
 */
#include "builder/battlefield/event_script_step.h"

#include "assets/battle_resource_manager.h"
#include "builder/pipeline/build.h"
#include "data/battle/battle_event_script_data.h"
#include "engine/core/codec.h"

namespace hexwatch {

void BuildBattleEventScripts(Build& build) {
  // The scripts come from code, so there is no file of their own to point at.
  const Where where{"stages"};
  BattleEventScriptAsset asset;
  asset.SaveToAsset(BattleEventScriptData::DataList());
  for (const auto& script : asset.mDataArray) build.Refer("stage", script.mStage, where);
  for (const auto& [stage, script] : BattleEventScriptData::DataList()) {
    for (const BattleEventScript::Code& code : script) {
      if (code.inst == BattleEventScript::Inst::StartFolio) build.Refer("scenario label", code.str, where);
    }
  }
  build.Publish(Destination::Address(BattleResourceManager::kEventScriptAddress), ToJson(asset), where);
}

}  // namespace hexwatch
