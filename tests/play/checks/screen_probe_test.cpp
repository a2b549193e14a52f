// The play driver's checks of a picture, each shown catching its fault on a small screen made for it.
#include "play/driver/screen_probe.h"
#include "battle/components.h"
#include "battle/events/tutorial_guide.h"
#include "battle/map/logic_map_manager.h"
#include "data/user_data_manager.h"
#include "engine/novel/novel_widgets.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/scene/fade_manager.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Language = UserSettingData::Language;

struct Fault {
  const char* what;
  const char* yaml;                             // Has one object named "Faulty".
  void (*spoil)(GameObject& faulty) = nullptr;  // What the game does to it after the layout made it.
  Language language = Language::EN;
};

RichText& TextOf(GameObject& object) { return *object.GetComponentInChildren<RichText>(); }

// The battle tutorial's pointer, the lives and the panels it may name, a monster and the overlay of a cell on the field
// under a camera that looks down on it, and a character of the story at the bottom right.
constexpr char kTutorialScreen[] =
    "{name: Faulty, anchor: fill, children: ["
    "{name: Guide, anchor: fill, TutorialGuide: {mObjHint: Hint, mImageHint: Hint, mTextHint: Hint/Text, "
    "mObjPointer: Pointer, mObjLife: Lives, mObjCost: Panels, mObjPanels: Panels}, children: ["
    "{name: Hint, anchor: top, at: [0, -200], size: [600, 96], active: false, Image: {sprite: kit/plate}, "
    "children: [{name: Text, use: kit/body_text}]}, "
    "{name: Pointer, use: kit/picture, sprite: hud/pointer, size: [64, 64], active: false}, "
    "{name: Lives, anchor: top, at: [0, -60], size: [300, 80]}, "
    "{name: Panels, anchor: bottom_right, at: [-300, 20], size: [400, 160], Image: {sprite: kit/panel}}]}, "
    "{name: Portrait, use: story/layer, anchor: bottom_right, at: [-200, 0], size: [600, 600]}, "
    "{name: RingHint, use: kit/body_text, anchor: top, at: [0, -220], size: [500, 60], text: Cancel by going back}, "
    "{name: FieldCamera, at: [0, 10, -8], rotation: [50, 0, 0], "
    "Camera: {orthographic: true, orthographic_size: 20, clears: false, layers: [8]}}, "
    "{name: Slime, layer: 8}, {name: Glow, layer: 8}]}";

// The character comes on, and the pointer names one of the things.
void Tutor(GameObject& screen, const char* named) {
  screen.Find("Portrait")->GetComponent<NovelLayer>()->ShowPicture(Sprite::LoadBuiltIn("kit/panel"), 0);
  screen.Find("Guide")->GetComponent<TutorialGuide>()->PointAt(screen.Find(named), std::string_view(named) == "Lives");
}

// The character comes on, and the line names the slime, which stands where the camera shows it at `place` (0 to 1
// across the screen, from the bottom left), with no pointer over it.
void NameTheSlime(GameObject& screen, Vec2 place) {
  screen.Find("Portrait")->GetComponent<NovelLayer>()->ShowPicture(Sprite::LoadBuiltIn("kit/panel"), 0);
  const Camera& camera = *screen.Find("FieldCamera")->GetComponent<Camera>();
  GameObject& slime = *screen.Find("Slime");
  slime.transform().SetWorldPosition(camera.ScreenToWorldPoint(place * camera.PixelSize(), 10));
  screen.Find("Guide")->GetComponent<TutorialGuide>()->HoldUp({&slime});
}

// The character comes on, and the line names a raised cell, which glows where the camera shows the middle of its face
// at `place`.
void LightARaisedCell(GameObject& screen, Vec2 place) {
  screen.Find("Portrait")->GetComponent<NovelLayer>()->ShowPicture(Sprite::LoadBuiltIn("kit/panel"), 0);
  const Camera& camera = *screen.Find("FieldCamera")->GetComponent<Camera>();
  const Vec3 near = camera.ScreenToWorldPoint(place * camera.PixelSize(), 1);
  const Vec3 far = camera.ScreenToWorldPoint(place * camera.PixelSize(), 2);
  GameObject& glow = *screen.Find("Glow");
  glow.transform().SetWorldPosition(near +
                                    (far - near) * ((LogicMapManager::kHighGroundHeight - near.y) / (far.y - near.y)));
  screen.Find("Guide")->GetComponent<TutorialGuide>()->HoldUp({}, {&glow});
}

