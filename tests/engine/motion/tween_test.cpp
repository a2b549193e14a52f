/*
 * Checks the easing curves, then tweens and sequences that act on one object. The tests step 1/60
 * s at a time and compare position, opacity, rotation and scale with values worked out from the
 * elapsed time. Callbacks add words to a shared list, which shows their order and how often they
 * ran. Tweens and sequences play on without anyone keeping them.
 */
#include "engine/motion/tint.h"
#include "engine/motion/tweens.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

class TweenTest : public EngineTest {
 protected:
  float X() const { return object.transform().Position().x; }
  // Linear, so that the expected positions are simply proportional to time.
  Tween MoveX(float to, float seconds) { return TweenLocalX(object, to, seconds).SetEase(Ease::Linear); }
  Callback Note(const char* what) {
    return {this, [this, what] { notes.emplace_back(what); }};
  }

  GameObject& object = Build("{SpriteRenderer: {}}");
  std::vector<std::string> notes;
};

TEST(EaseTest, CurvesHaveTheirKnownValues) {
  // For example, InExpo at 0.9 is 2 to the power of -1, and InCirc at 0.6 is 1 - 0.8. OutBack goes
  // past 1 before it settles, and Hold stays at 0 until the end.
  const std::tuple<Ease, float, float> cases[] = {{Ease::OutQuad, 0.5f, 0.75f}, {Ease::InOutQuad, 0.25f, 0.125f},
                                                  {Ease::InExpo, 0.9f, 0.5f},   {Ease::OutQuint, 0.5f, 0.96875f},
                                                  {Ease::InCirc, 0.6f, 0.2f},   {Ease::InOutSine, 1 / 3.0f, 0.25f},
                                                  {Ease::OutBack, 0.58f, 1.1f}, {Ease::OutBounce, 1 / 2.75f, 1},
                                                  {Ease::Hold, 0.99f, 0},       {Ease::InExpo, 0, 0},
                                                  {Ease::InOutBounce, 1, 1}};
  for (const auto& [ease, time, value] : cases) EXPECT_NEAR(Eased(ease, time), value, 0.001f) << EnumName(ease);
}

TEST_F(TweenTest, RunsOutQuadAfterItsDelayAndCallsBackOnce) {
  const Tween tween = TweenLocalX(object, 100, 1).SetDelay(0.5f).OnStart(Note("start")).OnComplete(Note("end"));
  Step(29);
  EXPECT_THAT(notes, ElementsAre());
  // One second in all, so half of the tween after its delay. The default ease, OutQuad, is at 0.75
  // there.
  Step(31);
  EXPECT_NEAR(X(), 75, 0.01f);
  Step(60);
  EXPECT_EQ(X(), 100);
  EXPECT_THAT(notes, ElementsAre("start", "end"));
  EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, FromIsSetWhenBuiltAndToStartsFromWhatItFinds) {
  Sequence sequence;
  // The first move fills 0 to 1 s. The second waits until 2 and ends at 3. The joined tween starts
  // at 2 as well, after that delay, and ends at 4.
  sequence.Append(MoveX(10, 1))
      .AppendCallback(Note("between"))
      .Append(MoveX(30, 1).SetDelay(1))
      .Join(TweenOpacity(object, 1, 2).From(0).SetEase(Ease::Linear));
  // Holds before any step, since From writes its value while the sequence is being built.
  EXPECT_EQ(OpacityOf(object), 0);
  EXPECT_EQ(sequence.Duration(), 4);
  // At 2.5 s the second move is halfway from 10, where the first one left the object, to 30. The
  // opacity is a quarter through its two seconds.
  Step(150);
  EXPECT_NEAR(X(), 20, 0.01f);
  EXPECT_NEAR(OpacityOf(object), 0.25f, 0.001f);
  EXPECT_THAT(notes, ElementsAre("between"));
}

TEST_F(TweenTest, TheEaseOfANestedSequenceBendsItsTime) {
  Sequence().AppendInterval(1).Append(Sequence().Append(MoveX(100, 1)).SetEase(Ease::InQuad));
  // Half a second into the nested sequence, whose ease turns 0.5 into 0.25. The move inside is
  // linear and adds no bend.
  Step(90);
  EXPECT_NEAR(X(), 25, 0.01f);
}

