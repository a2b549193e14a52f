// Everything that the server knows from the built content: the master bundle, its own tables, the catalogue assets
// whose rules it shares with the game, and the web pages. It is read once at start and never changes, so any thread may
// use it.
#pragma once

#include <map>
#include <set>
#include <string>

#include "data/item_kinds.h"
#include "data/master/battle_reward_master.h"
#include "data/master/localize.h"
#include "data/master/master_bundle.h"
#include "data/master/player_level_table.h"
#include "data/master/story_masters.h"
#include "data/master/unit_tables.h"
#include "engine/core/date_time.h"
#include "engine/core/files.h"
#include "engine/core/result.h"
#include "server/content/tables.h"

namespace hexwatch::server {

// Both bounds count as inside, and an empty one is open.
bool IsInPeriod(DateTime now, const std::string& start, const std::string& end = {});

struct Masters : ServerTables {
  // `folder` holds masters/, catalogue/ and pages/. Fails, naming the first, when a file is missing or does not fit.
  static Result<Masters> Load(const Path& folder);

  const ApiResponseMasterItemData* FindItem(int item_id) const;
  ItemKind KindOfItem(int item_id) const;
  // Null also for an alternate form, which no one can own.
  const CharacterData* FindOwnableUnit(int unit_id) const;
  // A unit's name or an item's, in the language of that code.
  std::string Name(EnumLocalize::Category category, int id, std::string_view lang) const;

  ApiResponseMasterData bundle;
  UnitTables units;
  UserExpStaminaMaster levels;
  StoryChapterMaster chapters;
  BattleRewardMaster rewards;

  Path catalogue_folder;
  std::string catalogue_text;
  std::map<std::string, std::string, std::less<>> catalogue_hashes;  // By address.
  std::set<std::string, std::less<>> catalogue_files;                // The paths that may be served from its folder.
  std::map<std::string, LocalizeMaster, std::less<>> names;          // By language code.
  std::map<std::string, std::string, std::less<>> pages;             // By path below pages/.
};

}  // namespace hexwatch::server