const Fault kFaults[] = {
    {"does not fit its box",
     "{name: Faulty, use: kit/body_text, size: [120, 40], min_size: 0, wrap: false, "
     "text: A text far too long for its little box}"},
    {"lacks a glyph", "{name: Faulty, use: kit/body_text, text: \"\xee\x80\x80\"}"},
    {"is empty, though it shows text 90001", "{name: Faulty, use: kit/body_text, caption: 90001}",
     [](GameObject& faulty) { TextOf(faulty).SetText(""); }},
    {"shows text 7777777, which has no entry", "{name: Faulty, use: kit/body_text, caption: 7777777}"},
    {"has a blank that was never filled", "{name: Faulty, use: kit/body_text, text: \"Next point in {0}\"}"},
    {"has a blank that was never filled", "{name: Faulty, use: kit/body_text, text: \"Attack [undefined: 7]\"}"},
    {"is not translated", "{name: Faulty, use: kit/body_text, text: Coming Soon}", nullptr, Language::JP},
    {"has no picture", "{name: Faulty, use: kit/picture, size: [64, 64]}",
     [](GameObject& faulty) { faulty.GetComponent<Image>()->SetSprite(nullptr); }},
    {"Faulty/Gold overlaps TestScreen/Faulty/Gems",
     "{name: Faulty, size: [800, 200], children: [{name: Gold, use: kit/body_text, size: [300, 60], text: \"12,500\"}, "
     "{name: Gems, use: kit/body_text, at: [60, 0], size: [300, 60], text: \"40 gems\"}]}"},
    {"Faulty/Amount overlaps TestScreen/Faulty/Coin",
     "{name: Faulty, size: [800, 200], children: [{name: Amount, use: kit/body_text, size: [300, 60], text: \"1200\"}, "
     "{name: Coin, use: kit/picture, at: [-40, 0], sprite: kit/close}]}"},
    // Too small to read: set small, shrunk to fit, or in a scaled picture such as a banner's subtitle.
    {"shows at 18.0, under the smallest size of 22",
     "{name: Faulty, use: kit/body_text, font_size: 18, text: Fine print}"},
    {"under the smallest size of 22",
     "{name: Faulty, use: kit/body_text, size: [160, 40], min_size: 8, text: A line too long for its box}"},
    {"shows at 13.0, under the smallest size of 22",
     "{name: Faulty, scale: 0.5, size: [640, 250], children: [{use: kit/small_text, text: Tips for your defences}]}"},
    // A name cut in two where Japanese allows a line to end, but a name should not.
    {"breaks a short label across lines",
     "{name: Faulty, use: kit/small_text, size: [176, 92], text: ゲスト専用ステージ}", nullptr, Language::JP},
    // A box too narrow for any place where a line may end, so that one starts with a small kana.
    {"breaks a line against its language's rules at \"あっ / っっ\"",
     "{name: Faulty, use: kit/body_text, size: [72, 600], min_size: 0, text: あっっっっっっっっっっっっっ}", nullptr,
     Language::JP},
    {"is a button off the screen",
     "{name: Faulty, use: kit/primary_button, anchor: right, at: [120, 0], caption: 90001}"},
    // The tutorial's pointer names a panel, and a character of the story stands over it.
    {"TestScreen/Faulty/Portrait lies over TestScreen/Faulty/Guide/Panels", kTutorialScreen,
     [](GameObject& faulty) { Tutor(faulty, "Panels"); }},
    // The line names the monsters, with no pointer, and a character of the story stands over the one on the field.
    {"TestScreen/Faulty/Portrait lies over TestScreen/Faulty/Slime on the field", kTutorialScreen,
     [](GameObject& faulty) {
       NameTheSlime(faulty, {0.7f, 0.2f});
     }},
    // The line names the raised cells, and the character stands over the front half of one: its upright sides and the
    // near half of its face, though not the room above it where a monster would show.
    {"TestScreen/Faulty/Portrait lies over the glowing cell", kTutorialScreen,
     [](GameObject& faulty) {
       LightARaisedCell(faulty, {0.7f, 0.56f});
     }},
    // A picture taken while the screen fades in over a new screen, or while the fade keeps it hidden.
    {"the screen fade, still running, lies over the screen", "{name: Faulty, use: kit/body_text, text: Mira}",
     [](GameObject&) { FadeManager::In(); }},
    {"the screen fade, which has hidden it, lies over the screen", "{name: Faulty, use: kit/body_text, text: Mira}",
     [](GameObject&) { FadeManager::Off(); }},
    // A dialog has gone and left its dimming over the screen.
    {"Faulty/Dim dims the whole screen with nothing over it",
     "{name: Faulty, anchor: fill, children: [{name: Dim, use: kit/blocker}, "
     "{name: Window, use: kit/window, size: [600, 400]}]}",
     [](GameObject& faulty) { faulty.Find("Window")->SetActive(false); }},
    // ... and a tap's ripple over it stands in for no dialog.
    {"Faulty/Dim dims the whole screen with nothing over it",
     "{name: Faulty, anchor: fill, children: [{name: Dim, use: kit/blocker}, "
     "{name: Window, use: kit/window, size: [600, 400]}, "
     "{name: Ripple, use: kit/picture, sprite: common/ripple, size: [104, 104], Image: {may_overlap: true}}]}",
     [](GameObject& faulty) { faulty.Find("Window")->SetActive(false); }},
    // The tutorial's line of what to do next lies over another hint.
    {"TestScreen/Faulty/RingHint lies under the tutorial's line", kTutorialScreen,
     [](GameObject& faulty) { faulty.Find("Hint")->SetActive(true); }},
};

