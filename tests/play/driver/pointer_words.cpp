// The player's hands. Everything here goes through the same input queue as the window's events.

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/type_names.h"
#include "engine/platform/input.h"
#include "play/driver/screen_probe.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

using Action = PointerInput::Action;

// No finger is quicker, and panels ignore a click that follows another too closely.
constexpr int kStepsAfterRelease = 6;
// Drag also rests for this many steps.
constexpr int kStepsOfMove = 12;

// One Hand lives for a single command and takes its arguments from the words in the order they are
// written. Whether and where the pointer is down stays in Input, so a press in one line can be
// released by a later one.
class Hand {
 public:
  Hand(const Vocabulary& vocabulary, Playthrough& play, Words& words)
      : vocabulary_(vocabulary), play_(play), words_(words) {
    play.EnsureStarted();
  }

  // With "until", taps over and over until the condition holds, and not at all if it holds
  // already.
  void Tap() {
    const std::string target = words_.Take();
    if (!words_.TakeIf("until")) return TapAt(AwaitReach(target));
    const Playthrough::Obstacle obstacle = vocabulary_.ParseCondition(words_);
    const double deadline = Time::UnscaledNow() + play_.patience_seconds;
    for (std::string reason; !(reason = obstacle()).empty();) {
      if (Time::UnscaledNow() > deadline) throw ScriptFailure(reason);
      const Aim aim = AimAtTarget(target);
      // Both branches step the game, so the clock runs on towards the deadline even while the
      // target is out of reach.
      aim.obstacle.empty() ? TapAt(aim.point) : play_.Step();
    }
  }

  // Unlike a tap, does not wait for a covered or disabled target to clear.
  void Poke() { TapAt(Locate(words_.Take())); }

  void Press() { Send(Action::Press, AwaitReach(words_.Take())); }

  void Move() {
    // Both ends are fixed before the first step, so a place relative to the pointer does not run
    // ahead of it. Step 1 lands a twelfth of the way along, step 12 on the target itself.
    const Vec2 from = Input::Pointer().position;
    const Vec2 to = Locate(words_.Take());
    for (int step = 1; step <= kStepsOfMove; ++step)
      Send(Action::Move, Lerp(from, to, static_cast<float>(step) / kStepsOfMove));
  }

  void Release() {
    Send(Action::Release, Input::Pointer().position);
    play_.Step(kStepsAfterRelease);
  }

  void Hold() {
    Press();
    play_.Step(RoundToInt(words_.TakeNumber() * kStepsPerSecond));
    Release();
  }

  // Comes to rest before letting go, so nothing is flung.
  void Drag() {
    Press();
    Move();
    play_.Step(kStepsOfMove);
    Release();
  }

  // Lets go straight after the last move, without the rest that a drag takes.
  void Swipe() {
    Press();
    Move();
    Release();
  }

  void Scroll() {
    // The pointer goes to the target before the wheel turns there. The number's sign is flipped: 3
    // queues -3.
    Send(Action::Move, AwaitReach(words_.Take()));
    Input::Queue(WheelInput{{0, -words_.TakeNumber()}});
    play_.Step(kStepsPerSecond / 2);
  }

  void Type() {
    TapAt(AwaitReach(words_.Take()));
    // Selecting all and deleting first makes the new text replace what the field held.
    Input::Queue(KeyInput{Key::SelectAll});
    Input::Queue(KeyInput{Key::Backspace});
    Input::Queue(TextInput{words_.Take()});
    play_.Step();
  }

  void StrikeKey() {
    std::string name = words_.Take();
    const bool shift = name.starts_with("shift+");
    if (shift) name.erase(0, 6);
    const std::optional<Key> key = ParseEnum<Key>(name);
    if (!key) throw ScriptFailure("there is no such key");
    Input::Queue(KeyInput{*key, shift});
    play_.Step();
  }

 private:
  // A place has no obstacle, so only named objects are checked for cover.
  Aim AimAtTarget(const std::string& target) const {
    const std::optional<Vec2> place = vocabulary_.ParsePlace(target);
    return place ? Aim{*place} : AimAt(target);
  }

  // Whether or not it can be reached.
  Vec2 Locate(const std::string& target) const {
    if (!vocabulary_.ParsePlace(target) && FindShown(target).empty()) throw ScriptFailure(target + " is not shown");
    return AimAtTarget(target).point;
  }

  Vec2 AwaitReach(const std::string& target) {
    play_.StepUntilClear([&] { return AimAtTarget(target).obstacle; });
    // Aims again, as the target may have moved during the wait.
    return AimAtTarget(target).point;
  }

  void TapAt(Vec2 point) {
    Send(Action::Press, point);
    Release();
  }

  // Steps after each event, so a press and its release never fall into the same step.
  void Send(Action action, Vec2 point) {
    Input::Queue(PointerInput{action, point});
    play_.Step();
  }

  const Vocabulary& vocabulary_;
  Playthrough& play_;
  Words& words_;
};

}  // namespace

void AddPointerWords(Vocabulary& vocabulary) {
  const std::pair<const char*, void (Hand::*)()> gestures[] = {
      {"tap", &Hand::Tap},         {"poke", &Hand::Poke}, {"press", &Hand::Press},   {"move", &Hand::Move},
      {"release", &Hand::Release}, {"hold", &Hand::Hold}, {"drag", &Hand::Drag},     {"swipe", &Hand::Swipe},
      {"scroll", &Hand::Scroll},   {"type", &Hand::Type}, {"key", &Hand::StrikeKey},
  };
  for (const auto& [name, gesture] : gestures) {
    // The gesture is copied because the table ends with this function; the vocabulary is held by
    // reference and must outlive its commands.
    vocabulary.commands[name] = [&vocabulary, gesture = gesture](Playthrough& play, Words& words) {
      (Hand(vocabulary, play, words).*gesture)();
    };
  }
  // Half the reference width and height is the middle of the screen at any size.
  vocabulary.places["at"] = [](const std::string& pair) {
    return ParsePair(pair) * Screen::Size() / Vec2(kReferenceWidth, kReferenceHeight);
  };
  vocabulary.places["by"] = [](const std::string& pair) {
    return Input::Pointer().position + ParsePair(pair) * (Screen::Size().y / kReferenceHeight);
  };
}

}  // namespace hexwatch::play
