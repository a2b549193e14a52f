/*
 * Draws small scenes on a 200 by 200 screen, reads the frame back and compares single pixels, and
 * in places counts draw calls or textures on the GPU. Shapes reach the frame in two ways: as
 * objects built from text and seen by a camera, or through a function handed to Paint, which a
 * Painter runs in the overlay. Pixel positions count from the bottom left, and a sample stands for
 * the pixel's centre, half a pixel further on. Draw calls and texture counts depend on the frames
 * drawn before, so the order of captures within a test matters.
 */
#include "engine/render/renderer.h"

#include "engine/core/clock.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/screen_ripple.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/round_rect_renderer.h"
#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

constexpr Pixel kWhite{255, 255, 255, 255};
constexpr Pixel kRed{255, 0, 0, 255};
constexpr Pixel kBlue{0, 0, 255, 255};

// Draws whatever the test says into the overlay.
class Painter : public Drawable {
 public:
  // The overlay is drawn with no camera, so accepting only null keeps the painted shapes out of
  // every camera's picture.
  bool IsDrawnBy(const Camera* camera) const override { return camera == nullptr; }
  // The function must be set before a frame is drawn, since calling an empty std::function throws.
  void Draw(QuadBatch& batch) const override { paint(batch); }

  std::function<void(QuadBatch&)> paint;
};

// The corner given is the bottom left one, in overlay units that match pixels here.
Rect Square(float x, float y, float side) { return Rect::FromSize({x, y}, Vec2(side)); }

// One world unit is one pixel, with the origin in the middle of the screen.
constexpr std::string_view kFlatCamera = "{at: [0, 0, -10], Camera: {orthographic: true, orthographic_size: 100}}";

class RendererTest : public DrawingTest {
 protected:
  RendererTest() {
    // Every expected position below assumes this size; with an orthographic size of 100, half the
    // height, it makes one unit one pixel.
    Screen::SetSize({200, 200});
    // Blue, with a red top left quarter.
    Bitmap marked(40, 40, kBlue);
    // Row 0 of a bitmap is its top, so pasting at 0, 0 marks the top left. A lone marked corner
    // reveals both a mirrored and an upside-down picture.
    marked.Paste(Bitmap(20, 20, kRed), {0, 0, 20, 20}, 0, 0);
    // Both sprites share one atlas and thus one texture, which lets a scene mixing them be drawn
    // in a single call. Scenes name them test/marked and test/white.
    Resources::AddFile("test.atlas",
                       WriteSpriteAtlas({{.name = "marked", .bitmap = marked, .pixels_per_unit = 1},
                                         {.name = "white", .bitmap = Bitmap(40, 40, kWhite), .pixels_per_unit = 1}}));
    // A flat square in the ground plane reaching 1 from its middle to each side, so a tile at
    // scale 10 covers 20 units.
    const Mesh tile{.vertices = {{{-1, 0, -1}}, {{-1, 0, 1}}, {{1, 0, 1}}, {{1, 0, -1}}},
                    .indices = {0, 1, 2, 0, 2, 3}};
    Resources::AddFile("tile.mesh", tile.Encode());
  }

  // Draws one frame with the given function in the overlay and returns it. The Painter is made on
  // first use and keeps the function, so a later Capture runs it again: locals it captured by
  // reference must still be alive then.
  Bitmap Paint(std::function<void(QuadBatch&)> paint) {
    if (!painter_) painter_ = &GameObject::Create("Painter").AddComponent<Painter>();
    painter_->paint = std::move(paint);
    return Capture();
  }

  // Speaks of the latest frame, so read it before drawing another one.
  static int DrawCalls() { return Renderer::Instance().GetGpu().DrawCalls(); }

 private:
  Handle<Painter> painter_;
};

