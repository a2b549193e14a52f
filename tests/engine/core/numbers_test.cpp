/*
 * Checks number conversion, the rotation conventions of the engine and how elapsed time becomes
 * fixed steps.
 */
#include "engine/core/numbers.h"

#include <gtest/gtest.h>

#include <climits>

#include "engine/core/geometry.h"
#include "engine/core/step_pacer.h"

namespace hexwatch {
namespace {

TEST(Numbers, ConversionsSaturateAndRoundHalvesToEven) {
  EXPECT_EQ(ToInt(-1.9f), -1);
  // This is 2^31, one past the largest int, where a plain cast is undefined.
  EXPECT_EQ(ToInt(2147483648.0f), INT_MAX);
  EXPECT_EQ(ToInt(-INFINITY), INT_MIN);
  EXPECT_EQ(ToInt(NAN), 0);
  EXPECT_EQ(RoundToInt(2.5f), 2);
  EXPECT_EQ(RoundToInt(3.5f), 4);
}

TEST(Geometry, SpaceIsLeftHandedAndTurnsAboutZThenXThenY) {
  EXPECT_LT(glm::distance(FromEuler({0, 90, 0}) * Vec3(0, 0, 1), Vec3(1, 0, 0)), 1e-5f);
  // Z takes x to y, X takes y to z, and Y takes z back to x. Another order ends elsewhere.
  EXPECT_LT(glm::distance(FromEuler({90, 90, 90}) * Vec3(1, 0, 0), Vec3(1, 0, 0)), 1e-5f);
  EXPECT_LT(glm::distance(ToEuler(FromEuler({20, 200, 340})), Vec3(20, 200, 340)), 1e-2f);
  // Straight down is parallel to the up axis, so a cross product with it vanishes.
  EXPECT_LT(glm::distance(LookRotation({0, -2, 0}) * Vec3(0, 0, 1), Vec3(0, -1, 0)), 1e-5f);
}

TEST(StepPacer, CatchesUpAtMostFiveStepsAndForgetsTheRest) {
  const StepPacer::Clock::time_point start;
  StepPacer pacer(start);
  EXPECT_EQ(pacer.TakeDueSteps(start), 1);
  EXPECT_EQ(pacer.TakeDueSteps(start + StepPacer::kStep / 2), 0);
  EXPECT_EQ(pacer.TakeDueSteps(start + StepPacer::kStep * 3), 3);
  EXPECT_EQ(pacer.TakeDueSteps(start + StepPacer::kStep * 100), 5);
  // Of the 97 steps due before, 5 were taken and 92 dropped, so only the new one is left.
  EXPECT_EQ(pacer.TakeDueSteps(start + StepPacer::kStep * 101), 1);
}

}  // namespace
}  // namespace hexwatch
