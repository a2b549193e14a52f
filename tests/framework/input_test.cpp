/*
 * Drives pointer input through a built scene and checks what the callbacks registered with the
 * input manager receive, then checks how the screen's size and safe area reach the UI. Callbacks
 * made by the fixture's helper append their names to `actions`, so the order of that list shows
 * who ran and who was cut off. The scene needs an object tagged MapCamera and one tagged
 * MainCanvas, because each event carries a position on the stage and one on the canvas. The safe
 * area tests use the plain common fixture and set the screen before booting.
 */
#include "engine/platform/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "framework/input/input_manager.h"
#include "framework/input/touch_reaction.h"
#include "framework/screen/safe_area.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Priority = InputManager::PRIORITY;

// The middle of a 1920 by 1080 screen, which is the canvas position (0, 0).
const Vec2 kMiddle{960, 540};

class InputManagerTest : public CommonTest {
 protected:
  // The camera stands 10 up and 10 back and looks 45 degrees down, so the ray through the middle
  // of the screen meets the ground at the origin. The touch test relies on these numbers.
  InputManagerTest() {
    Boot();
    Build(R"(
      InputManager: {}
      children:
        - {name: Eye, tag: MapCamera, at: [0, 10, -10], rotation: [45, 0, 0], Camera: {field_of_view: 100}}
        - {tag: MainCanvas, use: kit/screen, children: [{use: common/tap_ripple}]})");
    Step();
  }

  // Reacts to Began alone, so one tap adds one name however many events it makes. `then` runs
  // after the name is noted, which keeps a callback that consumes the input in the list.
  InputCallbackMethod Note(std::string name, std::function<void(const InputEventParams&)> then = {}) {
    return {this, [this, name, then](const InputEventParams& event) {
              if (event.TouchInfo() != TouchInfo::Began) return;
              actions.push_back(name);
              if (then) then(event);
            }};
  }
};

// Covers a mouse drag and then a touch that is cancelled while it rests.
TEST_F(InputManagerTest, EachStepOfATouchIsOneEventWithItsThreePositions) {
  std::vector<InputEventParams> events;
  InputManager::RegisterInputCallBack({this, [&](const InputEventParams& event) { events.push_back(event); }},
                                      Priority::LOW);
  Press(kMiddle);
  Step();
  MoveTo({960, 1079});
  Release();
  Step(3);
  Input::Queue(PointerInput{PointerInput::Action::Press, kMiddle, /*is_touch=*/true});
  Step(2);
  Input::Queue(PointerInput{PointerInput::Action::Cancel, kMiddle, /*is_touch=*/true});
  Step(2);

  std::vector<TouchInfo> phases;
  for (const InputEventParams& event : events) phases.push_back(event.TouchInfo());
  using enum TouchInfo;
  ASSERT_THAT(phases, ElementsAre(Began, Moved, Moved, Ended, Began, Stationary, Canceled));
  // Compared with a tolerance, as the stage position comes from a ray cast in floating point.
  EXPECT_LT(glm::length(events[0].PosStage()), 0.001f);
  // The canvas counts from the middle with y upwards: 960 - 960 = 0 and 1079 - 540 = 539.
  EXPECT_EQ(events[2].PosCanvas(), Vec2(0, 539));
  // Half of the 100 degree field of view is 50, which is 5 more than the downward tilt of 45, so a
  // ray through the top edge rises and meets no ground.
  EXPECT_EQ(events[2].PosStage(), Vec3(InputEventParams::kNowhere)) << "above the horizon";
}

TEST_F(InputManagerTest, CallbacksRunByPriorityUntilTheManagerConsumes) {
  // Consuming the event does not end the round: the second "twice" and the consumer still run
  // after it. What stops "after" and "low" is the manager's own Consume().
  const auto twice = Note("twice", [](const InputEventParams& event) { event.Consume(); });
  InputManager::RegisterInputCallBack(Note("low"), Priority::LOW);
  InputManager::RegisterInputCallBack(Note("consumer", [](auto&) { InputManager::Consume(); }), Priority::NORMAL);
  InputManager::RegisterInputCallBack(Note("after"), Priority::NORMAL);
  InputManager::RegisterInputCallBack(twice, Priority::HIGH);
  InputManager::RegisterInputCallBack(twice, Priority::HIGH);
  Tap(kMiddle);
  // Takes away one of the two equal registrations, so the second tap still notes "twice" once. The
  // third tap adds nothing, as the manager is disabled.
  InputManager::UnregisterInputCallBack(twice);
  Tap(kMiddle);
  InputManager::Disable();
  Tap(kMiddle);
  EXPECT_THAT(actions, ElementsAre("twice", "twice", "consumer", "twice", "consumer"));

  InputManager::UnregisterInputCallBack(Note("stranger"));
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("not found!")));
}