class ScreenProbeTest : public CommonTest, public testing::WithParamInterface<Fault> {
 protected:
  ScreenProbeTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());  // for the tutorial's pointer
    Boot();
  }
  ~ScreenProbeTest() override { UserDataManager::GetSettingData().language = Language::EN; }
};

TEST_P(ScreenProbeTest, CatchesTheFault) {
  const Fault& fault = GetParam();
  GameObject& placed = Place(fault.yaml);
  GameObject& faulty = *FindShown("Faulty");
  if (fault.spoil) {
    EXPECT_THAT(play::FindBlemishes(), IsEmpty()) << "before the game spoils it";
    fault.spoil(faulty);
  }
  UserDataManager::GetSettingData().language = fault.language;
  Step();
  EXPECT_THAT(play::FindBlemishes(), ElementsAre(HasSubstr(fault.what))) << placed.name();
}

INSTANTIATE_TEST_SUITE_P(Faults, ScreenProbeTest, testing::ValuesIn(kFaults));

// A character of the story may stand over the battle where the tutorial names nothing.
TEST_F(ScreenProbeTest, LetsAStoryStandClearOfWhatThePointerNames) {
  GameObject& placed = Place(kTutorialScreen);
  Tutor(placed, "Lives");
  Step();
  EXPECT_THAT(play::FindBlemishes(), IsEmpty());
  NameTheSlime(placed, {0.2f, 0.5f});
  Step();
  EXPECT_THAT(play::FindBlemishes(), IsEmpty()) << "the slime stands clear of the character";
  LightARaisedCell(placed, {0.2f, 0.56f});
  Step();
  EXPECT_THAT(play::FindBlemishes(), IsEmpty()) << "the cell lies clear of the character";
  // The character stands higher, its feet just above the back of a raised cell's face: over the room above the cell,
  // where a monster would show, though not over the cell.
  LightARaisedCell(placed, {0.7f, 0.3f});
  placed.Find("Portrait")->transform().SetAnchoredPosition({-200, 360});
  Step();
  EXPECT_THAT(play::FindBlemishes(), IsEmpty()) << "the character stands over the room above the cell only";
}

// A dialog dims the screen behind it on purpose, and stands over its dimming; a fade that has run its course lies over
// nothing.
TEST_F(ScreenProbeTest, LetsADialogDimTheScreenBehindIt) {
  Place(
      "{anchor: fill, children: [{use: kit/body_text, at: [0, 400], text: Behind}, {use: kit/blocker}, "
      "{use: kit/window, size: [600, 400], children: [{use: kit/body_text, text: In front}]}]}");
  FadeManager::In();
  ASSERT_TRUE(StepUntil(&FadeManager::IsOn));
  EXPECT_THAT(play::FindBlemishes(), IsEmpty());
}

// The same kinds of thing, each as a screen means it: nothing to report.
using ScreenProbeCleanTest = CommonTest;

