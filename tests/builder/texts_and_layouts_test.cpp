/*
 * Reads text files and layouts through their steps and checks the published tables or the problems
 * with their lines. Texts come from files and from other steps into the one store that
 * PublishTexts writes out, so that step runs after those that add texts. The layout test builds on
 * this, since captions refer to texts by number.
 */
#include "builder/layouts/layout_steps.h"
#include "builder/text/text_tables.h"
#include "builder_test.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

void PublishTexts(Build& build) { build.Texts().Publish(build); }

using TextsTest = BuilderTest;
using LayoutsTest = BuilderTest;

TEST_F(TextsTest, FilesAndStepsFeedOneTablePerCategoryAndLanguage) {
  // A single value serves all languages, and 1.50 must stay as written and not become the number
  // 1.5.
  Source("text/ui/a.yaml", "1: {ja: はい, en: Yes, zh: 是}\n2: 1.50");
  Source("text/ui/b.csv", "number,ja,en,zh\n3,いいえ,No,否");
  const auto add_skill = [](Build& build) {
    build.Texts().Add(EnumLocalize::Category::SKILL, 1, {"斬", "Slash", "斩"}, {});
  };
  ASSERT_THAT(Run({ReadTexts, add_skill, PublishTexts}), IsEmpty());

  // `at` throws when the category or number is missing, so a lost text fails the test at once.
  const auto text = [&](const std::string& address, int category, int number) {
    return FromJsonText<LocalizeMaster>(Download(address))->data.at(category)->at(number).text;
  };
  EXPECT_EQ(text("LocalizeUI_JP_Master.asset", 0, 1), "はい");
  EXPECT_EQ(text("LocalizeUI_CN_Master.asset", 0, 2), "1.50");
  EXPECT_EQ(text("LocalizeUI_EN_Master.asset", 0, 3), "No");
  EXPECT_EQ(text("LocalizeSkill_CN_Master.asset", 3, 1), "斩");
  // A category without texts still gets its file, with an empty table.
  EXPECT_EQ(Download("LocalizeRegion_EN_Master.asset"), R"({"data":{"12":{}}})");
}

TEST_F(TextsTest, RefusesFaultyTexts) {
  Source("text/menus/a.yaml", "1: x");
  Source("text/ui/a.yaml", "1: x");
  Source("text/ui/b.yaml", R"(1: y
2: {ja: a, en: b}
3: {ja: a, en: "", zh: c}
4: {ja: "{0}", en: "{1}", zh: "{0}"}
5: {ja: a, en: Well, well, zh: c})");
  EXPECT_THAT(Run({ReadTexts}),
              ElementsAre("text/menus/a.yaml: there is no category menus",
                          "text/ui/b.yaml:1: ui text 1 is also in text/ui/a.yaml:1",
                          "text/ui/b.yaml:2: 2: 'zh' is missing", "text/ui/b.yaml:3: the text is missing in a language",
                          StartsWith("text/ui/b.yaml:4: the languages do not have the same"),
                          StartsWith("text/ui/b.yaml:5: well: unknown key")));
}

TEST_F(LayoutsTest, TheEnginesComplaintsAndMissingCaptionsNameTheirLines) {
  Source("text/ui/a.yaml", "7: x");
  // The parameter `title` has the default 7, a text that exists, so Good passes. Mute hands over
  // 8, and the problem names the line in screen.yaml that chose it, not this file.
  Source("layouts/label.yaml", "params: {title: 7}\nLocalizeRichTextUI: {text_no_list: [$title]}");
  Source("layouts/screen.yaml", R"(name: Screen
children:
  - {name: Good, use: label}
  - {name: Mute, use: label, title: 8}
  - name: Group
    children:
      - {name: Odd, Teapot: {}})");
  // Puts the files in place during the build, so that CheckLayouts, which comes next, can work on
  // the written layouts and texts.
  const auto write = [](Build& build) { build.WriteOutput(); };
  EXPECT_THAT(Run({ReadTexts, BuildLayouts, PublishTexts, write, CheckLayouts}),
              ElementsAre("layouts/screen.yaml:4: there is no ui text 8",
                          AllOf(StartsWith("layouts/screen.yaml:7: Odd: "), HasSubstr("Teapot"))));
}

}  // namespace
}  // namespace hexwatch
