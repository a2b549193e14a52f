// Where the screens put their parts, as their layouts build them, in every shape of screen: what heads a part stands
// with it, buttons keep off what they do not belong to, and a text on a light picture has a plate of its own.
#include <cmath>

#include "engine/core/geometry.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "scenes/components.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

constexpr Vec2 kShapes[] = {{1920, 1080}, {1680, 1050}, {1440, 1080}, {2400, 1080}, {1024, 768}};

// The contrast of two colours as the readability rules measure it, from 1 to 21.
float Contrast(Color a, Color b) {
  const auto luminance = [](Color c) {
    const auto channel = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
    return 0.2126f * channel(c.r) + 0.7152f * channel(c.g) + 0.0722f * channel(c.b);
  };
  const float la = luminance(a);
  const float lb = luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color under) {
  const auto mix = [&](float t, float u) { return t * top.a + u * (1 - top.a); };
  return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

// How a text reads on a plate whatever lies behind the plate: the worse of the plate over white and over black.
float WorstContrast(Color text, Color plate) {
  return std::min(Contrast(text, Over(plate, Color::White())), Contrast(text, Over(plate, Color::Black())));
}

bool Inside(const Rect& inner, const Rect& outer) {
  constexpr float kSlack = 0.5f;
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

bool Same(const Rect& a, const Rect& b) { return Inside(a, b) && Inside(b, a); }

std::string Show(const Rect& r) {
  return fmt::format("({:.1f}, {:.1f})-({:.1f}, {:.1f})", r.min.x, r.min.y, r.max.x, r.max.y);
}

bool Apart(const Rect& a, const Rect& b) {
  const Rect both = a.Intersection(b);
  return both.Width() <= 0.5f || both.Height() <= 0.5f;
}

class ScreenPlacesTest : public CommonTest {
 protected:
  ScreenPlacesTest() {
    RegisterSceneComponents(Shared<ComponentRegistry>());
    Boot();
  }

  void SetShape(Vec2 pixels) {
    Screen::SetSize(pixels);
    canvas_ = pixels / ReferenceScale(pixels);
    Step();
  }

  // Shows that object inside the placed layout, and what holds it.
  static void Open(GameObject& placed, std::string_view name) {
    GameObject* object = placed.Find(name);
    ASSERT_TRUE(object) << name;
    Open(*object);
  }
  static void Open(GameObject& object) {
    for (GameObject* shown = &object; shown; shown = shown->parent()) shown->SetActive(true);
  }
  static GameObject& Shown(std::string_view path) {
    GameObject* object = FindShown(path);
    EXPECT_TRUE(object) << path << " is not shown";
    return *object;
  }
  std::string ShapeName() const { return fmt::format("{:.0f} x {:.0f}", canvas_.x, canvas_.y); }
  // Where a screen's header puts its Back and Home buttons in the present shape: where every screen has them.
  std::pair<Rect, Rect> HeadersBackAndHome() {
    if (!header_) header_ = &Build("{use: common/header}", &Build("{name: HeaderScreen, use: kit/screen}"));
    Open(*header_->Find("BackButton"));
    Open(*header_->Find("HomeButton"));
    Step();
    const std::pair places{PlaceOf(*header_->Find("BackButton")), PlaceOf(*header_->Find("HomeButton"))};
    header_->parent()->SetActive(false);  // Out of the way of the names that the test looks for.
    return places;
  }

  Vec2 canvas_{kReferenceWidth, kReferenceHeight};
  GameObject* header_ = nullptr;
};

// The story categories start under the title and reach the foot in every shape as they do at 16:9, with no band above
// them on a taller screen.
TEST_F(ScreenPlacesTest, TheStoryCategoriesTakeTheHeightUnderTheTitle) {
  GameObject& placed = Place("{use: scenes/SelectStory}");
  GameObject& title = *placed.Find("Root")->children().front();
  ASSERT_TRUE(title.GetComponentInChildren<RichText>()) << title.name() << " is no title";
  std::optional<std::pair<float, float>> wide;  // Under the title, and over the foot, at 16:9.
  for (const Vec2& pixels : kShapes) {
    SetShape(pixels);
    const Rect panel = PlaceOf("CategoryPanel");
    const std::pair under_and_over{PlaceOf(title).min.y - panel.max.y, panel.min.y};
    if (!wide) wide = under_and_over;
    EXPECT_GE(under_and_over.first, 0) << ShapeName() << ": the panel reaches into the title";
    EXPECT_NEAR(under_and_over.first, wide->first, 0.5f) << ShapeName() << ": the band between the title and the panel";
    EXPECT_NEAR(under_and_over.second, wide->second, 0.5f) << ShapeName() << ": the panel's foot";
  }
}

// Spend Time's headings stand on the light room: each on an ink plate of its own that its gold letters read on at 4.5
// to 1 whatever the room shows through, and each just over what it heads, the stills at the foot on a tall screen too.
TEST_F(ScreenPlacesTest, TheInteractionsHeadingsReadOnTheirPlatesJustOverWhatTheyHead) {
  GameObject& placed = Place("{use: scenes/Interact}");
  for (const Vec2& pixels : kShapes) {
    SetShape(pixels);
    Open(placed, "InteractRoot");  // The scene shows it once a character is chosen.
    for (const auto& [heading, headed] : {std::pair{"PresentsTitle", "Presents"}, {"StillsTitle", "Stills"}}) {
      const std::string what = fmt::format("{}, {}", ShapeName(), heading);
      const Rect title = PlaceOf(heading);
      const Rect part = PlaceOf(headed);
      EXPECT_GE(title.min.y, part.max.y) << what;
      EXPECT_LE(title.min.y - part.max.y, 16) << what << " stands apart from " << headed;
      EXPECT_TRUE(Inside(PlaceOf(fmt::format("{}/Label", heading)), title)) << what;
      const Image* plate = Shown(heading).GetComponent<Image>();
      ASSERT_TRUE(plate && plate->IsEnabled()) << what << " has no plate";
      const Color letters = Shown(fmt::format("{}/Label", heading)).GetComponent<RichText>()->GetColor();
      EXPECT_GE(WorstContrast(letters, plate->GetColor()), 4.5f) << what;
    }
  }
}

// Home's menu along the bottom names its buttons on an ink plate drawn over the partner, so that a name reads over
// the partner's boots or whatever else stands behind it.
TEST_F(ScreenPlacesTest, HomesBottomMenuNamesItsButtonsOnAPlateOverThePartner) {
  GameObject& placed = Place("{use: home/panel}");
  Open(placed, "Root");
  for (const Vec2& pixels : kShapes) {
    SetShape(pixels);
    const GameObject& menu = Shown("BottomMenu");
    ASSERT_EQ(menu.children().size(), 8u);
    for (const auto& button : menu.children()) {
      const std::string what = fmt::format("{}, {}", ShapeName(), button->name());
      const GameObject& label = *button->FindChild("Label");
      const Color letters = label.GetComponent<RichText>()->GetColor();
      bool over_partner = false;
      int plates = 0;
      placed.VisitTree([&](GameObject& object) {  // In the order of drawing; the partner is hidden without a unit.
        if (object.name() == "Partner") over_partner = true;
        const Image* image = object.GetComponent<Image>();
        if (!over_partner || !image || !object.IsActiveInHierarchy()) return;
        if (&object == button.get() || object.IsInside(*button->FindChild("Hex"))) return;  // Clear, and above.
        if (!Inside(PlaceOf(label), PlaceOf(object))) return;
        ++plates;
        EXPECT_GE(WorstContrast(letters, image->GetColor()), 4.5f) << what << " on " << object.name();
      });
      EXPECT_GE(plates, 1) << what << " stands on no plate";
    }
  }
}

// The news, the exchange and the present box: Back and Home where every screen has them, off the window, which takes
// the height under them to 48 from the foot.
TEST_F(ScreenPlacesTest, TheWindowsOverHomeKeepTheirBackAndHomeButtonsOffTheFrame) {
  struct Case {
    const char* layout;
    const char* root;
    const char* window;
    const char* back;
    const char* home;
  };
  for (const Case& c : {Case{"scenes/Announce", "AnnounceRoot", "AnnounceRoot/Window", "BackButton", "HomeButton"},
                        Case{"scenes/Exchange", "ExchangeRoot", "ExchangeRoot/Window", "BackButton", "HomeButton"},
                        Case{"scenes/Mail", "MailRoot", "ListWindow", "CloseButton", "HomeButton"}}) {
    // Built without waiting for the panels, which wait for the server.
    GameObject& placed = Build(fmt::format("{{use: {}}}", c.layout), &Build("{name: TestScreen, use: kit/screen}"));
    Open(placed, c.root);
    for (const Vec2& pixels : kShapes) {
      SetShape(pixels);
      const std::string what = fmt::format("{}, {}", ShapeName(), c.layout);
      const Rect window = PlaceOf(c.window);
      const Rect back = PlaceOf(c.back);
      const Rect home = PlaceOf(c.home);
      EXPECT_TRUE(Apart(back, window)) << what;
      EXPECT_TRUE(Apart(home, window)) << what;
      const auto [headers_back, headers_home] = HeadersBackAndHome();
      EXPECT_TRUE(Same(back, headers_back))
          << what << ": Back at " << Show(back) << ", " << Show(headers_back) << " on a screen";
      EXPECT_TRUE(Same(home, headers_home))
          << what << ": Home at " << Show(home) << ", " << Show(headers_home) << " on a screen";
      EXPECT_NEAR(window.min.y, 48, 0.5f) << what;
    }
    placed.SetActive(false);
  }
}

// Another player's profile at full size: Unfollow and Follow in a row of their own under the supporter, not in its
// heading's row, and the way back where the hidden header's was, off the profile.
TEST_F(ScreenPlacesTest, AnotherPlayersProfileKeepsItsButtonsOutOfTheSupportersRows) {
  GameObject& placed = Place("{use: scenes/Friend}");
  GameObject& profile = *placed.Find("Profile");
  for (const char* name : {"FollowButton", "UnFollowButton"}) Open(placed, name);
  Open(*placed.Find("ProfileView")->FindChild("BackButton"));
  profile.transform().SetScale(Vec3(1));
  for (const Vec2& pixels : kShapes) {
    SetShape(pixels);
    const Rect heading =
        PlaceOf(*profile.FindNearest([](GameObject& o) { return o.FindChild("Rule") && o.FindChild("Mark"); }));
    const Rect supporter = PlaceOf("Profile/Supporter");
    for (const char* name : {"FollowButton", "UnFollowButton"}) {
      const Rect button = PlaceOf(name);
      EXPECT_TRUE(Apart(button, heading)) << ShapeName() << ", " << name << " in the supporter's heading";
      EXPECT_LT(button.max.y, supporter.min.y + 16) << ShapeName() << ", " << name;
      EXPECT_TRUE(Inside(button, PlaceOf(profile))) << ShapeName() << ", " << name;
    }
    const Rect back = PlaceOf("ProfileView/BackButton");
    EXPECT_TRUE(Apart(back, PlaceOf(profile))) << ShapeName();
    const Rect headers_back = HeadersBackAndHome().first;
    EXPECT_TRUE(Same(back, headers_back))
        << ShapeName() << ": Back at " << Show(back) << ", " << Show(headers_back) << " on a screen";
  }
}

// The stamina window's Cancel and Use stand as a pair about its middle, as in every question, with room under them.
TEST_F(ScreenPlacesTest, TheStaminaWindowsButtonsStandInItsMiddle) {
  GameObject& placed = Place("{use: common/stamina_recovery}");
  Open(placed, "Root");
  for (const Vec2& pixels : kShapes) {
    SetShape(pixels);
    const Rect window = PlaceOf("Root/Window");
    const Rect cancel = PlaceOf("Root/Window/CancelButton");
    const Rect use = PlaceOf("Root/Window/OKButton");
    EXPECT_NEAR(cancel.min.x - window.min.x, window.max.x - use.max.x, 0.5f) << ShapeName();
    EXPECT_LT(cancel.max.x, use.min.x) << ShapeName();
    EXPECT_GE(use.min.y - window.min.y, 64 - 0.5f) << ShapeName();
    EXPECT_GE(PlaceOf(*placed.Find("UseNumber")).min.y - use.max.y, 32)
        << ShapeName();  // Shown once an item is chosen.
  }
}

}  // namespace
}  // namespace hexwatch
