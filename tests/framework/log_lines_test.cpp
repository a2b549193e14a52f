/*
 * Checks that certain framework actions log a line with the right start at the right level. A
 * table pairs each action with its expected line and with the errors it may cause, and one loop
 * runs them in order. The cases share one booted game, so an earlier case prepares the state of a
 * later one.
 */
#include "assets/resource_manager.h"
#include "framework/s_audio.h"
#include "support/common_test.h"
#include "support/logged_lines.h"
#include "support/tones.h"

namespace hexwatch {
namespace {

using testing::Contains;
using testing::StartsWith;

// The list of audio files must have arrived before the resident clips can be loaded by it, hence a
// Settle() after each request. With the clip in place, music can start within the single step that
// each case gets.
class FrameworkLogTest : public CommonTest {
 protected:
  FrameworkLogTest() {
    server.Put("AudioFileList", R"({"bgm_file_dic": {"HOME": "home"}, "se_file_dic": {"TICK": "home"}})");
    server.Put("home", ToneFile(440, 0.5f));
    Boot();
    ResourceManager::Instance().LoadAudioFileList();
    Settle();
    ResourceManager::Instance().LoadResidentAudioResource();
    Settle();
  }

  // Constructed before the constructor's body runs, so it is already there during the boot.
  LoggedLines log;
};

TEST_F(FrameworkLogTest, EachLineAtItsLevel) {
  const struct {
    std::string_view name;
    std::function<void()> act;
    LogLevel level;
    std::string_view text;  // the start of the message
    // The errors that the case logs; any other fails it.
    std::vector<std::string_view> errors = {};
  } cases[] = {
      {"music starts", [] { SAudio::PlayBGM("HOME"); }, LogLevel::Info, "BGM PLAYING: HOME"},
      {"music plays already", [] { SAudio::PlayBGM("HOME"); }, LogLevel::Info, "BGM Already Playing"},
      {"music by a fade plays already", [] { SAudio::CrossFade("HOME"); }, LogLevel::Info, "BGM Already Playing"},
      // This test's objects have no tagged camera and canvas for the input manager.
      {"the input manager",
       [] { Build("{name: Touches, InputManager: {}}"); },
       LogLevel::Info,
       "InputManager instance: Touches",
       {"No object has the tag \"MapCamera\"", "No object has the tag \"MainCanvas\""}},
      {"safe area", [] { Build("{use: kit/screen, children: [{CanvasSafeAreaAdjuster: {}}]}"); }, LogLevel::Info,
       "Safe Area Adjuster Awake"},
      {"safe scale", [] { Build("{use: kit/screen, children: [{TransformScaleAdjuster: {}}]}"); }, LogLevel::Info,
       "Safe Area Adjuster Awake"},
  };
  // The order of the table matters: the first case starts HOME, and the next two expect to find it
  // playing.
  for (const auto& each : cases) {
    each.act();
    Step();
    // Other lines may come along with the expected one, so this asks for a match among them and
    // not for the whole log.
    EXPECT_THAT(log.Take(), Contains(LineAt(each.level, StartsWith(std::string(each.text))))) << each.name;
    std::vector<testing::Matcher<const std::string&>> errors;
    for (const std::string_view error : each.errors) errors.push_back(testing::HasSubstr(std::string(error)));
    // Taken in each round, so that an error is charged to the case that caused it. An empty list
    // demands that there was none.
    EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(errors)) << each.name;
  }
}

}  // namespace
}  // namespace hexwatch
