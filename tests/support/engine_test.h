// The base of tests that need a running engine. It has a data folder of its own, and an error in the log that the test
// does not take fails it.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/engine.h"
#include "engine/scene/world.h"

namespace hexwatch {

class EngineTest : public testing::Test, public Trackable {
 protected:
  EngineTest();
  ~EngineTest() override;
  // The engine outlives the members of a derived fixture, so it must no longer call the test as it shuts down.
  void TearDown() override { ExpireHandles(); }

  void Step(int count = 1);
  // Answers whether the condition came to hold.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, int max_steps = 600);

  // The errors logged since the last call.
  std::vector<std::string> TakeErrors() { return std::exchange(errors_, {}); }
  // An error that the code under test logs on its ordinary way: each line that contains the text is taken as it
  // comes, so that neither the end of the test nor TakeErrors sees it.
  void TakeErrorsAsTheyCome(std::string text) {
    TakeErrorsAsTheyCome(
        [text = std::move(text)](std::string_view line) { return line.find(text) != std::string_view::npos; });
  }
  // An error that comes only at certain moments: a line is taken as it comes when `expected` answers true for it at
  // the moment it is written, and otherwise fails the test as any other error does.
  void TakeErrorsAsTheyCome(std::function<bool(std::string_view line)> expected) {
    taken_as_they_come_.push_back(std::move(expected));
  }

  // Layouts written in the test, as YAML.
  static void AddLayout(std::string_view path, std::string_view yaml);
  static GameObject& Build(std::string_view yaml, GameObject* parent = nullptr);

  // Real pointer events, each followed by the step that takes it.
  void Press(Vec2 position);
  void MoveTo(Vec2 position);
  void Release();
  void Tap(Vec2 position);

 private:
  std::vector<std::string> errors_;
  std::vector<std::function<bool(std::string_view)>> taken_as_they_come_;
  TemporaryFolder data_folder_;

 protected:
  Engine engine;
};

// A file or folder under tests/.
Path TestFile(std::string_view path);

}  // namespace hexwatch
