// Shows the layouts beside this file, which are made of the built content's kit, and leaves their pictures in shots/.

#include "engine/core/files.h"
#include "engine/render/effects/bloom.h"
#include "engine/render/effects/blur.h"
#include "engine/render/effects/screen_ripple.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "support/drawing_test.h"
#include "support/fonts.h"

namespace hexwatch {
namespace {

Mesh Cube() {
  // One face at height 1. The turns below make the other five from it: three about x and two about
  // z. Each face keeps its own four vertices, which gives 24 vertices and 36 indices.
  const Mesh top{.vertices = {{{-1, 1, -1}}, {{-1, 1, 1}}, {{1, 1, 1}}, {{1, 1, -1}}}, .indices = {0, 1, 2, 0, 2, 3}};
  Mesh cube;
  for (const Vec3& turn : {Vec3(0), {90, 0, 0}, {180, 0, 0}, {270, 0, 0}, {0, 0, 90}, {0, 0, 270}}) {
    cube.Append(top, glm::mat4_cast(FromEuler(turn)));
  }
  return cube;
}

class GalleryTest : public DrawingTest {
 protected:
  GalleryTest() {
    Shared<Typefaces>().Set(Typeface::Serif, InstalledFont(Typeface::Serif));
    // The mesh must be registered before a page that refers to it is built.
    Resources::AddFile("cube.mesh", Cube().Encode());
  }

  GameObject& Show(const std::string& page) {
    GameObject& root = Build(ReadFile(TestFile("engine/gallery/" + page + ".yaml")).value());
    // The steps let the layout settle before the texts are measured. The check covers all visible
    // texts, so with a second page open it includes those of the first.
    Step(2);
    for (const RichText* text : VisibleTexts()) {
      EXPECT_FALSE(text->Overflows()) << text->Text();
      EXPECT_FALSE(text->LacksGlyph()) << text->Text();
    }
    return root;
  }

  static Vec2 CenterOf(const GameObject* object) { return ScreenRectOf(*object).value().Center(); }
};

TEST_F(GalleryTest, AButtonLooksDifferentInEachOfItsFourStates) {
  GameObject& page = Show("controls");
  Button& button = *page.Find("Hovered")->GetComponent<Button>();
  // One point serves both as the pointer's target and as the sampled pixel, so the four colors can
  // be compared directly.
  const Vec2 face = CenterOf(&button.object()) - Vec2(110, 0);

  const Color normal = ColorAt(Capture(), face);
  EXPECT_THAT(normal, IsColorNear(Color::FromBytes(0xF2, 0xB6, 0x3D), 0.02f));
  Tap(CenterOf(page.Find("Name")));
  Input::Queue(KeyInput{Key::Home, true});
  MoveTo(face);
  // The hover needs a step to reach the button before the picture is taken.
  Step();
  const Color hovered = ColorAt(SaveShot("gallery_controls"), face);
  Press(face);
  const Color pressed = ColorAt(Capture(), face);
  // The pointer is still pressed here, so the disabled look has to win over the pressed one.
  button.SetInteractable(false);
  const Color disabled = ColorAt(Capture(), face);

  EXPECT_GT(hovered.g, normal.g + 0.05f);
  EXPECT_LT(pressed.g, normal.g - 0.05f);
  // The normal face has far more red than blue, so this cannot pass if the color stayed the same.
  EXPECT_GT(disabled.b, disabled.r);
}

TEST_F(GalleryTest, ListsShowTheirBarOrTheirNote) {
  GameObject& page = Show("texts");
  SaveShot("gallery_texts");
  const std::vector<ScrollView*> views = page.GetComponentsInChildren<ScrollView>();
  EXPECT_TRUE(views.front()->bar->object().IsActive());
  EXPECT_FALSE(views.back()->bar->object().IsActive());
  EXPECT_TRUE(views.back()->empty_note->IsActive());

  // Adding a row to the empty list must hide its note by the next step.
  Build("{use: kit/row}", views.back()->content);
  Step();
  EXPECT_FALSE(views.back()->empty_note->IsActive());
}

TEST_F(GalleryTest, ADialogBlocksTheScreenAndItsStripScrollsSideways) {
  GameObject& screen = Show("controls");
  GameObject& dialog = Show("dialog");
  // The dialog is built second and lies over the first page, so its blocker takes the hit meant
  // for the button below.
  EXPECT_EQ(HitAt(CenterOf(screen.Find("Back"))), dialog.Find("Blocker"));

  // The tile starts outside the strip's view and has no visible part.
  EXPECT_FALSE(VisibleRectOf(*dialog.Find("Tile9")));
  MoveTo(CenterOf(dialog.Find("Strip")));
  // The wheel turns vertically, yet the strip moves sideways. Sixty steps give the motion time to
  // finish.
  Input::Queue(WheelInput{{0, -10}});
  Step(60);
  // Equal rectangles mean that nothing of the tile is clipped any more.
  EXPECT_EQ(VisibleRectOf(*dialog.Find("Tile9")), ScreenRectOf(*dialog.Find("Tile9")));
  SaveShot("gallery_dialog");
}

TEST_F(GalleryTest, TheLitSceneTakesEachImageEffect) {
  GameObject& page = Show("scene");
  EXPECT_EQ(HitAt({1700, 100}), page.Find("Sortie"));
  const Bitmap plain = SaveShot("gallery_scene");

  Bloom& bloom = *page.GetComponentInChildren<Bloom>();
  bloom.intensity = 2;
  EXPECT_FALSE(SaveShot("gallery_bloom").pixels == plain.pixels);
  // Switched off again so that it does not affect the ripple pictures below.
  bloom.intensity = 0;

  Gpu& gpu = Renderer::Instance().GetGpu();
  const auto blurred = Texture::Target(plain.width, plain.height);
  gpu.Copy(*Texture::FromBitmap(plain), blurred.get());
  // The sharp picture is read back from the same target that is blurred next, so a difference
  // comes from the blur and not from the copy.
  const Bitmap sharp = gpu.Read(blurred.get());
  Blur(gpu, *blurred, *Texture::Target(plain.width, plain.height), 200);
  SavePicture("gallery_blur", gpu.Read(blurred.get()));
  EXPECT_FALSE(gpu.Read(blurred.get()).pixels == sharp.pixels);

  page.GetComponentInChildren<ScreenRipple>()->StartRipple({960, 540});
  Step(30);
  const Bitmap rippled = SaveShot("gallery_ripple");
  // The test takes no step between the two pictures, so the ripple effect is what sets them apart.
  page.GetComponentInChildren<ScreenRipple>()->SetEnabled(false);
  EXPECT_FALSE(rippled.pixels == Capture().pixels);
}

}  // namespace
}  // namespace hexwatch
