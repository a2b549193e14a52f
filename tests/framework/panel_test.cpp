/*
 * Places panels from layouts, clicks their controls and compares the reported actions with what
 * the player should have caused. A probe panel turns its button hooks into actions, while the
 * ready-made panels, such as the text input and the notifications, report their own. Actions reach
 * the test through the listener that the fixture attaches right after placing a panel. The tests
 * also cover what stops a panel from reacting: the lock after a click, a dialog on top and a fatal
 * error.
 */
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_side_notification.h"
#include "framework/panel/ui_text_input.h"
#include "framework/panel/ui_text_window.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Reports every hook of its buttons.
class ProbePanel : public UIBase {
 public:
  // Counts the updates, so that a test can tell a frozen panel from a running one.
  int updates = 0;

 private:
  void uiUpdate() override { ++updates; }
  void uiButtonClick(Button& button) override { CallAction("click " + button.name()); }
  void uiButtonDown(Button& button, EventTrigger&) override { CallAction("down " + button.name()); }
};

// The probe type has to be registered before a layout can name it.
class PanelTest : public CommonTest {
 protected:
  PanelTest() {
    Shared<ComponentRegistry>().Add<ProbePanel>();
    Boot();
  }

  // Places the layout and returns its `Panel` with a recorder attached. Whatever the panel reports
  // before this returns is not in `actions`.
  template <class Panel = ProbePanel>
  Panel& Listen(std::string_view yaml) {
    auto& panel = Place<Panel>(yaml);
    panel.SetUIActionCallListener(Recorder("text"));
    return panel;
  }
};

// The two buttons belong to different panels, which shows that the lock is shared. It holds back
// clicks and not presses: all three taps on Right report "down", and the third one also clicks.
// Left reports no "down", as it has no EventTrigger.
TEST_F(PanelTest, AClickLocksEveryPanelForFiveSteps) {
  Listen("{name: Left, at: [-400, 0], use: kit/button, ProbePanel: {buttons_auto: true}}");
  Listen("{name: Right, use: kit/button, EventTrigger: {}, ProbePanel: {buttons: [Right]}}");

  // A tap takes two steps, so the first two after the click fall inside the lock.
  Tap(CenterOf("Left"));
  for (int i = 0; i < 3; ++i) Tap(CenterOf("Right"));
  EXPECT_THAT(actions, ElementsAre("click Left", "down Right", "down Right", "down Right", "click Right"));
}

TEST_F(PanelTest, OnlyDebugButtonsThemselvesAreLeftUnwired) {
  // DebugMenu is passed over by the automatic wiring, yet the search still goes on into its
  // children and finds Inner. A button that was passed over cannot be looked up either.
  const auto& panel = Listen(R"(
    ProbePanel: {buttons_auto: true}
    children:
      - {name: DebugMenu, use: kit/button, children: [{name: Inner, use: kit/button, at: [400, 0]}]})");
  Click("DebugMenu");
  Click("Inner");
  EXPECT_THAT(actions, ElementsAre("click Inner"));
  EXPECT_EQ(panel.GetButton("DebugMenu"), nullptr);
}

TEST_F(PanelTest, AFatalErrorStopsUpdatesAndAnimationCallbacksButNotClicks) {
  auto& panel = Listen(R"(
    name: Panel
    use: kit/button
    ProbePanel: {buttons_auto: true}
    Animator: {states: {Open: {length: 0.1}, Close: {length: 0.1}}})");
  const Callback closed{this, [&] { actions.push_back("closed"); }};
  // The callback of the first animation starts the second one, so "closed" arrives only if both
  // callbacks were delivered. `closed` is captured by reference and must outlive the steps below.
  panel.AnimStart("Open", {this, [&] { panel.AnimStart("Close", closed); }});

  ConnectManager::SetFatalError(true);
  const int updates = panel.updates;
  // Far longer than an animation of 0.1 s, which is 6 steps, so the missing "closed" is due to the
  // error and not to lack of time.
  Step(30);
  Click("Panel");
  EXPECT_EQ(panel.updates, updates);

  ConnectManager::SetFatalError(false);
  // The callbacks were held back and not lost: the chain runs to its end once the error is
  // cleared.
  Step(30);
  EXPECT_THAT(actions, ElementsAre("click Panel", "closed"));
}

