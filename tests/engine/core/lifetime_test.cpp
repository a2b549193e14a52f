/*
 * Checks what happens to delegates, events, shared instances and routines when the object behind
 * them goes away. Counter is the target for the first three, and Worker runs coroutines that note
 * the frame at which they get somewhere. Shared pointers held inside the coroutines show whether
 * their frames were really destroyed.
 */
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;

struct Counter : Trackable {
  void Add(int amount) { total += amount; }
  void Subtract(int amount) { total -= amount; }

  int total = 0;
};

TEST(Delegates, CompareByTargetAndMethodAndOutliveTheirTarget) {
  auto counter = std::make_unique<Counter>();
  Counter other;
  using Change = Delegate<void(int)>;
  const Change add(counter.get(), &Counter::Add);
  // The closure uses a raw pointer, so it must not run once the counter is gone. The delegate
  // prevents this by watching its target.
  const Change closure(counter.get(), [raw = counter.get()](int) { ++raw->total; });
  const Handle<Counter> handle = counter.get();
  EXPECT_EQ(add, Change(counter.get(), &Counter::Add));
  EXPECT_NE(add, Change(counter.get(), &Counter::Subtract));
  EXPECT_NE(add, Change(&other, &Counter::Add));
  add(2);
  closure(0);
  EXPECT_EQ(handle->total, 3);

  counter.reset();
  EXPECT_FALSE(handle);
  EXPECT_FALSE(add);
  // Both calls must do nothing now, as running either would touch freed memory.
  add(1);
  closure(0);
}

TEST(Delegates, AnEventIsWalkedAsASnapshot) {
  Counter counter;
  auto event = std::make_unique<Event<int>>();
  event->Add({&counter, [&](int) {
                // The first listener adds another and then destroys the event while it is being
                // walked. The added one must not run, or the total would be 5 - 5 = 0, and the
                // second one must still run.
                event->Add({&counter, &Counter::Subtract});
                event.reset();
              }});
  event->Add({&counter, &Counter::Add});
  (*event)(5);
  EXPECT_EQ(counter.total, 5);
}

TEST(Instances, DestroyingTheOwnerResetsEverything) {
  for (int run = 0; run < 2; ++run) {
    Instances instances;
    // The count starts from zero in both runs, so nothing is carried over from the first owner.
    EXPECT_EQ(++Shared<Counter>().total, 1);
  }
  EXPECT_EQ(FindShared<Counter>(), nullptr);
}

// Made first, so destroyed last: by then the counter, found just before, is gone and must not be found again.
struct LastToGo {
  explicit LastToGo(bool& seen) : counter_seen(seen) {}
  ~LastToGo() { counter_seen = FindShared<Counter>() != nullptr; }
  bool& counter_seen;
};

TEST(Instances, AnInstanceFoundBeforeTheEndIsNotFoundAfterItsDestruction) {
  // Starts as true, so only the destructor's own lookup can make it false.
  bool counter_seen = true;
  {
    Instances instances;
    Instances::Add(kTypeId<LastToGo>, std::make_shared<LastToGo>(counter_seen));
    Shared<Counter>().total = 3;
    EXPECT_EQ(FindShared<Counter>()->total, 3);
  }
  EXPECT_FALSE(counter_seen);
}

class Worker : public Component {
 public:
  Routine Work() {
    Note("first");
    co_await NextFrame();
    Note("next");
    co_await Rest(0.5f);
    co_await WaitUntil([&] { return true; });
    Note("rested");
    co_await WaitUnscaledSeconds(0.1f);
    Note("done");
  }

  Routine StopItself() {
    const auto held = token;
    // By the next frame the caller has stored the handle in running, which the nested routine
    // needs.
    co_await NextFrame();
    co_await StopFromNested();
    Note("went on");
  }

  Routine Loop() {
    const auto held = token;
    while (true) co_await NextFrame();
  }

  std::vector<std::string> notes;
  std::shared_ptr<int> token = std::make_shared<int>();
  RoutineHandle running;

 private:
  Routine Rest(float seconds) { co_await WaitSeconds(seconds); }

  Routine StopFromNested() {
    // This stops the outer routine that is awaiting this one. The note after it is still written,
    // but StopItself never resumes.
    StopRoutine(running);
    Note("stopped");
    co_return;
  }

  void Note(std::string_view what) { notes.push_back(fmt::format("{} {}", what, Time::FrameCount())); }
};

using Routines = EngineTest;

TEST_F(Routines, WaitByFramesScaledTimeAndRealTime) {
  auto& worker = GameObject::Create("Worker").AddComponent<Worker>();
  Time::SetScale(2);
  const RoutineHandle routine = worker.StartRoutine(worker.Work());
  ASSERT_TRUE(StepUntil([&] { return !routine; }));
  // At double speed 0.5 seconds pass in 0.25 real ones, or 15 frames at 60 per second: 1 + 15 =
  // 16. The unscaled 0.1 seconds take 6 more. A condition that already holds costs no frame.
  EXPECT_THAT(worker.notes, ElementsAre("first 0", "next 1", "rested 16", "done 22"));
}

TEST_F(Routines, MayBeStoppedFromInside) {
  auto& worker = GameObject::Create("Worker").AddComponent<Worker>();
  worker.running = worker.StartRoutine(worker.StopItself());
  Step(3);
  EXPECT_THAT(worker.notes, ElementsAre("stopped 1"));
  // Only the worker's own pointer is left, so the stopped coroutine has released its copy.
  EXPECT_EQ(worker.token.use_count(), 1);
}

TEST_F(Routines, EndWhenTheirOwnerIsHiddenOrDestroyed) {
  auto& worker = GameObject::Create("Worker").AddComponent<Worker>();
  const std::weak_ptr<int> token = worker.token;
  RoutineHandle routine = worker.StartRoutine(worker.Loop());
  worker.object().SetActive(false);
  // Hiding ends the routine at once, without a step, and showing the object again needs a new
  // start.
  EXPECT_FALSE(routine);

  worker.object().SetActive(true);
  routine = worker.StartRoutine(worker.Loop());
  worker.object().Destroy();
  Step();
  EXPECT_FALSE(routine);
  // The worker no longer exists here, which is why a weak pointer was taken beforehand.
  EXPECT_TRUE(token.expired());
}

}  // namespace
}  // namespace hexwatch
