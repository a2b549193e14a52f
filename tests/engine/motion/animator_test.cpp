/*
 * Plays the states of an animator built from scene text and checks the sprite, the child object
 * and the state's time after a counted number of frames. A frame is 1/60 s, so the expected values
 * follow from the frame count times the animator's speed.
 */
#include "engine/motion/animator.h"

#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  // A key is a time, a value and optionally an ease. Open lasts one second, up to its last key,
  // while Wait has no tracks and states its length.
  GameObject& root = Build(R"(
    SpriteRenderer: {}
    Animator:
      start: Shut
      states:
        Shut: {tracks: [{property: opacity, keys: [[0, 0]]}]}
        Open:
          tracks:
            - {property: opacity, keys: [[0, 0], [1, 1]]}
            - {object: Child, property: position, keys: [[0, [0, 0]], [1, [8, 4], in_quad]]}
            - {object: Child, property: active, keys: [[0, true], [0.75, false]]}
            - {object: Child, field: start_width, keys: [[0.25, 2], [0.75, 4]]}
        Wait: {length: 0.5, next: Spin}
        Spin: {loop: true, tracks: [{property: rotation, keys: [[0, 0], [1, 360]]}]}
    children: [{name: Child, at: [0, 0, 7], LineRenderer: {}}])");
  Animator& animator = *root.GetComponent<Animator>();
  float& opacity = root.GetComponent<SpriteRenderer>()->color.a;
};

TEST_F(AnimatorTest, PlaysTracksAtItsSpeedAndCountsOnPastTheEnd) {
  EXPECT_EQ(opacity, 0);
  // Shut has a length of zero and counts as finished from the start.
  EXPECT_EQ(animator.NormalizedTime(), 1);
  animator.speed = 2;
  animator.Play("Open");
  EXPECT_EQ(animator.NormalizedTime(), 0);
  // 15 frames at speed 2 are 0.5 s. The child's ease gives 0.25 of the way to (8, 4), so (2, 1)
  // with its z of 7 kept, and the width is halfway between 2 and 4.
  Step(15);
  GameObject& child = *root.Find("Child");
  EXPECT_NEAR(opacity, 0.5f, 0.001f);
  EXPECT_LT(glm::distance(child.transform().Position(), Vec3(2, 1, 7)), 0.001f);
  EXPECT_NEAR(child.GetComponent<LineRenderer>()->start_width, 3, 0.001f);
  EXPECT_TRUE(child.IsActive());
  Step(16);
  EXPECT_EQ(opacity, 1);
  EXPECT_FALSE(child.IsActive());
  opacity = 0.3f;
  // 60 frames in all, so 2 s of a state that lasts one.
  Step(29);
  EXPECT_NEAR(animator.NormalizedTime(), 2, 0.001f);
  EXPECT_EQ(opacity, 0.3f) << "an ended state leaves its properties alone";
}

TEST_F(AnimatorTest, GoesOnToTheNextStateAndLoops) {
  animator.Play("Wait");
  // Wait takes 30 frames. Spin then runs for 1.25 s, a full turn and a quarter.
  Step(30 + 75);
  EXPECT_EQ(animator.CurrentState(), "Spin");
  EXPECT_NEAR(root.transform().EulerAngles().z, 90, 0.01f);
  animator.Play("Missing");
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  EXPECT_EQ(animator.CurrentState(), "Spin");
}

TEST_F(AnimatorTest, AStateAskedForWhileHiddenWinsOverTheStartState) {
  root.SetActive(false);
  animator.Play("Open");
  root.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Open");
  // The request made while hidden counted once. Showing the object again begins at the start
  // state.
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(animator.CurrentState(), "Shut");
}

}  // namespace
}  // namespace hexwatch
