/*
 * Builds a canvas with a novel engine, a character layer, a tap catcher and a message window, and
 * checks what the player would see. The first test runs a scenario from start to end through taps
 * and frames. The others call the window or the layer directly, so that sizes, resets and fades
 * are tested without a scenario.
 */
#include "engine/novel/novel_engine.h"
#include "engine/novel/novel_widgets.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/rich_text.h"
#include "support/ui_test.h"

namespace hexwatch {
namespace {

// The catcher fills the canvas, so a tap here reaches it whenever it is active.
constexpr Vec2 kMiddle{960, 540};

// The first page has no speaker and the second has one, with a wait between them during which no
// page is open.
constexpr std::string_view kChapter = R"(
*start
show Left liora happy
say -
  ja: はい
  en: Yes
  zh: 是
wait 0.5
say liora
  ja: いいえ
  en: No
  zh: 不
end
)";

class NovelViewTest : public UiTest<> {
 protected:
  // The engine and the window refer to the other objects by the names given here, so renaming one
  // means changing those fields too.
  NovelViewTest() {
    Build(R"(
Canvas: {}
children:
  - name: Story
    anchor: fill
    NovelEngine: {background: Background, layers: [Left], message_window: Window, tap_catcher: Catcher}
    children:
      - {name: Background, anchor: fill, NovelLayer: {image: .}, DicedImage: {}}
      - {name: Left, at: [-400, 0], size: [300, 300], NovelLayer: {image: .}, DicedImage: {}}
      - {name: Catcher, anchor: fill, Image: {color: "#00000000"}, Button: {}}
      - name: Window
        anchor: fill
        NovelMessageWindow: {engine: Story, window: Frame, text: MessageText, name_text: NameText}
        children:
          - name: Frame
            anchor: bottom
            size: [1600, 300]
            children:
              - {name: MessageText, anchor: fill, RichText: {}}
              - {name: NameText, anchor: top, size: [400, 60], RichText: {}}
)");
    engine = &Get<NovelEngine>("Story");
    engine->SetSpeakerNames(Delegate<std::string(const std::string&)>::Unowned(
        [](const std::string& key) { return key == "liora" ? std::string("Liora") : std::string(); }));
    // The speaker and the pose together pick the entry, which names the file "liora_1" that the
    // first test expects to be asked for.
    engine->SetCharacterSheet({{"liora", "happy", "liora_1", "smile"}});
    engine->Player().SetLanguage(1);
  }

  Handle<NovelEngine> engine;
};

TEST_F(NovelViewTest, TheCatcherReadsOnOnlyWhileAScenarioRuns) {
  std::vector<std::string> asked;
  NovelFileManager& files = Object("Story").AddComponent<NovelFileManager>();
  // Sends the search for a file to the callback below, which notes the name and returns nothing,
  // so the picture cannot be loaded.
  files.custom_load = true;
  files.find_asset_callbacks.push_back(NovelFileManager::FindAsset::Unowned(
      [&asked](NovelFileManager&, const NovelFileInfo& info) -> std::shared_ptr<NovelFile> {
        asked.push_back(info.FileName);
        return nullptr;
      }));
  engine->files = &files;
  engine->character_folder = "Characters/";
  engine->Boot({ParseScenarioChapter(kChapter, "test").chapter});
  Step();
  EXPECT_FALSE(Object("Catcher").IsActive()) << "an idle player takes no tap";

  int resets = 0;
  Get<NovelLayer>("Left").on_reset.Add(Delegate<void(NovelLayer&)>::Unowned([&resets](NovelLayer&) { ++resets; }));
  // Moved from its place, so that a picture that did show would have something to put back.
  Object("Left").transform().SetPosition({0, 0, 0});
  engine->Jump("start");
  EXPECT_EQ(asked, std::vector<std::string>{"Characters/liora_1"}) << "the character sheet names the file";
  // The test serves no such picture.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(
                                testing::HasSubstr("the scenario's picture Characters/liora_1 could not be loaded")));
  // The catcher follows the player's state when a frame is stepped, not at the jump itself.
  Step();
  ASSERT_TRUE(Object("Catcher").IsActive());
  EXPECT_EQ(Get<RichText>("MessageText").Text(), "Yes");

  // The first tap completes the page and the second goes on to the wait.
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_FALSE(Object("Frame").IsActive()) << "the window is away while the scenario waits";
  ASSERT_TRUE(StepUntil([&] { return Object("Frame").IsActive(); }));
  EXPECT_EQ(Get<RichText>("NameText").Text(), "Liora");
  // Time enough for the two characters of "No". The page is then complete, and a single tap is
  // enough to go on.
  Step(60);
  EXPECT_EQ(Get<RichText>("MessageText").visible_characters, 2) << "the typewriter has shown the page";
  Tap(kMiddle);
  Step();
  EXPECT_TRUE(engine->IsEndOrPause());
  EXPECT_FALSE(Object("Catcher").IsActive());
  EXPECT_EQ(resets, 0) << "a picture that never came did not show";
}

