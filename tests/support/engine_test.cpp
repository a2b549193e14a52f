/*
 * Puts each test on a data folder of its own, a fixed clock and lockstep HTTP, and moves the
 * engine only when the test steps it. A log listener collects unexpected errors in errors_, and
 * the destructor fails the test if some are left there. The pointer helpers queue one event and
 * then step once.
 */
#include "support/engine_test.h"

#include "engine/io/http.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/layout.h"
#include "support/yaml.h"

namespace hexwatch {

EngineTest::EngineTest() {
  Device::Instance().folders = UserFolders::Under(data_folder_.path());
  WallClock::SetVirtual(MakeDateTime({2026, 4, 1, 12}));
  Shared<HttpClient>().SetLockstep(true);
  Shared<Log>().terminal_level = LogLevel::Warning;
  Shared<Log>().written.Add(
      {this, [this](const LogLine& line) {
         if (line.level != LogLevel::Error) return;
         // The predicates are asked while the line is being written, so one that is added later
         // does not remove errors already collected.
         if (std::ranges::any_of(taken_as_they_come_, [&](const auto& expected) { return expected(line.text); }))
           return;
         errors_.push_back(line.text);
       }});
}

EngineTest::~EngineTest() {
  EXPECT_THAT(errors_, testing::IsEmpty()) << "The log has errors that the test did not take";
}

void EngineTest::Step(int count) {
  for (int i = 0; i < count; ++i) engine.Step();
}

bool EngineTest::StepUntil(const std::function<bool()>& condition, int max_steps) {
  // The condition is checked before each step, so one that already holds costs no step. It is
  // asked again after the loop and must bear repeated calls.
  for (int i = 0; i < max_steps && !condition(); ++i) Step();
  return condition();
}

void EngineTest::AddLayout(std::string_view path, std::string_view yaml) {
  Resources::AddFile(fmt::format("layouts/{}.json", path), Yaml(yaml).Dump());
}

GameObject& EngineTest::Build(std::string_view yaml, GameObject* parent) { return BuildLayout(Yaml(yaml), parent); }

void EngineTest::Press(Vec2 position) {
  Input::Queue(PointerInput{PointerInput::Action::Press, position});
  Step();
}

void EngineTest::MoveTo(Vec2 position) {
  Input::Queue(PointerInput{PointerInput::Action::Move, position});
  Step();
}

void EngineTest::Release() {
  // The release happens where the pointer was last, so after MoveTo a drag ends at the new place.
  Input::Queue(PointerInput{PointerInput::Action::Release, Input::Pointer().position});
  Step();
}

void EngineTest::Tap(Vec2 position) {
  Press(position);
  Release();
}

Path TestFile(std::string_view path) { return ProgramFolder().parent_path() / "source" / "tests" / path; }

}  // namespace hexwatch
