/*
 * Checks the helpers that the rest of the framework leans on: dates, searches in the object tree,
 * angles and bits, fields by name, lists as text, parameters, object pools and the spawner. Most
 * tests call a helper directly and compare its result at the edges of its range. The pool and
 * spawner tests work on live objects, so there the order of calls and the number of steps decide
 * the result.
 */
#include "framework/util/util.h"

#include "data/util/csv_converter.h"
#include "framework/params.h"
#include "framework/util/object_instance.h"
#include "framework/util/object_pool.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;
using UtilTest = EngineTest;

// The game clock is nine hours ahead of UTC. 18:59:59 is 03:59:59 on the 31st, one second before
// the change; 19:00:00 is exactly four, which already belongs to the new day, so the next change
// is a day later. 14:59:59 is 23:59:59 and shows that midnight changes nothing.
TEST_F(UtilTest, TheGameDayChangesAtFourOnTheGameClock) {
  const auto change_after = [](const char* utc) { return FormatDate(Util::GetGameChangeDate(*ParseDate(utc))); };
  EXPECT_EQ(change_after("2030-12-30 18:59:59"), "2030-12-31 04:00:00");
  EXPECT_EQ(change_after("2030-12-30 19:00:00"), "2031-01-01 04:00:00");
  EXPECT_EQ(change_after("2030-12-31 14:59:59"), "2031-01-01 04:00:00");
}

TEST_F(UtilTest, APeriodHoldsItsBoundsAndMayBeOpen) {
  // The 700 ms are there to show that whole seconds are compared: an end of 09:05:00 still holds
  // this time.
  const DateTime time = *ParseDate("2030-05-01 09:05:00") + Milliseconds(700);
  const struct {
    const char* start;
    const char* end;
    bool holds;
  } cases[] = {
      {"0000-00-00 00:00:00", "", true},
      {"2030-05-01 09:05:00", "2030-05-01 09:05:00", true},
      {"2030-05-01 09:05:01", "", false},
      {"", "2030-05-01 09:04:59", false},
      {"soon", "", false},
      {"2020-01-01 00:00:00", "0000-00-00 00:00:00", true},
  };
  // An empty or all-zero bound leaves its side open, while one that cannot be read makes the
  // period fail. The time is passed both as a value and as text, and both must agree.
  for (const auto& [start, end, holds] : cases) {
    EXPECT_EQ(Util::CheckBetweenTime(time, start, end), holds) << start << " to " << end;
    EXPECT_EQ(Util::CheckBetweenTime(Util::ConvDateTimeString_UTC(time), start, end), holds) << start << " to " << end;
  }

  // Ten hours back from 09:05 is 23:05 on the day before, so the local date differs from the UTC
  // one.
  WallClock::SetVirtual(time, std::chrono::hours(-10));
  EXPECT_EQ(Util::ConvDateTimeString_Local(time, "MM/dd"), "04/30");
}

TEST_F(UtilTest, ASearchGoesDepthFirstAndARouteByDirectChildren) {
  // The names repeat on purpose: the top, its second child and a grandchild below the inactive A
  // are all called X.
  GameObject& top = Build("{name: X, children: [{name: A, active: false, children: [{name: X}]}, {name: X}]}");
  // The top itself does not count as a match, and the inactive A is searched too. Its child comes
  // before the second child of the top.
  EXPECT_EQ(Util::FindChildGameObjectByName(top, "X")->Path(), "X/A/X");
  EXPECT_EQ(Util::TraverseHierarchyTree(top, "X")->Path(), "X/X");
  EXPECT_EQ(Util::TraverseHierarchyTree(top, ""), &top);
  // A route starts at the children of the top: "X/A" asks for an A below the child X, which has
  // none.
  EXPECT_EQ(Util::TraverseHierarchyTree(top, "X/A"), nullptr);

  // The Try form keeps quiet about a miss. The others log an error, both for a missing object and
  // for one without an Image.
  EXPECT_EQ(Util::TryFindChildGameObjectByName(top, "Quiet"), nullptr);
  EXPECT_EQ(Util::FindChildImageByName(top, "Loud"), nullptr);
  EXPECT_EQ(Util::FindChildImageByName(top, "A"), nullptr);
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Loud"), HasSubstr("X/A has no Image")));
}