TEST_F(InputManagerTest, ACallbackMayChangeTheRegistrations) {
  const auto dropped = Note("dropped");
  // The lambda refers to `changer` itself, which is fine because it first runs during a tap, long
  // after the variable is initialised.
  InputCallbackMethod changer = Note("changer", [&](auto&) {
    InputManager::UnregisterInputCallBack(changer);
    InputManager::UnregisterInputCallBack(dropped);
    InputManager::RegisterInputCallBack(Note("new"), Priority::LOWEST);
  });
  for (const auto& callback : {changer, Note("kept"), dropped})
    InputManager::RegisterInputCallBack(callback, Priority::NORMAL);
  Tap(kMiddle);
  Tap(kMiddle);
  // Removals count at once and additions from the next event on: in the first tap "dropped" no
  // longer runs and "new" does not run yet, and "kept" is not skipped although the entry before it
  // has gone.
  EXPECT_THAT(actions, ElementsAre("changer", "kept", "kept", "new"));
}

TEST_F(InputManagerTest, TapsTakeTurnsBetweenTwoRipples) {
  Tap({100, 100});
  Step(10);
  Tap({200, 200});
  // The second tap must leave the first ripple where it was, so both positions are checked after
  // it.
  EXPECT_LT(glm::distance(CenterOf("Ripple2/OuterCircle"), Vec2(100)), 0.01f);
  EXPECT_LT(glm::distance(CenterOf("Ripple1/OuterCircle"), Vec2(200)), 0.01f);

  Tap({300, 300});
  EXPECT_LT(glm::distance(CenterOf("Ripple2/OuterCircle"), Vec2(300)), 0.01f);
  // The inner circle has doubled in size and faded to 0.2 by now; 13 steps later both ripples are
  // hidden again.
  Step(28);
  const GameObject& inner = *FindShown("Ripple2/InnerCircle");
  EXPECT_NEAR(inner.transform().Scale().x, 2, 0.01);
  EXPECT_NEAR(inner.GetComponent<Image>()->Alpha(), 0.2, 0.01);
  Step(13);
  EXPECT_FALSE(FindShown("Ripple1") || FindShown("Ripple2"));
}

using SafeAreaTest = CommonTest;

TEST_F(SafeAreaTest, AdjustersFitAtOnceAndFollowTheScreen) {
  // Set before Boot() and Build(), as the first checks run without a step in between and so see
  // what the adjusters did on creation.
  Screen::SetSize({2400, 1080});
  Screen::SetSafeArea({{80, 0}, {2400, 1080}});
  Boot();
  const GameObject& screen = Build(R"(
    use: kit/screen
    UICanvasScaler: {}
    children: [{name: Safe, CanvasSafeAreaAdjuster: {}}, {name: Shrunk, TransformScaleAdjuster: {}}])");
  const GameObject& safe = *screen.FindChild("Safe");
  EXPECT_NEAR(ScreenRectOf(safe)->min.x, 80, 0.01);
  EXPECT_NEAR(ScreenRectOf(safe)->max.x, 2400, 0.01);
  EXPECT_FALSE(SafeAreaInformationProvider::IsMatchX());
  // The width would allow 2400 / 1920 = 1.25, but the height allows 1080 / 1080 = 1, and the rate
  // is the smaller one.
  EXPECT_EQ(SafeAreaInformationProvider::GetScaleRate(), 1);

  Screen::SetSize({1440, 1080});
  Step();
  // The inset of 80 does not outlive the change of size: the adjuster covers the full new width.
  EXPECT_NEAR(ScreenRectOf(safe)->Width(), 1440, 0.01);
  // Now the width is the tighter side: 1440 / 1920 = 0.75. The adjuster scales x and y by it and
  // leaves z at 1.
  EXPECT_EQ(screen.GetComponent<Canvas>()->ScaleFactor(), 0.75f);
  EXPECT_EQ(screen.FindChild("Shrunk")->transform().Scale(), Vec3(0.75f, 0.75f, 1));
  EXPECT_EQ(SafeAreaInformationProvider::GetScaleRate(), 0.75f);
}

}  // namespace
}  // namespace hexwatch
