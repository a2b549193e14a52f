// Looking at the screen.

#include "engine/core/string_utils.h"
#include "engine/scene/world.h"
#include "engine/ui/scroll_view.h"
#include "play/driver/screen_probe.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

using WordTest = bool (*)(const std::string& word);

// The word is taken once, when the line is parsed, but the test runs anew at each call of the
// returned condition. An empty string means that the condition holds; otherwise the text says why
// not, so `shown OKButton` can give "'OKButton' is not shown".
Vocabulary::ConditionParser OnOneWord(WordTest holds, const char* otherwise) {
  return [=](Words& words) {
    return [=, word = words.Take()] { return holds(word) ? std::string() : fmt::format("'{}' {}", word, otherwise); };
  };
}

bool IsActiveScene(const std::string& name) { return World::Instance().ActiveScene().name() == name; }
bool IsLoaded(const std::string& name) { return World::Instance().FindScene(name) != nullptr; }
bool IsShown(const std::string& name) { return !FindShown(name).empty(); }
bool IsHidden(const std::string& name) { return FindShown(name).empty(); }
bool IsReachable(const std::string& name) { return AimAt(name).obstacle.empty(); }
// IsShown has to come first, because front() on an empty list is undefined. A missing control
// therefore counts as not disabled.
bool IsDisabled(const std::string& name) { return IsShown(name) && !IsInteractable(*FindShown(name).front()); }
// A part of a text is enough. The line break between texts keeps a phrase from matching across the
// end of one and the start of the next.
bool IsOnScreen(const std::string& text) { return Contains(Join(TextsOnScreen(), "\n"), text); }

// The picture is taken before the blemishes are looked for, so a shot that fails the script still
// has its picture.
void Shot(Playthrough& play, Words& words) {
  play.TakePicture(words.Take());
  if (const auto blemishes = FindBlemishes(); !blemishes.empty()) throw ScriptFailure(Join(blemishes, "\n    "));
}

void Reveal(Playthrough& play, Words& words) {
  const std::string name = words.Take();
  // Waits until the object is there, since front() below needs a list that is not empty.
  play.StepUntilClear([&] { return IsShown(name) ? "" : name + " is not shown"; });
  GameObject& item = *FindShown(name).front();
  auto* view = item.GetComponentInParent<ScrollView>();
  if (!view) throw ScriptFailure(name + " is in no scroll view");
  view->Reveal(item);
  play.Step();
}

}  // namespace

void AddScreenWords(Vocabulary& vocabulary) {
  vocabulary.commands["shot"] = Shot;
  vocabulary.commands["reveal"] = Reveal;

  auto& conditions = vocabulary.conditions;
  conditions["scene"] = OnOneWord(IsActiveScene, "is not the active scene");
  conditions["loaded"] = OnOneWord(IsLoaded, "is not loaded");
  conditions["shown"] = OnOneWord(IsShown, "is not shown");
  conditions["hidden"] = OnOneWord(IsHidden, "is shown");
  conditions["reachable"] = OnOneWord(IsReachable, "cannot be tapped");
  conditions["disabled"] = OnOneWord(IsDisabled, "is not a disabled control");
  conditions["sees"] = OnOneWord(IsOnScreen, "is not on the screen");

  vocabulary.values["text"] = [](Words& words) {
    // Only the first object of that name is read, and a missing one gives "(not shown)" instead of
    // failing.
    return [name = words.Take()] {
      const std::vector<GameObject*> objects = FindShown(name);
      return objects.empty() ? "(not shown)" : Join(TextsIn(*objects.front()), " ");
    };
  };
  vocabulary.values["count"] = [](Words& words) {
    return [name = words.Take()] { return std::to_string(FindShown(name).size()); };
  };
}

}  // namespace hexwatch::play