TEST_F(PanelTest, AFittedTextKeepsItsNeighbourBesideIt) {
  auto& panel = Listen(R"(
    ProbePanel: {}
    children:
      - {name: Name, use: kit/label_text, pivot: [0, 0.5], at: [100, 0], text: Mira}
      - {name: Mark, size: [40, 40], at: [0, 7]})");
  RichText* name = Util::FindChildTextByName(panel.object(), "Name");
  GameObject* mark = FindShown("Mark");
  // Mark is passed as the neighbour for the width alone; the height is fitted without one.
  panel.RegisterTextFixedSizeObject(name, UIBase::FixedType::WIDTH, mark);
  panel.RegisterTextFixedSizeObject(name, UIBase::FixedType::HEIGHT);
  name->SetText("Mira of the Watch");
  // The fitting happens in the panel's step, so the new size is not there right after SetText().
  Step();
  EXPECT_EQ(name->transform().Size(), Vec2(name->PreferredWidth(), 48));
  // The text starts at 100 and grows to the right, as its pivot is at its left edge. The 20 is
  // half of Mark's width of 40, which puts Mark's left edge at the end of the text.
  EXPECT_FLOAT_EQ(mark->transform().AnchoredPosition().x, 100 + name->PreferredWidth() + 20);
  EXPECT_EQ(mark->transform().AnchoredPosition().y, 7);

  // The text is still registered for fitting when it goes, and the panel must get through its next
  // steps without it.
  name->object().Destroy();
  Step(2);
}

TEST_F(PanelTest, ALocalisedTextShowsTheSelectedNumber) {
  auto& panel = Listen(R"(
    ProbePanel: {}
    children:
      - {name: Label, use: kit/outlined_text, LocalizeRichTextUI: {text_no_list: [90001, 90003, 7777777]}}
      - {name: Late, use: kit/body_text, caption: 90001, active: false})");
  auto& label = *FindShown("Label")->GetComponent<LocalizeRichTextUI>();
  EXPECT_EQ(label.Text(), "Cancel");

  // Late has not been active yet. Its caption must not replace a text that the game set before the
  // first activation.
  RichText* late = Util::FindChildTextByName(panel.object(), "Late");
  late->SetText("set by the game");
  late->object().SetActive(true);
  EXPECT_EQ(late->Text(), "set by the game");

  label.SetSelectTextIndex(1);
  panel.UpdateLanguage();
  EXPECT_EQ(label.Text(), "Close");
  EXPECT_GT(label.GetTextMesh()->outline_width, 0);

  // Index 3 is past the end of the three numbers and is ignored without a message. Index 2 exists,
  // but its number has no text, which logs the one warning. Both leave the old text standing.
  label.ShowText(3);
  label.ShowText(2);
  EXPECT_EQ(label.Text(), "Close");
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("warning : localize_data is null (7777777)")));
}

TEST_F(PanelTest, TheSharedDialogBlocksWhatIsUnderItAndClosesOnlyWhenAskedTo) {
  Listen("{name: Under, use: kit/button, anchor: top_left, ProbePanel: {buttons_auto: true}}");
  CommonScene::ShowYesNoDialog("Title", "Question", Recorder(), /*use_auto_close=*/false);
  // Under is covered, so its click adds nothing. The dialog stays open after "No", which is why
  // "Yes" can follow.
  for (const char* button : {"Under", "NegativeButton", "PositiveButton"}) Click(button);

  CommonScene::ShowDialog("Title", "Message", Recorder());
  CommonScene::ShowDialogDebugButton("Details");
  EXPECT_FALSE(FindShown("NegativeButton"));
  // The debug button reports and leaves the dialog open; OK closes it, and the click that follows
  // gets through to Under.
  for (const char* button : {"DebugButton", "PositiveButton", "Under"}) Click(button);
  EXPECT_THAT(actions, ElementsAre("No", "Yes", "Debug", "OK", "click Under"));
}