// The camera draws layer 0 only, which leaves out the sprite on layer 4. A sprite is 40 pixels
// wide, so the one at -50, 50 spans 30 to 70 across and 130 to 170 up.
TEST_F(RendererTest, SpritesObeyFlipTintOrderDistanceAndLayers) {
  Build(kFlatCamera).GetComponent<Camera>()->layers = {0};
  Build(R"(
    children:
      - {at: [-50, 50], SpriteRenderer: {sprite: test/marked}}
      - {at: [50, 50], SpriteRenderer: {sprite: test/marked, flip_x: true}}
      - {at: [-50, -50, 5], SpriteRenderer: {sprite: test/white, color: "#00FF00", sorting_order: 1}}
      - {at: [-50, -50, 0], SpriteRenderer: {sprite: test/white}}
      - {at: [50, -50, 0], SpriteRenderer: {sprite: test/white, color: "#FF000080"}}
      - {at: [50, -50, 5], SpriteRenderer: {sprite: test/white}}
      - {layer: 4, SpriteRenderer: {sprite: test/white}}
      - {active: false, SpriteRenderer: {sprite: test/white}})");
  const Bitmap frame = Capture();
  EXPECT_THAT(ColorAt(frame, {40, 160}), IsColor(1, 0, 0));
  EXPECT_THAT(ColorAt(frame, {40, 140}), IsColor(0, 0, 1));
  EXPECT_THAT(ColorAt(frame, {160, 160}), IsColor(1, 0, 0));
  // Green lies farther from the camera than the white sprite on the same spot but has the higher
  // sorting order, and that outranks distance.
  EXPECT_THAT(ColorAt(frame, {50, 50}), IsColor(0, 1, 0));
  // With equal orders the nearer sprite is drawn later: red at about half opacity over white gives
  // 1, 0.5, 0.5.
  EXPECT_THAT(ColorAt(frame, {150, 50}), IsColor(1, 0.5f, 0.5f));
  EXPECT_THAT(ColorAt(frame, {100, 100}), IsColor(0, 0, 0));
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(RendererTest, BlendModes) {
  // Grey 0.2 at opacity 0.5 goes over 0.4. Alpha: 0.1 + 0.2 = 0.3. Additive: 0.4 + 0.1 = 0.5.
  // Doubled, with the source taken twice: 0.2 + 0.2 = 0.4. Multiply: 0.4 times 0.6, the point
  // halfway between 1 and 0.2, is 0.24.
  const std::pair<Blend, float> cases[] = {
      {Blend::Alpha, 0.3f}, {Blend::Additive, 0.5f}, {Blend::Doubled, 0.4f}, {Blend::Multiply, 0.24f}};
  for (const auto& [blend, grey] : cases) {
    const Bitmap frame = Paint([blend = blend](QuadBatch& batch) {
      batch.AddRect({}, Square(0, 0, 50), {0.4f, 0.4f, 0.4f});
      batch.AddRect({.blend = blend}, Square(0, 0, 50), {0.2f, 0.2f, 0.2f, 0.5f});
    });
    EXPECT_THAT(ColorAt(frame, {9, 9}), IsColor(grey, grey, grey)) << EnumName(blend);
  }
}

TEST_F(RendererTest, ADiscKeepsItsColourToItsSolidPartAndFadesToItsRim) {
  const Bitmap frame = Paint([](QuadBatch& batch) {
    // The disc value is the share of the radius that stays solid: here 25 of 50 pixels, with a
    // linear fade over the rest.
    batch.AddRect({.disc = 0.5f}, Square(50, 50, 100), {1, 1, 1});
    batch.AddRect({.disc = 0}, Square(0, 0, 40), {1, 0, 0});
  });
  EXPECT_THAT(ColorAt(frame, {100, 100}), IsColor(1, 1, 1));
  EXPECT_THAT(ColorAt(frame, {124, 100}), IsColor(1, 1, 1));
  // This pixel's centre is 37.5 from the middle, three quarters of the radius and so halfway
  // through the fade.
  EXPECT_THAT(ColorAt(frame, {137, 100}), IsColor(0.5f, 0.5f, 0.5f));
  EXPECT_THAT(ColorAt(frame, {55, 55}), IsColor(0, 0, 0));
  // With no solid part the fade starts at the very middle. The pixel's centre is already 0.7 of 20
  // away, which costs 0.03; at 14.5 away, 0.27 is left.
  EXPECT_THAT(ColorAt(frame, {20, 20}), IsColor(0.97f, 0, 0));
  EXPECT_THAT(ColorAt(frame, {34, 20}), IsColor(0.27f, 0, 0));
  // Discs with different solid parts still share a call, so the value must not split a batch.
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(RendererTest, ARoundRectangleFillsToItsEdgesAndCutsOnlyItsCorners) {
  Build(kFlatCamera);
  Build(R"(
    children:
      - RoundRectRenderer: {size: [100, 60], corner_radius: 20, color: "#FFFFFF"}
      - {at: [0, 80], RoundRectRenderer: {size: [40, 20], color: "#FF0000"}})");
  const Bitmap frame = Capture();
  // The first spans 50 to 150 across and 70 to 130 down; its corners' centres lie 20 inside.
  for (const Vec2& inside :
       {Vec2{100, 100}, Vec2{51, 100}, Vec2{100, 71}, Vec2{148, 100}, Vec2{100, 128}, Vec2{57, 77}, Vec2{141, 121}}) {
    EXPECT_THAT(ColorAt(frame, inside), IsColor(1, 1, 1)) << inside.x << ", " << inside.y;
  }
  // The first two are inside the bounding box but beyond the arc, 17.5 both ways or 24.7 from a
  // corner's centre; the other two are past a straight edge.
  for (const Vec2& outside : {Vec2{52, 72}, Vec2{147, 127}, Vec2{45, 100}, Vec2{100, 135}}) {
    EXPECT_THAT(ColorAt(frame, outside), IsColor(0, 0, 0)) << outside.x << ", " << outside.y;
  }
  // Without a radius the corners stay square.
  EXPECT_THAT(ColorAt(frame, {81, 189}), IsColor(1, 0, 0));
  EXPECT_THAT(ColorAt(frame, {119, 171}), IsColor(1, 0, 0));
  EXPECT_EQ(DrawCalls(), 1);
}

TEST_F(RendererTest, RegroupingSavesDrawCallsButNeverChangesWhatCoversWhat) {
  const auto red = Texture::FromBitmap(Bitmap(1, 1, kRed));
  const auto blue = Texture::FromBitmap(Bitmap(1, 1, kBlue));
  const auto tiles = [&](QuadBatch& batch) {
    // The tiles are 60 wide and start 64 apart, so they never overlap. That allows the lower reds,
    // the blues and the upper reds to be gathered across tiles, making three calls of nine shapes.
    for (const float x : {0.0f, 64.0f, 128.0f}) {
      batch.AddRect({red.get()}, Square(x, 0, 60), {});
      batch.AddRect({blue.get()}, Square(x + 10, 10, 40), {});
      batch.AddRect({red.get()}, Square(x + 20, 20, 20), {});
    }
  };
  const Bitmap frame = Paint(tiles);
  EXPECT_EQ(DrawCalls(), 3);
  // In the third tile blue starts at 138 and the upper red at 148. The first sample sees blue over
  // the lower red, the second the upper red over blue; merging all the reds into one call would
  // break one of them.
  EXPECT_THAT(ColorAt(frame, {143, 30}), IsColor(0, 0, 1));
  EXPECT_THAT(ColorAt(frame, {158, 30}), IsColor(1, 0, 0));

  Paint([&](QuadBatch& batch) {
    tiles(batch);
    // An opaque shape over the whole screen hides all the tiles. The next red one has no opacity
    // and the last starts at 300 on a screen 200 wide, so one call remains.
    batch.AddRect({blue.get()}, Square(0, 0, 200), {});
    batch.AddRect({red.get()}, Square(0, 0, 50), Color::Clear());
    batch.AddRect({red.get()}, Square(300, 0, 50), {});
  });
  EXPECT_EQ(DrawCalls(), 1) << "covered, transparent and off-screen shapes are not drawn";

  // A row of cards, each with a picture of its own under a shared frame: one call for each picture and one for all the
  // frames, and each frame still covers its picture.
  std::vector<std::shared_ptr<Texture>> faces;
  for (const Pixel colour : {kRed, kBlue, kWhite}) faces.push_back(Texture::FromBitmap(Bitmap(1, 1, colour)));
  const auto frame_colour = Texture::FromBitmap(Bitmap(1, 1, {0, 255, 0, 255}));
  const Bitmap cards = Paint([&](QuadBatch& batch) {
    for (int i = 0; i < 3; ++i) {
      batch.AddRect({faces[i].get()}, Square(i * 64.0f, 0, 60), {});
      batch.AddRect({frame_colour.get()}, Square(i * 64.0f, 0, 20), {});
    }
  });
  EXPECT_EQ(DrawCalls(), 4);
  for (int i = 0; i < 3; ++i) EXPECT_THAT(ColorAt(cards, {i * 64.0f + 10, 10}), IsColor(0, 1, 0)) << i;
  // Above the 20 pixel frame the third card still shows its own white picture.
  EXPECT_THAT(ColorAt(cards, {138, 40}), IsColor(1, 1, 1));
}

TEST_F(RendererTest, AStillBottomIsCopiedWhileWhatChangesOverItIsDrawn) {
  const auto ground = Texture::FromBitmap(Bitmap(1, 1, kBlue));
  const auto mark = Texture::FromBitmap(Bitmap(1, 1, kRed));
  float mark_x = 0;
  // Three groups: the ground, a mark on it, and apart from them a mark that mirrors the first.
  const auto scene = [&](QuadBatch& batch) {
    batch.AddRect({ground.get()}, Square(0, 0, 200), {});
    batch.AddRect({mark.get()}, Square(mark_x, 0, 50), {});
    // Both marks use one texture and never touch, so without this they could be gathered into one
    // call and the counts below would not hold.
    batch.KeepApart();
    batch.AddRect({mark.get()}, Square(150 - mark_x, 150, 50), {});
  };
  // One frame of the sequence: the change made before it, the calls it may take, and a point on a
  // mark and on bare ground. Each step relies on what the frames before it left kept, so the steps
  // can't be reordered or run alone.
  struct Step {
    std::string_view what;
    std::function<void()> change;
    int calls;
    Vec2 mark_at, ground_at;
    Color ground_colour;
  };
  const Color kBlueColour{0, 0, 1, 1};
  const Color kWhiteColour{1, 1, 1, 1};
  // Drawing all three groups takes 3 calls; keeping a picture or copying a kept one takes 1 more.
  // A moved mark costs 3 + 1 = 4, while a changed ground leaves nothing still to keep and costs 3.
  // When the kept part grows, the ground is copied, two marks are drawn and the result is kept: 1
  // + 2 + 1 = 4.
  const Step steps[] = {
      {"first frame", [] {}, 3, {25, 25}, {100, 100}, kBlueColour},
      {"the same again: drawn, then kept", [] {}, 4, {175, 175}, {100, 100}, kBlueColour},
      {"the same once more: copied", [] {}, 1, {25, 25}, {100, 100}, kBlueColour},
      // Drawn from the ground up, with the ground kept again since it stayed.
      {"the marks move", [&] { mark_x = 100; }, 4, {125, 25}, {25, 25}, kBlueColour},
      {"the kept picture's pixels change",
       [&] { ground->SetBitmap(Bitmap(1, 1, kWhite)); },
       3,
       {75, 175},
       {25, 25},
       kWhiteColour},
      {"the marks move back", [&] { mark_x = 50; }, 4, {75, 25}, {125, 25}, kWhiteColour},
      {"still: the kept part grows", [] {}, 4, {125, 175}, {75, 175}, kWhiteColour},
      {"still", [] {}, 1, {75, 25}, {175, 175}, kWhiteColour},
  };
  for (const Step& step : steps) {
    step.change();
    const Bitmap frame = Paint(scene);
    EXPECT_EQ(DrawCalls(), step.calls) << step.what;
    EXPECT_THAT(ColorAt(frame, step.mark_at), IsColor(1, 0, 0)) << step.what;
    const Color& ground_colour = step.ground_colour;
    // After a move this point often lies where a mark was a frame earlier, so a stale kept picture
    // would show there.
    EXPECT_THAT(ColorAt(frame, step.ground_at), IsColor(ground_colour.r, ground_colour.g, ground_colour.b))
        << step.what;
  }
}

TEST_F(RendererTest, ClipsNestAndSlicesKeepTheirBorder) {
  Bitmap framed(30, 30, kRed);
  // A blue middle third in red. The border of 8 ends 2 pixels before the blue, so the stretched
  // part holds both colours.
  framed.Paste(Bitmap(10, 10, kBlue), {0, 0, 10, 10}, 10, 10);
  const auto sprite = Sprite::Create(Texture::FromBitmap(framed));
  sprite->border = {8, 8, 8, 8};
  const Bitmap frame = Paint([&](QuadBatch& batch) {
    batch.PushClip(Square(0, 0, 50));
    // Nested clips intersect: 0 to 50 and 20 to 120 leave 20 to 50, which the samples at 19, 20,
    // 49 and 50 probe on either side of both edges.
    batch.PushClip(Square(20, 20, 100));
    batch.AddRect({}, Square(0, 0, 200), {});
    batch.PopClip();
    batch.PopClip();
    batch.AddSlicedSprite(*sprite, Square(100, 100, 100), {});
  });
  for (const auto& [x, grey] : {std::pair{19, 0}, {20, 1}, {49, 1}, {50, 0}})
    EXPECT_THAT(ColorAt(frame, {x, 30}), IsColor(grey, grey, grey)) << x;
  EXPECT_THAT(ColorAt(frame, {106, 150}), IsColor(1, 0, 0));
  // The middle 14 pixels stretch over 84, six times, so blue starts at 108 + 2 * 6 = 120. Scaling
  // the whole sprite evenly would start it only at 133, leaving this pixel red.
  EXPECT_THAT(ColorAt(frame, {126, 150}), IsColor(0, 0, 1));
}

TEST_F(RendererTest, DistanceFieldsTakeDilationAndOutlineAndLaterWrites) {
  const auto field = Texture::SingleChannel(200, 1);
  // The shape's edge moves from 0.5 down to 0.4 by dilation, and the outline reaches 0.2 further,
  // down to 0.2. The style is passed by address and outlives both Paint calls.
  const DistanceField style{.dilation = 0.1f, .outline_width = 0.2f, .outline_color = {1, 0, 0}};
  const auto paint = [&](QuadBatch& batch) {
    batch.AddRect({field.get(), Blend::Alpha, &style}, Square(0, 0, 200), {});
  };
  // A fresh field holds zeros, so nothing shows. Drawing it first also means the ramp below has to
  // reach a texture already in use.
  EXPECT_THAT(ColorAt(Paint(paint), {150, 9}), IsColor(0, 0, 0));

  std::vector<std::uint8_t> ramp;
  // The value rises to nearly 1 over 200 pixels, so a threshold of 0.2 falls at pixel 40 and one
  // of 0.4 at pixel 80. The samples at 35, 45 and 85 lie just past these limits.
  for (int x = 0; x < 200; ++x) ramp.push_back(x * 255 / 200);
  field->Write({0, 0, 200, 1}, ramp);
  const Bitmap frame = Paint(paint);
  EXPECT_THAT(ColorAt(frame, {35, 9}), IsColor(0, 0, 0));
  EXPECT_THAT(ColorAt(frame, {45, 9}), IsColor(1, 0, 0));
  EXPECT_THAT(ColorAt(frame, {85, 9}), IsColor(1, 1, 1));
}

TEST_F(RendererTest, SmallCopiesAreSmoothAndDroppedTexturesFreeTheirMemory) {
  Bitmap stripes(240, 240, {0, 0, 0, 255});
  // One column in four is white, so any fair average is 0.25. Drawn eight times smaller, picking
  // single texels would give black or white instead.
  for (int x = 0; x < 240; x += 4) stripes.Paste(Bitmap(1, 240, kWhite), {0, 0, 1, 240}, x, 0);
  auto texture = Texture::FromEncoded(EncodePng(stripes));
  const Bitmap frame = Paint([&](QuadBatch& batch) { batch.AddRect({texture.get()}, Square(0, 0, 30), {}); });
  EXPECT_THAT(ColorAt(frame, {11, 11}), IsColor(0.25f, 0.25f, 0.25f));
  EXPECT_EQ(Renderer::Instance().GetGpu().TextureCount(), 1);
  texture.reset();
  // Runs the stored function again. It holds the pointer by reference and now passes null, so the
  // rectangle is drawn without the texture and the GPU's copy can go.
  Capture();
  EXPECT_EQ(Renderer::Instance().GetGpu().TextureCount(), 0);
}

TEST_F(RendererTest, PicturesUnseenForHalfAMinuteOfStepsAreFreedThoughFewFramesWereDrawn) {
  Gpu& gpu = Renderer::Instance().GetGpu();
  auto shown = Texture::FromBitmap(Bitmap(4, 4, kRed));
  auto gone = Texture::FromBitmap(Bitmap(4, 4, kBlue));
  Paint([&](QuadBatch& batch) {
    batch.AddRect({shown.get()}, Square(0, 0, 200), {});
    batch.AddRect({gone.get()}, Square(0, 0, 10), {});
  });
  // Counts are compared with this one, not with fixed numbers, since the GPU may hold other
  // textures too.
  const int with_both = gpu.TextureCount();
  // Between frames: a texture that is gone is freed at the next step, not at the next frame.
  gone.reset();
  // Called directly, with no frame in between, to show that freeing a destroyed texture needs no
  // drawing.
  Renderer::Instance().DropUnusedTextures();
  EXPECT_EQ(gpu.TextureCount(), with_both - 1);

  // Long stretches of steps keep what the last frame showed...
  const auto pass_steps = [](int steps) {
    for (int i = 0; i < steps; ++i) Shared<Time>().BeginStep();
  };
  // A full minute of steps, twice the limit. Age alone must not free the texture, because the last
  // frame still showed it.
  pass_steps(2 * kStepsPerSecond * 30);
  Renderer::Instance().DropUnusedTextures();
  EXPECT_EQ(gpu.TextureCount(), with_both - 1);
  // ...and free, after a few frames without it, what has not been drawn for half a minute of steps.
  Paint([](QuadBatch&) {});
  // The first frame without the picture does not free it yet; after two more it is gone, although
  // its Texture object still exists.
  EXPECT_EQ(gpu.TextureCount(), with_both - 1);
  Paint([](QuadBatch&) {});
  Paint([](QuadBatch&) {});
  EXPECT_EQ(gpu.TextureCount(), with_both - 2);
  // It is uploaded again when it shows.
  EXPECT_THAT(
      ColorAt(Paint([&](QuadBatch& batch) { batch.AddRect({shown.get()}, Square(0, 0, 200), {}); }), {100, 100}),
      IsColor(1, 0, 0));
}

// The renderer multiplies the colours of a kept bitmap by their opacity in bands of rows; every band must arrive.
TEST_F(RendererTest, TranslucentBitmapsTallerThanABandArriveWhole) {
  constexpr int kRows = 200;
  // Alternate rows are half see-through, the same counted from either end.
  const auto translucent = [](int row) { return std::min(row, kRows - 1 - row) % 2 == 1; };
  Bitmap rows(2, kRows);
  for (int y = 0; y < kRows; ++y) {
    rows.At(0, y) = rows.At(1, y) = {255, 0, 0, static_cast<std::uint8_t>(translucent(y) ? 128 : 255)};
  }
  auto texture = Texture::FromBitmap(rows);
  // With 200 rows on 200 pixels each row fills one line; point filtering keeps neighbouring rows
  // from mixing into the sample.
  texture->filter = TextureFilter::Point;
  const Bitmap frame = Paint([&](QuadBatch& batch) { batch.AddRect({texture.get()}, Square(0, 0, 200), {}); });
  for (const int y : {0, 1, 62, 63, 64, 65, 127, 128, 129, 191, 192, 198, 199}) {
    // Red at 128 of 255 over black leaves 128 / 255. Multiplying a row twice would leave about a
    // quarter, and skipping it would leave full red.
    EXPECT_THAT(ColorAt(frame, {100, static_cast<float>(y)}), IsColor(translucent(y) ? 128 / 255.0f : 1.0f, 0, 0))
        << "row " << y;
  }
}

TEST_F(RendererTest, CamerasStackByDepthAndTargetsShowUpright) {
  // These three see only layer 9, where nothing lies, so they contribute just their clearing. They
  // are built in reverse order of depth: green can win only if depth decides, and the topmost one
  // must leave it alone.
  Build("{Camera: {depth: 2, clears: false, layers: [9]}}");
  Build("{Camera: {depth: 1, background: '#00FF00', layers: [9]}}");
  Build("{Camera: {depth: 0, background: '#FFFFFF', layers: [9]}}");
  Camera& painter = *Build(kFlatCamera).GetComponent<Camera>();
  // The target is half the screen's size and is shown at 200, so the sprite, 160 units wide, spans
  // 20 to 180 on screen.
  painter.target = Texture::Target(100, 100);
  painter.background = Color::Clear();
  Build("{scale: 4, SpriteRenderer: {sprite: test/marked}}");
  const Bitmap frame = Paint([&](QuadBatch& batch) { batch.AddRect({painter.target.get()}, Square(0, 0, 200), {}); });
  // Red at the top left shows the target upright; upside down it would turn up at 50, 50.
  EXPECT_THAT(ColorAt(frame, {50, 150}), IsColor(1, 0, 0));
  EXPECT_THAT(ColorAt(frame, {50, 50}), IsColor(0, 0, 1));
  // Outside the sprite the target is clear, so the green of the camera at depth 1 shows through.
  EXPECT_THAT(ColorAt(frame, {5, 5}), IsColor(0, 1, 0));
}

// A scene laid over another brings its own camera and effects, between the overlay's drawables of lower and higher
// sorting orders.
TEST_F(RendererTest, ACameraInTheOverlayDrawsAndWorksBetweenItsSortingOrders) {
  Camera& camera = *Build(kFlatCamera).GetComponent<Camera>();
  camera.in_overlay = true;
  // Clearing would wipe out the grey already drawn at order -1.
  camera.clears = false;
  Bloom& bloom = camera.object().AddComponent<Bloom>();
  Build("{at: [-50, 0], SpriteRenderer: {sprite: test/white}}");
  const auto paint = [&](int order, Rect place, Color color) {
    Painter& painter = GameObject::Create("Painter").AddComponent<Painter>();
    painter.sorting_order = order;
    // Captured by value, because the function runs during Capture, after this lambda's arguments
    // are gone.
    painter.paint = [=](QuadBatch& batch) { batch.AddRect({}, place, color); };
  };
  paint(-1, Square(0, 0, 200), {0.2f, 0.2f, 0.2f});
  paint(1, Square(45, 95, 10), {1, 0, 0});

  Bitmap frame = Capture();
  EXPECT_THAT(ColorAt(frame, {150, 150}), IsColor(0.2f, 0.2f, 0.2f));
  EXPECT_THAT(ColorAt(frame, {35, 100}), IsColor(1, 1, 1));
  EXPECT_THAT(ColorAt(frame, {50, 100}), IsColor(1, 0, 0));

  bloom.intensity = 5;
  bloom.diffusion = 4;
  frame = Capture();
  // Six pixels right of the sprite, which ends at 70: more than the grey's 0.2 means glow has
  // arrived.
  EXPECT_GT(ColorAt(frame, {76, 100}).r, 0.3f);
  // The mark at order 1 is drawn after the camera's effects, so the glow does not tint it.
  EXPECT_THAT(ColorAt(frame, {50, 100}), IsColor(1, 0, 0));
  EXPECT_THAT(ColorAt(frame, {150, 150}), IsColor(0.2f, 0.2f, 0.2f));

  // Behind the later drawables, it no longer covers them.
  camera.sorting_order = 2;
  // At order 2 the camera draws after the red square at order 1, so its white sprite now covers
  // the square and green there rises from 0 to nearly 1.
  EXPECT_GT(ColorAt(Capture(), {50, 100}).g, 0.9f);
}

TEST_F(RendererTest, LinesHaveTheirWidthAndGradient) {
  Build("{Camera: {}}");
  Build(R"({LineRenderer: {points: [[-50, 0, 100], [50, 0, 100]], start_width: 54, end_width: 54, width_in_pixels: true,
                           start_color: "#FF0000", end_color: "#0000FF"}})");
  const Bitmap frame = Capture();
  // Halfway along, the colours mix evenly. The line is still there 3.5 pixels from its middle and
  // gone at 6.5, so its width of 54 is not 54 rows of this small screen.
  EXPECT_THAT(ColorAt(frame, {100, 103}), IsColor(0.5f, 0, 0.5f));
  EXPECT_THAT(ColorAt(frame, {100, 106}), IsColor(0, 0, 0));
  EXPECT_GT(ColorAt(frame, {20, 100}).r, 0.9f);
}

