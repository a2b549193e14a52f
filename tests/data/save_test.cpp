/*
 * Checks what UserDataManager saves, when it writes and what it reads back. PlayALittle changes a
 * range of records, Restart ends the engine and starts another on the same folder, and File opens
 * the store anew from disk. Most changes mark their record, and marked records are written when
 * the engine steps or ends; the home layout is written at once.
 */
#include "data/user_data_manager.h"
#include "engine/io/key_value_store.h"
#include "engine/platform/device.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using Data = UserDataManager;
using testing::ElementsAre;
using testing::HasSubstr;

class SaveTest : public testing::Test {
 protected:
  SaveTest() { Restart(); }

  void Restart() {
    engine.reset();
    engine.emplace();
    // The folders must point here before UserDataManager is added, or it would read and write its
    // save elsewhere.
    Device::Instance().folders = UserFolders::Under(folder.path());
    GameObject::Create("Common").AddComponent<UserDataManager>();
    engine->Step();
  }

  // The save file as another program sees it.
  KeyValueStore File() const { return KeyValueStore(folder.path() / "save.db"); }

  // folder is declared before engine, so it is destroyed after it and still exists when the engine
  // writes its last changes.
  TemporaryFolder folder;
  std::optional<Engine> engine;
};

void ExpectAFreshInstall() {
  EXPECT_EQ(Data::GetUUID() + Data::GetToken() + Data::GetPlayerName() + Data::GetAssetLoadVersion(), "");
  EXPECT_EQ(Data::GetBgImage(), 130000);
  EXPECT_EQ(Data::GetSettingData().voice_volume, 0.5f);
  EXPECT_EQ(Data::GetSettingData().language, UserSettingData::Language::None);
  EXPECT_TRUE(Data::GetCharacterPossessionList().empty() && Data::GetParty(1).empty());
  EXPECT_EQ(Data::GetHomeCharPosScale(1, 0), nullptr);
}

void PlayALittle() {
  Data::UpdateUUID("player-1");
  Data::SetToken("very-secret-token");
  Data::SetPlayerName("ミラ");
  // 2^53 + 1 is the first whole number that a double cannot hold, so a value passed through one on
  // its way would come back changed.
  Data::SetPlayerExp((1LL << 53) + 1);
  Data::AddCharacterData(UnitID::elaine);
  Data::AddCharacterData(UnitID::gaia);
  // This edit goes straight into the record and marks nothing itself. It is saved because
  // AddCharacterData marked the characters in the same frame.
  Data::GetCharacterData(UnitID::gaia)->SkillLevels[1] = 4;
  Data::UpdatePartyData(2, {UnitID::gaia, UnitID::None, UnitID::elaine});
  Data::GetSettingData().language = UserSettingData::Language::CN;
  Data::UpdateSettingData();
  Data::UpdateCharacterListSortIndex(3);
  Data::UpdateAnnounceLog(7, "2026-01-01 00:00:00");
  Data::UpdateLastPlayStageData(1, 100, 1001, 1001001, true);
  Data::AddUpdateUsedHomeBackground(130002);
  Data::UpdateAssetLoadVersionDate("v2");
  Data::UpdateHomeCharPosScale(UnitID::gaia, 1, {10.5f, -20}, 1.25f);
  Data::UpdateInventoryData(30, 4);
  Data::UpdateStageStatus(1001001, UserStoryData::StageStatus::STAR3);
}

TEST_F(SaveTest, WhatChangedInTheLastFrameSurvivesARestart) {
  ExpectAFreshInstall();
  PlayALittle();
  // No Step comes first, so the old engine has to write the changes while it ends.
  Restart();

  EXPECT_EQ(Data::GetUUID(), "player-1");
  EXPECT_EQ(Data::GetToken(), "very-secret-token");
  EXPECT_EQ(Data::GetPlayerName(), "ミラ");
  EXPECT_EQ(Data::GetPlayerExp(), (1LL << 53) + 1);
  EXPECT_THAT(Data::GetCharacterPossessionList(), ElementsAre(UnitID::elaine, UnitID::gaia));
  EXPECT_THAT(Data::GetCharacterData(UnitID::gaia)->SkillLevels, ElementsAre(1, 4, 1));
  EXPECT_THAT(Data::GetParty(2), ElementsAre(UnitID::gaia, UnitID::None, UnitID::elaine));
  EXPECT_EQ(Data::GetSettingData().language, UserSettingData::Language::CN);
  EXPECT_EQ(Data::GetCharacterListSortIndex(), 3);
  EXPECT_FALSE(Data::CheckUpdateAnnounceLog(7, "2026-01-01 00:00:00"));
  EXPECT_EQ(Data::GetLastPlayStageData().main_chapter_id, 1001001);
  EXPECT_TRUE(Data::CheckUsedHomeBackground(130002));
  EXPECT_EQ(Data::GetAssetLoadVersion(), "v2");
  EXPECT_EQ(Data::GetHomeCharPosScale(UnitID::gaia, 1)->position, Vec2(10.5f, -20));

  // Inventory and stage status are not kept in the save; they start anew.
  EXPECT_EQ(Data::GetInventoryNum(30), 0);
  EXPECT_EQ(Data::GetStageStatus(1001001), UserStoryData::StageStatus::CLOSE);
}

