// The sprite names of a unit become its animations, and every fault in them a line of the report.
#include "tools/pixel_checker/animation_data_utility.h"

#include "engine/render/sprite.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class AnimationDataUtilityTest : public EngineTest {
 protected:
  // Lines of every level go into the report. The tests here provoke faults without calling
  // TakeErrors, so the utility must report them below the Error level, or the base class would
  // fail the test.
  AnimationDataUtilityTest() {
    Shared<Log>().written.Add({this, [this](const LogLine& line) { report.emplace_back(line.Message()); }});
  }

  // The sprites carry nothing but a name. Their order matters, because the frame tables hold each
  // sprite's position in this list.
  std::string Check(const std::vector<std::string>& names) {
    std::vector<std::shared_ptr<Sprite>> sprites;
    for (const std::string& name : names) {
      sprites.push_back(std::make_shared<Sprite>());
      sprites.back()->name = name;
    }
    return AnimationDataUtility::SetupCharacterAnimationData(data, sprites);
  }
  // For actions that the data holds, since the result of Find is used directly. Entry n is the
  // position of the sprite that shows frame n, or -1 for a gap.
  std::vector<int> Frames(AnimAction action) const { return data.Find(action)->AnimID; }
  bool Reported(std::string_view piece) const {
    return std::ranges::any_of(report, [&](const std::string& line) { return line.find(piece) != line.npos; });
  }

  // The positions matter to the expected tables: idle is 0, down 1, stun 2, skill 3 and move 4.
  static std::vector<std::string> CompleteSet() {
    return {"mira_idle_0_1_2_3",     "mira_down_0_1", "mira_stun_0", "mira_skill_0",
            "mira_move_0_1_2_3_4_5", "mira_appear_0", "mira_win_0",  "mira_xanim_0"};
  }

  CharacterAnimationData data;
  std::vector<std::string> report;
};

TEST_F(AnimationDataUtilityTest, ACompleteSetPassesWithTheFourOptionalActionsToConfirm) {
  EXPECT_EQ(Check(CompleteSet()), "mira");
  EXPECT_TRUE(Reported("チェック完了"));
  // This wording belongs to a report without errors; with errors the request to confirm reads
  // differently, as the test of missing actions shows.
  EXPECT_TRUE(Reported("    4件の確認項目があります。念の為ご確認ください。"));
  EXPECT_FALSE(Reported("エラーが"));
  for (AnimAction optional : {AnimAction::MELEE_ATK, AnimAction::RANGED_ATK, AnimAction::SKILL_ATK, AnimAction::WEAPON})
    EXPECT_FALSE(data.HaveAction(optional));
  EXPECT_THAT(Frames(AnimAction::IDLE), ElementsAre(0, 0, 0, 0));
  // One sprite serves all six frames, so its position, 4, is repeated for each.
  EXPECT_THAT(Frames(AnimAction::MOVE), ElementsAre(4, 4, 4, 4, 4, 4));
  EXPECT_EQ(data.characterScale, 4.5f);
  EXPECT_THAT(report,
              Contains("    mira_idle_0_1_2_3: <indent=50%>idle</indent><indent=60%>  ID: 0, 1, 2, 3, </indent>"));
  // This part of the report lists a frame number and the sprite that shows it, so the 3 is idle's
  // last frame and not a position.
  EXPECT_THAT(report, Contains("        3  ： mira_idle_0_1_2_3"));
}

TEST_F(AnimationDataUtilityTest, OneFileCanHoldFramesOfSeveralActions) {
  std::vector<std::string> names = CompleteSet();
  // This name lands at position 8. The action is found inside a longer word and in mixed case, and
  // the numbers after each action belong to that action.
  names.push_back("mira_MyIdLeX_4_move_2_5");
  names.push_back("mira_win");
  Check(names);
  EXPECT_THAT(Frames(AnimAction::IDLE), ElementsAre(0, 0, 0, 0, 8));
  // Frames 2 and 5 were already given by the sprite at 4; the later sprite at 8 replaces it there.
  EXPECT_THAT(Frames(AnimAction::MOVE), ElementsAre(4, 4, 8, 4, 4, 8));
  EXPECT_THAT(report, Contains("    mira_MyIdLeX_4_move_2_5: <indent=50%>idle</indent><indent=60%>  ID: 4, </indent>"));
  EXPECT_THAT(report, Contains("<indent=50%>move</indent><indent=60%>  ID: 2, 5, </indent>"));
  EXPECT_THAT(report, Contains("    mira_win: <indent=50%>win</indent></indent>"));
}

