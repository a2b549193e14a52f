/*
 * Builds small content trees in which texts break or keep the glossary's rules, runs CheckGlossary
 * over them and compares the problems it returns. SetUp writes the same glossary and roster before
 * each test, and a test adds the texts it needs or writes its own glossary over the shared one.
 * One test covers forms that a language refuses, one the roster's names in story lines, and one
 * the glossary's own mistakes. The matchers compare in order, so the expected problems must stand
 * in the order of file and line.
 */
#include "builder/text/glossary.h"

#include "builder_test.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::IsEmpty;

// Under a language, `not` lists the refused forms and `except` the longer phrases in which such a
// form is right: 隊長 is refused, but 守備隊長 passes. `use` gives the right name itself, while an entry
// with `unit` takes it from the roster. A form is refused in its own language alone, so 灯火祭り is
// wrong in Japanese and passes in Chinese.
constexpr std::string_view kGlossary = R"(warden:
  unit: gaia
  ja: {not: [隊長], except: [守備隊長]}
  en: {not: [Captain], except: [Captain of the Quay]}
  zh: {not: [队长]}
rosetta:
  unit: amorey
  zh: {not: [罗塞塔]}
festival:
  ja: {use: 灯火祭, not: [灯火祭り]}
mail:
  ja: {use: メール, not: [プレゼントボックス]}
middle_dot:
  zh: {use: "·", not: ["・"]}
comma:
  ja: {use: 、, not: [", "]}
  zh: {use: ，, not: [", "]}
)";

// The Chinese name of amorey, 萝赛塔, is not the 罗塞塔 that the glossary refuses. The row seals has no
// glossary entry, which shows that story lines are held to the roster by itself.
constexpr std::string_view kRoster = R"(key,rarity,name_ja,name_en,name_zh
gaia,5,見張り長,The Warden,守望长
amorey,,ロゼッタ,Rosetta,萝赛塔
seals,,ハービン,Harbin,哈宾
)";

class GlossaryTest : public BuilderTest {
 protected:
  void SetUp() override {
    Source("glossary.yaml", kGlossary);
    Source("cast/roster.csv", kRoster);
  }
};

// Every kind of file that holds texts, each with its language told in its own way.
TEST_F(GlossaryTest, FindsARefusedFormInEveryKindOfTextWithItsFileAndLine) {
  struct Case {
    std::string file;
    std::string text;
    std::string found;  // "file:line" and the form, or empty where the text is right.
    std::string form;
  };
  std::vector<Case> cases = {
      {"text/ui/mail.yaml", "1: {ja: メール, en: Mail, zh: 邮件}\n2: {ja: プレゼントボックス, en: Mail, zh: 邮件}\n",
       "text/ui/mail.yaml:2", "プレゼントボックス"},
      {"text/ui/long.yaml", "3:\n  ja: 灯火の夜\n  en: The night\n  zh: 灯火祭的夜晚\n4:\n  ja: 灯火祭りの夜\n",
       "text/ui/long.yaml:6", "灯火祭り"},
      {"server/news.yaml", "- {id: 1, title_ja: 灯火祭, title_en: Captain's Log, title_zh: 灯火祭}\n",
       "server/news.yaml:1", "Captain"},
      {"server/products.yaml", "lang:\n  - {lang: zh, text: 新任队长礼包}\n  - {lang: zh, text: 灯火祭り之夜}\n",
       "server/products.yaml:2", "队长"},
      {"server/unsaid.yaml", "- {name: \"New Captain's Pack\"}\n", "server/unsaid.yaml:1", "Captain"},
      {"skills/traits.yaml", "a: {name: [隊長の盾, Shield, 盾]}\n", "skills/traits.yaml:1", "隊長"},
      {"skills/festival.yaml", "b: {name: [灯火祭, Night, 灯火祭り]}\n", "", ""},  // Chinese by its place.
      {"cast/voices.csv", "key,line_ja,line_en,line_zh\nx,はい,Yes,玄马・塞提\n", "cast/voices.csv:2", "・"},
      {"art/select_story/story.svg",
       "<svg>\n<g data-lang=\"zh\"><text>灯火祭り之夜</text></g>\n<g "
       "data-lang=\"ja\"><text>灯火祭り</text></g>\n</svg>\n",
       "art/select_story/story.svg:3", "灯火祭り"},
      {"art/banners/pictures.yaml", "- with: {title: {ja: 灯火祭り, en: Festival, zh: 灯火祭}}\n",
       "art/banners/pictures.yaml:1", "灯火祭り"},
      {"pages/news.html",
       "<section lang=\"en\">\n  <h1>Hello</h1>\n  <p>Well done, Captain.</p>\n</section>\n"
       "<section lang=\"zh\">\n  <h1>灯火祭り之夜</h1>\n</section>\n",
       "pages/news.html:3", "Captain"},
      {"scenarios/one.txt", "*one\nsay -\n  ja: よし。\n  en: Right, Captain.\n  zh: 好。\nend\n",
       "scenarios/one.txt:4", "Captain"},
      // A place's name in a scenario is Japanese, English and Chinese between bars.
      {"scenarios/place.txt", "*place\nset syspPlace \"見張りの砦|Captain's Keep|守望要塞\"\nend\n",
       "scenarios/place.txt:2", "Captain"},
      // A drawing's file may say its language; a Chinese text is not taken for Japanese by its middle dot.
      {"art/pictures/names_cn.svg",
       "<svg>\n<!-- Names, in Chinese. -->\n<text>玄马・塞提</text>\n<text font-family=\"A, B\"\n  x=\"1, "
       "2\">赫莉娅</text>\n</svg>\n",
       "art/pictures/names_cn.svg:3", "・"},
      {"art/pictures/names.svg", "<svg>\n<text>赫莉娅・巴比肯</text>\n</svg>\n", "art/pictures/names.svg:2", "・"},
      // Where a form is right: another character's title, inside a word, in another language, or in a comment.
      {"text/ui/right.yaml",
       "5: {ja: 港の守備隊長, en: Captain of the Quay, zh: 港口守备}\n6: {ja: 灯火祭, en: Captains, zh: 灯火祭り}\n",
       "", ""},
      {"art/pictures/names_jp.svg", "<svg>\n<!-- Drawn big,\n  for the scout. -->\n<text>攻撃・防御</text>\n</svg>\n",
       "", ""},
      {"scenarios/two.txt",
       "# Not the Captain's own.\n*two\nsay -\n  ja: 灯火祭だ。\n  en: The Lantern Festival.\n"
       "  zh: 灯火祭到了。\nend\n",
       "", ""},
  };
  // All cases share one run, so a case with an empty `found` is tested by the absence of an extra
  // problem. The table is grouped by topic, and without the sort ElementsAreArray would fail on
  // order alone.
  std::ranges::sort(cases, {}, &Case::file);  // The order of the problems.
  std::vector<testing::Matcher<std::string>> expected;
  for (const Case& test : cases) {
    Source(test.file, test.text);
    if (!test.found.empty()) expected.push_back(AllOf(HasSubstr(test.found + ":"), HasSubstr("\"" + test.form + "\"")));
  }
  EXPECT_THAT(Run({CheckGlossary}), ElementsAreArray(expected));
}