TEST_F(TweenTest, LoopsRestartOrSwingAndRewindPauses) {
  Tween swing = Sequence().Append(MoveX(10, 0.5f)).Append(MoveX(30, 0.5f)).SetLoops(Tween::kEndless, LoopType::Yoyo);
  // Every 0.25 s: up through 10 to 30 in the first second, back the same way in the next, then up
  // again.
  for (const float expected : {5, 10, 20, 30, 20, 10, 5, 0, 5}) {
    Step(15);
    EXPECT_NEAR(X(), expected, 0.01f);
  }
  swing.Rewind();
  Step(15);
  EXPECT_EQ(X(), 0);
  swing.Play();
  Step(15);
  EXPECT_NEAR(X(), 5, 0.01f);
  // Ends the swing, which would otherwise go on moving x during the next part. The object stays at
  // 5.
  swing.Kill();

  Sequence().AppendCallback(Note("lap")).Append(MoveX(65, 1)).SetLoops(3);
  // The move from 5 to 65 covers one unit per frame. Frame 61 is the first of the second lap,
  // which starts again from 5 and gives 6.
  Step(61);
  EXPECT_NEAR(X(), 6, 0.01f);
  Step(200);
  EXPECT_EQ(X(), 65);
  EXPECT_THAT(notes, ElementsAre("lap", "lap", "lap"));
}

TEST_F(TweenTest, CompleteAllIsReentrantSkipsEndlessLoopsAndLeavesNewTweensToPlay) {
  const Tween sway = TweenRotation(object, 5, 3).SetLoops(Tween::kEndless);
  Sequence()
      .Append(MoveX(10, 1))
      .AppendCallback(Note("middle"))
      .Append(MoveX(20, 1))
      .OnComplete({this, [this] {
                     // This runs inside the outer CompleteAll. It finishes the opacity tween,
                     // which the outer call must not finish a second time.
                     Tweens::CompleteAll();
                     // Made during the completion, so it is left to the next step although it has
                     // no length.
                     Sequence().Append(MoveX(50, 0)).OnComplete(Note("next"));
                   }});
  TweenOpacity(object, 0, 9).OnComplete(Note("other"));
  Tweens::CompleteAll();
  EXPECT_EQ(X(), 20);
  EXPECT_THAT(notes, ElementsAre("middle", "other"));
  EXPECT_TRUE(sway.IsActive());
  Step();
  EXPECT_EQ(X(), 50);
  EXPECT_THAT(notes, ElementsAre("middle", "other", "next"));
}

TEST_F(TweenTest, KillingOrLosingTheTargetEndsItWithoutCallbacks) {
  GameObject& doomed = GameObject::Create("Doomed");
  Sequence().Append(TweenScale(doomed, Vec3(2), 1)).SetLoops(Tween::kEndless);
  TweenScale(doomed, Vec3(2), 1).OnComplete(Note("doomed"));
  Sequence().Append(MoveX(60, 1)).OnComplete(Note("killed"));
  // 10 of 60 frames, so x stops at 10 when the sequence is killed.
  Step(10);
  doomed.Destroy();
  // Reaches the whole sequence through the object that its inner move acts on.
  Tweens::KillOn(object);
  Step(60);
  EXPECT_NEAR(X(), 10, 0.01f);
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PathsShakesAndTurnsEndWhereTheyShould) {
  const Transform& transform = object.transform();
  // The two legs are equally long, so the middle of the time is the corner at (100, 100).
  TweenLocalPath(object, {{100, 100, 0}, {200, 0, 0}}, 1).SetEase(Ease::Linear);
  // Takes the short way from 350 to 10, through 360, not backwards over 340 degrees.
  TweenRotation(object, 10, 1).From(350).SetEase(Ease::Linear);
  ShakeScale(object, 1, {.strength = 0.5f, .vibrations = 20});
  // 1/20 s, one of the 20 vibrations, where the scale is the full strength away from 1.
  Step(3);
  EXPECT_NEAR(glm::distance(transform.Scale(), Vec3(1)), 0.5f, 0.01f);
  Step(27);
  EXPECT_LT(glm::distance(transform.Position(), Vec3(100, 100, 0)), 0.1f);
  EXPECT_NEAR(transform.EulerAngles().z, 360, 0.01f);
  // Past the end the values must be exact, and the shake must leave the scale as it found it.
  Step(31);
  EXPECT_EQ(transform.Position(), Vec3(200, 0, 0));
  EXPECT_EQ(transform.Scale(), Vec3(1));
}

}  // namespace
}  // namespace hexwatch