TEST_F(AnimationDataUtilityTest, GapsAndAMissingFrameZero) {
  std::vector<std::string> names = CompleteSet();
  names[2] = "mira_stun_1_2_3";  // numbered from 1
  names[3] = "mira_skill_0_2";   // frame 1 is missing
  Check(names);
  // With frame 0 missing the table has three entries and no -1 in front, while the gap at frame 1
  // of the skill below keeps its place as -1.
  EXPECT_THAT(Frames(AnimAction::STUN), ElementsAre(2, 2, 2));
  EXPECT_THAT(Frames(AnimAction::SKILL), ElementsAre(3, -1, 3));
  EXPECT_THAT(report, Contains("<color=\"red\">        ActionID:00が存在しません</color>"));
  EXPECT_THAT(report, Contains("<color=\"red\">        ActionID:01が存在しません</color>"));
  // One error comes from each of the two changed names.
  EXPECT_THAT(report, Contains("<color=\"red\"><size=150%>エラーが<size=200%>2<size=150%>件あります</color>"));
}

TEST_F(AnimationDataUtilityTest, EachMalformedNameIsOneErrorAndTheRestStillCount) {
  struct Case {
    std::string name;
    std::string complaint;
  };
  const Case cases[] = {
      {"kai_idle_5", "キャラクター名が異常です"},  // another character
      {"mira_jump_0", "アクション名が異常です"},
      {"mira_idle_x", "アクションIDが異常です"},  // a word where the first frame belongs
      {"mira_idle_-1", "アクションIDが異常です"},
      {"mira_idle_1.5", "アクションIDが異常です"},
      {"mira_idle_32", "アクションIDが異常です"},  // past the table of frames
  };
  for (const Case& bad : cases) {
    // The fixture lives through the whole loop, so the lines of the previous case must go before
    // errors are counted again.
    report.clear();
    std::vector<std::string> names = CompleteSet();
    // The bad name goes in second, which keeps a mira name at the front and moves every later
    // sprite up by one: down goes from position 1 to 2.
    names.insert(names.begin() + 1, bad.name);
    Check(names);
    EXPECT_THAT(report, Contains(HasSubstr(bad.complaint))) << bad.name;
    EXPECT_TRUE(Reported("<size=200%>1<size=150%>件あります")) << bad.name;
    EXPECT_THAT(Frames(AnimAction::IDLE), ElementsAre(0, 0, 0, 0)) << bad.name;
    EXPECT_THAT(Frames(AnimAction::DOWN), ElementsAre(2, 2)) << bad.name;  // the later files keep their places
    EXPECT_THAT(report, Contains("        1  ： mira_down_0_1")) << bad.name;
  }
}

TEST_F(AnimationDataUtilityTest, MissingActionsAndAnEmptySetAreErrors) {
  Check({"mira_idle_0"});
  EXPECT_THAT(report, Contains("<color=\"red\">        downが存在しません</color>"));
  EXPECT_THAT(report, Contains("<color=\"orange\">        確認: weaponが存在しません</color>"));
  // The complete set covers eight actions, and idle is the one present here, so seven are errors.
  // The four optional ones are counted apart, as points to confirm.
  EXPECT_TRUE(Reported("<size=200%>7<size=150%>件あります"));
  EXPECT_TRUE(Reported("<size=100%>    4件の確認項目があります。ご確認ください。"));

  report.clear();
  EXPECT_EQ(Check({}), "");
  EXPECT_TRUE(Reported("スプライトがありません"));
  EXPECT_FALSE(Reported("チェック完了"));
}

TEST(AnimationDataUtilityNumbers, WholeNumbersAndFrameIds) {
  EXPECT_TRUE(AnimationDataUtility::isNumber("12"));
  EXPECT_TRUE(AnimationDataUtility::isNumber("-3"));
  EXPECT_FALSE(AnimationDataUtility::isNumber("1.5"));
  EXPECT_FALSE(AnimationDataUtility::isNumber("idle"));
  EXPECT_EQ(AnimationDataUtility::getActionID("7"), 7);
  // A negative number passes isNumber but is no frame, so it gives the same -1 as text that is no
  // number.
  EXPECT_EQ(AnimationDataUtility::getActionID("-3"), -1);
  EXPECT_EQ(AnimationDataUtility::getActionID("x"), -1);
}

}  // namespace
}  // namespace hexwatch
