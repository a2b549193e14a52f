/*
 * Draws small layouts into a bitmap and checks the colour at chosen points, given as offsets from
 * the middle of the screen with y upwards. Each test builds its layout, captures a frame and picks
 * points just inside and just outside an edge. After a widget is changed the frame must be
 * captured again, since `frame` holds only the last picture taken. Some points are also tested for
 * hits, so that what is drawn and what can be touched agree.
 */
#include "support/drawing_test.h"

#include "engine/ui/diced_image.h"
#include "engine/ui/rich_text.h"
#include "support/ui_test.h"

namespace hexwatch {
namespace {

class WidgetDrawingTest : public UiTest<DrawingTest> {
 protected:
  // From the middle of the screen.
  Color Seen(float x, float y) const { return ColorAt(frame, {960 + x, 540 + y}); }

  Bitmap frame;
};

// The radial fill of 0.75 leaves only the upper left quarter empty. The reversed horizontal one
// fills 50 to 100 of a strip from -100 to 100, so 60 is white and 40 black. The red square is cut
// at 50 by its mask, and alpha 0.5 over black gives half red.
TEST_F(WidgetDrawingTest, FillsMasksAndGroupsShapeWhatIsDrawn) {
  Show(R"(
- {at: [-400, 0], size: [200, 200], scale: [1, 1, 0], Image: {fill: radial, fill_amount: 0.75}}
- {at: [0, 300], size: [200, 50], Image: {fill: horizontal, fill_amount: 0.25, fill_reversed: true}}
- size: [100, 100]
  RectMask: {}
  CanvasGroup: {alpha: 0.5}
  children: [{size: [300, 300], Image: {color: "#FF0000"}}])");
  frame = Capture();
  for (const Vec2& filled : {Vec2(-350, 50), {-350, -50}, {-450, -50}, {60, 300}}) {
    EXPECT_THAT(Seen(filled.x, filled.y), IsColor(1, 1, 1));
  }
  for (const Vec2& empty : {Vec2(-450, 50), {40, 300}, {60, 0}}) EXPECT_THAT(Seen(empty.x, empty.y), IsColor(0, 0, 0));
  EXPECT_THAT(Seen(40, 0), IsColor(0.5f, 0, 0));
}

// Items of a culled list are taken at their word that they stay inside their rectangles: the part of one that strays
// from a hidden item is neither drawn nor hit, while an item half in view is whole.
TEST_F(WidgetDrawingTest, ACulledListSkipsTheItemsItsMaskHidesWhole) {
  Show(R"(
- name: Window
  size: [200, 200]
  RectMask: {}
  Image: {color: "#0000FF"}
  children:
    - CullsHidden: {}
      children:
        - {name: HalfInView, at: [0, 100], size: [100, 100], Image: {color: "#FF0000"}}
        - {at: [0, 300], size: [100, 100], children: [{name: Stray, at: [0, -300], size: [40, 40], Image: {color: "#00FF00"}}]})");
  // HalfInView reaches from 50 to 150 while the mask ends at 100, so 75 is visible. The unnamed
  // item spans 250 to 350, wholly outside, and takes its child Stray with it although that lands
  // in the middle of the window.
  frame = Capture();
  EXPECT_THAT(Seen(0, 75), IsColor(1, 0, 0));
  EXPECT_THAT(Seen(0, 0), IsColor(0, 0, 1));
  EXPECT_EQ(HitAt(Vec2(960, 540 + 75)), &Object("HalfInView"));
  EXPECT_EQ(HitAt(Vec2(960, 540)), &Object("Window"));
}

// A camera canvas inside an overlay is drawn only by its camera, which here lies among the overlay's drawables.
TEST_F(WidgetDrawingTest, ACameraCanvasInsideAnOverlayIsItsCamerasOwn) {
  Show(R"(
- {name: Eye, Camera: {orthographic: true, in_overlay: true, clears: false, layers: [30]}}
- {at: [0, 0], size: [400, 400], Image: {color: "#0000FF"}}
- name: Pictures
  anchor: fill
  Canvas: {mode: camera, camera: Eye}
  children: [{size: [200, 200], Image: {color: "#FF0000"}}]
- {name: Over, at: [0, 0], size: [100, 100], Canvas: {sorting_order: 1}, Image: {color: "#00FF00"}})");
  // The squares end at 200, 100 and 50 from the middle, so the three points each see a different
  // one on top: blue below, the camera's red above it, and green over both.
  frame = Capture();
  EXPECT_THAT(Seen(150, 0), IsColor(0, 0, 1));
  EXPECT_THAT(Seen(80, 0), IsColor(1, 0, 0));
  EXPECT_THAT(Seen(0, 0), IsColor(0, 1, 0));

  // With its camera off the red square is drawn by nobody; the overlay must not take it over.
  Object("Eye").SetActive(false);
  frame = Capture();
  EXPECT_THAT(Seen(80, 0), IsColor(0, 0, 1));
}

TEST_F(WidgetDrawingTest, APatternTakesThePlaceOfItsPartOfTheBodyEvenWhileFading) {
  Bitmap face(200, 200);
  // The patch covers 16 to 80 from the left and top of the picture. Around the middle of a 200 by
  // 200 portrait that is x from -84 to -20 and y from 20 to 84, which the points below surround.
  face.Paste(Bitmap(64, 64, {0, 0, 255, 255}), {0, 0, 64, 64}, 16, 16);
  const std::string file = WriteSpriteAtlas({{SpriteAtlas::kBody, Bitmap(200, 200, {255, 0, 0, 255})}, {"smile", face}},
                                            [](const Bitmap& page) { return EncodeWebp(page, 90); });
  EXPECT_EQ(Sprite::Decode(file, "portrait")->name, SpriteAtlas::kBody);

  Show(R"(- {name: Portrait, DicedImage: {color: "#FFFFFF80"}})");
  auto& portrait = Get<DicedImage>("Portrait");
  portrait.SetDicingTextures(SpriteAtlas::Decode(file, "portrait"));
  portrait.SetPattern("smile");
  // The layout gives no size, so the portrait gets that of its picture here; the points rely on
  // it.
  portrait.SetNativeSize();
  frame = Capture();
  // At half opacity, a pattern laid over the body would let red through at about 0.25. Red must be
  // 0, so the body is left out where the pattern stands.
  EXPECT_THAT(Seen(-50, 50), IsColor(0, 0, 0.5f));
  for (const Vec2& around : {Vec2(-92, 50), {-50, 92}, {50, 50}, {-50, -50}}) {
    EXPECT_THAT(Seen(around.x, around.y), IsColor(0.5f, 0, 0));
  }

  // An unknown pattern hides the whole portrait, body included.
  portrait.SetPattern("frown");
  frame = Capture();
  EXPECT_THAT(Seen(50, 50), IsColor(0, 0, 0));
}

TEST_F(WidgetDrawingTest, TextIsColouredOutlinedAndRevealed) {
  Show(R"(
- name: Text
  size: [800, 200]
  RichText:
    {text: "■<color=#00FF00>■<alpha=#00>■<alpha=#FF>■", font_size: 200, align: center, outline_width: 0.5, outline_color: "#0000FF"})");
  // Four squares of size 200 are centred at -300, -100, 100 and 300. The outline shows at 88 above
  // the middle and has ended by 104. The alpha tags change only the opacity, so the fourth square
  // is still green.
  frame = Capture();
  EXPECT_THAT(Seen(-300, 0), IsColor(1, 1, 1));
  EXPECT_THAT(Seen(-300, 88), IsColor(0, 0, 1));
  EXPECT_THAT(Seen(-300, 104), IsColor(0, 0, 0));
  EXPECT_THAT(Seen(-100, 0), IsColor(0, 1, 0));
  EXPECT_THAT(Seen(100, 0), IsColor(0, 0, 0));
  EXPECT_THAT(Seen(300, 0), IsColor(0, 1, 0));

  Get<RichText>("Text").visible_characters = 1;
  frame = Capture();
  EXPECT_THAT(Seen(-300, 0), IsColor(1, 1, 1));
  EXPECT_THAT(Seen(-100, 0), IsColor(0, 0, 0));
}

}  // namespace
}  // namespace hexwatch
