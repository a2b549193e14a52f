/*
 * Checks, in scenes built from text, that the camera's conversions between world, screen, clip
 * space and rays agree in both projections, and that a raycast reports the nearest collider that
 * is active, enabled, within reach and on a requested layer.
 */
#include "engine/render/camera.h"

#include "engine/render/collider.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ScreenPointsRaysAndTheDrawnViewAgree) {
  Camera& camera =
      *Build("{at: [3, 40, -30], rotation: [50, 20, 5], Camera: {orthographic_size: 30}}").GetComponent<Camera>();
  const Vec3 point(7, 1, 4);
  for (const bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 screen = camera.WorldToScreenPoint(point);
    const Vec4 clip = camera.GetView().world_to_clip * Vec4(point, 1);
    // After the division by w, clip coordinates run from -1 to 1; adding 1 and scaling by 960 and
    // 540 gives pixels of a 1920 by 1080 screen.
    EXPECT_LT(glm::distance((Vec2(clip) / clip.w + 1.0f) * Vec2(960, 540), Vec2(screen)), 0.01f);
    EXPECT_LT(glm::distance(camera.ScreenToWorldPoint(screen, screen.z), point), 0.001f);
    const Ray ray = camera.ScreenPointToRay(screen);
    EXPECT_LT(glm::distance(ray.PointAt(glm::distance(ray.origin, point)), point), 0.001f);
  }
}

TEST_F(CameraTest, RaysFindTheNearestEnabledCollider) {
  GameObject& root = Build(R"(
    children:
      - {name: Far, at: [0, 0, 20], layer: 3, scale: 4, Collider: {shape: sphere}}
      - {name: Flat, at: [0, 0, 10], scale: [2, 2, 0], Collider: {size: [1, 1, 0]}}
      - {name: Hidden, at: [0, 0, 5], active: false, Collider: {}}
      - {name: Behind, at: [0, 0, -5], Collider: {}})");
  const auto hit = [](float x, float reach = 100, std::uint32_t layers = ~0U) {
    const auto found = Raycast({{x, 0, 0}}, reach, layers);
    return found ? fmt::format("{} {:.1f}", found->collider->name(), found->distance) : "";
  };
  EXPECT_EQ(hit(0), "Flat 10.0");
  // The sphere's radius is 2, so 1.2 off its centre the ray enters at 20 - sqrt(4 - 1.44) = 18.4,
  // having passed the flat box, which reaches only 1 to each side.
  EXPECT_EQ(hit(1.2f), "Far 18.4");
  EXPECT_EQ(hit(2.1f), "");
  EXPECT_EQ(hit(0, 9), "");
  EXPECT_EQ(hit(0, 100, 1U << 3), "Far 18.0");
  root.Find("Flat")->GetComponent<Collider>()->SetEnabled(false);
  EXPECT_EQ(hit(0), "Far 18.0");
}

}  // namespace
}  // namespace hexwatch
