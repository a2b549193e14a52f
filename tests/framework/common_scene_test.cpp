/*
 * Runs the shared player logic of CommonScene and the common header against a test server that
 * each fixture fills with small master tables. Inputs go into UserDataManager and Common(),
 * CommonScene or UIHeader acts on them, and the outcome is read back from those same stores or
 * from the text on screen. Tables are put on the server before Boot, and what depends on one is
 * exercised after its load has settled. Within a test the steps build on each other: later
 * expectations rely on the experience, statuses or edit lists that earlier steps left behind.
 */
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/ui/slider.h"
#include "framework/common/indicators.h"
#include "framework/panel/ui_header.h"
#include "net/connect_manager.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Stage = UserStoryData::StageStatus;
using Field = UserStoryData::FieldStatus;

// Puts a three-level table on the server but does not load it, so that a test can also look at the
// behavior without it. TotalExp is where a level starts: 199 experience lies in level 2, which
// runs from 100 to 400 and has a maximum stamina of 25.
class PlayerTest : public CommonTest {
 protected:
  PlayerTest() {
    server.Put(MasterConstants::USER_EXP_STAMINA_MASTER_ASSET_PATH, R"({"data": {
        "1": {"TotalExp": 0, "Stamina": 20}, "2": {"TotalExp": 100, "Stamina": 25}, "3": {"TotalExp": 400, "Stamina": 30}}})");
    Boot();
  }

  void LoadLevels() {
    MasterDataManager::LoadUserLevelStaminaMaster();
    Settle();
  }
};

