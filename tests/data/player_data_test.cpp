/*
 * Checks what UserDataManager keeps in memory about characters, favour, parties and the last stage
 * played. Its calls are static, so each test builds up its state in the order in which the calls
 * stand. CharacterMaster supplies the link from a variant to its base unit.
 */
#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using Data = UserDataManager;
using PlayerDataTest = EngineTest;
using testing::ElementsAre;

TEST_F(PlayerDataTest, CharactersKeepTheirAddressAndTheirOrder) {
  Data::SetCharacterData({.unitId = 5001, .Exp = 10});
  const UserCharacterData* rook = Data::GetCharacterData(UnitID::rook);
  for (int id = 1009; id > 1006; --id) Data::AddCharacterData(id);
  // Setting an owned unit overwrites its record in place, so rook stays valid and shows 20; adding
  // it again changes nothing. The list keeps the order of arrival, the array that of the ids.
  Data::SetCharacterData({.unitId = 5001, .Exp = 20});
  Data::AddCharacterData(UnitID::rook);
  Data::DeleteCharacterData(1008);

  EXPECT_EQ(rook->Exp, 20);
  EXPECT_EQ(Data::GetCharacterData(1008), nullptr);
  EXPECT_THAT(Data::GetCharacterPossessionList(), ElementsAre(UnitID{5001}, UnitID{1009}, UnitID{1007}));
  EXPECT_THAT(Data::GetCharacterPossessionArray(), ElementsAre(UnitID{1007}, UnitID{1009}, UnitID{5001}));
}

TEST_F(PlayerDataTest, VariantsShareTheHighestFavour) {
  CharacterData variant;
  variant.ID = 5022;
  variant.FavoriteID = 4007;
  CharacterMaster::Instance().character_datas = {variant};
  EXPECT_EQ(Data::GetCharacterLike(4007), 0);

  Data::SetCharacterData({.unitId = 5022, .Like = 40});
  Data::SetCharacterData({.unitId = 5001, .Like = 99});
  EXPECT_EQ(Data::GetCharacterLike(4007), 40) << "though the base unit is not owned";
  Data::SetCharacterData({.unitId = 4007, .Like = 60});
  EXPECT_EQ(Data::GetCharacterLike(4007), 60);
  // The base unit answers with the highest favour among itself and its variants, a variant with
  // its own.
  EXPECT_EQ(Data::GetCharacterLike(5022), 40);
}

TEST_F(PlayerDataTest, APartyIsNamedWhenItIsMadeAndKeepsItsName) {
  // Naming a party that does not exist yet does nothing.
  Data::UpdatePartyName(3, "too early");
  EXPECT_EQ(Data::GetPartyName(3), "");
  Data::UpdatePartyData(3, {UnitID::gaia});
  EXPECT_EQ(Data::GetPartyName(3), "パーティ3");
  Data::UpdatePartyName(3, "Night watch");
  Data::UpdatePartyData(3, {UnitID::rook});
  Data::ClearParty(3);
  EXPECT_EQ(Data::GetPartyName(3), "Night watch");
  EXPECT_THAT(Data::GetParty(3), ElementsAre());
}

TEST_F(PlayerDataTest, AnEventStageLeavesTheLastMainStageAlone) {
  Data::UpdateLastPlayStageData(1, 100, 1001, 1001001, true);
  // Category 2 is no main story, so just the plain fields move on.
  Data::UpdateLastPlayStageData(2, 200, 2001, 2001001, false);
  const UserLastPlayStageData& last = Data::GetLastPlayStageData();
  EXPECT_EQ(std::tuple(last.main_story_id, last.main_stage_id, last.main_is_battle), std::tuple(100, 1001, true));
  EXPECT_EQ(std::tuple(last.category_id, last.chapter_id, last.is_battle), std::tuple(2, 2001001, false));
}

}  // namespace
}  // namespace hexwatch