// Seen from above, ten pixels to the unit. The sun stands 45 degrees high in the west.
constexpr std::string_view kLitScene = R"(
  Atmosphere: {sky_color: [0.2, 0.2, 0.2]}
  children:
    - {at: [0, 50, 0], rotation: [90, 0, 0], Camera: {orthographic: true, orthographic_size: 10}}
    - {name: Sun, rotation: [45, 90, 0], Light: {intensity: 0.7071, shadows: soft, shadow_strength: 0.8}}
    - {name: Lamp, active: false, at: [-6, 2, -6], rotation: [90, 0, 0], Light: {type: point, color: "#00FF00", range: 4, intensity: 1}}
    - {scale: 10, MeshRenderer: {mesh: tile}}
    - {name: Roof, at: [0, 4, 0], MeshRenderer: {mesh: tile, material: {color: "#FF0000"}}}
    - {at: [0, 1, 1], scale: 0.5, MeshRenderer: {mesh: tile, material: {color: "#0000FF", lit: false}}})";

TEST_F(RendererTest, MeshesTakeLightAndShadowAndHideWhatLiesUnderThem) {
  GameObject& scene = Build(kLitScene);
  const Bitmap frame = Capture();
  // Ambient 0.2 plus sun 0.7071 * sin(45°) = 0.5 gives 0.7 on open ground.
  EXPECT_THAT(ColorAt(frame, {60, 100}), IsColor(0.7f, 0.7f, 0.7f));
  // The roof is 4 up and the sun stands at 45 degrees, so its shadow falls 4 units east, on 130 to
  // 150. At strength 0.8 a fifth of the sun remains: 0.2 + 0.1 = 0.3.
  EXPECT_THAT(ColorAt(frame, {140, 100}), IsColor(0.3f, 0.3f, 0.3f));
  // The blue tile spans 105 to 115 up the screen and the higher roof ends at 110, so the roof
  // hides it here and not at 113, where the unlit blue keeps its full colour.
  EXPECT_THAT(ColorAt(frame, {100, 107}), IsColor(0.7f, 0, 0));
  EXPECT_THAT(ColorAt(frame, {100, 113}), IsColor(0, 0, 1));

  scene.Find("Lamp")->SetActive(true);
  // Straight under the lamp, 2 units down, it adds 0.25 of green and leaves red and blue alone.
  EXPECT_THAT(ColorAt(Capture(), {40, 40}), IsColor(0.7f, 0.95f, 0.7f));
  EXPECT_GT(ColorAt(Capture(), {52, 40}).g, 0.8f);
  scene.Find("Lamp")->GetComponent<Light>()->type = LightType::Spot;
  EXPECT_THAT(ColorAt(Capture(), {40, 40}), IsColor(0.7f, 0.95f, 0.7f));
  // This point is about 1.25 units to the side, some 32 degrees off the lamp's axis. The point
  // light reached it, but it lies outside the spot's cone.
  EXPECT_THAT(ColorAt(Capture(), {52, 40}), IsColor(0.7f, 0.7f, 0.7f));
}

