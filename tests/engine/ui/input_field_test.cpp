/*
 * Types, pastes, selects and taps in a real InputField and compares its text with what its
 * RichText view shows. The fixture builds two fields and taps the first, so each test begins with
 * Field0 focused and what it sends goes there. Finished edits of Field0 are collected in `ended`.
 */
#include "engine/ui/input_field.h"

#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "support/ui_test.h"

namespace hexwatch {
namespace {

class InputFieldTest : public UiTest<> {
 protected:
  InputFieldTest() {
    Show(R"(
- name: Field$i
  repeat: 2
  size: [200, 60]
  InputField: {text_view: Text$i}
  children: [{name: Text$i, anchor: fill, RichText: {font_size: 40, wrap: false, align: left}}])");
    // Moves the second field below the first, so that a tap reaches just one of them.
    Object("Field1").transform().SetAnchoredPosition({0, -200});
    Field().on_end_edit.Add({this, [this](const std::string& text) { ended.push_back(text); }});
    Tap(At("Field0"));
  }

  static InputField& Field() { return Get<InputField>("Field0"); }
  static RichText& View() { return Get<RichText>("Text0"); }
  // Gives each event a step of its own, so that the field has handled one before the next arrives.
  void Send(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) {
      Input::Queue(event);
      Step();
    }
  }

  std::vector<std::string> ended;
};

TEST_F(InputFieldTest, TheLimitCountsCharactersAndTagsStayText) {
  Field().character_limit = 7;
  Device::SetClipboard("<br>\nあいうえお");
  Send({KeyInput{Key::Paste}, TextInput{"x"}});
  // The four characters of the tag and three kana make 7. The line break is dropped without being
  // counted, and the x finds no room.
  EXPECT_EQ(Field().Text(), "<br>あいう");
  EXPECT_EQ(View().PlainText(), "<br>あいう");
  // Enter ends the edit, so the x after it must change nothing.
  Send({KeyInput{Key::Backspace}, KeyInput{Key::Enter}, TextInput{"x"}});
  EXPECT_THAT(ended, testing::ElementsAre("<br>あい"));
  EXPECT_EQ(Field().Text(), "<br>あい");
}

TEST_F(InputFieldTest, KeysAndThePointerSelect) {
  // Left puts the caret before 四, and the second Left, with its flag set, selects 三. Cut and
  // pasted at the start, it gives 三一二四.
  Send({TextInput{"一二三四"}, KeyInput{Key::Left}, KeyInput{Key::Left, true}, KeyInput{Key::Cut}, KeyInput{Key::Home},
        KeyInput{Key::Paste}});
  EXPECT_EQ(Field().Text(), "三一二四");
  // The text starts at 860 and each character is 40 wide. 42 is nearest the edge at 40 and 115 the
  // one at 120, so the drag selects 一二.
  Press({860 + 42, 540});
  MoveTo({860 + 115, 540});
  Release();
  Send({TextInput{"x"}});
  EXPECT_EQ(Field().Text(), "三x四");
}

TEST_F(InputFieldTest, TheCaretStaysInSight) {
  Send({TextInput{"一二三四五六七八"}});
  // Eight characters of 40 are 320 wide in a field of 200, so the view moves left by 120 to show
  // the end.
  EXPECT_NEAR(Object("Text0").transform().AnchoredPosition().x, -120, 5);
  Send({KeyInput{Key::Home}});
  EXPECT_EQ(Object("Text0").transform().AnchoredPosition().x, 0);
}

TEST_F(InputFieldTest, ACompositionShowsButCountsOnlyOnceItIsFinal) {
  // During a composition Backspace must not reach the finished text, or the "a" would be gone.
  Send({TextInput{"a"}, CompositionInput{"かん"}, KeyInput{Key::Backspace}});
  EXPECT_EQ(View().PlainText(), "aかん");
  EXPECT_EQ(Field().Text(), "a");
  Send({TextInput{"漢"}, CompositionInput{""}});
  EXPECT_EQ(View().PlainText(), "a漢");

  Send({CompositionInput{"じ"}});
  // Leaving the field makes the open composition final, in the field where it was begun.
  Tap(At("Field1"));
  EXPECT_EQ(Field().Text(), "a漢じ");
  EXPECT_EQ(Get<RichText>("Text1").Text(), "");
}

TEST_F(InputFieldTest, APasswordIsNeitherShownNorCopied) {
  Field().masked = true;
  Send({TextInput{"abc"}, KeyInput{Key::SelectAll}, KeyInput{Key::Copy}, KeyInput{Key::Tab}});
  EXPECT_EQ(View().Text(), "•••");
  EXPECT_EQ(Device::Clipboard(), "");
  // Masking changes only what is shown; the listener gets the real text.
  EXPECT_THAT(ended, testing::ElementsAre("abc"));
  EXPECT_TRUE(Get<InputField>("Field1").IsFocused());
}

TEST_F(InputFieldTest, ContentTypesFilter) {
  using enum InputField::ContentType;
  // The full-width ２ is kept as a plain 2. Integer keeps only the leading minus, while Email keeps
  // both and the letter a.
  for (const auto& [type, kept] : {std::pair{Digits, "123"}, {Integer, "-123"}, {Email, "-12a-3"}}) {
    Field().content_type = type;
    Field().SetText("-1２ aあ-3");
    EXPECT_EQ(Field().Text(), kept);
  }
}

TEST_F(InputFieldTest, AHeldKeyCountsAsPressedOnce) {
  // The last flag marks a repeat from a key held down, which does not count as a press.
  Input::Queue(KeyInput{Key::Enter, false, true});
  Shared<Input>().BeginStep();
  EXPECT_FALSE(Input::WasPressed(Key::Enter));
  Input::Queue(KeyInput{Key::Enter});
  Shared<Input>().BeginStep();
  EXPECT_TRUE(Input::WasPressed(Key::Enter));
}

}  // namespace
}  // namespace hexwatch