// OK reports the text and keeps the input open, so one showing can give two changes and a cancel.
TEST_F(PanelTest, TheTextInputReportsWhatWasTyped) {
  auto& input = Listen<UITextInput>("{use: common/text_input, limit: 6}");
  input.Init("Party name", "", "Name");
  input.Show();
  Click("OKButton");
  Click("InputField");
  // Eight characters against a limit of 6: the last two are cut. The limit counts characters and
  // not bytes, as each of these takes three bytes in UTF-8.
  Input::Queue(TextInput{"夜の見張り隊です"});
  Click("OKButton");
  Click("CancelButton");
  EXPECT_THAT(actions, ElementsAre("Change:", "Change:夜の見張り隊", "Cancel"));
}

TEST_F(PanelTest, TheTextWindowFitsItsTextAndStartsAtTheTop) {
  auto& window = Listen<UITextWindow>("{use: common/text_window}");
  const Transform& content = window.scroll_rect->content->transform();
  // Pads "end" to a width of 63 with line breaks on its left: 60 breaks, so 61 lines.
  const std::string long_text = fmt::format("{:\n>63}", "end");
  window.SetText(long_text);
  window.Show();
  Step();
  EXPECT_GT(content.Size().y, 2000);

  window.scroll_rect->ScrollToBottom();
  // The same text again still counts as new and brings the window back to the top.
  window.SetText(long_text);
  Step();
  EXPECT_EQ(content.AnchoredPosition(), Vec2(0));
  Click("OKButton");
  EXPECT_FALSE(window.IsShow());
  EXPECT_THAT(actions, ElementsAre("OK"));
}

TEST_F(PanelTest, NotificationsStackFadeAndAreUsedAgain) {
  auto& side = Listen<UISideNotification>("{use: common/side_notification}");
  const auto positions = [&] {
    std::vector<Vec2> found;
    for (const auto& frame : side.show_root_recttransform->children())
      found.push_back(frame->transform().AnchoredPosition());
    return found;
  };
  const Vec2 size = side.template_frame_obj->transform().Size();
  side.AddFrame("First", "");
  side.AddFrame("Second", "");
  Step();
  // Frames enter at half their width and -250, each one a frame's height plus a gap of 10 below
  // the one before: -250 - 10 - size.y.
  EXPECT_THAT(positions(), ElementsAre(Vec2(size.x / 2, -250), Vec2(size.x / 2, -260 - size.y)));
  Step(200);
  // After sliding in, both have moved to x = -200 and 50 up, with the gap of 10 kept.
  EXPECT_THAT(positions(), ElementsAre(Vec2(-200, -200), Vec2(-200, -210 - size.y)));

  side.AddFrame("Third", "");
  // Enough for the first two to leave while Third stays and moves up into the top place.
  Step(380);
  EXPECT_THAT(positions(), ElementsAre(Vec2(-200, -200)));
  EXPECT_EQ(TextOf("Frames/HeadText"), "Third");

  side.AddFrame("Fourth", "");
  // Third came while the first two were still shown and needed a frame of its own. Those two then
  // went to the buffer, and Fourth takes one of them back, which leaves 1.
  EXPECT_EQ(side.disable_buffer_rt->children().size(), 1);
  // The frame faded out in its earlier use, so its alpha must be set back before it is shown
  // again.
  EXPECT_EQ(side.show_root_recttransform->children().back()->GetComponent<Image>()->Alpha(), 1);
}

TEST_F(PanelTest, TheLastLoginIsToldInTheLargestFittingUnit) {
  // Both sides of each change of unit: 59 and 60 minutes, then 1439 = 23 * 60 + 59 and 1440 = 24 *
  // 60. A login in the future, as clocks that disagree can give, reads as "Just now".
  const std::pair<int, const char*> cases[] = {{-5, "Just now"},      {0, "Just now"},           {59, "59 min ago"},
                                               {60, "1 h 0 min ago"}, {1439, "23 h 59 min ago"}, {1440, "1 d ago"}};
  for (const auto& [minutes, text] : cases)
    EXPECT_EQ(Util::GetLastLoginText_UTC(WallClock::UtcNow() - std::chrono::minutes(minutes)), text);
}

}  // namespace
}  // namespace hexwatch
