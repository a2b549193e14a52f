/*
 * Tests the machinery under the build steps: reading YAML and CSV into records, collecting
 * problems, replacing output, the fingerprint of the sources, the blob cache and the job pool.
 * Most tests write sources, pass steps to Run and look at the problems and the files. The cache
 * and pool tests use real threads and hold them at chosen points, so that the result does not hang
 * on timing by chance.
 */
#include <atomic>
#include <latch>
#include <thread>

#include "builder/pipeline/job_pool.h"
#include "builder/pipeline/records.h"
#include "builder_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A field that a row leaves out keeps the default given here, so `- {id: 3}` comes out with an
// empty note and no amounts.
struct Reward {
  int id = 0;
  std::string note;
  std::vector<int> amounts;
  FIELDS(id, note, amounts)
};

// PublishTable hands back each row with the place it was read from. Declaring the ids with that
// place is what lets a repeated id be reported along with where it was first given.
void PublishRewards(Build& build) {
  for (const auto& row : PublishTable<Reward>(build, "rewards", Destination::Master("rewards"))) {
    build.Declare("reward", row.id, row.where);
  }
}

using PipelineTest = BuilderTest;

TEST(SourceTest, ScalarsBecomeNumbersOnlyWhenPlainlyMeant) {
  // A quoted 3, a leading zero, an underscore, `inf` and `y` stay text, though some YAML readers
  // would convert them. An alias such as *a yields the same value as its anchor.
  const SourceNode list = ParseYaml(R"([1, -2.5, "3", 007, 1_0, inf, y, true, ~, &a [4], *a])", "f");
  EXPECT_EQ(list.ToJson().Dump(), R"([1,-2.5,"3","007","1_0","inf","y",true,null,[4],[4]])");
}

TEST_F(PipelineTest, GathersATableFromCsvAndYamlFiles) {
  // Packs the odd cases of CSV into one file: a byte order mark, both kinds of line end, a comment
  // with a comma, an empty line, a quoted cell with a line break and doubled quotes, and a last
  // row without a line end. The cell " 40 " loses its spaces but stays text, because `note` is a
  // string.
  Source("rewards/a.csv",
         "\xEF\xBB\xBFid,note,amounts\r\n# Comment, with a comma\n\n1,\"two\nlines, \"\"quoted\"\"\",\"[1, 2]\"\r\n2, "
         "40 ,");
  Source("rewards/b.yaml", "- {id: 3}");
  EXPECT_THAT(Run({PublishRewards}), IsEmpty());
  EXPECT_EQ(Output("masters/rewards.json"), R"([{"id":1,"note":"two\nlines, \"quoted\"","amounts":[1,2]},)"
                                            R"({"id":2,"note":"40","amounts":[]},{"id":3,"note":"","amounts":[]}])");
}

TEST_F(PipelineTest, NamesTheFileAndLineOfAFaultyRow) {
  const struct {
    std::string file, text, problem;
  } cases[] = {
      {"rewards.yaml", "- id: 1\n- note: a\n  id: x", "rewards.yaml:3: id: expected a whole"},
      {"rewards.yaml", "- id: 1\n- {id: 2, nose: a}", "rewards.yaml:2: unknown field 'nose'"},
      {"rewards.yaml", "- id: 1\n  id: 2", "rewards.yaml:2: id: given twice"},
      {"rewards.yaml", "- id: 1\n- id: 1", "rewards.yaml:2: reward 1 is also in rewards.yaml:1"},
      {"rewards.yaml", "- id: 1\n- {id: 2]", "rewards.yaml:2: "},
      {"rewards.csv", "id,note\n1,\"a\nb\"\n2", "rewards.csv:4: 1 cells, but the header has 2"},
      {"rewards.csv", "id,note\n1,\"open\n", "rewards.csv:2: a quote is not closed"},
  };
  for (const auto& [file, text, problem] : cases) {
    // A rewards.yaml left from an earlier case would otherwise still be there beside the
    // rewards.csv of a later one.
    remove_all(options_.source);
    Source(file, text);
    EXPECT_THAT(Run({PublishRewards}), ElementsAre(StartsWith(problem)));
  }
}

TEST_F(PipelineTest, CarriesOnAfterProblemsAndListsThemAll) {
  const auto problems = Run({[](Build& build) {
    // A reference may come before the thing it names, as "Later" does, so references are judged
    // once the steps are done. The problems come out sorted by file and line, not in the order in
    // which they arose.
    build.Refer("address", "Later", {"a", 1});
    build.Refer("address", "Never", {"a", 2});
    // An exception in a spawned job becomes a problem at the place given to Spawn, and the build
    // goes on.
    build.Spawn({"b", 1}, [] { throw std::runtime_error("broken"); });
    build.Spawn({"b", 2}, [&] { build.Publish(Destination::Resource("../x"), Json(1), {"b", 2}); });
    build.Publish(Destination::Address("Later"), Json(1), {"c", 1});
    build.Publish(Destination::Address("Later"), Json(2), {"c", 2});
  }});
  EXPECT_THAT(problems,
              ElementsAre("a:2: there is no address Never", "b:1: broken", "b:2: resources/../x.json leaves its folder",
                          "c:2: catalogue/Later is also published by c:1"));
  // Of two publications to one address the first stands, and the second is merely reported.
  EXPECT_EQ(Download("Later"), "1");
}

