/*
 * Drives the world step by step and checks the order and timing of component hooks, cloning, scene
 * loading and pointer input. Each Probe writes its name and the hook that ran to one shared
 * journal, which the tests empty with TakeJournal and compare with the exact sequence expected.
 * Changes made between or during steps thus show up as entries that appear, move or stay away.
 */
#include "engine/platform/input.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using Journal = std::vector<std::string>;

class Probe : public Component {
 public:
  Callback on_update;
  OptionalHandle<Probe> partner;
  FIELDS(partner)

 private:
  // Tells whether references from a layout or a clone are already bound when this hook runs.
  void OnCreate() override { Note(partner ? "create with partner" : "create"); }
  void OnStart() override {
    Note("start");
    StartRoutine(Tick());
  }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override {
    Note("update");
    on_update();
  }
  void OnLateUpdate() override { Note("late"); }
  void OnDestroy() override { Note("destroy"); }

  Routine Tick() {
    while (true) {
      // Waiting comes first, so a probe writes no "routine" in the step in which it starts.
      co_await NextFrame();
      Note("routine");
    }
  }
  void Note(std::string_view what) { Shared<Journal>().push_back(fmt::format("{} {}", name(), what)); }
};

class WorldTest : public EngineTest {
 protected:
  WorldTest() { Shared<ComponentRegistry>().Add<Probe>(); }
  // Empties the journal as it returns it, so each call gives only what was written since the last.
  static Journal TakeJournal() { return std::exchange(Shared<Journal>(), {}); }
};

TEST_F(WorldTest, AStepRunsItsPhasesInOrder) {
  auto& a = GameObject::Create("A").AddComponent<Probe>();
  Step();
  const Handle<Probe> b = &GameObject::Create("B").AddComponent<Probe>();
  // Runs in the middle of the update phase. B still gets its update and late update, as
  // destruction waits for the end of the step; C is created at once but does not start in this
  // step.
  a.on_update = {this, [&] {
                   b->object().Destroy();
                   GameObject::Create("C").AddComponent<Probe>();
                 }};
  TakeJournal();
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("B start", "A fixed", "B fixed", "A update", "C create", "B update",
                                         "A routine", "A late", "B late", "B destroy"));
  EXPECT_FALSE(b);
}

TEST_F(WorldTest, HooksWaitForTheFirstActivation) {
  GameObject& root = Build("{name: Root, tag: Mark, active: false, children: [{name: Child, Probe: {}}]}");
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre());
  // Find also reaches inactive objects, while FindWithTag passes over them.
  EXPECT_EQ(World::Instance().Find("Root"), &root);
  EXPECT_EQ(World::Instance().FindWithTag("Mark"), nullptr);

  // Switched on twice, yet the journal below must hold a single "create".
  root.SetActive(true);
  root.SetActive(false);
  root.SetActive(true);
  EXPECT_EQ(World::Instance().FindWithTag("Mark"), &root);
  Step();
  EXPECT_THAT(TakeJournal(), ElementsAre("Child create", "Child start", "Child fixed", "Child update", "Child late"));
}

TEST_F(WorldTest, ClonesReferToTheirOwnPartsAndShareTheRest) {
  GameObject& root = Build(R"(
    name: Root
    children:
      - {name: Outside, Probe: {}}
      - name: Row
        Probe: {partner: Cell}
        children: [{name: Cell, active: false, at: [3, 4], Probe: {partner: Outside}}])");
  TakeJournal();
  Probe& row = Clone(*root.Find("Row")->GetComponent<Probe>(), &root);
  // The copied Cell is inactive like its original, so it writes nothing.
  EXPECT_THAT(TakeJournal(), ElementsAre("Row create with partner"));
  // A reference to something inside the copied tree moves to the copy; the one to Outside, which
  // lies beyond it, stays on the original.
  EXPECT_EQ(&row.partner->object(), row.object().FindChild("Cell"));
  EXPECT_EQ(&row.partner->partner->object(), root.Find("Outside"));
  EXPECT_EQ(row.partner->transform().AnchoredPosition(), Vec2(3, 4));
}

TEST_F(WorldTest, ScenesHoldUntilAllowedAndUpdateInTheStepAfter) {
  AddLayout("scenes/Main", "{name: Main, Probe: {partner: Last}, children: [{name: Last, Probe: {enabled: false}}]}");
  World& world = World::Instance();
  EXPECT_EQ(world.LoadSceneAsync("Missing"), nullptr);
  const auto load = world.LoadSceneAsync("Main", Activation::Held);
  Step(3);
  // A held load stops here, with its scene not yet to be found, however many steps pass.
  EXPECT_EQ(load->Progress(), 0.9f);
  EXPECT_EQ(world.FindScene("Main"), nullptr);

  load->AllowActivation();
  Step();
  EXPECT_TRUE(load->IsDone());
  // The step that activates the scene only creates; start and the updates follow in the next one.
  // Last is disabled, so it gets no start or update, but it is created and destroyed.
  EXPECT_THAT(TakeJournal(), ElementsAre("Main create with partner", "Last create"));

  world.SetActiveScene(*world.FindScene("Main"));
  // New objects go into the active scene, so this one disappears along with Main.
  const Handle<GameObject> loose = &GameObject::Create("Loose");
  const auto unload = world.UnloadSceneAsync("Main");
  Step();
  EXPECT_TRUE(unload->IsDone());
  EXPECT_FALSE(loose);
  EXPECT_THAT(TakeJournal(),
              ElementsAre("Main start", "Main fixed", "Main update", "Main late", "Main destroy", "Last destroy"));
}

TEST_F(WorldTest, APressAndItsReleaseTakeAStepEach) {
  using enum PointerInput::Action;
  // Events are held back once a step has its press or release: Move and Press, then Move and
  // Release, then Press, then nothing, which leaves the pointer held.
  for (const auto action : {Move, Press, Move, Release, Press}) Input::Queue(PointerInput{action, {5, 6}});
  std::string seen;
  for (int i = 0; i < 4; ++i) {
    Step();
    const PointerState& pointer = Input::Pointer();
    // Pressed is asked before held, so a step with a new press gives 'v' and not '-'.
    seen += pointer.pressed ? 'v' : pointer.released ? '^' : pointer.held ? '-' : ' ';
  }
  EXPECT_EQ(seen, "v^v-");
}

}  // namespace
}  // namespace hexwatch