TEST_F(RendererTest, MeshesHideWhatIsDrawnBehindThemWithADepthTest) {
  // Between the ground and the roof, reaching out from under the roof on one side only.
  Build(kLitScene);
  Build("{at: [0, 2, 2], rotation: [90, 0, 0], scale: 0.1, SpriteRenderer: {sprite: test/white, depth_test: true}}");
  for (int frame = 0; frame < 3; ++frame) {
    // The first frame comes from Capture; the later ones are drawn by the engine and read from the
    // screen, so the result must also hold when an unchanged scene is drawn again.
    const Bitmap shown = frame == 0 ? Capture() : (engine.Draw(), Renderer::Instance().GetGpu().Read(nullptr));
    EXPECT_THAT(ColorAt(shown, {100, 95}), IsColor(0.7f, 0, 0)) << frame;
    // The sprite covers 100 to 140 up the screen at height 2, under the roof at height 4. Without
    // the depth test its white would show here.
    EXPECT_THAT(ColorAt(shown, {100, 105}), IsColor(0.7f, 0, 0)) << frame;
    EXPECT_THAT(ColorAt(shown, {100, 115}), IsColor(1, 1, 1)) << frame;
    EXPECT_THAT(ColorAt(shown, {100, 85}), IsColor(0.7f, 0.7f, 0.7f)) << frame;
  }
}