TEST_F(UtilTest, AnglesAndBits) {
  // Up is 0 and angles grow counterclockwise, so left is 90 and right is -90. The length of the
  // direction plays no part.
  const std::pair<Vec2, float> directions[] = {{{0, 2}, 0},    {{1, 0}, -90},   {{-1, 0}, 90},
                                               {{0, -1}, 180}, {{-1, -1}, 135}, {{1, -1}, -135}};
  for (const auto& [direction, degrees] : directions)
    EXPECT_NEAR(Util::GetVec2EulerRotation(direction), degrees, 0.001);
  // 540 - 360 = 180, and -180 becomes 180 as well: the range includes its upper end and not its
  // lower one.
  EXPECT_EQ(Util::LimitEulerAngle180(540), 180);
  EXPECT_EQ(Util::LimitEulerAngle180(-180), 180);
  // The 5 sets bits 0 and 2 and the leading 8 sets bit 31, the top bit of a 32-bit number.
  EXPECT_THAT(Util::GetBitFlagList(0x8000'0005), ElementsAre(0, 2, 31));
}

// FIELDS is what makes `count` reachable by its name.
struct Sample {
  int count = 1;
  FIELDS(count)
};

TEST_F(UtilTest, AFieldIsSetByNameOnlyWithItsExactType) {
  Sample sample;
  Util::SetValueByPropertyName(&sample, "count", 2);
  // A float is not converted for an int field, and the name in the next call differs in case. Both
  // calls change nothing, so the 2 stays.
  Util::SetValueByPropertyName(&sample, "count", 3.0f);
  Util::SetValueByPropertyName(&sample, "Count", 4);
  EXPECT_EQ(*Util::GetValueByPropertyName(&sample, "count").As<int>(), 2);
}

TEST_F(UtilTest, ListsSurviveTheirTextAndMalformedTextIsNoList) {
  EXPECT_EQ(CSVConverter::IntArrayToCSV({3, -1, 20}), "3,-1,20");
  EXPECT_THAT(CSVConverter::CSVToIntArray("3, -1 ,20"), Optional(ElementsAre(3, -1, 20)));
  // An empty text, an empty entry, a letter and a number one above the largest int each spoil the
  // whole list: the result is no value, not a shorter list.
  for (const char* bad : {"", "1,,2", "1,x", "2147483648"})
    EXPECT_EQ(CSVConverter::CSVToIntArray(bad), std::nullopt) << bad;
  // The empty last entry must survive the way to text and back.
  EXPECT_THAT(CSVConverter::CSVToStringArray(CSVConverter::StringArrayToCSV({"a", ""})),
              Optional(ElementsAre("a", "")));
}

TEST_F(UtilTest, ParamsCarryNumbersAsTextAndFallBack) {
  const Params params{{"id", UnitID::gaia}, {"mode", "list"}};
  // The enum value is stored as its number in text form, and GetEnum() turns it back.
  EXPECT_EQ(params.Get("id"), "1");
  EXPECT_EQ(params.GetEnum<UnitID>("id"), UnitID::gaia);
  // "list" is not a number, so the fallback is returned.
  EXPECT_EQ(params.GetInt("mode", -1), -1);
  EXPECT_EQ(Params({{"URL", "page"}}).Get("URL"), "page");
}

// `object` is null until Initialize() has run, so GetGameObject() must not be called before it.
struct Token : IClassPoolable {
  void Initialize(GameObject& obj) override { object = &obj; }
  GameObject& GetGameObject() override { return *object; }
  GameObject* object = nullptr;
};

TEST_F(UtilTest, APoolRentsFreeItemsBeforeItGrows) {
  GameObject& original = GameObject::Create("Original");
  original.AddComponent<Component>();
  GameObject& elsewhere = GameObject::Create("Elsewhere");

  // Two copies to begin with. `first` is returned and comes back at the next Rent(); with both out
  // again, the Rent() after that has to add a third.
  ObjectPool objects(original, nullptr, 2);
  GameObject& first = objects.Rent();
  EXPECT_NE(&objects.Rent(), &first);
  objects.Return(first);
  EXPECT_EQ(&objects.Rent(), &first);
  EXPECT_TRUE(objects.Rent().IsActive());
  EXPECT_EQ(objects.GetPool().size(), 3);
  first.SetParent(&elsewhere);
  objects.ResetObjectPool();
  // A reset switches the copies off but leaves them under the parent that a user gave them.
  EXPECT_TRUE(!first.IsActive() && first.parent() == &elsewhere);

  ClassObjectPool<Token> tokens(original, nullptr, 0);
  Token& token = tokens.Rent();
  token.object->SetParent(&elsewhere);
  tokens.ResetObjectPool();
  // Unlike the plain pool, this one takes its objects back from a foreign parent on a reset, and
  // then rents the same token again. It began with no items, so the first Rent() had to make it.
  EXPECT_NE(token.object->parent(), &elsewhere);
  EXPECT_EQ(&tokens.Rent(), &token);

  MonoClassObjectPool<Component> components(original, nullptr, 1);
  // The rented object is destroyed from outside. After the step the pool must hand out a live
  // component and not the dead one.
  components.Rent().object().Destroy();
  Step();
  EXPECT_TRUE(components.Rent().IsActiveAndEnabled());
}

TEST_F(UtilTest, ASpawnerKeepsPlacingShortLivedCopies) {
  Shared<ComponentRegistry>().Add<ObjectInstance>();
  AddLayout("spark", "{tag: Spark}");
  Build("{at: [1, 2, 3], ObjectInstance: {prefab: spark, StartTime: 0.5, RepeatTime: 1, DestroyTimeDelay: 1.5}}");
  std::vector<int> counts;
  // Moves the samples to 0.25 s, 0.75 s and so on, halfway between the moments at which copies
  // come and go.
  Step(kStepsPerSecond / 4);
  for (int i = 0; i < 6; ++i, Step(kStepsPerSecond / 2))
    counts.push_back(std::ssize(World::Instance().FindAllWithTag("Spark")));
  // Copies come at 0.5, 1.5 and 2.5 s and live for 1.5 s. At 1.75 s the first two overlap, at 2.25
  // s the first has gone, and at 2.75 s the third has joined the second.
  EXPECT_THAT(counts, ElementsAre(0, 1, 1, 2, 1, 2));
  EXPECT_EQ(World::Instance().FindWithTag("Spark")->transform().WorldPosition(), Vec3(1, 2, 3));
}

// A period that is not a whole number of steps must not push every later copy one step further back.
TEST_F(UtilTest, ASpawnerKeepsItsCadenceBetweenSteps) {
  Shared<ComponentRegistry>().Add<ObjectInstance>();
  AddLayout("spark", "{tag: Spark}");
  // A period of 0.125 s is 7.5 steps. The long delay keeps every copy alive, so the count below is
  // the number of copies made.
  Build("{ObjectInstance: {prefab: spark, RepeatTime: 0.125, DestroyTimeDelay: 60}}");
  // One step short of 3 s: copies at 0, 0.125 and so on up to 2.875 s make 24, and the next is due
  // at 3 s. With each wait rounded up to 8 steps there would be 23.
  Step(3 * kStepsPerSecond - 1);
  EXPECT_EQ(std::ssize(World::Instance().FindAllWithTag("Spark")), 24);
}

}  // namespace
}  // namespace hexwatch