TEST_F(PipelineTest, ALaterBuildReplacesAndRemovesFiles) {
  const auto publishing = [](std::string name, int value) {
    return [=](Build& build) {
      build.Publish(Destination::Resource(name), Json(value), {});
      build.Publish(Destination::Resource("kept"), Json(value), {});
      build.Publish(Destination::Address("A"), Json(value), {});
    };
  };
  Run({publishing("old", 1)});
  Run({publishing("new", 2)});
  EXPECT_EQ(Output("resources/old.json"), std::nullopt);
  EXPECT_EQ(Output("resources/kept.json"), "2");
  // Catalogue files are named by the hash of their content, so the new value lands in a new file
  // and the old one has to be removed.
  EXPECT_EQ(Output("catalogue/" + CatalogFilePath(ContentHash("1"))), std::nullopt);
  EXPECT_EQ(Download("A"), "2");
  EXPECT_EQ(BlobCache(options_.cache).Store("1").Read(), "1");
}

TEST_F(PipelineTest, TheFingerprintFollowsTheSources) {
  // Makes a new SourceTree for each call, so that the files are looked at afresh.
  const auto fingerprint = [&] { return SourceTree(options_.source).Fingerprint(); };
  Source("a.yaml", "1");
  const std::string first = fingerprint();
  Source(".a.yaml.swp", "");
  EXPECT_EQ(fingerprint(), first);
  const Path file = options_.source / "a.yaml";
  // The content stays the same and the time moves back, so the fingerprint must react to any
  // change of time, not just to a newer one.
  last_write_time(file, last_write_time(file) - std::chrono::seconds(1));
  EXPECT_NE(fingerprint(), first);
}

TEST_F(PipelineTest, CachesThatShareAFolderMakeEachResultOnce) {
  std::atomic<int> made = 0;
  const auto get = [&](const Recipe& recipe) {
    // Each call opens its own BlobCache, so the threads have nothing in common but the folder, as
    // separate builds would.
    return BlobCache(options_.cache).Get(recipe, [&] {
      ++made;
      // Keeps the first result in the making long enough for the other threads to ask for it too.
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
      return std::string("result");
    });
  };
  // The parts "ab", "c" and "a", "bc" join to the same text, yet must be two recipes. That is why
  // the count rises to 2 below.
  const Recipe recipe = Recipe("test 1").Add("ab").Add("c");
  {
    // The threads join at the end of this block, before `made` is read.
    std::vector<std::jthread> builds;
    for (int i = 0; i < 4; ++i) builds.emplace_back([&] { EXPECT_EQ(get(recipe).Read(), "result"); });
  }
  EXPECT_EQ(made, 1);

  get(Recipe("test 1").Add("a").Add("bc"));
  EXPECT_EQ(made, 2);
  // A result whose file has vanished is made again, not reported as present.
  remove(get(recipe).file);
  EXPECT_EQ(get(recipe).Read(), "result");
  EXPECT_EQ(made, 3);
}

// A long job that is added late still starts before the short ones that wait, so that it does not run alone at the end.
TEST(JobPoolTest, LongJobsGoAheadOfTheWaitingOnesInTheirOwnOrder) {
  std::vector<std::string> order;
  // With one worker the jobs run one after another, so `order` needs no lock and shows the order
  // of the queue.
  JobPool pool(1);
  // Holds the only worker while the test adds the jobs behind it.
  const auto hold_worker = [&](std::latch& started, std::latch& go_on) {
    pool.Add([&] {
      started.count_down();
      go_on.wait();
    });
    // Returns once the worker has taken the holding job. Otherwise a job from AddFirst could slip
    // in ahead of it.
    started.wait();
  };
  const auto job = [&](std::string name) { return [&order, name] { order.push_back(name); }; };

  std::latch first_held(1);
  std::latch first_round(1);
  hold_worker(first_held, first_round);
  pool.Add(job("short 1"));
  pool.AddFirst(job("long 1"));
  pool.Add(job("short 2"));
  pool.AddFirst(job("long 2"));
  first_round.count_down();
  pool.Wait(nullptr);

  // The second round shows that the long jobs' place at the front starts afresh once the earlier
  // ones have run. A latch cannot be raised again, so this round needs its own pair.
  std::latch second_held(1);
  std::latch second_round(1);
  hold_worker(second_held, second_round);
  pool.Add(job("short 3"));
  pool.AddFirst(job("long 3"));
  second_round.count_down();
  pool.Wait(nullptr);
  EXPECT_THAT(order, ElementsAre("long 1", "long 2", "short 1", "short 2", "long 3", "short 3"));
}

}  // namespace
}  // namespace hexwatch