TEST_F(RendererTest, TheKeptPictureOfMeshesFollowsEveryChange) {
  GameObject& scene = Build(kLitScene);
  Capture();
  // Moves the roof to 50 to 70 across and its shadow to 90 to 110, so the roof, its new shadow and
  // the place of the old one are all sampled.
  scene.Find("Roof")->transform().SetPosition({-4, 4, 0});
  // Several frames in a row, since a stale picture might come back only once the renderer starts
  // reusing what it kept.
  for (int frame = 0; frame < 8; ++frame) {
    engine.Draw();
    const Bitmap shown = Renderer::Instance().GetGpu().Read(nullptr);
    EXPECT_THAT(ColorAt(shown, {60, 100}), IsColor(0.7f, 0, 0)) << frame;
    EXPECT_THAT(ColorAt(shown, {100, 100}), IsColor(0.3f, 0.3f, 0.3f)) << frame;
    EXPECT_THAT(ColorAt(shown, {140, 100}), IsColor(0.7f, 0.7f, 0.7f)) << frame;
  }
}

TEST_F(RendererTest, BloomSpreadsOnlyWhatIsBright) {
  Bloom& bloom = Build(kFlatCamera).AddComponent<Bloom>();
  Build("{at: [-50, 50], SpriteRenderer: {sprite: test/white}}");
  Build("{at: [50, -50], SpriteRenderer: {sprite: test/white, color: [0.5, 0.5, 0.5]}}");
  // Eight pixels beyond the white sprite's edge. The effect is already attached here, yet at its
  // initial settings nothing spreads this far.
  EXPECT_THAT(ColorAt(Capture(), {78, 150}), IsColor(0, 0, 0));
  bloom.intensity = 5;
  bloom.diffusion = 4;
  const Bitmap frame = Capture();
  EXPECT_GT(ColorAt(frame, {78, 150}).r, 0.1f);
  // The grey sprite gains nothing, even on itself, because its brightness is too low to feed the
  // glow.
  EXPECT_THAT(ColorAt(frame, {150, 50}), IsColor(0.5f, 0.5f, 0.5f));
}

TEST_F(RendererTest, ARippleBendsThePictureAndDiesAway) {
  ScreenRipple& ripple = Build(kFlatCamera).AddComponent<ScreenRipple>();
  Build("{scale: 3, SpriteRenderer: {sprite: test/marked}}");
  const Bitmap calm = Capture();
  ripple.StartRipple({100, 100});
  Step(40);
  const Bitmap bent = Capture();
  EXPECT_FALSE(bent == calm);
  // The far corner stays put, so the ripple has not bent the whole picture.
  EXPECT_EQ(bent.At(0, 0), calm.At(0, 0));
  Step(81);
  // After 121 steps in all the frame must match exactly, so a ripple that merely became faint
  // would fail.
  EXPECT_TRUE(Capture() == calm);
}

}  // namespace
}  // namespace hexwatch
