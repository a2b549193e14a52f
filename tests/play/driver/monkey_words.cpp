// The monkey: seeded random gestures, keys and texts on whatever is on the screen, mostly on the controls but also
// anywhere, with a check every few actions that the game still draws and that something still answers a finger.
// The same seed and script repeat the same run, so a failure names the seed and the actions that led to it.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <random>
#include <thread>

#include "engine/core/clock.h"
#include "engine/core/numbers.h"
#include "engine/core/string_utils.h"
#include "engine/core/type_names.h"
#include "engine/core/utf8.h"
#include "engine/platform/device.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/base/selectable.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/input_field.h"
#include "framework/input/input_manager.h"
#include "play/driver/screen_probe.h"
#include "play/driver/vocabulary.h"

namespace hexwatch::play {
namespace {

using Action = PointerInput::Action;

constexpr int kActionsPerCheck = 25;
constexpr int kChecksPerFrame = 4;  // Drawing is the dearest part of a check.
constexpr int kTrailShown = 12;
constexpr int kTrailKept = 400;
// Game time in which something on the screen must come to take a tap again.
constexpr float kAnswerSeconds = 60;
// Wall time that one action may take before the run counts as hung.
constexpr auto kHangTime = std::chrono::seconds(120);

// What a player might type: nothing, a lot, other scripts, emoji, mark-up and what looks like code.
const char* const kTexts[] = {
    "",
    "Mira",
    "星見の塔で待つ",
    "测试名字",
    "한국어",
    "مرحبا بالعالم",
    "😀🎉👍🏽",
    "👨‍👩‍👧‍👦🏳️‍🌈",
    "e\u0301a\u0308\u200b\u200d",
    "<b>bold</b><color=#ff0000>red</color><size=400>big",
    "<",
    "{0} {} %s %n %% \\ \" '",
    "' OR 1=1; --",
    "../../etc",
    "a\nb\r\nc\td",
    "99999999999999999999999",
    "-1",
    "0",
    "mira@example.com",
    "   ",
};

// Stops the program when one action takes far longer than any should: the game hangs.
class Watchdog {
 public:
  Watchdog() : thread_([this] { Watch(); }) {}
  ~Watchdog() {
    {
      const std::scoped_lock lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }

  void Feed(std::string doing) {
    const std::scoped_lock lock(mutex_);
    doing_ = std::move(doing);
    fed_at_ = std::chrono::steady_clock::now();
  }

 private:
  void Watch() {
    std::unique_lock lock(mutex_);
    while (!wake_.wait_for(lock, std::chrono::seconds(1), [this] { return done_; })) {
      if (std::chrono::steady_clock::now() - fed_at_ < kHangTime) continue;
      std::fprintf(stderr, "  FAILED: the game hangs in: %s\n", doing_.c_str());
      std::fflush(stderr);
      std::_Exit(EXIT_FAILURE);
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::string doing_;
  std::chrono::steady_clock::time_point fed_at_ = std::chrono::steady_clock::now();
  std::thread thread_;
};

class Monkey {
 public:
  Monkey(Playthrough& play, std::uint64_t seed) : play_(play), seed_(seed), random_(seed) {}

  void Run(int actions) {
    const bool could_quit = play_.may_quit;
    play_.may_quit = true;
    Watchdog watchdog;
    try {
      for (int done = 0; done < actions; ++done) {
        if (done % kActionsPerCheck == 0) {
          watchdog.Feed(fmt::format("the check before action {}", done));
          Check();
        }
        Act(done, watchdog);
      }
      watchdog.Feed("the last check");
      Check();
    } catch (const ScriptFailure& failure) {
      const std::vector<std::string> trail = KeepTrail();
      throw ScriptFailure(fmt::format(
          "{}\n  monkey seed {}, its last actions:\n    {}", failure.what(), seed_,
          Join(std::vector(trail.end() - std::min<std::ptrdiff_t>(std::ssize(trail), kTrailShown), trail.end()),
               "\n    ")));
    }
    KeepTrail();
    play_.may_quit = could_quit;
    fmt::print("monkey seed {}: {} actions, ending in {}\n", seed_, actions, World::Instance().ActiveScene().name());
  }

 private:
  void Act(int number, Watchdog& watchdog) {
    std::string scene = World::Instance().ActiveScene().name();
    std::vector<std::string> loaded;
    for (const auto& open : World::Instance().scenes()) loaded.push_back(open->name());
    if (loaded != loaded_) scene += fmt::format(" (of {})", Join(loaded, ", "));
    loaded_ = std::move(loaded);
    // In hundredths.
    static constexpr std::pair<int, std::string (Monkey::*)()> kActions[] = {
        {40, &Monkey::Tap},   {4, &Monkey::DoubleTap}, {6, &Monkey::Hold},  {10, &Monkey::Drag},  {8, &Monkey::Swipe},
        {6, &Monkey::Scroll}, {6, &Monkey::StrikeKey}, {10, &Monkey::Type}, {2, &Monkey::Cancel}, {8, &Monkey::Wait},
    };
    int roll = Below(100);
    auto action = std::begin(kActions);
    while ((roll -= action->first) >= 0) ++action;
    const std::string what = (this->*action->second)();
    Remember(fmt::format("{} in {}: {}", number, scene, what));
    watchdog.Feed(trail_.back());
    Perform();
    if (play_.IsRunning() && Device::IsQuitting()) {
      Remember("the game ended itself; starting it again");
      play_.StopGame();
    }
  }

  // Actions only plan their events; `Perform` sends them, so that the trail names an action before it runs.
  void Plan(InputEvent event, int steps_after = 1) { planned_.push_back({std::move(event), steps_after}); }
  void PlanSteps(int steps) { planned_.push_back({std::nullopt, steps}); }

  void Perform() {
    for (auto& [event, steps] : planned_) {
      if (event) Input::Queue(std::move(*event));
      play_.Step(steps);
      if (Device::IsQuitting()) break;
    }
    planned_.clear();
  }

  std::string Tap() {
    const Vec2 point = PickPoint();
    Plan(PointerInput{Action::Press, point});
    Plan(PointerInput{Action::Release, point}, 1 + Below(8));
    return fmt::format("tap {}", Describe(point));
  }

  std::string DoubleTap() {
    const Vec2 point = PickPoint();
    for (int i = 0; i < 2; ++i) {
      Plan(PointerInput{Action::Press, point});
      Plan(PointerInput{Action::Release, point});
    }
    return fmt::format("double tap {}", Describe(point));
  }

  std::string Hold() {
    const Vec2 point = PickPoint();
    const int steps = 20 + Below(100);
    Plan(PointerInput{Action::Press, point}, steps);
    Plan(PointerInput{Action::Release, point});
    return fmt::format("hold {} for {} steps", Describe(point), steps);
  }

  // A drag comes to rest before it lets go; a swipe does not.
  std::string Drag() { return Move(true); }
  std::string Swipe() { return Move(false); }

  std::string Move(bool rest) {
    const Vec2 from = PickPoint();
    const Vec2 to = Random(1) < 0.5f ? PickPoint() : from + Vec2(Random(-1, 1), Random(-1, 1)) * Screen::Size() / 3.0f;
    const int moves = 2 + Below(12);
    Plan(PointerInput{Action::Press, from});
    for (int step = 1; step <= moves; ++step)
      Plan(PointerInput{Action::Move, Lerp(from, to, static_cast<float>(step) / moves)});
    if (rest) PlanSteps(12);
    Plan(PointerInput{Action::Release, to});
    return fmt::format("{} {} to {}", rest ? "drag" : "swipe", Describe(from), Describe(to));
  }

  std::string Scroll() {
    const Vec2 point = PickPoint();
    const float notches = static_cast<float>(Below(21) - 10);
    Plan(PointerInput{Action::Move, point});
    Plan(WheelInput{{0, notches}}, 4);
    return fmt::format("scroll {} by {}", Describe(point), notches);
  }

  std::string StrikeKey() {
    // Escape is the system's back, and comes oftener.
    const auto key = Below(3) == 0 ? Key::Escape : static_cast<Key>(Below(static_cast<int>(Key::L) + 1));
    const bool shift = Below(4) == 0;
    Plan(KeyInput{key, shift});
    return fmt::format("key {}{}", shift ? "shift+" : "", EnumName(key));
  }

  // Into a field where there is one; else to whatever holds the keyboard.
  std::string Type() {
    std::string text = kTexts[Below(std::size(kTexts))];
    if (Below(6) == 0) {
      std::string long_text;
      // Rolled once: a roll in the loop's test would end most texts soon after 40.
      const int repeats = 40 + Below(400);
      for (int i = 0; i < repeats; ++i) long_text += text.empty() ? "長" : text;
      text = std::move(long_text);
    }
    std::string into = "the focus";
    std::vector<GameObject*> fields = Controls(true);
    if (!fields.empty()) {
      GameObject& field = *fields[Below(fields.size())];
      const Aim aim = AimAtObject(field);
      if (aim.obstacle.empty()) {
        into = field.Path();
        Plan(PointerInput{Action::Press, aim.point});
        Plan(PointerInput{Action::Release, aim.point}, 2);
        if (Below(2) == 0) {
          Plan(KeyInput{Key::SelectAll});
          Plan(KeyInput{Key::Backspace});
        }
      }
    }
    Plan(TextInput{text});
    if (Below(3) == 0) Plan(KeyInput{Key::Enter});
    return fmt::format("type {} characters into {}", DecodeUtf8(text).size(), into);
  }

  std::string Cancel() {
    const Vec2 point = PickPoint();
    Plan(PointerInput{Action::Press, point}, 2);
    Plan(PointerInput{Below(2) ? Action::Cancel : Action::Leave, point});
    return fmt::format("press {} and lose the pointer", Describe(point));
  }

  std::string Wait() {
    const int steps = 1 + Below(3 * kStepsPerSecond);
    PlanSteps(steps);
    return fmt::format("wait {} steps", steps);
  }

  // Two in three go to a control that a press would reach, the rest anywhere.
  Vec2 PickPoint() {
    if (Below(3) != 0) {
      std::vector<GameObject*> controls = Controls(false);
      for (int tries = 0; tries < 3 && !controls.empty(); ++tries) {
        const Aim aim = AimAtObject(*controls[Below(controls.size())]);
        if (aim.obstacle.empty()) return aim.point;
      }
    }
    return Vec2(Random(1), Random(1)) * Screen::Size();
  }

  // The active controls that take input, or only the text fields.
  static std::vector<GameObject*> Controls(bool fields_only) {
    std::vector<GameObject*> found;
    World::Instance().VisitObjects(
        [&](GameObject& object) {
          const auto* control = object.GetComponent<Selectable>();
          if (!control || !control->IsEnabled() || !control->AcceptsInput()) return;
          if (fields_only && !object.GetComponent<InputField>()) return;
          found.push_back(&object);
        },
        IncludeInactive::No);
    return found;
  }

  static std::string Describe(Vec2 point) {
    const GameObject* hit = HitAt(point);
    return fmt::format("{:.0f},{:.0f} ({})", point.x, point.y, hit ? hit->Path() : "nothing");
  }

  // The game draws a frame, and within a minute of game time something on the screen takes a tap.
  void Check() {
    play_.Step();
    if (checks_++ % kChecksPerFrame == 0) {
      const Bitmap frame = play_.DrawFrame();
      if (frame.width != Screen::Width() || frame.height != Screen::Height())
        throw ScriptFailure("the game drew no frame");
    }
    // Some screens take a tap anywhere without a control to catch it: a tap in the middle must then change what is
    // shown. Either must come within a minute of game time.
    constexpr int kStepsPerProbe = kStepsPerSecond;
    for (int probes_left = ToInt(kAnswerSeconds);; --probes_left) {
      if (SomethingTakesATap()) return;
      if (probes_left <= 0) {
        throw ScriptFailure(
            fmt::format("for {} s of game time, nothing on the screen has answered a tap", kAnswerSeconds));
      }
      const std::string before = Fingerprint();
      const Vec2 middle = Screen::Size() / 2.0f;
      if (probes_left == ToInt(kAnswerSeconds))
        Remember(fmt::format("check: tap {} until it answers", Describe(middle)));
      Input::Queue(PointerInput{Action::Press, middle});
      play_.Step();
      Input::Queue(PointerInput{Action::Release, middle});
      play_.Step(kStepsPerProbe);
      if (Fingerprint() != before) return;
    }
  }

  // What a tap that is answered changes.
  static std::string Fingerprint() {
    int objects = 0;
    World::Instance().VisitObjects([&](GameObject&) { ++objects; }, IncludeInactive::No);
    return fmt::format("{} {} {}", World::Instance().ActiveScene().name(), objects, Join(TextsOnScreen(), "\n"));
  }

  // A control that a press reaches, or a place on a coarse grid where a press or a drag goes to something that takes
  // it.
  static bool SomethingTakesATap() {
    // The battle's field hears the pointer wherever no widget catches it.
    if (InputManager::IsHeard()) return true;
    const std::vector<GameObject*> controls = Controls(false);
    if (std::ranges::any_of(controls, [](GameObject* control) { return AimAtObject(*control).obstacle.empty(); }))
      return true;
    constexpr int kGrid = 6;
    for (int x = 0; x < kGrid; ++x) {
      for (int y = 0; y < kGrid; ++y) {
        const Vec2 point = (Vec2(x, y) + 0.5f) / static_cast<float>(kGrid) * Screen::Size();
        GameObject* hit = HitAt(point);
        if (TargetOf(hit, Gesture::Press) || TargetOf(hit, Gesture::Drag)) return true;
      }
    }
    return false;
  }

  // Also in monkey_trail.txt beside the pictures, for what a later line finds amiss.
  std::vector<std::string> KeepTrail() const {
    std::vector<std::string> trail(trail_.begin(), trail_.end());
    if (!play_.options().shots_folder.empty())
      (void)WriteFile(play_.options().shots_folder / "monkey_trail.txt", Join(trail, "\n") + "\n");
    return trail;
  }

  void Remember(std::string action) {
    trail_.push_back(std::move(action));
    if (trail_.size() > kTrailKept) trail_.pop_front();
  }

  int Below(std::size_t bound) {
    return static_cast<int>(std::uniform_int_distribution<std::size_t>(0, bound - 1)(random_));
  }
  float Random(float high) { return Random(0, high); }
  float Random(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random_); }

  struct Planned {
    std::optional<InputEvent> event;
    int steps_after;
  };

  Playthrough& play_;
  std::uint64_t seed_;
  std::mt19937_64 random_;
  std::vector<Planned> planned_;
  std::deque<std::string> trail_;
  int checks_ = 0;
  std::vector<std::string> loaded_;
};

// "monkey ACTIONS [seed N]": the seed goes with the game's, so each `--seed` is another run.
void RunMonkey(Playthrough& play, Words& words) {
  int actions = words.TakeInteger();
  const std::uint64_t line_seed = words.TakeIf("seed") ? static_cast<std::uint64_t>(words.TakeInteger()) : 0;
  if (play.options().monkey_actions) actions = *play.options().monkey_actions;
  play.EnsureStarted();
  Monkey(play, play.options().seed * 1000003 + line_seed).Run(actions);
}

}  // namespace

void AddMonkeyWords(Vocabulary& vocabulary) { vocabulary.commands["monkey"] = RunMonkey; }

}  // namespace hexwatch::play
