// The forms of one person share one affection: the highest among those that the player owns. This keeps the table of
// who shares with whom, which the start-up load builds from the unit master.
#pragma once

#include <span>
#include <vector>

#include "data/unit_id.h"

namespace hexwatch {

class FavSharedSystem {
 public:
  struct Group {
    std::vector<UnitID> owned;
    int like = 0;
  };

  static void InitFavShare();

  // A character that shares with nobody is a group by itself.
  static Group GetGroupCharacterList(UnitID cID);
  static Group getGroupCharListMaxLike(UnitID gID);
  static bool IfGroupLikeAllSame(UnitID gID);
  // The reward for reaching full affection.
  static int GetCrystallineItemID(UnitID charID);
  // Whether the character is in the sharing table, as a member or as a group.
  static bool IsShared(UnitID character) { return Find(character) != nullptr; }

  // Changes only the local records.
  static void SetGroupLike(std::span<const UnitID> characters, int fav);
  // Brings the groups of these characters to their shared value, here and on the server.
  static void MatchGroupMaxLike(std::span<const UnitID> charIDs);

 private:
  struct FavShareElement {
    UnitID SelfID;
    UnitID GroupID;
  };

  static const FavShareElement* Find(UnitID character);

  std::vector<FavShareElement> FavShareList;
};

}  // namespace hexwatch