// Short and long pages: the window keeps the room around its text and grows with the lines, never below its least.
TEST_F(NovelViewTest, AFittingWindowIsAsTallAsItsPageNeeds) {
  auto& window = Get<NovelMessageWindow>("Window");
  auto& text = Get<RichText>("MessageText");
  // The text fills the frame less 100 units, so the frame's height is 100 plus that of the lines.
  Object("MessageText").transform().SetSizeDelta({0, -100});
  window.fits_text = true;
  window.min_lines = 2;
  const float line = text.font_size * text.line_height;
  const auto height = [this] { return Object("Frame").transform().Size().y; };
  window.ShowPage({.text = "Yes"});
  // "Yes" takes one line, but the window keeps room for two.
  EXPECT_FLOAT_EQ(height(), 100 + 2 * line);
  std::string long_page;
  // 420 characters, which must wrap into more than two lines for the test to mean anything.
  for (int i = 0; i < 60; ++i) long_page += "a word ";
  window.ShowPage({.text = long_page});
  EXPECT_GT(text.LineCount(), 2);
  EXPECT_NEAR(height(), 100 + text.LineCount() * line, 1);
  EXPECT_FALSE(text.Overflows());
  // The window must also shrink again after a long page.
  window.ShowPage({.text = "No"});
  EXPECT_FLOAT_EQ(height(), 100 + 2 * line);
}

TEST_F(NovelViewTest, ShowingAPicturePutsTheLayerBackAndSaysSo) {
  NovelLayer& layer = Get<NovelLayer>("Left");
  int resets = 0;
  layer.on_reset.Add(Delegate<void(NovelLayer&)>::Unowned([&resets](NovelLayer&) { ++resets; }));
  // Taken before the layer is moved, as this is the place it must return to.
  const Vec3 home = layer.transform().Position();
  layer.transform().SetPosition({5, 5, 0});
  // An atlas without sprites will do, because only the name of the pattern is compared. A fade of
  // 0 seconds takes effect at once.
  layer.ShowCharacter(std::make_shared<SpriteAtlas>(std::vector<std::shared_ptr<Sprite>>{}), "smile", 0);
  EXPECT_EQ(resets, 1);
  EXPECT_EQ(layer.transform().Position(), home);
  EXPECT_EQ(Get<DicedImage>("Left").Pattern(), "smile");
  EXPECT_TRUE(layer.IsShown());
  layer.Hide(0);
  EXPECT_FALSE(layer.IsShown());
}

// A scenario may show a character again while the layer is still fading out, or fade the screen back in early.
TEST_F(NovelViewTest, ALaterFadeWinsOverOneUnderWay) {
  NovelLayer& layer = Get<NovelLayer>("Left");
  const auto atlas = std::make_shared<SpriteAtlas>(std::vector<std::shared_ptr<Sprite>>{});
  layer.ShowCharacter(atlas, "smile", 0);
  layer.Hide(0.5f);
  // Three of the 30 frames that the fade takes, so it is still under way.
  Step(3);
  layer.ShowCharacter(atlas, "smile", 0);
  // Longer than the rest of the old fade, which would have brought the alpha down to 0 if it were
  // still running.
  Step(60);
  EXPECT_FLOAT_EQ(Get<DicedImage>("Left").Alpha(), 1);
  layer.ShowCharacter(atlas, "smile", 0);
  layer.Hide(1);
  Step(3);
  layer.Hide(0);
  // Longer than the one-second fade that the second Hide replaced, so nothing of it can still
  // change the alpha.
  Step(90);
  EXPECT_FLOAT_EQ(Get<DicedImage>("Left").Alpha(), 0);
}

}  // namespace
}  // namespace hexwatch
