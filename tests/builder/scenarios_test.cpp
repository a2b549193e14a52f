/*
 * Builds one scenario chapter twice, first sound and then full of unknown names, and compares the
 * download or the problems. Declare runs before BuildScenarios and supplies the characters, music
 * and backgrounds that a scenario may name.
 */
#include "builder/scenarios/scenario_step.h"

#include "builder_test.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class ScenariosTest : public BuilderTest {
 protected:
  // The names that other steps would declare.
  static void Declare(Build& build) {
    // These names come from no real file, so the place has no line.
    const Where where{"elsewhere"};
    build.Declare("story character", "elaine", where);
    build.Declare("expression", "happy", where);
    build.Declare("music", "STORY_CALM_BGM", where);
    build.Declare("address", "Texture/BG/meadow", where);
  }
};

TEST_F(ScenariosTest, PublishesASoundChapterAndNamesTheLineOfWhatIsUnknown) {
  // The variable `met` is made known by `param` before `set` uses it, and the label `two` is
  // reached by a `goto` that stands above it.
  constexpr std::string_view kGood = R"(param met int 0
*one
bg meadow
show Left elaine happy
music STORY_CALM_BGM
set met 1
goto two
*two
end
)";
  Source("scenarios/first.txt", kGood);
  ASSERT_THAT(Run({Declare, BuildScenarios}), ElementsAre());
  // A sound chapter is published exactly as written.
  EXPECT_EQ(Download("Scenario/first"), kGood);

  Source("scenarios/first.txt", "*one\nbg desert\nshow Left elaine grumpy\nmusic NONE\ngoto three\nset x 1\nfly\n");
  EXPECT_THAT(Run({Declare, BuildScenarios}),
              ElementsAre(AllOf(HasSubstr("first.txt:2"), HasSubstr("Texture/BG/desert")),
                          AllOf(HasSubstr("first.txt:3"), HasSubstr("grumpy")),
                          AllOf(HasSubstr("first.txt:4"), HasSubstr("NONE")),
                          AllOf(HasSubstr("first.txt:5"), HasSubstr("three")),
                          AllOf(HasSubstr("first.txt:6"), HasSubstr("\"x\"")),
                          AllOf(HasSubstr("first.txt:7"), HasSubstr("unknown command"))));
}

}  // namespace
}  // namespace hexwatch
