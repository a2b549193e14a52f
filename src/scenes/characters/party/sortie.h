// The steps from the quest start to a battle that can open: the request, the stage data, and the map's scenery and hex
// chips. The party scene takes them one per frame, waiting for the loads in between; whatever else opens a battle takes
// the same ones, in the same order.
#pragma once

#include <memory>
#include <string>

#include "net/api_connect.h"

namespace hexwatch {

struct StageData;

struct Sortie {
  // The stage data of the chapter in the common scene: its four-star stage in a four-star try.
  static std::string StageLink();
  // Starts the chapter in the common scene with the selected party, or party 999 for a guest party, and the chosen
  // supporter, if any.
  static void ConnectBattleStart(ApiConnectCallback callback = {});
  // Requests the event scripts, the visual-map settings and the stage data.
  static void LoadStageData(const std::string& link);
  // Once those have loaded: the stage, also kept in the common scene for the battle. Null when it is missing.
  static std::shared_ptr<StageData> TakeStageData(const std::string& link);
  // Requests the stage's scenery and every hex chip of its map, after letting go of the last map's chips.
  static void LoadMap(const StageData& stage);
  // Once those have loaded: readies the chips for the battle.
  static void SetMap();
};

}  // namespace hexwatch
