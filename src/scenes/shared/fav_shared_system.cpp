/*
 * Keeps a flat table of character and group pairs and uses it to level affection within a group.
 * InitFavShare fills the table from the character master, and the lookups depend on that having
 * run. Reading a group walks the whole table, keeps the members that the player owns and takes
 * their highest value. MatchGroupMaxLike builds on this: it raises the local records first and
 * then sends the changed characters in one request.
 */
#include "scenes/shared/fav_shared_system.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "data/character_master.h"
#include "data/item_kinds.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

// The character's own value. UserDataManager::GetCharacterLike also counts the variants that name it as their group,
// which would make a group's own character look level with the others.
int OwnLike(UnitID character) {
  const UserCharacterData* record = UserDataManager::GetCharacterData(character);
  return record ? record->Like : 0;
}

}  // namespace

// May be called again: the table is emptied and rebuilt, so no pair is doubled.
void FavSharedSystem::InitFavShare() {
  auto& system = Shared<FavSharedSystem>();
  auto& table = system.FavShareList;
  if (system.built) {
    LOG_WARNING("FSL: FavShare Listがあったのでクリアします");
  } else {
    LOG_WARNING("FSL: FavShare Listがないので、最初から作ります");
  }
  system.built = true;
  table.clear();
  for (const CharacterData& row : CharacterMaster::Instance().GetCharacterDataArray()) {
    // A FavoriteID of 0 means that the row names no group, and such a character stays out of the
    // table.
    if (row.FavoriteID != 0) table.push_back({UnitID{row.ID}, UnitID{row.FavoriteID}});
  }
  // The character that names a group belongs to it, even where its own row does not say so.
  for (std::size_t i = 0; i < table.size(); ++i) {
    // The id is copied, because push_back below may move the elements. The loop also reaches the
    // pairs it appends, but those find themselves and add nothing. With 12 and 13 both naming 10,
    // and no pair for 10, the pair 10 to 10 is added once.
    const UnitID group = table[i].GroupID;
    if (Find(group)) continue;
    LOG_INFO("FSL: 指定し忘れているIDがある {}", static_cast<int>(group));
    table.push_back({group, group});
  }
  for (const auto& [self, group] : table) LOG_INFO("FSL: {} -> {}", static_cast<int>(self), static_cast<int>(group));
}

// The pointer leads into the table's own storage, so it must not be kept across a rebuild.
const FavSharedSystem::FavShareElement* FavSharedSystem::Find(UnitID character) {
  const auto& table = Shared<FavSharedSystem>().FavShareList;
  const auto found = std::ranges::find(table, character, &FavShareElement::SelfID);
  return found == table.end() ? nullptr : &*found;
}

FavSharedSystem::Group FavSharedSystem::GetGroupCharacterList(UnitID cID) {
  if (const FavShareElement* element = Find(cID)) return getGroupCharListMaxLike(element->GroupID);
  const int like = OwnLike(cID);
  LOG_INFO("FSL: グループなし {} = {}", static_cast<int>(cID), like);
  // The character is listed without asking whether the player owns it; with no record its value is
  // 0.
  return {{cID}, like};
}

// Expects a group's id, not a member's. If the owned members stand at 30 and 80, the result is 80
// for both; if none is owned, the list is empty and the value 0.
FavSharedSystem::Group FavSharedSystem::getGroupCharListMaxLike(UnitID gID) {
  Group group;
  std::string pieces;
  for (const auto& [member, group_id] : Shared<FavSharedSystem>().FavShareList) {
    if (group_id != gID) continue;
    if (!UserDataManager::IsCharacterDataExist(member)) {
      pieces += fmt::format(" : (X){}", static_cast<int>(member));
      continue;
    }
    group.owned.push_back(member);
    group.like = std::max(group.like, OwnLike(member));
    pieces += fmt::format(" : ({}){}", OwnLike(member), static_cast<int>(member));
  }
  LOG_INFO("FSL: 所持数={} MaxLike={} : {}", group.owned.size(), group.like, pieces);
  return group;
}

bool FavSharedSystem::IfGroupLikeAllSame(UnitID gID) {
  const Group group = getGroupCharListMaxLike(gID);
  // With nobody owned there is nothing to level, so the group counts as equal and
  // MatchGroupMaxLike skips it.
  if (group.owned.empty()) return true;
  const int first = OwnLike(group.owned.front());
  for (const UnitID member : group.owned) {
    const int like = OwnLike(member);
    if (like != first) {
      LOG_INFO("FSL: 好感度が一致しない {} : {} != {}", static_cast<int>(gID), like, first);
      return false;
    }
  }
  LOG_INFO("FSL: 好感度が一致 {} : {}", static_cast<int>(gID), first);
  return true;
}

int FavSharedSystem::GetCrystallineItemID(UnitID charID) {
  const FavShareElement* element = Find(charID);
  // Asking with the group's id gives all its members the same item; a character outside the table
  // uses its own id.
  return BondItemId(static_cast<int>(element ? element->GroupID : charID));
}

void FavSharedSystem::SetGroupLike(std::span<const UnitID> characters, int fav) {
  for (const UnitID character : characters) {
    if (UserCharacterData* record = UserDataManager::GetCharacterData(character)) record->Like = fav;
  }
}

void FavSharedSystem::MatchGroupMaxLike(std::span<const UnitID> charIDs) {
  LOG_INFO("FSL: 取得キャラクタリストの好感度統一を開始");
  std::vector<UnitID> ids;
  std::vector<int> likes;
  for (const UnitID character : charIDs) {
    const FavShareElement* element = Find(character);
    if (!element) {
      LOG_INFO("FSL: Groupではない: {}", static_cast<int>(character));
      continue;
    }
    // This also keeps the request free of repeats. If two members of one group are passed in, the
    // first levels the whole group, and the second then finds it equal.
    if (IfGroupLikeAllSame(element->GroupID)) continue;
    const Group group = getGroupCharListMaxLike(element->GroupID);
    SetGroupLike(group.owned, group.like);
    ids.insert(ids.end(), group.owned.begin(), group.owned.end());
    // Growing to the size of ids fills just the new places, which keeps both lists parallel. Two
    // members at 80 followed by three at 50 give 80, 80, 50, 50, 50.
    likes.resize(ids.size(), group.like);
  }
  LOG_INFO("FSL: MatchGroupMaxLike Result");
  if (ids.empty()) {
    LOG_INFO("FSL: No Result");
    return;
  }
  for (std::size_t i = 0; i < ids.size(); ++i) LOG_INFO("{}:        {}: {}", i, static_cast<int>(ids[i]), likes[i]);
  // The local records are already right, so the answer is only logged.
  ConnectManager::ConnectPresent2(ids, likes, 0, 0, 0, {ConnectManager::Instance(), &FavSharedSystem::presentCallback});
}

void FavSharedSystem::presentCallback(ApiConnect& response) {
  for (const ApiResponseUnitData& unit : response.GetPayload<ApiResponsePresentBase>().units) {
    LOG_INFO("FSL: Unit ID: {} : Like={}", unit.unit_id, unit.like);
  }
}

}  // namespace hexwatch