TEST_F(ScreenProbeCleanTest, LetsAWellMadeScreenPass) {
  Boot();
  UserDataManager::GetSettingData().language = Language::JP;
  Place(R"(
    anchor: fill
    children:
      - {name: Shrinking, use: kit/body_text, size: [240, 80], text: 小さな箱にも縮んで収まる長い文}
      - {name: Name, use: kit/small_text, at: [0, -100], size: [176, 52], keep_words: true, text: ショコラのミント}
      - {name: Large, use: kit/small_text, at: [600, 300], size: [300, 40], scale: 2, text: 大きな字}
      - {name: Unfilled, use: kit/body_text, text: ""}
      - {name: Mark, use: kit/body_text, at: [0, 100], text: Lv. 20}
      - {name: Abbreviations, use: kit/body_text, at: [0, 150], text: ATK400 / DEF185 / RES005}
      - {name: Typed, use: kit/body_text, at: [0, 200], text: Mira the Bold, literal: true}
      - {name: Unused, use: kit/picture}
      - {name: Cleared, use: kit/picture}
      - {name: Hidden, use: kit/primary_button, anchor: right, at: [400, 0], active: false}
      - name: List
        use: kit/scroll_view
        anchor: fill
        size: [0, 2000]
        children:
          - {name: Below, use: kit/primary_button, at: [0, -2800]}
      - name: Strip
        anchor: right
        size: [400, 200]
        RectMask: {}
        children:
          - {name: HalfMasked, use: kit/primary_button, anchor: right, at: [200, 0]}
      - {name: Labelled, use: kit/primary_button, at: [0, -200], caption: 90001}
      - {name: Badge, at: [-600, 0], size: [96, 48], Image: {sprite: kit/plate}, children: [{use: kit/body_text, anchor: fill, text: "7"}]}
      - {name: Seal, use: kit/body_text, at: [-300, -300], text: 封印, RichText: {may_overlap: true}}
      - {name: Opened, use: kit/body_text, at: [-290, -300], text: 開封}
      - {name: Corner, use: kit/picture, sprite: kit/close, at: [-240, -300], Image: {may_overlap: true}}
      - {name: Leaving, use: kit/body_text, at: [-300, -400], text: 第一章, color: "#FFFFFF40"}
      - {name: Arriving, use: kit/body_text, at: [-290, -400], text: 出撃}
      - {name: Under, use: kit/body_text, at: [500, -300], text: 窓の向こう}
      - {name: Over, use: kit/window, at: [500, -300], size: [400, 200], children: [{use: kit/body_text, text: 窓の中}]}
      - {name: Buried, use: kit/body_text, at: [290, -470], text: 埋もれた}
      - {name: Sunk, use: kit/body_text, at: [300, -470], text: 沈んだ}
      - {name: Hiding, use: kit/window, at: [300, -470], size: [400, 80]})");
  FindShown("Cleared")->GetComponent<Image>()->ClearSprite();
  EXPECT_THAT(play::FindBlemishes(), IsEmpty());
  UserDataManager::GetSettingData().language = Language::EN;
}

// A list open over a form, as the card form's month list: it must hide the form under it to its very corners, in a
// colour of its own. Only a list that lies on a control of its panel is taken for one that is open.
struct DropDown {
  const char* ground;  // The list's own keys.
  const char* fault;   // Empty for one that passes.
};

class DropDownProbeTest : public CommonTest, public testing::WithParamInterface<DropDown> {
 protected:
  DropDownProbeTest() { Boot(); }
};

TEST_P(DropDownProbeTest, SeesWhetherTheFormShowsThrough) {
  const DropDown& drop_down = GetParam();
  Place(std::string(R"(
    {name: Form, use: kit/window, size: [900, 700], children: [
      {name: Field, use: kit/button, at: [0, 100], size: [400, 88], caption: 90001},
      {name: Beside, use: kit/list, at: [-300, -200], size: [200, 200]},
      {name: Faulty, at: [0, -40], size: [300, 300], )") +
        drop_down.ground + R"(, children: [{name: Viewport/Content, children: [
        {name: Item, use: kit/button, size: [200, 88], caption: 0, text: "01"}]}]}]})");
  Step();
  if (*drop_down.fault == '\0') {
    EXPECT_THAT(play::FindBlemishes(), IsEmpty());
  } else {
    EXPECT_THAT(play::FindBlemishes(), ElementsAre(AllOf(HasSubstr("Faulty is a drop-down"), HasSubstr(drop_down.fault),
                                                         HasSubstr("Form/Field"))));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Grounds, DropDownProbeTest,
    testing::Values(DropDown{"use: kit/list", "has no opaque ground over the whole of it"},
                    DropDown{"use: kit/list, Image: {sprite: kit/plate, color: \"#262C52\"}", "show at its corners"},
                    DropDown{"use: kit/list, Image: {color: \"#262C52\"}", "is of the colour of TestScreen/Form"},
                    DropDown{"use: kit/list, Image: {color: \"#141730C0\"}", "has no opaque ground"},
                    DropDown{"use: kit/drop_down", ""}));

}  // namespace
}  // namespace hexwatch
