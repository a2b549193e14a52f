// Everything behind UserDataManager's static operations. Only that class's own source files include this.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/master/unit_position_master.h"
#include "data/player/login_bonus_record.h"
#include "data/player/records.h"
#include "data/player/rows.h"
#include "engine/core/instances.h"
#include "engine/core/ordered_map.h"

namespace hexwatch {

struct PlayerState {
  static PlayerState& Instance() { return Shared<PlayerState>(); }

  int dataDirtyFlag = 0;

  // Saved.
  UserPlayerData PlayerData;
  UserSystemData user_system_data;
  std::map<int, std::string> announce_log;  // The date of each announcement when it was read.
  OrderedMap<UnitID, UserCharacterData> CharacterData;
  std::map<int, UserPartyData> PartyData;
  UserSettingData SettingData;
  UnitPositionMaster::Layout HomeCharPosScaleData_v3;
  std::vector<int> UsedHomeBackgroundListData;
  std::string asset_load_version_date;
  UserLastPlayStageData LastPlayStageData;

  // Sent again by the server after every start.
  OrderedMap<int, OrderedMap<std::string, UserInventoryData>> InventoryData;  // By item id, then by expiry.
  UserLoginBonusData LoginBonusData;
  UserStoryData StoryData;
};

}  // namespace hexwatch
