// What one scene leaves for the next. Scenes read and write these fields directly on the common scene, which holds them
// for the whole run and never saves them. Master rows are kept as copies, so they stay good when a master is reloaded.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/battle/battle_result.h"
#include "data/master/guest_party_master.h"
#include "data/master/story_masters.h"
#include "data/unit_id.h"
#include "engine/core/date_time.h"
#include "engine/core/delegate.h"
#include "framework/scene/scene_names.h"
#include "net/api/responses.h"

namespace hexwatch {

struct StageData;

struct HandOver {
  static constexpr int kPartyCount = 4;

  // The scenes to which the party editor and the character list go back.
  struct KeepSceneBackData {
    void Clear() { party_scene_back_scene_name = character_list_back_scene_name = scene_name::kHome; }

    std::string party_scene_back_scene_name;
    std::string character_list_back_scene_name;
  };

  // What the story and stage selections show and have selected.
  struct KeepStoryData {
    void Clear() { *this = {}; }

    std::vector<StoryCategoryData> use_category_data_array;
    std::vector<StoryData> use_story_data_array;
    std::vector<StoryFieldData> use_story_field_data_array;
    std::vector<StoryChapterData> use_story_chapter_data_array;
    int story_category_id = 0;
    int story_id = 0;
    int story_field_id = 0;
    int story_chapter_id = 0;  // The chapter being played.
    int clear_chapter_id = 0;  // The chapter just won, or 0.
  };

  // What the draw result scene shows. The three lists run side by side.
  struct KeepGachaData {
    std::vector<UnitID> GachaResultList;
    std::vector<int> RankList;
    std::vector<bool> IsNewList;
    bool IsRankup = false;
    Callback ResultSceneCallback;  // Called when that scene ends.
  };

  // The battle that is about to be fought.
  struct KeepData {
    int SelectedPartyID = 0;  // From 1 to kPartyCount once it has been set.
    std::optional<StoryChapterData> SelectedChapterData;
    std::shared_ptr<StageData> SelectedStageData;
    bool Is4StarChallenge = false;
    bool IsSkipTicket = false;
  };

  // How the last battle went.
  using KeepResultData = hexwatch::KeepResultData;

  // The three character fields as unit ids.
  UnitID keep_character_list_target_unit_id() const { return UnitID{keep_character_list_target_character_id}; }
  void set_keep_character_list_target_unit_id(UnitKey unit) { keep_character_list_target_character_id = unit.number; }
  UnitID keep_character_list_select_unit_id() const { return UnitID{keep_character_list_select_character_id}; }
  void set_keep_character_list_select_unit_id(UnitKey unit) { keep_character_list_select_character_id = unit.number; }
  std::vector<UnitID> keep_use_unit_id_array() const;
  void set_keep_use_unit_id_array(const std::vector<UnitID>& units);

  // Forgets the supporter candidates, the chosen supporter and the guest party.
  void ClearBattleCompanions();

  int keep_character_list_target_character_id = 0;  // The unit that the character list opens on.
  int keep_character_list_select_character_id = 0;  // The unit that the enhancement scene shows.
  std::vector<int> keep_use_character_id_array;     // The units through which it swipes.
  KeepSceneBackData keepSceneBackData;
  KeepStoryData keepStoryData;
  KeepGachaData keepGachaData;
  KeepData keepData;
  KeepResultData keepResultData;
  std::string keepScenarioLabel;  // Where the story scene starts.
  std::optional<std::vector<ApiResponseRecommendedPlayerData>> keepSupporterResponse;
  std::optional<ApiResponseRecommendedPlayerData> keepSelectSupporter;
  std::optional<std::vector<ApiResponseFriendData>> keepFriendData;
  std::optional<GuestPartyData> keepGuestPartyData;
  // The parties as they are being edited; absent while no edit is pending.
  std::optional<std::array<std::vector<UnitID>, kPartyCount>> EditPartyList;
  std::optional<std::array<std::string, kPartyCount>> EditPartyNameList;
  std::string tolvar_token;  // The account token. A credential: never log it.
  DateTime login_time;       // When the last log-in succeeded.
};

}  // namespace hexwatch
