/*
 * Runs a water ripple, a blur and an explosion on scenes built from short texts, without a battle
 * around them. Each test draws or steps the engine and then compares pixels, texture sizes or
 * transforms with worked values. The fixture registers the battle components so that the texts can
 * name them, and fixes the screen at 240 by 240, on which the ripple's buffer sizes and sample
 * points rest.
 */
#include <numeric>

#include "battle/components.h"
#include "battle/map/effects/blur_texture.h"
#include "battle/map/effects/ripple_image_effect.h"
#include "engine/platform/screen.h"
#include "engine/render/effects/blur.h"
#include "engine/render/renderer.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

class StandAloneEffectsTest : public DrawingTest {
 protected:
  StandAloneEffectsTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());
    Screen::SetSize({240, 240});
  }
};

TEST_F(StandAloneEffectsTest, WaterLiesStillUntilThePointerStirsIt) {
  auto& water = *Build("{Camera: {background: [0.5, 0.5, 0.5]}, RippleImageEffect: {quality: medium}}")
                     .GetComponent<RippleImageEffect>();
  MoveTo({60, 60});
  const Bitmap calm = Capture();
  EXPECT_TRUE(calm == Bitmap(240, 240, calm.At(0, 0)));
  // The buffer's side is a third of the screen at medium quality, 240 / 3 = 80, and a sixth at the
  // lowest, 240 / 6 = 40.
  EXPECT_EQ(water.BufferA()->Size(), Vec2(80));

  Press({60, 60});
  Capture();
  Release();
  for (int frame = 0; frame < 5; ++frame) engine.Draw();
  const Bitmap stirred = Capture();
  float strongest = 0;
  // Starts 16 pixels right of the pointer, so a dent that stays under it does not pass for a wave.
  for (int x = 76; x < 100; ++x) strongest = std::max(strongest, std::abs(ColorAt(stirred, {x, 60}).r - 0.5f));
  EXPECT_GT(strongest, 0.03f) << "the wave has left the pointer";
  EXPECT_THAT(ColorAt(stirred, {200, 200}), IsColor(0.5f, 0.5f, 0.5f));

  water.quality = RippleImageEffect::Quality::VeryLow;
  EXPECT_TRUE(Capture() == calm);
  EXPECT_EQ(water.BufferA()->Size(), Vec2(40));
}

TEST_F(StandAloneEffectsTest, BlurSoftensAnEdgeInWorkTexturesOfTheFirstSize) {
  const BlurWeights weights = GaussianWeights(100);
  EXPECT_NEAR(weights[2] / weights[0], std::exp(-0.8f), 1e-5f);
  // The weights hold the centre and one side of a symmetric kernel. Doubling the sum counts the
  // centre twice, so it comes off once.
  EXPECT_NEAR(2 * std::reduce(weights.begin(), weights.end()) - weights[0], 1, 1e-5f);
  EXPECT_EQ(GaussianWeights(0)[0], 1);

  Bitmap corner(128, 64, {0, 0, 0, 255});
  corner.Paste(Bitmap(64, 32, {255, 255, 255, 255}), {0, 0, 64, 32}, 0, 0);
  const auto picture = Texture::FromBitmap(corner);
  // Until a BlurTexture stands in the scene there is nothing to blur with, and the result is
  // empty.
  EXPECT_FALSE(BlurTexture::GetBluredRenderTexture(*picture, 100));
  Build("{BlurTexture: {}}");
  Step();
  Gpu& gpu = Renderer::Instance().GetGpu();
  const Bitmap blurred = gpu.Read(BlurTexture::GetBluredRenderTexture(*picture, 100).get());
  EXPECT_THAT(ColorAt(blurred, {5, 28}), IsColor(1, 1, 1));
  // The work texture is half the picture's size, so the white quarter ends before column 32 and
  // above row 15. Both samples lie just outside it, hence darker than half grey.
  EXPECT_THAT(ColorAt(blurred, {32, 28}), IsColor(0.37f, 0.37f, 0.37f));
  EXPECT_THAT(ColorAt(blurred, {5, 15}), IsColor(0.37f, 0.37f, 0.37f));
  EXPECT_EQ(BlurTexture::GetBluredRenderTexture(*Texture::FromBitmap(Bitmap(300, 300)), 100)->Size(), Vec2(64, 32));
}

TEST_F(StandAloneEffectsTest, AnExplosionThrowsAndShrinksOnlyTheBodies) {
  const GameObject& cell = Build(R"(
    CellExplosion: {minForce: 8, maxForce: 8, radious: 4}
    children:
      - {name: Piece, at: [1, 0, 0], BallisticBody: {gravity: 0}}
      - {name: Base, at: [-1, 0, 0]})");
  const Transform& piece = cell.Find("Piece")->transform();
  Step(60);
  EXPECT_NEAR(piece.Position().x, 7, 0.01f);
  EXPECT_NEAR(piece.Scale().x, 0.7f, 0.006f);
  // At 0.3 lost in 60 steps the scale would be below zero by now, so this also checks that it
  // stops there.
  Step(200);
  EXPECT_EQ(piece.Scale(), Vec3(0));
  EXPECT_EQ(cell.Find("Base")->transform().Position(), Vec3(-1, 0, 0));
  EXPECT_EQ(cell.Find("Base")->transform().Scale(), Vec3(1));
}

}  // namespace
}  // namespace hexwatch
