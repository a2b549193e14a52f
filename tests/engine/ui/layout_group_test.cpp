#include "engine/platform/screen.h"
#include "engine/ui/rich_text.h"
#include "support/ui_test.h"

namespace hexwatch {
namespace {

using LayoutGroupTest = UiTest<>;

TEST_F(LayoutGroupTest, NestedGroupsAndTextsSettleInOneStep) {
  Show(R"(
- name: Column
  anchor: bottom_left
  size: [220, 0]
  LayoutGroup: {padding: 10, spacing: 5, stretch: true, fit_height: true}
  children:
    - {name: Text, RichText: {text: 一二三, font_size: 50, line_height: 1}, TextFitter: {fit_height: true}}
    - {active: false, size: [10, 500]}
    - {name: Ignored, anchor: fill, LayoutIgnored: {}}
    - size: [0, 30]
      LayoutGroup: {direction: row, spacing: 20, share: true, align: bottom}
      children: [{name: Half$i, repeat: 2, size: [0, 10]}])");
  EXPECT_EQ(RectOf("Column"), (Rect{{0, 0}, {220, 105}}));
  EXPECT_EQ(RectOf("Ignored"), RectOf("Column"));
  EXPECT_EQ(RectOf("Half1"), (Rect{{120, 10}, {210, 20}}));

  Get<RichText>("Text").SetText("一二三四五");
  Step();
  EXPECT_EQ(RectOf("Text"), (Rect{{10, 45}, {210, 145}}));
  EXPECT_EQ(Get<RichText>("Text").PreferredWidth(), 250);

  const std::uint32_t version = Object("Half1").transform().Version();
  Step(3);
  EXPECT_EQ(Object("Half1").transform().Version(), version);
}

TEST_F(LayoutGroupTest, AGridHasAsManyColumnsAsFit) {
  Show(R"(
- name: Grid
  anchor: top_left
  size: [340, 0]
  LayoutGroup: {direction: grid, spacing: 10, align: top, fit_height: true}
  children: [{name: Cell$i, repeat: 4, size: [100, 50]}])");
  EXPECT_EQ(RectOf("Grid").Height(), 110);
  EXPECT_EQ(RectOf("Cell2"), (Rect{{230, 1030}, {330, 1080}}));
  EXPECT_EQ(RectOf("Cell3"), (Rect{{10, 970}, {110, 1020}}));
}

// A row that wraps starts a line below for a child that would reach past its edge; each line is as high as its
// highest child, and the group as high as its lines.
TEST_F(LayoutGroupTest, AWrappingRowBreaksWhereAChildWouldNotFit) {
  Show(R"(
- name: Flow
  anchor: top_left
  size: [350, 0]
  LayoutGroup: {direction: row, wrap: true, spacing: [20, 10], padding: 5, fit_height: true}
  children:
    - {name: Wide, size: [340, 40]}
    - {name: A, size: [100, 30]}
    - {name: B, size: [100, 60]}
    - {name: C, size: [120, 30]}
    - {name: D, size: [200, 30]})");
  EXPECT_EQ(RectOf("Wide"), (Rect{{5, 1035}, {345, 1075}}));
  EXPECT_EQ(RectOf("A"), (Rect{{5, 995}, {105, 1025}}));
  EXPECT_EQ(RectOf("B"), (Rect{{125, 965}, {225, 1025}}));
  EXPECT_EQ(RectOf("C"), (Rect{{5, 925}, {125, 955}})) << "120 more would reach 365, past 345";
  EXPECT_EQ(RectOf("D"), (Rect{{145, 925}, {345, 955}})) << "ends right at the edge";
  EXPECT_EQ(RectOf("Flow").Height(), 5 + 40 + 10 + 60 + 10 + 30 + 5);
}

// Each line of a wrapping row is aligned by itself, and its children within it; a child wider than the row has a line
// of its own, which lies over both edges when centred. The children keep their heights, even where the row is told
// to stretch them, which would make them as high as the row and the row higher at every step.
TEST_F(LayoutGroupTest, AWrappingRowAlignsEachLineByItselfAndKeepsItsChildrensHeights) {
  Show(R"(
- name: Flow
  anchor: top_left
  size: [300, 0]
  LayoutGroup: {direction: row, wrap: true, stretch: true, spacing: 10, align: center, fit_height: true}
  children:
    - {name: A, size: [100, 20]}
    - {name: B, size: [100, 40]}
    - {name: C, size: [80, 20]}
    - {name: Wide, size: [400, 30]}
    - {name: D, size: [120, 20]})");
  EXPECT_EQ(RectOf("A"), (Rect{{0, 1050}, {100, 1070}})) << "in the middle of a line as high as B";
  EXPECT_EQ(RectOf("B"), (Rect{{110, 1040}, {210, 1080}}));
  EXPECT_EQ(RectOf("C"), (Rect{{220, 1050}, {300, 1070}}));
  EXPECT_EQ(RectOf("Wide"), (Rect{{-50, 1000}, {350, 1030}}));
  EXPECT_EQ(RectOf("D"), (Rect{{90, 970}, {210, 990}})) << "centred in its own line, not in the widest";
  EXPECT_EQ(RectOf("Flow").Height(), 40 + 10 + 30 + 10 + 20);
  Step(3);
  EXPECT_EQ(RectOf("Flow").Height(), 40 + 10 + 30 + 10 + 20);
}

// A dialog as tall as its list and what lies around it, never shorter or taller than its limits.
TEST_F(LayoutGroupTest, AHeightFollowerKeepsToItsSourceWithinItsLimits) {
  Show(R"(
- name: Dialog
  size: [400, 700]
  HeightFollower: {source: List, extra: 100, min_height: 300, max_height: 600}
  children: [{name: List, anchor: top, size: [200, 50]}])");
  EXPECT_EQ(RectOf("Dialog").Height(), 300) << "a short list keeps the least height";
  for (const auto& [list, dialog] : {std::pair{350.0f, 450.0f}, {900.0f, 600.0f}, {20.0f, 300.0f}}) {
    Object("List").transform().SetSize({200, list});
    Step();
    EXPECT_EQ(RectOf("Dialog").Height(), dialog) << list;
  }
}

// A picture that takes the width of a tall screen, and gives its own place back when the screen turns wide again. The
// canvas is as wide as the reference whatever the shape, so only its height tells.
TEST_F(LayoutGroupTest, ATallPlacementTakesItsStandInsPlaceOnlyOnATallCanvas) {
  Build(R"(
Canvas: {}
CanvasScaler: {}
children:
  - {name: Wide, anchor: fill_left, at: [40, 0], margin: [0, 40, 0, 400], size: [600, 0]}
  - {name: Tall, anchor: top_left, at: [40, -40], size: [1000, 600]}
  - name: Map
    anchor: fill_left
    at: [40, 0]
    margin: [0, 40, 0, 400]
    size: [600, 0]
    TallPlacement: {place: Tall, min_canvas_height: 1432}
    children: [{name: Inside, anchor: fill, margin: 8}])");
  struct Shape {
    Vec2 pixels;
    const char* takes;
  };
  for (const auto& [pixels, takes] :
       {Shape{{1920, 1080}, "Wide"}, Shape{{1440, 1080}, "Tall"}, Shape{{1024, 768}, "Tall"},
        Shape{{1680, 1050}, "Wide"}, Shape{{2400, 1080}, "Wide"}, Shape{{1440, 1080}, "Tall"}}) {
    Screen::SetSize(pixels);
    Step();
    EXPECT_EQ(RectOf("Map"), RectOf(takes)) << pixels.x << " x " << pixels.y;
    const float scale = ReferenceScale(pixels);
    EXPECT_FLOAT_EQ(RectOf("Inside").Width(), RectOf("Map").Width() - 16 * scale) << "what lies inside follows";
  }
}

}  // namespace
}  // namespace hexwatch