TEST_F(GlossaryTest, AStoryLineThatNamesACharacterWritesTheRostersNameInEachLanguage) {
  Source("scenarios/tutorial.txt", R"(*tuto
say alec
  ja: 群れを率いてきた頭、ロゼッタだ！
  en: Rosetta, the one who led the pack here!
  zh: 是率领魔物群的头领，罗塞塔！
say alec
  ja: 次は見張り長、あんただ。
  en: You next, Warden.
  zh: 下一个是你。
say alec
  ja: ハービンの船だ。
  en: That's Harbin's ship.
  zh: 那是哈宾的船。
end
)");
  // Chapter names follow the same rule, and here it is the Japanese of 100 that lacks the name.
  // "Harbinger" in 102 does not count as Harbin, since the name must stand as a word of its own.
  Source("text/story_chapter/main.yaml",
         "100: {ja: ロゼの夜, en: Rosetta's Night, zh: 萝赛塔之夜}\n"
         "101:\n  ja: ハービンと港へ\n  en: To the harbour with Harbin\n"
         "  zh: 与哈宾前往港口\n102: {ja: 港, en: Harbinger, zh: 港}\n");
  EXPECT_THAT(Run({CheckGlossary}),
              ElementsAre(AllOf(HasSubstr("scenarios/tutorial.txt:5"), HasSubstr("Rosetta"), HasSubstr("萝赛塔")),
                          AllOf(HasSubstr("scenarios/tutorial.txt:5"), HasSubstr("\"罗塞塔\"")),
                          AllOf(HasSubstr("scenarios/tutorial.txt:9"), HasSubstr("守望长")),
                          AllOf(HasSubstr("text/story_chapter/main.yaml:1"), HasSubstr("ロゼッタ"))));
}

TEST_F(GlossaryTest, RefusesAnEntryThatItCannotHold) {
  // This takes the place of the glossary from SetUp. The entries fail because nemo is not in the
  // roster, because gaia has its name from the roster and may not give another with `use`, because
  // an entry has neither `unit` nor `use`, and because `also` is no known key. Each is reported at
  // the line of its fault.
  Source("glossary.yaml", R"(nobody:
  unit: nemo
  zh: {not: [某人]}
twice:
  unit: gaia
  ja: {use: 隊長}
nameless:
  ja: {not: [隊長]}
stray:
  ja: {use: a, also: b}
)");
  EXPECT_THAT(Run({CheckGlossary}), ElementsAreArray({AllOf(HasSubstr("glossary.yaml:2"), HasSubstr("nemo")),
                                                      AllOf(HasSubstr("glossary.yaml:6"), HasSubstr("roster")),
                                                      AllOf(HasSubstr("glossary.yaml:8"), HasSubstr("no name")),
                                                      AllOf(HasSubstr("glossary.yaml:10"), HasSubstr("unknown key"))}));
}

}  // namespace
}  // namespace hexwatch
