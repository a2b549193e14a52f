/*
 * Checks how units of one group share a like value: rows with the same favorite_id form a group,
 * and the highest like among its owned members counts for all of them. The fixture fills the
 * character master, builds the groups from it and then gives the user three units. The tests read
 * the groups, let MatchGroupMaxLike level them, and look at the user data, the pending server call
 * and the log.
 */
#include "scenes/shared/fav_shared_system.h"

#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "support/logged_lines.h"
#include "support/master_test.h"

namespace hexwatch {
namespace {

using enum UnitID;
using testing::ElementsAre;

// Fu's own row does not name her group.
constexpr const char* kBundle = R"({"master_units": [
  {"id": 3001}, {"id": 4007}, {"id": 5022, "favorite_id": 4007}, {"id": 5023, "favorite_id": 4007}]})";

class FavSharedSystemTest : public MasterTest {
 protected:
  FavSharedSystemTest() {
    // The master comes before InitFavShare, which builds its groups from these rows: 5022 and 5023
    // name 4007 and form a group with it, while 3001 names none and stays alone.
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    FavSharedSystem::InitFavShare();
    // rai_summer is left out on purpose, so the group has a member that the user does not own.
    for (const auto& [unit, like] : {std::pair(alcana, 7), {fu, 40}, {fu_summer, 0}}) {
      UserDataManager::AddCharacterData(unit);
      UserDataManager::GetCharacterData(unit)->Like = like;
    }
  }
};

TEST_F(FavSharedSystemTest, AGroupIsItsOwnedMembersAndAnOutsiderIsAlone) {
  // Asked through the unowned member, the group still answers, but lists only the two owned units.
  // Its like is the larger of 0 and 40, and ElementsAre fixes the order as well.
  const auto group = FavSharedSystem::GetGroupCharacterList(rai_summer);
  EXPECT_THAT(group.owned, ElementsAre(fu_summer, fu));
  EXPECT_EQ(group.like, 40);
  // The item belongs to the group and not to the variant: the id ends in 4007 and not in 5022. A
  // unit without a group gets one ending in its own id, 3001 below.
  EXPECT_EQ(FavSharedSystem::GetCrystallineItemID(fu_summer), 114007);

  EXPECT_THAT(FavSharedSystem::GetGroupCharacterList(alcana).owned, ElementsAre(alcana));
  EXPECT_EQ(FavSharedSystem::GetGroupCharacterList(alcana).like, 7);
  EXPECT_EQ(FavSharedSystem::GetCrystallineItemID(alcana), 113001);
}

TEST_F(FavSharedSystemTest, MatchingRaisesANewMemberAndAsksTheServerOnlyWhenSomethingDiffers) {
  FavSharedSystem::MatchGroupMaxLike(std::array{alcana, fu_summer});
  // The user data is raised at once, while the call to the server is still out.
  EXPECT_EQ(UserDataManager::GetCharacterLike(fu_summer), 40);
  EXPECT_EQ(UserDataManager::GetCharacterLike(alcana), 7);
  EXPECT_TRUE(ConnectManager::IsApiConnecting());

  // The first call would still count as connecting and hide whether the second match made one of
  // its own.
  ConnectManager::ClearApiConnectList();
  FavSharedSystem::MatchGroupMaxLike(std::array{fu, fu_summer});
  EXPECT_FALSE(ConnectManager::IsApiConnecting());
}

// The group's own character holds the lower value: its record, not the group's, is what counts.
TEST_F(FavSharedSystemTest, TheGroupsOwnCharacterIsRaisedWhenAVariantIsAhead) {
  UserDataManager::GetCharacterData(fu)->Like = 0;
  UserDataManager::GetCharacterData(fu_summer)->Like = 40;
  EXPECT_FALSE(FavSharedSystem::IfGroupLikeAllSame(fu));
  EXPECT_EQ(FavSharedSystem::GetGroupCharacterList(fu).like, 40);

  // Only the variant is passed, yet fu rises from 0 to 40: matching covers the group's owned
  // members, not just the units handed in.
  FavSharedSystem::MatchGroupMaxLike(std::array{fu_summer});
  EXPECT_EQ(UserDataManager::GetCharacterData(fu)->Like, 40);
  EXPECT_EQ(UserDataManager::GetCharacterData(fu_summer)->Like, 40);
  EXPECT_TRUE(ConnectManager::IsApiConnecting());
}

TEST_F(FavSharedSystemTest, EachStepIsALogLine) {
  LoggedLines log;
  // The fixture has already built the list once, so this second call is what brings the warning
  // that an existing list is cleared.
  FavSharedSystem::InitFavShare();
  FavSharedSystem::GetGroupCharacterList(alcana);
  // The id becomes part of the address that the fetch below expects, so it is set first.
  UserDataManager::SetUUID("u1");
  Fetch(
      [] {
        FavSharedSystem::MatchGroupMaxLike(std::array{alcana, fu_summer, fu});
      },
      R"({"units": [{"unit_id": 5022, "like": 40}]})", "api/player/u1/unit/enhance_likability2");
  // The group already agrees at 40 here, so this call takes the path on which nothing is raised.
  FavSharedSystem::MatchGroupMaxLike(std::array{fu});

  const std::pair<LogLevel, std::string_view> lines[] = {
      {LogLevel::Warning, "FSL: FavShare Listがあったのでクリアします"},
      {LogLevel::Info, "FSL: 指定し忘れているIDがある 4007"},
      {LogLevel::Info, "FSL: 5022 -> 4007"},
      {LogLevel::Info, "FSL: グループなし 3001 = 7"},
      {LogLevel::Info, "FSL: 取得キャラクタリストの好感度統一を開始"},
      {LogLevel::Info, "FSL: Groupではない: 3001"},
      {LogLevel::Info, "FSL: 好感度が一致しない 4007 : 40 != 0"},
      {LogLevel::Info, "FSL: 好感度が一致 4007 : 40"},
      {LogLevel::Info, "FSL: 所持数=2 MaxLike=40"},
      {LogLevel::Info, "FSL: MatchGroupMaxLike Result"},
      {LogLevel::Info, "FSL: No Result"},
      {LogLevel::Info, "0:        5022: 40"},
      {LogLevel::Info, "FSL: Unit ID: 5022 : Like=40"},
  };
  const std::vector<LoggedLine> logged = log.Take();
  for (const auto& [level, text] : lines) {
    // Each line is looked for by level and beginning alone; its place in the log, repeats and
    // other lines do not matter.
    EXPECT_THAT(logged, testing::Contains(LineAt(level, testing::StartsWith(std::string(text))))) << text;
  }
}

}  // namespace
}  // namespace hexwatch