TEST_F(PlayerTest, StaminaRecoversByWholePeriodsWhileBelowItsMaximum) {
  // Answers the stamina, and how far the recovery time has moved.
  const auto tick = [](int stamina, std::int64_t elapsed) {
    // A negative `elapsed` puts the start in the future, as if the clock had been set back.
    const std::int64_t start = ConnectManager::GetServerTimeAtMilliseconds() - elapsed;
    UserDataManager::SetStamina(stamina);
    UserDataManager::SetStaminaRecoveryTime(start);
    CommonScene::UpdateStamina();
    return std::pair<int, int>(UserDataManager::GetStamina(), UserDataManager::GetStaminaRecoveryTime() - start);
  };
  CommonScene::SetUpdateStaminaEnabled(true);
  // A whole period has passed, but without the table there is no maximum to compare with, so
  // neither value may move.
  EXPECT_EQ(tick(5, 360'000), std::pair(5, 0)) << "without the level table";

  LoadLevels();
  // A period is 360,000 ms. In 1,000,000 ms there are two whole ones, so 5 becomes 7 and the
  // recovery time moves by 720,000, which leaves the other 280,000 ms counting toward the next
  // point.
  EXPECT_EQ(tick(5, 359'999), std::pair(5, 0));
  EXPECT_EQ(tick(5, 360'000), std::pair(6, 360'000));
  EXPECT_EQ(tick(5, 1'000'000), std::pair(7, 720'000));
  EXPECT_EQ(tick(5, -1'000'000), std::pair(5, 0));
  // The maximum, 20 at level 1, decides whether stamina recovers, but does not cap the result: ten
  // periods take 19 to 29, while 20 stays and keeps its recovery time.
  EXPECT_EQ(tick(19, 3'600'000), std::pair(29, 3'600'000));
  EXPECT_EQ(tick(20, 3'600'000), std::pair(20, 0));

  CommonScene::SetUpdateStaminaEnabled(false);
  EXPECT_EQ(tick(5, 360'000), std::pair(5, 0));
}

TEST_F(PlayerTest, TheHeaderFollowsThePlayerAndReportsItsButtons) {
  LoadLevels();
  auto& header = Place<UIHeader>("{use: common/header}");
  EXPECT_FALSE(FindShown("BackButton") || FindShown("PlayerInfo") || FindShown("ParamFrame01"));

  header.SetUp({.back = true, .home = true, .counters = true}, Recorder());
  UserDataManager::SetDoller(1200);
  UserDataManager::SetStamina(7);
  UserDataManager::SetPlayerExp(199);
  // Too large for 32 bits, so a narrowing anywhere on the way to the label would show. The header
  // displays the sum of both gem counts, 3000000005.
  UserDataManager::SetPlayerSWL(3'000'000'000);
  UserDataManager::SetPlayerFreeSWL(5);
  Step();
  EXPECT_THAT((std::vector{TextOf("Value01"), TextOf("Max01"), TextOf("Value02"), TextOf("Max02"), TextOf("Value03")}),
              ElementsAre("1200", "(not shown)", "7", "25", "3000000005"));
  // Two kinds in one frame: the gems' value, written last, beside the stamina's maximum.
  header.ChangeRightParamMode_SetSWL(1, 0);
  header.ChangeRightParamMode_SetStamina(1, 0, 0);
  Step();
  EXPECT_EQ(TextOf("Value02") + "/" + TextOf("Max02"), "3000000005/25");

  // ParamFrame01 is clicked too but reports no action, hence four entries for these five clicks.
  // The last "Back" comes from the clicks further down, where the home button is still disabled.
  for (const char* button : {"BackButton", "HomeButton", "ParamFrame01", "ParamFrame02", "ParamFrame03"}) Click(button);
  header.ButtonsDisabled();
  header.BackButtonEnabled();
  Click("HomeButton");
  Click("BackButton");
  EXPECT_THAT(actions, ElementsAre("Back", "Home", "StaminaPlus", "SwlPlus", "Back"));

  // The experience is still 199: 99 of the 300 points between levels 2 and 3, so 33%.
  header.SetUp({.player_info = true}, nullptr);
  EXPECT_EQ(TextOf("LevelText") + " " + TextOf("ExpText"), "2 33%");
  // The bar runs from the level's start to the next level's, with the experience itself as its value.
  const auto bar = [&] {
    return std::tuple(header.exp_slider->MinValue(), header.exp_slider->MaxValue(), header.exp_slider->Value());
  };
  EXPECT_EQ(bar(), std::tuple(100.f, 400.f, 199.f));
  // Past the start of the last level there is no next one to measure against, so the header shows
  // 100% and a full bar.
  UserDataManager::SetPlayerExp(450);
  header.UpdatePlayerInfo();
  EXPECT_EQ(TextOf("LevelText") + " " + TextOf("ExpText"), "3 100%");
  EXPECT_EQ(header.exp_slider->Fraction(), 1.f);

  // The minimum mode brings back both buttons, although the last SetUp asked for the player info
  // alone.
  header.ChangeMode(UIHeader::Mode::Minimum);
  EXPECT_EQ(header.SelectMode(), UIHeader::Mode::Minimum);
  EXPECT_TRUE(FindShown("BackButton") && FindShown("HomeButton"));
  EXPECT_FALSE(FindShown("PlayerInfo") || FindShown("ParamFrame01"));
}

TEST_F(PlayerTest, TheIndicatorsShowProgressAndBlink) {
  MasterDataManager::LoadUserLevelStaminaMaster();
  Settle();
  Step();
  EXPECT_EQ(TextOf("ProgressText"), "100%");
  ConnectProgress& progress = *Common().connect_progress;
  progress.SetInfo(29, 100);
  EXPECT_EQ(TextOf("ProgressText"), "29%");
  // With a total of zero there is no percentage to work out, so the text is left empty.
  progress.SetInfo(0, 0);
  EXPECT_EQ(TextOf("ProgressText"), "");
  ConnectManager::ClearDownloadProgress();
  Step();
  EXPECT_FALSE(FindShown("Progress"));

  CommonScene::ShowLoading();
  std::string blinks;
  for (int i = 0; i < 5; ++i) {
    // The first flip comes on the third step, at 0.21 s, and the second on the fifth, at 0.35 s. A
    // timer that restarted from zero at each flip would need three steps again and flip on the
    // sixth, so the time left over must be carried on.
    CommonScene::UpdateLoading(0.07f);
    blinks += FindShown("Loading") ? '*' : '.';
  }
  EXPECT_EQ(blinks, "**..*");

  // Nine steps on, nine off, however long it blinks.
  CommonScene::ShowLoading();
  std::string shown, expected;
  // The flip falls on the ninth step itself: steps 1 to 8 are shown, 9 to 17 hidden, 18 to 26
  // shown. Over so many steps, rounding errors that add up would shift a flip and break the match.
  for (int step = 1; step <= 20 * kStepsPerSecond; ++step) {
    CommonScene::UpdateLoading(kStepSeconds);
    shown += FindShown("Loading") ? '*' : '.';
    expected += step / 9 % 2 == 0 ? '*' : '.';
  }
  EXPECT_EQ(shown, expected);
}

TEST_F(PlayerTest, PartyEditsAreSentOnlyWhenSomethingChanged) {
  const std::vector party{UnitID::gaia};
  for (int party_no = 1; party_no <= HandOver::kPartyCount; ++party_no) {
    UserDataManager::UpdatePartyData(party_no, party);
    UserDataManager::UpdatePartyName(party_no, "Old");
  }
  // The edit lists count from 0 and the parties from 1, so back() below is party 4. These edits
  // equal what is stored, so nothing is sent, and the lists stay in place for the next steps.
  Common().EditPartyList = {party, party, party, party};
  Common().EditPartyNameList = {"Old", "Old", "Old", "Old"};
  CommonScene::CheckConnectUpdateParty();
  EXPECT_FALSE(ConnectManager::IsApiConnecting());
  // True means that the player may go on; false means that the dialog about an empty party was
  // opened.
  EXPECT_TRUE(CommonScene::CheckShowEmptyPartyDialog());

  Common().EditPartyNameList->back() = "New";
  EXPECT_TRUE(CommonScene::CheckPartyUpdate());
  Common().EditPartyList->back().clear();
  EXPECT_FALSE(CommonScene::CheckShowEmptyPartyDialog());
  EXPECT_THAT(TextOf("Dialog/InfoText"), HasSubstr("empty"));
  // While guest party data is kept, the empty party 4 no longer holds the player back.
  Common().keepGuestPartyData.emplace();
  EXPECT_TRUE(CommonScene::CheckShowEmptyPartyDialog());

  CommonScene::CheckConnectUpdateParty();
  EXPECT_TRUE(ConnectManager::IsApiConnecting());
  // The edits are already in the user data while the call is still under way, and the edit lists
  // are gone, so the same change is not pending twice.
  EXPECT_EQ(UserDataManager::GetPartyName(4), "New");
  EXPECT_TRUE(UserDataManager::GetParty(4).empty());
  EXPECT_FALSE(Common().EditPartyList || Common().EditPartyNameList);
}

// Field 1 holds the chapters 11 and 12. Clearing 12 opens field 2 (21) and field 3 (31), which both branch off field 1.
class StoryProgressTest : public CommonTest {
 protected:
  StoryProgressTest() {
    server.Put(MasterConstants::STORY_FIELD_MASTER_ASSET_PATH, R"({"field_data_list": [
        {"StoryFieldID": 1}, {"StoryFieldID": 2, "LinkFieldID": 1}, {"StoryFieldID": 3, "LinkFieldID": 1}]})");
    server.Put(MasterConstants::STORY_CHAPTER_MASTER_ASSET_PATH, R"({"story_chapter_data_list": [
        {"StoryFieldID": 1, "StoryChapterID": 11}, {"StoryFieldID": 1, "StoryChapterID": 12, "ClearOpenStageID": 11},
        {"StoryFieldID": 2, "StoryChapterID": 21, "ClearOpenStageID": 12},
        {"StoryFieldID": 3, "StoryChapterID": 31, "ClearOpenStageID": 12}]})");
    Boot();
    MasterDataManager::LoadStoryFieldMaster();
    MasterDataManager::LoadStoryChapterMaster();
    Settle();
    // Needs both tables, so it comes after Settle. It opens chapter 11, which has no
    // ClearOpenStageID and so waits for no other chapter.
    CommonScene::CheckInitStoryOpen();
  }

  // BattleWin takes no arguments: it reads the chapter and the result from Common(), and writes
  // the first-time flags back into the same keepResultData.
  static void Finish(int chapter_id, HandOver::KeepResultData result = {}) {
    Common().keepStoryData.story_chapter_id = chapter_id;
    Common().keepResultData = result;
    CommonScene::BattleWin();
  }

  // Reading is not passive: UpdateFieldStatus runs first and may move the statuses on, so each
  // call counts as a step of the test.
  static std::vector<Field> Fields() {
    CommonScene::UpdateFieldStatus();
    return {UserDataManager::GetFieldStatus(1), UserDataManager::GetFieldStatus(2), UserDataManager::GetFieldStatus(3)};
  }
};

TEST_F(StoryProgressTest, AWinRaisesTheStarsAndNotesWhatIsAFirst) {
  const HandOver::KeepResultData flawless{.IsNoDamage = true, .IsNoUnitDeath = true};
  const struct {
    Stage before;
    HandOver::KeepResultData result;
    Stage after;
    // A win gives one star, and one more each for no damage and no unit death; a won four-star
    // challenge gives four. A worse result never lowers the stage, and a game over changes
    // nothing, even in a challenge.
    const char* firsts;
  } cases[] = {
      {Stage::OPEN, {}, Stage::STAR1, "clear"},
      {Stage::OPEN_NEW, {.IsNoUnitDeath = true}, Stage::STAR2, "clear"},
      {Stage::OPEN, flawless, Stage::STAR3, "clear 3"},
      {Stage::STAR2, flawless, Stage::STAR3, " 3"},
      {Stage::STAR3, flawless, Stage::STAR3, ""},
      {Stage::STAR3, {}, Stage::STAR3, ""},
      {Stage::STAR3, {.Is4StarChallenge = true}, Stage::STAR4, " 4"},
      {Stage::STAR4, {.Is4StarChallenge = true}, Stage::STAR4, ""},
      {Stage::OPEN, {.IsGameOver = true, .Is4StarChallenge = true}, Stage::OPEN, ""},
  };
  for (const auto& [before, result, after, firsts] : cases) {
    // Overwrites what the case before left, also downward, as from STAR1 back to OPEN_NEW, so the
    // cases do not depend on their order.
    UserDataManager::UpdateStageStatus(11, before);
    Finish(11, result);
    const auto& kept = Common().keepResultData;
    SCOPED_TRACE(fmt::format("{} stars at {}", kept.GetStarNum(), EnumName(before)));
    EXPECT_EQ(UserDataManager::GetStageStatus(11), after);
    EXPECT_EQ(fmt::format("{}{}{}", kept.IsFirstClear ? "clear" : "", kept.IsFirstStar3Clear ? " 3" : "",
                          kept.IsFirstStar4Clear ? " 4" : ""),
              firsts);
  }
}

TEST_F(StoryProgressTest, ClearsOpenChaptersAndThenFields) {
  EXPECT_EQ(UserDataManager::GetStageStatus(11), Stage::OPEN_NEW);
  EXPECT_EQ(UserDataManager::GetStageStatus(12), Stage::CLOSE);
  EXPECT_THAT(Fields(), ElementsAre(Field::OPEN_NEW, Field::CLOSE, Field::CLOSE));

  Finish(11);
  // Chapter 12 waits for 11, but 21 and 31 wait for 12, so the other fields stay closed for now.
  EXPECT_EQ(UserDataManager::GetStageStatus(12), Stage::OPEN_NEW);
  EXPECT_THAT(Fields(), ElementsAre(Field::OPEN_NEW, Field::CLOSE, Field::CLOSE));

  Finish(12);
  EXPECT_EQ(Common().keepStoryData.clear_chapter_id, 12);
  // Field 1 has no new chapter left and drops to OPEN, while both branches reach OPEN_BEFORE
  // together.
  EXPECT_THAT(Fields(), ElementsAre(Field::OPEN, Field::OPEN_BEFORE, Field::OPEN_BEFORE));

  UserDataManager::UpdateFieldStatus(2, Field::OPEN_NEW);
  // The two branches do not advance together: field 3 stays at OPEN_BEFORE while field 2 is new.
  EXPECT_THAT(Fields(), ElementsAre(Field::OPEN, Field::OPEN_NEW, Field::OPEN_BEFORE));

  UserDataManager::UpdateStageStatus(21, Stage::OPEN);
  CommonScene::UpdateClearStageOpen(12);
  // Once chapter 21 is no longer new, field 2 settles at OPEN and field 3 gets its turn as
  // OPEN_NEW.
  EXPECT_THAT(Fields(), ElementsAre(Field::OPEN, Field::OPEN, Field::OPEN_NEW));
}

}  // namespace
}  // namespace hexwatch
