// The party panel and the supporter list, on their own.
#include "data/character_master.h"
#include "data/master/master_bundle.h"
#include "data/user_data_manager.h"
#include "engine/core/codec.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "scenes/characters/components.h"
#include "scenes/characters/party/ui_party.h"
#include "scenes/characters/party/ui_support_select.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

constexpr const char* kBundle = R"({"master_units": [
  {"id": 1, "rarity": 3, "battle_params": [{"rank": 1, "levelmax": 40}]},
  {"id": 3001, "rarity": 4, "battle_params": [{"rank": 1, "levelmax": 40}]},
  {"id": 3002, "rarity": 4, "battle_params": [{"rank": 1, "levelmax": 40}]}]})";

// Fixture for the panels without their scene. The master data is filled after Boot and the player
// then receives its three units, so the units a test names are both known to the master and owned.
class PartyPanelsTest : public CommonTest {
 protected:
  PartyPanelsTest() {
    RegisterCharacterComponents(Shared<ComponentRegistry>());
    Boot();
    CharacterMaster::Instance().Fill(*FromJsonText<ApiResponseMasterData>(kBundle));
    for (const int unit : {1, 3001, 3002}) UserDataManager::AddCharacterData(UnitID{unit});
  }

  // Flattens a report to one string: the action alone when it carries no parameters, otherwise the
  // action and its index, as in SelectCharacter:2. Other parameters are not recorded.
  UIBase::UIActionCall Listener() {
    return {this, [this](UIBase&, std::string_view action, const Params& params) {
              heard.push_back(std::string(action) + (params.empty() ? "" : ":" + params.Get("index")));
            }};
  }

  std::vector<std::string> heard;
};

TEST_F(PartyPanelsTest, TabsAndArrowsChangeThePartyAndDropTheSupporter) {
  Common().EditPartyList = {std::vector{UnitID{1}, UnitID{3001}}, std::vector{UnitID{3002}}, {}, {}};
  Common().EditPartyNameList = {"Dawn", "", "", ""};
  auto& panel = Place<UIParty>("{use: party/panel}");
  panel.SetUIActionCallListener(Listener());
  panel.ChangeMode(UIParty::Mode::Battle);
  panel.Show();
  // SelectParty counts from 0 while GetSelectPartyNo counts from 1, so index 0 is the party that
  // reads as 1 further down.
  panel.SelectParty(0);
  Step();
  EXPECT_EQ(TextOf("Party01SelectButton/SelectedLabel"), "Dawn");
  // A party with an empty name is labelled with its number.
  EXPECT_EQ(TextOf("Party02UnSelectButton/Label"), "Party 2");
  EXPECT_EQ(panel.ui_character_frames[1]->GetUnitId(), 3001);
  EXPECT_EQ(panel.ui_character_frames[2]->GetUnitId(), 0);
  EXPECT_EQ(panel.ui_character_frames[UIParty::SUPPORTER_FRAME_INDEX]->GetUnitId(), 0);

  Common().keepSelectSupporter = ApiResponseRecommendedPlayerData{.uuid = "friend"};
  // Tapping the tab of the party already shown asks to edit its name. Tapping another tab changes
  // the party, and after that the kept supporter is gone.
  Click("Party01SelectButton");
  Click("Party02UnSelectButton");
  EXPECT_FALSE(Common().keepSelectSupporter);
  EXPECT_EQ(panel.GetSelectPartyNo(), 2);
  EXPECT_EQ(panel.ui_character_frames[0]->GetUnitId(), 3002);
  Click("Party02SelectButton");
  // This direct call adds nothing to the reports; it just moves the panel back to the first party.
  // From there the arrows wrap round: left from 1 to 4, then right from 4 to 1.
  panel.SelectParty(0);
  Click("LeftButton");
  EXPECT_EQ(panel.GetSelectPartyNo(), 4);
  Click("RightButton");
  EXPECT_EQ(panel.GetSelectPartyNo(), 1);
  Click("Member03/CharaFrameButton");
  Click("Member01/CharaFrameButton");
  EXPECT_THAT(heard, ElementsAre("PartyNameEdit", "ChangeParty", "PartyNameEdit", "ChangeParty", "ChangeParty",
                                 "SelectCharacter:2", "SelectCharacter:0"));
}

