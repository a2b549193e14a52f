// The text log opens on Shift+L once per press and sizes its rows by their lines; the debug log keeps the last lines.
#include "tools/debug/log_windows.h"

#include "engine/platform/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "support/common_test.h"
#include "tools/components.h"

namespace hexwatch {
namespace {

class LogWindowsTest : public CommonTest {
 protected:
  LogWindowsTest() {
    RegisterToolComponents(Shared<ComponentRegistry>());
    Boot();
  }

  void Press(KeyInput key) {
    Input::Queue(key);
    Step();
  }
};

TEST_F(LogWindowsTest, ShiftLTogglesTheTextLogOncePerPress) {
  auto& log = Place<UITextLog>(R"(
    UITextLog:
      show_root_recttransform: Root
      buttons: [CloseButton]
      scroll_rect: Rows
      template_text_obj: Row
      head_panel_rt: Head
      top_bottom_toggle: TopToggle
    children:
      - name: Root
        children:
          - {name: Head, size: [0, 80], children: [{name: TopToggle, use: kit/toggle}, {name: CloseButton, use: kit/small_button}]}
          - name: Rows
            use: kit/list
            children: [{name: Row, use: kit/row, children: [{name: Text, use: kit/paragraph}, {name: DeleteButton, use: kit/small_button}]}])");
  ASSERT_FALSE(log.IsShow());

  Press(KeyInput{Key::L});
  EXPECT_FALSE(log.IsShow()) << "L alone";
  Press(KeyInput{Key::L, true});
  EXPECT_TRUE(log.IsShow());
  // Holding the keys sends the key again and again: the log stays open.
  for (int i = 0; i < 3; ++i) Press(KeyInput{Key::L, true, true});
  EXPECT_TRUE(log.IsShow());
  Press(KeyInput{Key::L, true});
  EXPECT_FALSE(log.IsShow());

  Press(KeyInput{Key::L, true});
  log.AddText("one");
  log.AddText("one\ntwo\nthree");
  EXPECT_EQ(log.RowCount(), 2u);
  Step();
  // The list lays the rows out at the heights they were given.
  std::vector<float> heights;
  for (const auto& row : FindShown("Rows")->GetComponent<ScrollView>()->content->children()) {
    if (row->IsActive() && row->name() == "Log") heights.push_back(row->transform().Size().y);
  }
  EXPECT_THAT(heights, testing::ElementsAre(60, 134));
  Click("DeleteButton");
  EXPECT_EQ(log.RowCount(), 1u);
}

TEST_F(LogWindowsTest, RowsAreAsHighAsTheirLines) {
  for (const auto& [text, height] :
       std::vector<std::pair<std::string, float>>{{"one", 60}, {"one\ntwo", 103}, {"one\ntwo\nthree", 134}, {"", 60}}) {
    EXPECT_EQ(UITextLog::getTextHeight(text), height) << text;
  }
}

}  // namespace
}  // namespace hexwatch
