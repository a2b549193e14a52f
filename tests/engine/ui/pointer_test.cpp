/*
 * Lays out small interfaces from text, feeds them pointer and wheel input, and checks which object
 * is hit and which events its widgets raise. Press, MoveTo, Release and Tap act in screen
 * coordinates, while Get and Object find widgets by the names in the layout. Listeners append to
 * the shared list `heard`, so the tests compare the order of events as well as their number. The
 * scroll tests build on the same fixture with one long list, and read the content's anchored
 * position to learn how far it has moved.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "support/ui_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

constexpr Vec2 kMiddle{960, 540};

class PointerTest : public UiTest<> {
 protected:
  // The object needs a Button already, while the EventTrigger is added here. Both write to
  // `heard`, so a click can be placed among the raw pointer events.
  void Listen(std::string_view name) {
    Get<Button>(name).on_click.Add({this, [this] { heard.push_back("click"); }});
    EventTrigger& trigger = Object(name).AddComponent<EventTrigger>();
    // `what` is kept as a bare pointer, so only string literals, which live as long as the
    // program, should be passed.
    const auto note = [this](const char* what) {
      return Delegate<void(const PointerEvent&)>(this, [this, what](const PointerEvent&) { heard.push_back(what); });
    };
    trigger.on_enter.Add(note("enter"));
    trigger.on_down.Add(note("down"));
    trigger.on_up.Add(note("up"));
    trigger.on_exit.Add(note("exit"));
  }

  static std::string NameAt(Vec2 point) { return HitAt(point) ? HitAt(point)->name() : "nothing"; }

  std::vector<std::string> heard;
};

// The points step outwards through centred squares, and each is just inside one edge: 40 is within
// the 50 of Lifted, 90 within the 100 of High, 140 within the 150 of Late. Lifted wins by its own
// order 9 against 5, though it is nested in a canvas without one. Seen comes last in spite of its
// 99, because a camera's canvas lies below the overlays. Late is fully transparent and still hit,
// whereas the two filling siblings after it let the pointer through.
TEST_F(PointerTest, CanvasesAreHitFromTheTopAcrossModes) {
  Build(R"(
children:
  - {name: Eye, at: [3, 4, 5], rotation: [40, 10, 0], Camera: {}}
  - {Canvas: {mode: camera, camera: Eye, sorting_order: 99}, children: [{name: Seen, size: [600, 600], Image: {}}]}
  - {Canvas: {sorting_order: 5}, children: [{name: High, size: [200, 200], scale: [1, 1, 0], Image: {}}]}
  - Canvas: {}
    children:
      - {name: Lifted, size: [100, 100], Canvas: {sorting_order: 9}, Image: {}}
      - {name: Early, size: [400, 400], Image: {}}
      - {name: Late, size: [300, 300], Image: {color: "#00000000"}}
      - {anchor: fill, RichText: {text: lets it through}, Image: {raycast_target: false}}
      - {anchor: fill, CanvasGroup: {blocks_raycasts: false}, children: [{anchor: fill, Image: {}}]})");
  Step();
  std::vector<std::string> names;
  for (const float x : {40, 90, 140, 190, 290, 310}) names.push_back(NameAt(kMiddle + Vec2(x, 0)));
  EXPECT_THAT(names, ElementsAre("Lifted", "High", "Late", "Early", "Seen", "nothing"));
  // The camera is moved and turned, yet its canvas maps to the screen unchanged: 960 less half of
  // 600 is 660.
  EXPECT_NEAR(RectOf("Seen").min.x, 660, 0.1f);
}

TEST_F(PointerTest, HitsFollowScalingRotationAndMasks) {
  Build(R"(
Canvas: {}
CanvasScaler: {}
children:
  - {name: Corner, anchor: top_right, size: [200, 100], Image: {}}
  - {name: Turned, size: [400, 20], rotation: 90, Image: {}}
  - {anchor: bottom_left, size: [100, 100], RectMask: {}, children: [{name: Masked, size: [400, 400], Image: {}}]})");
  // The scale becomes 0.5, so the 200 by 100 corner covers 100 by 50 pixels. The turned bar is 10
  // wide and 200 high around (480, 360): it holds y 450, but not x 570, which it would reach lying
  // flat. Masked spans -75 to 125 and is cut at 50 by its mask, hence 45 hits and 55 does not.
  Screen::SetSize({960, 720});
  Step();
  EXPECT_EQ(RectOf("Corner"), (Rect{{860, 670}, {960, 720}}));
  EXPECT_EQ(NameAt({480, 450}), "Turned");
  EXPECT_EQ(NameAt({570, 360}), "nothing");
  EXPECT_EQ(NameAt({45, 45}), "Masked");
  EXPECT_EQ(NameAt({55, 45}), "nothing");
  EXPECT_EQ(VisibleRectOf(Object("Masked")), (Rect{{0, 0}, {50, 50}}));
}

// A camera's canvas inside a scaled overlay still covers the whole screen, whatever its shape.
TEST_F(PointerTest, ACameraCanvasInsideAScaledOverlayFillsTheScreen) {
  Build(R"(
Canvas: {}
CanvasScaler: {}
children:
  - {name: Eye, Camera: {orthographic: true, in_overlay: true, clears: false}}
  - {Canvas: {mode: camera, camera: Eye}, CanvasScaler: {}, children: [{name: Backdrop, anchor: fill, Image: {}}]})");
  // Two sizes of one shape, then a wider and a narrower one. The step after each resize is needed
  // before the rectangle is read.
  for (const Vec2& size : {Vec2(1280, 720), Vec2(1840, 1035), Vec2(2400, 1080), Vec2(1440, 1080)}) {
    Screen::SetSize(size);
    Step();
    const Rect backdrop = RectOf("Backdrop");
    EXPECT_NEAR(backdrop.min.x, 0, 0.5f) << size.x;
    EXPECT_NEAR(backdrop.min.y, 0, 0.5f) << size.x;
    EXPECT_NEAR(backdrop.max.x, size.x, 0.5f) << size.x;
    EXPECT_NEAR(backdrop.max.y, size.y, 0.5f) << size.x;
  }
}

TEST_F(PointerTest, AClickNeedsPressAndReleaseOnAnInteractableButton) {
  Show(
      "- {name: Group, CanvasGroup: {}, children: [{name: B, size: [200, 100], Button: {}, children: [{size: [50, 50], "
      "Image: {}}]}]}");
  Listen("B");
  Press(kMiddle);
  MoveTo({0, 0});
  // 80 is outside the child picture, which ends at 25, but inside the button, which ends at 100.
  // The press began on the child, so this also shows that both count as the same button.
  MoveTo(kMiddle + Vec2(80, 0));
  Release();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "down", "exit", "enter", "up", "click"));
  EXPECT_TRUE(IsPointerOverUi());

  // Four ways to lose a click: releasing elsewhere, a cancelled pointer, a group that is not
  // interactable, and a button destroyed while held. `heard` was emptied above, so a click from
  // any of them would be found.
  Press(kMiddle);
  MoveTo({0, 0});
  Release();
  Press(kMiddle);
  Input::Queue(PointerInput{PointerInput::Action::Cancel, kMiddle});
  Step();
  Get<CanvasGroup>("Group").interactable = false;
  Tap(kMiddle);
  Get<CanvasGroup>("Group").interactable = true;
  Press(kMiddle);
  Object("B").Destroy();
  Step();
  Release();
  EXPECT_THAT(heard, testing::Not(testing::Contains("click")));
}

TEST_F(PointerTest, OneToggleOfAGroupIsOn) {
  Show(R"(
- ToggleGroup: {}
  children:
    - {name: A, size: [90, 90], Toggle: {is_on: true, on_mark: Mark}, children: [{name: Mark}]}
    - {name: B, size: [90, 90], at: [100, 0], Toggle: {}})");
  // Listening starts after the layout is built, so the initial state of A is not recorded.
  for (const char* name : {"A", "B"}) {
    Get<Toggle>(name).on_changed.Add(
        {this, [this, name](bool on) { heard.push_back(name + std::string(on ? "+" : "-")); }});
  }
  // Tapping the toggle that is already on changes nothing and is not reported. Tapping B then
  // turns A off before B reports on.
  Tap(At("A"));
  Tap(At("B"));
  EXPECT_THAT(heard, ElementsAre("A-", "B+"));
  EXPECT_FALSE(Object("Mark").IsActive());
}

TEST_F(PointerTest, ASliderMayRunBackwards) {
  Show(
      "- {name: S, size: [400, 80], Slider: {min: 10, max: 2, knob: Knob, whole_numbers: true}, children: [{name: "
      "Knob}]}");
  Slider& slider = Get<Slider>("S");
  EXPECT_EQ(slider.Value(), 2);
  // 105 left of the middle is 95 of 400 along the slider, a fraction of 0.2375. From 10 towards 2
  // that gives 8.1, rounded to 8. The knob then sits at the rounded value, a quarter of the way,
  // so at 100 left and not 105.
  Press(kMiddle - Vec2(105, 0));
  EXPECT_EQ(slider.Value(), 8);
  EXPECT_EQ(At("Knob"), kMiddle - Vec2(100, 0));
  MoveTo({0, 0});
  Release();
  EXPECT_EQ(slider.Value(), 10);
  // A range without length has no meaningful fraction; it must come out as 0 and not as a division
  // by zero.
  slider.SetRange(5, 5);
  EXPECT_EQ(slider.Value(), 5);
  EXPECT_EQ(slider.Fraction(), 0);
}

TEST_F(PointerTest, OnlyTheLinkOfATextIsHeard) {
  Show("- {name: T, size: [300, 100], RichText: {text: '一<link=two>二</link>三', font_size: 100, align: center}}");
  Get<RichText>("T").on_link.Add({this, [this](const std::string& link) { heard.push_back(link); }});
  // Three characters of size 100 are centred at -100, 0 and 100, so each tap lands on one of them
  // and only the middle one is a link.
  for (const float x : {-100, 0, 100}) Tap(kMiddle + Vec2(x, 0));
  EXPECT_THAT(heard, ElementsAre("two"));
}

class ScrollViewTest : public PointerTest {
 protected:
  // Twenty rows of 100 make the content 2000 high in a view of 400, so scrolling runs from 0 to
  // 1600. The numbers in the tests below follow from this.
  ScrollViewTest() {
    Show(R"(
- name: View
  size: [400, 400]
  ScrollView: {content: Content, bar: Bar}
  RectMask: {}
  children:
    - name: Content
      anchor: fill_top
      LayoutGroup: {stretch: true, fit_height: true}
      children: [{name: Row$i, repeat: 20, size: [0, 100], Button: {}}]
    - {name: Bar, anchor: fill_right, size: [20, 0], ScrollBar: {thumb: Thumb}, children: [{name: Thumb}]})");
  }

  static ScrollView& View() { return Get<ScrollView>("View"); }
  static float Scrolled() { return Object("Content").transform().AnchoredPosition().y; }
  // A failed ASSERT in here leaves only this helper; the test that called it carries on.
  void Rest() {
    ASSERT_TRUE(StepUntil([] { return !View().IsMoving(); }));
  }
};

TEST_F(ScrollViewTest, ADragCancelsTheClickAndCoastsOn) {
  Listen("Row2");
  const Vec2 start = At("Row2");
  Press(start);
  // A move of 5 is too short to be a drag: the click survives, and the list has not moved, or the
  // 80 expected below would be off.
  MoveTo(start + Vec2(0, 5));
  Release();
  EXPECT_THAT(std::exchange(heard, {}), ElementsAre("enter", "down", "up", "click"));

  Press(start);
  for (int i = 1; i <= 4; ++i) MoveTo(start + Vec2(0, 20 * i));
  EXPECT_EQ(Scrolled(), 80);
  Release();
  // There is no second "enter", as the pointer never left the row, which travels along with it.
  EXPECT_THAT(heard, ElementsAre("down", "up"));
  Rest();
  EXPECT_GT(Scrolled(), 200);
}

TEST_F(ScrollViewTest, APullPastTheEndSpringsBack) {
  Press(kMiddle);
  MoveTo(kMiddle - Vec2(0, 150));
  // The pull of 150 is resisted, so the content follows by less than the pointer moved but does
  // leave its limit. It is still outside right after the release, and returns to exactly 0 in
  // time.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-10), testing::Gt(-150)));
  Release();
  EXPECT_LT(Scrolled(), -10);
  Rest();
  EXPECT_EQ(Scrolled(), 0);
}

TEST_F(ScrollViewTest, WheelBarAndCodeAllMoveItWithinItsLimits) {
  MoveTo(kMiddle);
  Input::Queue(WheelInput{{0, -2}});
  Step();
  Rest();
  EXPECT_NEAR(Scrolled(), 280, 0.01f);

  // The view spans 760 to 1160 across and 340 to 740 up, so this point is on the 20 wide bar, 5
  // above its lower end. The tap jumps straight to the limit of 1600.
  Tap({1150, 345});
  EXPECT_EQ(Scrolled(), 1600);
  // Row5 begins 500 below the top of the content, and coming from further down it is brought to
  // the upper edge of the view.
  View().Reveal(Object("Row5"));
  EXPECT_EQ(Scrolled(), 500);

  Object("Content").DestroyChildren();
  Step();
  EXPECT_EQ(Scrolled(), 0);
  EXPECT_FALSE(Object("Bar").IsActive());
}

TEST_F(ScrollViewTest, APositionSetByCodeEndsTheCoasting) {
  Press(kMiddle);
  MoveTo(kMiddle + Vec2(0, 100));
  Release();
  // Moved while still coasting; ten steps later nothing of the old speed may have been added.
  Object("Content").transform().SetAnchoredPosition({0, 0});
  Step(10);
  EXPECT_EQ(Scrolled(), 0);
}

}  // namespace
}  // namespace hexwatch
