/*
 * Builds object trees from YAML layouts and checks how templates expand, how references bind,
 * which faults CheckLayout reports and how rectangles follow their parents. AddLayout registers a
 * layout by name, and Build turns YAML into live objects that may use it. Note and Board exist
 * only to receive values: their fields cover plain data, a required reference, a list of
 * references and a template.
 */
#include "engine/scene/layout.h"

#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Note : Component {
  std::string text;
  int weight = 0;
  FIELDS(text, weight)
};

struct Board : Component {
  Handle<Note> title;
  std::vector<Handle<GameObject>> slots;
  std::optional<Template> row;
  FIELDS(title, slots, row)
};

class LayoutTest : public EngineTest {
 protected:
  // Layouts name components by type, so both must be registered before a test builds or checks
  // one.
  LayoutTest() { Shared<ComponentRegistry>().Add<Note, Board>(); }
};

TEST_F(LayoutTest, TemplatesTakeParametersChangesAndChildren) {
  // A child marked `if` is left out when its value is 0, as the badge is by default. Children that
  // a user adds go into the slot, Body.
  AddLayout("frame", R"(
    params: {caption: none, badge: 0}
    slot: Body
    children:
      - {name: Title, Note: {text: "<$caption>", weight: 1}}
      - {name: Badge, if: $badge, Note: {weight: $badge}}
      - {name: Body})");
  // A child with the name of one in the template changes that child: Title gets weight 2 and keeps
  // its text.
  AddLayout("window", "{use: frame, children: [{name: Title, Note: {weight: 2}}]}");
  GameObject& root = Build(R"(
    children:
      - {name: First, use: window, Board: {title: Title}}
      - name: Second
        use: window
        caption: Hello
        badge: 5
        Board: {title: Title, slots: Slot*, row: frame}
        children: [{name: Slot$n, repeat: 2}])");

  const Board& first = *root.Find("First")->GetComponent<Board>();
  const Board& second = *root.Find("Second")->GetComponent<Board>();
  EXPECT_EQ(first.title->text, "<none>");
  EXPECT_EQ(first.object().Find("Badge"), nullptr);
  EXPECT_EQ(second.title->text, "<Hello>");
  EXPECT_EQ(second.title->weight, 2);
  EXPECT_EQ(second.object().Find("Badge")->GetComponent<Note>()->weight, 5);
  // The pattern Slot* collects its matches in order, and $n counts from 1.
  EXPECT_THAT(second.slots, ElementsAre(root.FindChild("Second/Body/Slot1"), root.FindChild("Second/Body/Slot2")));
  EXPECT_NE(second.row->Instantiate(&root)->Find("Title"), nullptr);
}

TEST_F(LayoutTest, TheCheckNamesEachFaultWithItsLine) {
  AddLayout("loop", "{use: loop}");
  const std::pair<const char*, const char*> cases[] = {
      {"Board: {}", "Board: title: a required reference is not bound"},
      {"Board: {title: Thing}", "there is no Note named 'Thing'"},
      {"Note: {}, Board: {title: ., row: nowhere}", "expected the path of a layout"},
      {"Note: {wieght: 1}", "unknown field 'wieght'"},
      {"Nope: {}", "there is no component 'Nope'"},
      {"colour: red", "unknown field 'colour'"},
      {"anchor: middle", "expected an anchor"},
      {"use: nowhere", "there is no layout 'nowhere'"},
  };
  for (const auto& [keys, problem] : cases) {
    AddLayout("faulty", fmt::format("children: [{{'@': 'faulty.yaml:2', name: Thing, {}}}]", keys));
    // Each case registers "faulty" anew, so the one loaded before has to go first.
    Resources::ReleaseUnused();
    EXPECT_THAT(CheckLayout("faulty"),
                ElementsAre(testing::AllOf(testing::StartsWith("faulty.yaml:2: Thing: "), HasSubstr(problem))));
  }
  EXPECT_THAT(CheckLayout("loop"), ElementsAre(HasSubstr("uses itself")));
}

TEST_F(LayoutTest, AStretchingAnchorDropsTheTemplatesSize) {
  AddLayout("box", "{size: [30, 20]}");
  GameObject& root = Build(R"(
size: [200, 100]
children:
  - {name: Filling, use: box, anchor: fill_top}
  - {name: Inset, use: box, anchor: fill_top, size: [-10, 5]})");
  // The template's width of 30 is dropped but its height of 20 stays. Below, the instance's own
  // -10 counts against the parent's width: 200 - 10 = 190.
  EXPECT_EQ(root.Find("Filling")->transform().Size(), Vec2(200, 20));
  EXPECT_EQ(root.Find("Inset")->transform().Size(), Vec2(190, 5));
}

TEST_F(LayoutTest, RectanglesFollowTheirParent) {
  GameObject& root = Build(R"(
    size: [200, 100]
    pivot: [0, 0]
    children:
      - name: Bar
        anchor: fill_top
        size: [0, 20]
        margin: [10, 0, 30, 0]
        scale: [2, 2, 0]
        children: [{name: Knob, anchor: right, at: [-5, 0], size: 8}])");
  Transform& bar = root.Find("Bar")->transform();
  Transform& knob = root.Find("Knob")->transform();
  // 200 less the margins of 10 and 30.
  EXPECT_EQ(bar.Size(), Vec2(160, 20));
  // The bar's pivot is at x 10 + 80 = 90 on the top edge, y 100. The knob is 75 right of it and 10
  // below, doubled by the scale: 90 + 150 = 240 and 100 - 20 = 80.
  EXPECT_EQ(knob.WorldPosition(), Vec3(240, 80, 0));

  root.transform().SetSize({400, 200});
  // No step runs in between, so positions must follow the new size at once. The bar is now 360
  // wide: 190 + 2 * 175 = 540.
  EXPECT_EQ(knob.WorldPosition(), Vec3(540, 180, 0));
  // 10 to the left in the world is 5 in the knob's doubled units, within its width of 8. This must
  // work although the bar's z scale is 0.
  EXPECT_TRUE(knob.LocalRect().Contains(Vec2(knob.WorldToLocal({530, 180, 0}))));

  root.Find("Knob")->SetParent(&root, KeepWorldPose::Yes);
  EXPECT_EQ(knob.WorldPosition(), Vec3(540, 180, 0));
}

}  // namespace
}  // namespace hexwatch
