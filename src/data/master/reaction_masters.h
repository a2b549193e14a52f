// How characters answer the player: the shop host's pictures, and the lines and stills of the interaction scene. Both
// are data assets of the catalogue.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/fields.h"

namespace hexwatch {

struct ShopReactionData {
  int SituationID = 0;
  std::string ImageFileName1, ImageFileName2, ImageFileName3;
  FIELDS(SituationID, ImageFileName1, ImageFileName2, ImageFileName3)
};

struct ShopReactionMaster {
  std::vector<ShopReactionData> data;
  FIELDS(data)

  const ShopReactionData* GetData(int situation_id) const;
};

// The reactions of one character group. The Enter arrays hold its welcomes and the Reaction arrays its answers to a
// touch or a present, one element per variation.
struct FavReactionData {
  int CharacterID = 0;
  std::vector<std::string> EnterMessage_ja, EnterMessage_en, EnterMessage_zntw;
  std::vector<std::string> EnterCharName;
  std::vector<std::string> EnterPattern;
  int EnterVariationNum = 0;
  std::vector<std::string> ReactionMessage_ja, ReactionMessage_en, ReactionMessage_zntw;
  std::vector<std::string> ReactionCharName;
  std::vector<std::string> ReactionPattern;
  int ReactionVariationNum = 0;
  std::vector<std::string> Stills;  // Scenario labels by slot. Empty hides a slot; "未実装" marks it as to come.
  int FavSharedCharacterID = 0;
  bool CanGetFav100Item = false;
  int Still5CharacterID = 0;  // Must be owned, with favour 100, to unlock the still.
  int Still6CharacterID = 0;
  FIELDS(CharacterID, EnterMessage_ja, EnterMessage_en, EnterMessage_zntw, EnterCharName, EnterPattern,
         EnterVariationNum, ReactionMessage_ja, ReactionMessage_en, ReactionMessage_zntw, ReactionCharName,
         ReactionPattern, ReactionVariationNum, Stills, FavSharedCharacterID, CanGetFav100Item, Still5CharacterID,
         Still6CharacterID)

  UnitID UnitId() const { return static_cast<UnitID>(CharacterID); }
};

struct FavReactionMaster {
  std::map<int, FavReactionData> FavReactionDict;  // By character group id.
  FIELDS(FavReactionDict)
};

}  // namespace hexwatch