TEST_F(SaveTest, TheFileKeepsItsKeysAndHidesTheToken) {
  PlayALittle();
  engine->Step();
  for (const auto& [key, text] : std::initializer_list<std::pair<const char*, const char*>>{
           {"UUID", R"("player-1")"},
           {"PlayerData", R"("Name":"ミラ")"},
           {"CharacterData", R"({"3002":{"Id":0,"unitId":3002,)"},
           {"PartyData", R"({"2":{"party_name":"パーティ2","character_list":[1,0,3002]}})"},
           {"SettingData", R"("language":3)"},
           {"UserSystemData", R"("character_list_sort_index":3)"},
           {"AnnounceLog", R"({"7":"2026-01-01 00:00:00"})"},
           {"LastPlayStageData", R"("main_is_battle":true)"},
           {"UsedHomeBackgroundListData", "[130002]"},
           {"AddressableVersionDate", R"("v2")"},
           {"HomeCharPosScaleData3", R"({"1":{"1":{"position":)"}}) {
    EXPECT_THAT(File().Read(key).value_or(""), HasSubstr(text)) << key;
  }
  // Looks through each file in the folder, since the token must not stand readable in save.db or
  // in whatever lies beside it.
  for (const auto& file : std::filesystem::directory_iterator(folder.path())) {
    EXPECT_FALSE(Contains(ReadFile(file.path()).value_or(""), "very-secret-token")) << file.path();
  }
}

TEST_F(SaveTest, OnlyRaisedBitsAreWritten) {
  // Stamina alone marks nothing, and a party that does not exist leaves nothing to write. The
  // token marks the player record, which then takes the stamina along.
  Data::SetStamina(42);
  Data::UpdatePartyName(1, "no such party");
  Data::ClearParty(1);
  engine->Step();
  EXPECT_FALSE(File().Read("PlayerData") || File().Read("PartyData"));

  Data::SetToken("renewed");
  Data::UpdateAnnounceLog(7, "today");
  EXPECT_FALSE(File().Read("PlayerData"));
  engine->Step();
  EXPECT_THAT(File().Read("PlayerData").value_or(""), HasSubstr(R"("Stamina":42)"));

  // Overwriting the stored text shows whether a write follows: repeating the same announcement
  // must mark nothing.
  File().Write("PlayerData", "untouched");
  File().Write("AnnounceLog", "untouched");
  Data::UpdateAnnounceLog(7, "today");
  engine->Step();
  EXPECT_EQ(File().Read("PlayerData"), "untouched");
  EXPECT_EQ(File().Read("AnnounceLog"), "untouched");
}

TEST_F(SaveTest, TheIdComesFromItsOwnKeyAlone) {
  // SetUUID fills the player record, while UpdateUUID fills the UUID key, the one read at start.
  Data::SetUUID("only in the player record");
  Restart();
  EXPECT_EQ(Data::GetUUID(), "");
}

TEST_F(SaveTest, ALostTokenTakesTheIdWithIt) {
  const std::function<void()> mishaps[] = {[&] { std::filesystem::remove(folder.path() / "save.key"); },
                                           [&] { File().Write("PlayerData", "{broken"); }};
  for (const auto& mishap : mishaps) {
    PlayALittle();
    // The engine has to end before the damage is done, or its last save could write over it.
    engine.reset();
    mishap();
    Restart();
    // Without a readable token the id is given up too, also in the file, while other records such
    // as the sort index survive.
    EXPECT_EQ(Data::GetUUID() + Data::GetToken(), "");
    EXPECT_EQ(File().Read("UUID"), R"("")");
    EXPECT_EQ(Data::GetCharacterListSortIndex(), 3);
  }
}

TEST_F(SaveTest, TheOlderHomeLayoutIsReadButNeverWritten) {
  const std::string old_layout = R"({"1":{"position":[3,4],"scale":2},"3002":{"position":[5,6],"scale":1}})";
  File().Write("HomeCharPosScaleData2", old_layout);
  File().Write("SettingData", "[]");
  Restart();
  EXPECT_EQ(Data::GetSettingData().bgm_volume, 0.5f) << "an unreadable key gives its default";
  // The old layout knows no second number, so its entries answer for 0 alone.
  EXPECT_EQ(Data::GetHomeCharPosScale(1, 0)->scale, 2);
  EXPECT_EQ(Data::GetHomeCharPosScale(1, 1), nullptr);
  EXPECT_FALSE(File().Read("HomeCharPosScaleData3"));

  Data::UpdateHomeCharPosScale(1, 0, {}, 3);
  // Written at once, without a Step, and with the entry for 3002 taken over from the old layout.
  EXPECT_THAT(File().Read("HomeCharPosScaleData3").value_or(""), HasSubstr("3002"));
  EXPECT_EQ(File().Read("HomeCharPosScaleData2"), old_layout);
  Restart();
  EXPECT_EQ(Data::GetHomeCharPosScale(1, 0)->scale, 3);
}

TEST_F(SaveTest, Resets) {
  PlayALittle();
  engine->Step();
  Data::ResetAllData();
  Restart();
  EXPECT_EQ(Data::GetPlayerName(), "ミラ");
  EXPECT_EQ(Data::GetUUID() + Data::GetToken(), "");
  EXPECT_TRUE(Data::GetCharacterPossessionList().empty() && Data::GetParty(2).empty());

  PlayALittle();
  Data::DebugRemoveSaveData(true);
  // The Step shows that no record marked before the removal brings the file back.
  engine->Step();
  ExpectAFreshInstall();
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "save.db"));
}

}  // namespace
}  // namespace hexwatch