TEST_F(PartyPanelsTest, AGuestPartyTakesOnlyTheSortie) {
  Common().EditPartyList.emplace();
  Common().EditPartyNameList.emplace();
  auto& panel = Place<UIParty>("{use: party/panel}");
  panel.SetUIActionCallListener(Listener());
  panel.ChangeMode(UIParty::Mode::GuestBattle);
  panel.Show();
  GuestPartyData guests;
  guests.unit_data_array = {{.unit_id = 3001, .lv = 12, .promotion_num = 1}};
  panel.SelectGuestParty(guests);
  // The player's own parties count from 1, so 0 tells that a guest party is shown.
  EXPECT_EQ(panel.GetSelectPartyNo(), 0);
  EXPECT_TRUE(panel.party_select_buttons[0]->IsActive());
  EXPECT_EQ(panel.ui_character_frames[0]->GetUnitData()->lv, 12);
  EXPECT_TRUE(panel.support_lock_object->IsActive());

  // The sortie comes last, so the single report proves two things: the six buttons before it said
  // nothing, and they did not stop the sortie from working.
  for (const char* button : {"Party01SelectButton", "Party02UnSelectButton", "LeftButton", "RightButton",
                             "DeleteButton", "AllFormationButton", "SortieButton"}) {
    Click(button);
  }
  EXPECT_THAT(heard, ElementsAre("Sortie"));
}

TEST_F(PartyPanelsTest, ASupporterIsUsedUpUntilTheNextChangeOfTheGameDay) {
  // The game day changes at 19:00 UTC.
  const auto at = [](const char* text) { return *Util::ConvDateTimeParse_UTC(text); };
  // The cases lie on both sides of the change. A use at 18:59 is over by 20:00 the same evening,
  // as 19:00 lies between. A use at 19:30 still counts at 18:59:59 the next day and ends one
  // second later. An empty text and the all-zero date count as not used.
  const struct {
    const char* used;
    const char* now;
    bool used_up;
  } cases[] = {
      {"", "2026-04-01 20:00:00", false},
      {"0000-00-00 00:00:00", "2026-04-01 20:00:00", false},
      {"2026-04-01 18:59:00", "2026-04-01 20:00:00", false},
      {"2026-04-01 18:59:00", "2026-04-01 18:59:30", true},
      {"2026-04-01 19:30:00", "2026-04-02 18:59:59", true},
      {"2026-04-01 19:30:00", "2026-04-02 19:00:00", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UISupportSelectItem::IsUsedToday(c.used, at(c.now)), c.used_up) << c.used << " at " << c.now;
  }
}

TEST_F(PartyPanelsTest, TheListSkipsPlayersWithoutASupporterAndMarksPartyMembers) {
  auto& list = Place<UISupportSelect>("{use: party/support_select}");
  list.Show();
  // With set_skill 2 and the levels "3,2", a row shows the second level, which is 2.
  const auto player = [](std::string uuid, int record, int unit, std::string used, int limit_break) {
    ApiResponseRecommendedPlayerData row{.uuid = std::move(uuid), .supporter_id = unit};
    row.supporter = {
        .id = record, .unit_id = unit, .limit_break_num = limit_break, .skill_levels = "3,2", .set_skill = 2};
    row.friend_info.last_support_time = std::move(used);
    return row;
  };
  // The use is stamped with the server's present time, so it falls into the current game day
  // whenever the test runs.
  const std::string now =
      Util::ConvDateTimeString_UTC(ConnectManager::GetServerTimeAtDateTime_UTC(), "yyyy-MM-dd HH:mm:ss");
  // Player b has a unit but record number 0, so it is the record that decides who is left out.
  // Player c is both used today and in the party; the party mask is then shown and the used mask
  // is not.
  list.Init({player("a", 11, 3001, now, 0), player("b", 0, 3002, "", 0), player("c", 12, 3002, now, 2)},
            {UnitID{1}, UnitID{3002}});
  ASSERT_EQ(list.GetItems().size(), 2u);
  EXPECT_EQ(list.page_value_text->Text(), "2");
  const UISupportSelectItem& first = *list.GetItems()[0];
  const UISupportSelectItem& second = *list.GetItems()[1];
  EXPECT_TRUE(first.used_mask_object->IsActive());
  EXPECT_FALSE(first.under_organization_mask_object->IsActive());
  EXPECT_FALSE(first.limit_break_text->object().IsActive());
  EXPECT_EQ(first.skill_lv_text->Text(), "2");
  EXPECT_TRUE(second.under_organization_mask_object->IsActive());
  EXPECT_FALSE(second.used_mask_object->IsActive());
  EXPECT_EQ(second.limit_break_text->Text(), "+2");
}

}  // namespace
}  // namespace hexwatch
