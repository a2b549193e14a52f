#include "scenes/shared/fav_shared_system.h"

#include "data/character_master.h"
#include "data/item_kinds.h"
#include "data/user_data_manager.h"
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

void FavSharedSystem::InitFavShare() {
  auto& table = Shared<FavSharedSystem>().FavShareList;
  table.clear();
  for (const CharacterData& row : CharacterMaster::Instance().GetCharacterDataArray()) {
    if (row.FavoriteID != 0) table.push_back({UnitID{row.ID}, UnitID{row.FavoriteID}});
  }
  // The character that names a group belongs to it, even where its own row does not say so.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const UnitID group = table[i].GroupID;
    if (!Find(group)) table.push_back({group, group});
  }
}

const FavSharedSystem::FavShareElement* FavSharedSystem::Find(UnitID character) {
  const auto& table = Shared<FavSharedSystem>().FavShareList;
  const auto found = std::ranges::find(table, character, &FavShareElement::SelfID);
  return found == table.end() ? nullptr : &*found;
}

FavSharedSystem::Group FavSharedSystem::GetGroupCharacterList(UnitID cID) {
  const FavShareElement* element = Find(cID);
  return element ? getGroupCharListMaxLike(element->GroupID) : Group{{cID}, OwnLike(cID)};
}

FavSharedSystem::Group FavSharedSystem::getGroupCharListMaxLike(UnitID gID) {
  Group group;
  for (const auto& [member, group_id] : Shared<FavSharedSystem>().FavShareList) {
    if (group_id != gID || !UserDataManager::IsCharacterDataExist(member)) continue;
    group.owned.push_back(member);
    group.like = std::max(group.like, OwnLike(member));
  }
  return group;
}

bool FavSharedSystem::IfGroupLikeAllSame(UnitID gID) {
  const Group group = getGroupCharListMaxLike(gID);
  return std::ranges::all_of(group.owned, [&](UnitID member) { return OwnLike(member) == group.like; });
}

int FavSharedSystem::GetCrystallineItemID(UnitID charID) {
  const FavShareElement* element = Find(charID);
  return BondItemId(static_cast<int>(element ? element->GroupID : charID));
}

void FavSharedSystem::SetGroupLike(std::span<const UnitID> characters, int fav) {
  for (const UnitID character : characters) {
    if (UserCharacterData* record = UserDataManager::GetCharacterData(character)) record->Like = fav;
  }
}

void FavSharedSystem::MatchGroupMaxLike(std::span<const UnitID> charIDs) {
  std::vector<UnitID> ids;
  std::vector<int> likes;
  for (const UnitID character : charIDs) {
    const FavShareElement* element = Find(character);
    if (!element || IfGroupLikeAllSame(element->GroupID)) continue;
    const Group group = getGroupCharListMaxLike(element->GroupID);
    SetGroupLike(group.owned, group.like);
    ids.insert(ids.end(), group.owned.begin(), group.owned.end());
    likes.resize(ids.size(), group.like);
  }
  if (ids.empty()) return;
  // The local records are already right, so the answer is not stored.
  ConnectManager::ConnectPresent2(ids, likes, 0, 0, 0, {ConnectManager::Instance(), [](ApiConnect&) {}});
}

}  // namespace hexwatch
