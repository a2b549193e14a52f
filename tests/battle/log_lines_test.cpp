// The lines that the battle's map, units, enemies and skills write to the log, each at its level: a plain line, a
// warning or an error. Each case drives the path that writes one and looks for it.
#include "assets/battle_resource_manager.h"
#include "battle/enemies/shooting_manager.h"
#include "battle/enemies/wave_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/quo_collision.h"
#include "battle/map/vfx_manager.h"
#include "battle/skills/skill.h"
#include "battle/skills/skill_areas.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/trap_manager.h"
#include "battle/units/battle_unit_data.h"
#include "battle/units/unit_parameters.h"
#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "support/battle_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using enum SkillID;

// The fixture's functions, open to the cases of the table.
struct Battle : BattleTest {
  using BattleTest::Deploy;
  using BattleTest::Dummy;
  using BattleTest::EndBattle;
  using BattleTest::kCentre;
  using BattleTest::kHP;
  using BattleTest::kMainRoute;
  using BattleTest::Master;
  using BattleTest::PrepareMorphs;
  using BattleTest::Row;
  using BattleTest::Run;
  using BattleTest::Schedule;
  using BattleTest::Spawn;
  using BattleTest::stage;
  using BattleTest::Stand;
  using BattleTest::StartBattle;
  using BattleTest::Step;
  using BattleTest::UseSkill;

  // A unit of the behaviour table whose row passes the test.
  static UnitID AUnit(const std::function<bool(const UnitChar&)>& fits) {
    // The scan goes in table order and stops at the first row that fits, so the unit a case gets
    // depends on the order of UnitCharDef's rows. Reordering the table can hand a case another
    // unit without any change here.
    for (const UnitChar& row : UnitCharDef::Rows()) {
      if (fits(row)) return row.Id;
    }
    // ADD_FAILURE records the failure but doesn't leave the function, so a value still has to be
    // returned. The stand-by sol is a unit that other cases deploy, and lets the case run on to
    // its checks.
    ADD_FAILURE() << "no unit fits";
    return UnitID::sol;
  }
  // Compares dbgCh1 alone. A unit that holds the trait in some other column isn't found and ends
  // in AUnit's failure.
  static UnitID WithTrait(SkillID trait) {
    return AUnit([=](const UnitChar& row) { return row.dbgCh1 == trait; });
  }
  // The counterpart of WithTrait for the skill a unit uses: UseSkill on the unit found here runs
  // the skill named.
  static UnitID WithSkill(SkillID skill) {
    return AUnit([=](const UnitChar& row) { return row.dbgSkill == skill; });
  }
  // The manager takes a list of records, so the single one is passed as a span of length 1 that
  // points at the caller's object. Many cases pass a braced temporary, which is gone once the
  // call's full expression ends, so the span must not be used after the call.
  static void Register(UnitEntity& owner, const BattleParams& record) {
    SkillManager::instance()->RegListBattleParams(owner, std::span(&record, 1));
  }
  // The unit that stands on its cell half a second after it used its skill.
  UnitEntity& Transform(UnitEntity& unit) {
    // The cell is read before the skill is used, because a morph puts another entity in the unit's
    // place. From there on only the cell counts: the result is whoever stands on it, and the
    // reference passed in isn't used again.
    const Cell cell = unit.ColRow();
    UseSkill(unit);
    Run(0.5f);
    return *LogicMapManager::instance()->GetGroundUnit(cell);
  }
  // PrepareMorphs has to come before the deployment and the skill that rely on it. The result is
  // the new form, so handing it to Transform once more uses the form's own skill, which is how the
  // cases that change back are written.
  UnitEntity& Transformed(UnitID base) {
    PrepareMorphs();
    return Transform(Deploy(base));
  }
  // GoogleTest declares TestBody pure virtual, and this empty body satisfies it for Battle. The
  // class that TEST_P generates overrides it again, and that body is the one that runs.
  void TestBody() override {}
};

// The cases fill this aggregate by position, so a new field belongs at the end with a default, or
// each row of the tables has to change. The name serves only for printing and needn't be unique:
// "enemy kind" stands twice in one table, with different texts and levels.
struct Case {
  const char* name;
  LogLevel level;
  // Searched for as a substring of the message, byte for byte, so leading spaces and full-width
  // characters count. Where the text ends in a number, that number mostly comes from the arguments
  // in drive, and the two must be changed together.
  std::string text;
  // Gets the fixture itself, so whatever it deploys or changes is still there when the test body
  // makes its checks after it returns.
  std::function<void(Battle&)> drive;
  // The errors that the path logs besides its own line, as the game's rules have it, one entry for each time it comes:
  // any other error fails the case, and so does one of these that does not come.
  std::vector<std::string> also_errors = {};
  // The case's own line is an error that the battle fixture takes where it comes, and fails the test if it does not:
  // the end of the waves.
  bool fixture_takes_it = false;
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name as the parameter
// of a failed test. Without it the report would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& out, const Case& c) { return out << c.name; }

// Battle supplies the fixture and the functions for the cases, WithParamInterface supplies
// GetParam. As a member, log is built after the Battle base and destroyed before it, and is
// already in place when SetUp and the case's drive run.
class BattleLogTest : public Battle, public testing::WithParamInterface<Case> {
 protected:
  LoggedLines log;
};

// Runs the case's drive, then makes three checks: at least one line holds the text, each line that
// holds it has the expected level, and the errors logged are exactly those the case names.
TEST_P(BattleLogTest, WritesTheLineAtItsLevel) {
  const Case& c = GetParam();
  // An ASSERT inside a drive returns from the lambda only, so the checks below are made even after
  // one has failed there.
  c.drive(*this);
  std::vector<LogLevel> levels;
  for (const LoggedLine& line : log.Take()) {
    // Only the levels are kept, one for each matching line. How often the line comes doesn't
    // matter, but a single match at another level fails the case, so the text has to be specific
    // enough not to hit unrelated lines.
    if (line.message.find(c.text) != std::string::npos) levels.push_back(line.level);
  }
  // Needed beside the next check, since Each holds for an empty list: a line that was not written
  // at all would otherwise pass.
  EXPECT_THAT(levels, testing::Not(testing::IsEmpty())) << "no line holds \"" << c.text << "\"";
  EXPECT_THAT(levels, testing::Each(c.level)) << c.text;

  // Each of the path's errors comes once: they are exactly the expected ones.
  std::vector<testing::Matcher<const std::string&>> expected;
  for (const std::string& text : c.also_errors) expected.push_back(testing::HasSubstr(text));
  // A case at error level expects its own line among the errors without naming it in also_errors.
  // Where the fixture takes the error, it must not be expected here as well, or the match below
  // would come up one short.
  if (c.level == LogLevel::Error && !c.fixture_takes_it) expected.push_back(testing::HasSubstr(c.text));
  // Matches errors and expectations one to one in whatever order they come. With nothing expected,
  // it demands that no error was logged. In "skill missing" the own line is plain, so the one
  // entry of also_errors is the only error allowed.
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(expected)) << "the errors that the case expects";
}

// Goes through ApplyDamage with a blow far beyond the others in these cases, so the death follows
// the path of damage. The DEAD line is written within the call; the lines about the removal need a
// Run after it.
void Kill(UnitEntity& unit) { unit.ApplyDamage(1e9f); }

// A unit that blocks an enemy for a few seconds, each striking the other.
UnitEntity& Fight(Battle& b, UnitID id = UnitID::sol, const EnemyData& kind = Battle::Dummy()) {
  // The unit is deployed first and the enemy is put on the unit's own cell, which is what makes
  // the unit block it. Both then have three seconds to strike. The enemy's kind can be changed by
  // the caller, for instance to MaxHP = 1 for a quick kill.
  UnitEntity& unit = b.Deploy(id);
  b.Stand(unit.ColRow(), kind);
  b.Run(3);
  return unit;
}

// Finds the first unit with this kind of action that also has a skill. Without the second
// condition the choice could fall on a unit without one, whose deployment goes the way that the
// "no skill" case tests.
UnitID Acting(ACTION_TYPE type) {
  return Battle::AUnit([=](const UnitChar& row) { return row.typeAction == type && row.dbgSkill != None; });
}

// A unit with an enemy two cells ahead of it.
void Aim(Battle& b, UnitID id) {
  // Sets bits 5, 6 and 7 of the range mask, 224 in all. The master row is changed before Deploy,
  // so that the change is in place when the unit is set up; Special does the same.
  b.Master(id).Rank1_LowerRange = 0b111 << 5;
  b.Deploy(id);
  b.Stand({6, 3});
  b.Run(3);
}

// As the special functions are tried: one use, two enemies ahead, a hurt ally behind.
void Special(Battle& b, UnitID id) {
  b.Master(id).Rank1_LowerRange = 0b111 << 5;
  // The ally's mask is cleared, where the tested unit has three bits set, so that the ally is
  // there to be hurt and not to take part.
  b.Master(UnitID::lute).Rank1_LowerRange = 0;
  BattleParams& row = b.Row(UnitCharDef::Find(id)->dbgSkill);
  // One use is all the record has, so the skill's effect has to come in the first action after
  // UseSkill.
  row.counter = 1;
  // The row's sp fields mean what the skill in question makes of them, so one value doesn't suit
  // each unit: pius gets a full 1, the others 0.6.
  row.sp0 = id == UnitID::pius ? 1 : 0.6f;
  row.sp2 = 1.5f;
  UnitEntity& unit = b.Deploy(id);
  // The hurt ally and both enemies must be in place before UseSkill, since the effect looks for
  // them when it runs. The ally stands at column 3, the enemies at columns 5 and 6.
  b.Deploy(UnitID::lute, {3, 3}).ApplyDamage(500);
  b.Stand({6, 3});
  b.Stand({5, 3});
  b.UseSkill(unit);
  b.Run(1.9f);
}

// A wave of dummies along the main route, all at once.
EnemyWave::Cycle Dummies(int count) {
  // The parentheses build `count` default pops, which share the same timing and so come at once.
  // Dummies(2) gives a cycle of two enemies, and that is the 2 in the " TOTAL ENEMIES = 2" case.
  return {.mEnemyNameId = "dummy", .mRouteId = Battle::kMainRoute, .mPopList = std::vector<EnemyWave::Pop>(count)};
}

// A record of `type` that runs on the unit for a few seconds.
UnitEntity& Running(Battle& b, BattleParams record, UnitID id = UnitID::sol) {
  UnitEntity& unit = b.Deploy(id);
  // A record that names no time gets 5 seconds, twice the 2.5 that pass below, so it is still
  // running when the helper returns. A time set by the caller is kept. The record is taken by
  // value, so the change stays here.
  if (record.time == 0) record.time = 5;
  b.Register(unit, record);
  b.Run(2.5f);
  return unit;
}

// The tables are built before main runs. That is harmless for the game's singletons because the
// lambdas are only stored then: whatever they touch is first touched inside a test.
const Case kMapCases[] = {
    {"route", LogLevel::Info, "Init battle route: ", [](Battle& b) { b.StartBattle(); }},
    {"field", LogLevel::Info, "Field Control : ", [](Battle& b) { b.StartBattle(); }},
    {"tables", LogLevel::Info, "Cleanup Table", [](Battle& b) { b.StartBattle(); }},
    {"chips", LogLevel::Info, "AllReleaseHexChip", [](Battle&) { BattleResourceManager::Instance().AllReleaseData(); }},
    {"resources", LogLevel::Info, "BattleResource AllReleaseData()",
     [](Battle&) { BattleResourceManager::Instance().AllReleaseData(); }},
    {"effect", LogLevel::Info, " VFXOBJS = VFX_SKILLKEEP",
     [](Battle& b) { VFXManager::SetVFXbyEntityBase(b.Deploy(UnitID::sol), VFXOBJS::VFX_SKILLKEEP); }},
    {"segment end in", LogLevel::Info, "        In EndPoint Far",
     [](Battle&) {
       // The stretch at x = 3.6 misses the segment from (-3, 0) to (3, 0) and passes its end at a
       // distance of 0.6, which is less than the radius of 1. A circle around that end cuts the
       // stretch at y = -0.8 and y = 0.8, as 0.36 + 0.64 = 1. The first is the way in, the second
       // the way out.
       quoCollision::CalcCircleLineSegmentCollision2D(1, {3.6f, -5}, {3.6f, 5}, {-3, 0}, {3, 0});
     }},
    {"segment end out", LogLevel::Info, "        Out EndPoint Far",
     [](Battle&) {
       // The same call as in the case before, since one pass by the segment's end writes both
       // lines.
       quoCollision::CalcCircleLineSegmentCollision2D(1, {3.6f, -5}, {3.6f, 5}, {-3, 0}, {3, 0});
     }},
    {"cost speed", LogLevel::Warning, " コスト速度設定= 2",
     [](Battle& b) {
       // The battle has to be started before CostView's instance is used. The factor 2 is the
       // number that the text ends in.
       b.StartBattle();
       CostView::instance()->SetCostFactor(2);
     }},
};

const Case kUnitCases[] = {
    {"registry", LogLevel::Info, "UnitEntityManager caught the instance", [](Battle& b) { b.StartBattle(); }},
    {"after another", LogLevel::Info, "une: 直前配置 ",
     [](Battle& b) {
       // The line tells of the unit deployed just before, so another one has to come first, on a
       // cell away from the one that flet takes.
       b.Deploy(UnitID::sol, {2, 1});
       b.Deploy(UnitID::flet);
     }},
    {"in company", LogLevel::Info, "une: コンゴウ blkadd: 4,3",
     [](Battle& b) {
       // The neighbour must already stand there: the line is written while kongoh is being
       // deployed, and no time passes afterwards in which it could come.
       b.Deploy(UnitID::sol, {5, 3});
       b.Deploy(UnitID::kongoh);
     }},
    {"alone", LogLevel::Info, "une: リュート特殊処理 ", [](Battle& b) { b.Deploy(UnitID::lute); }},
    {"first", LogLevel::Info, "une: ジェイド素質 : jade", [](Battle& b) { b.Deploy(UnitID::jade); }},
    {"alone refunded", LogLevel::Info, "誰もいないので cost + 2", [](Battle& b) { b.Deploy(UnitID::rougarouhuman); }},
    {"behaviour missing", LogLevel::Error, ": failed: Unit Char Data [", [](Battle&) { UnitCharDef::Find(UnitID{4}); }},
    {"parameters missing", LogLevel::Error, ": failed: Battle Unit Data [",
     [](Battle& b) {
       // BattleUnitData is reached through an instance and needs a started battle, while
       // UnitCharDef in the case above answers without one. The ID 4 has no row in either table,
       // and the error from the lookup is the line expected.
       b.StartBattle();
       BattleUnitData::instance()->Unit(UnitID{4});
     }},
    {"companion", LogLevel::Warning, " Is Companion basho: Key=hanzo : Value=basho",
     [](Battle&) { UnitCharDef::IsCompanionUnit(UnitID::basho); }},
    {"no companion", LogLevel::Warning, " Is Companion sol: Key=None : Value=None",
     [](Battle&) { UnitCharDef::IsCompanionUnit(UnitID::sol); }},
    {"stun", LogLevel::Info, " STAT スタン 2 : 1",
     [](Battle& b) {
       // The status lines of this group are written within the dbf call itself, so no Run follows.
       // The 2 passed in is the first number of the text.
       b.Stand({2, 3}).dbfStun(2);
     }},
    {"poison", LogLevel::Info, " STAT 毒 ",
     [](Battle& b) {
       b.Stand({2, 3}).dbfPoison(2, 0.01f);
     }},
    {"charm", LogLevel::Info, " STAT チャーム 3",
     [](Battle& b) {
       b.Stand({2, 3}).dbfCharm(3);
     }},
    {"silence", LogLevel::Info, " STAT 沈黙 4", [](Battle& b) { b.Deploy(UnitID::sol).dbfSilence(4); }},
    {"fire", LogLevel::Warning, " STAT 炎上 D= ",
     [](Battle& b) {
       b.Stand({2, 3}).dbfFlare(0.5f);
     }},
    {"fire out", LogLevel::Warning, " 消火しました F= ",
     [](Battle& b) {
       // The strength is a tenth of the one in the next case, so that the enemy lives through the
       // 60 seconds that the fire is given to burn itself out.
       b.Stand({2, 3}).dbfFlare(0.001f);
       b.Run(60);
     }},
    {"no fire", LogLevel::Warning, " 点火失敗 FUEL=",
     [](Battle& b) {
       // A weak fire burns some of its fuel in a second and leaves the dummy standing; of the fires set on it then,
       // one in a hundred or so fails to catch.
       EnemyEntity& enemy = b.Stand({2, 3});
       enemy.dbfFlare(0.01f);
       b.Run(1);
       // With the fuel untouched the fires below could not fail to catch, so this shows that the
       // second of burning had its effect before the loop relies on it.
       ASSERT_LT(enemy.pFlareFuel(), 100);
       // At a chance of one in a hundred, a thousand tries all catch with a probability of about
       // 0.99^1000, or 0.00004. The case therefore misses its line about once in 23,000 runs.
       for (int i = 0; i < 1000; ++i) enemy.dbfFlare(0.01f);
     }},
    {"endless block", LogLevel::Warning, " 無限ブロックで余っているのを挿入 ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The raised limit puts the unit in the endless mode that the line speaks of. It has to be
       // set before the enemies arrive, so that they are blocked under it.
       unit.KeepBlockAdd(9999);
       // More enemies than the unit's list takes up are needed, because the line is about moving
       // one of the surplus into a place that falls free.
       for (int i = 0; i < 7; ++i) b.Stand(unit.ColRow());
       // The step lets the unit take up its enemies. Without it the list could still be empty, and
       // front() on an empty list is undefined behaviour.
       b.Step();
       unit.RemoveBlockingEnemy(*unit.getBlockingEnemies().front());
     }},
    {"dead", LogLevel::Info, " DEAD ", [](Battle& b) { Kill(b.Deploy(UnitID::sol)); }},
    {"dead again", LogLevel::Info, "既に死亡 U= ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // Both blows fall without a Run between them: once time passes the dead unit is removed,
       // and the reference would no longer be good for the second.
       Kill(unit);
       Kill(unit);
     }},
    {"death counted", LogLevel::Info, " このキャラは死亡数に数える？ ",
     [](Battle& b) {
       // The count is made when the dead unit leaves, not at the blow, hence the three seconds.
       // The next case uses the same path for the line about the removal.
       Kill(b.Deploy(UnitID::sol));
       b.Run(3);
     }},
    {"gone", LogLevel::Info, "une: Destroy ",
     [](Battle& b) {
       Kill(b.Deploy(UnitID::sol));
       b.Run(3);
     }},
    {"never healed", LogLevel::Info, "une: 回復対象でない ",
     [](Battle& b) { b.Deploy(b.AUnit([](const UnitChar& row) { return row.CharAttribue == 100; })); }},
    {"no skill", LogLevel::Info, "une: スキルを持っていない: ",
     [](Battle& b) { b.Deploy(b.AUnit([](const UnitChar& row) { return row.dbgSkill == None; })); }},
    {"auto skill", LogLevel::Info, "AUTO SKILL=0", [](Battle& b) { b.Deploy(UnitID::sol); }},
    {"skill missing",
     LogLevel::Info,
     "une: (致命)skillがない ",
     [](Battle& b) {
       const SkillID skill = UnitCharDef::Find(UnitID::sol)->dbgSkill;
       // Removes the skill's rows at each level, since the comparison is by id alone. It must
       // happen before Deploy, which looks the skill up; that lookup also logs the error listed in
       // also_errors.
       std::erase_if(CharacterMaster::Instance().skillParamaterData,
                     [&](const BattleParams& row) { return row.id == skill; });
       b.Deploy(UnitID::sol);
     },
     {"skl: ID=sol_1026/ LV=1 Lv1も含めスキル定義リストにない"}},
    {"skill used", LogLevel::Info, "une: Skill発動: sol", [](Battle& b) { b.UseSkill(b.Deploy(UnitID::sol)); }},
    {"skill untyped", LogLevel::Info, "une: Skill Type Error:",
     [](Battle& b) {
       // Only the type is cleared, so the skill is still found and used, and the line comes from
       // the choice by type. The "other type" case takes the same way with a type that is set but
       // has no branch of its own there.
       b.Row(UnitCharDef::Find(UnitID::sol)->dbgSkill).skillType = None;
       b.UseSkill(b.Deploy(UnitID::sol));
     }},
    {"ragnar", LogLevel::Info, "une: ラグナル特殊処理",
     [](Battle& b) { b.UseSkill(b.Deploy(b.WithSkill(ragnar_1704))); }},
    {"range back", LogLevel::Warning, " レンジを戻す: ",
     [](Battle& b) {
       // Assigning a whole record resets each field not named here to its default, so the id has
       // to be given again or the row could no longer be found. One second of effect ends well
       // inside the three that run, and the range goes back then.
       b.Row(kazard_401500) = {.id = kazard_401500, .skillType = timebuff_199, .time = 1, .spMax = 1};
       b.UseSkill(b.Deploy(b.WithSkill(kazard_401500)));
       b.Run(3);
     }},
    {"hanzo", LogLevel::Info, "ハンゾウadd 0.01",
     [](Battle& b) {
       // hanzo has to be on the map first, because the line is written when another unit is
       // deployed after it.
       b.Deploy(UnitID::hanzo);
       b.Deploy(UnitID::sol, {2, 1});
     }},
    {"equus", LogLevel::Warning, " エクウスの追加スキル ",
     [](Battle& b) {
       const SkillID skill = UnitCharDef::Find(UnitID::equus)->dbgSkill;
       b.Row(skill).givenSkill = selfbuf_1;
       // The skill must still be running when sol arrives, as the extra skill goes to a unit
       // deployed during it. A time of 100 leaves ample room.
       b.Row(skill).time = 100;
       b.UseSkill(b.Deploy(UnitID::equus));
       b.Deploy(UnitID::sol, {2, 1});
     }},
    {"heal once", LogLevel::Info, "ヒールした",
     [](Battle& b) {
       BattleParams& trait = b.Row(mummycaster_adjust_damage_543);
       // The row is changed through the reference before the unit is deployed. The blow of 0.7 of
       // kHP then takes off more than the half that sp0 names.
       trait.sp0 = 0.5f;
       trait.sp1 = 0.2f;
       b.Deploy(b.WithTrait(mummycaster_adjust_damage_543)).ApplyDamage(Battle::kHP * 0.7f);
     }},
    {"limit break", LogLevel::Info, "upr: HP =",
     [](Battle& b) {
       // The constructor writes the line, so the object is built for that alone and no battle is
       // started. The record holds a plain int, hence the cast of the unit's ID.
       const UserCharacterData record{.unitId = static_cast<int>(UnitID::sol), .LimitBreakNum = 3};
       const UnitParameters parameters(UnitID::sol, &record);
     }},
    {"skill levels", LogLevel::Info, "upr: SkillLevel=1,1,1",
     [](Battle& b) {
       // No skill levels are given here, so the 1,1,1 in the text shows what a record without them
       // comes to.
       const UserCharacterData record{.unitId = static_cast<int>(UnitID::sol)};
       const UnitParameters parameters(UnitID::sol, &record);
     }},
    {"favour", LogLevel::Info, "Fav:",
     [](Battle&) {
       const UserCharacterData record{.unitId = static_cast<int>(UnitID::sol)};
       UnitParameters(UnitID::sol, &record).SetFavParams(UnitParameters::FavBonus::Attack, 5);
     }},
    // In combat.
    {"hp", LogLevel::Info, "current HP=", [](Battle& b) { Fight(b); }},
    {"strike", LogLevel::Info, "uAm: 近物", [](Battle& b) { Fight(b); }},
    {"attack worked out", LogLevel::Info, "uAm: 攻P: ", [](Battle& b) { Fight(b); }},
    {"no second target", LogLevel::Info, "Can't find index=1", [](Battle& b) { Fight(b); }},
    {"shot", LogLevel::Info, "uAm: 遠物", [](Battle& b) { Aim(b, Acting(ACTION_TYPE::PhysicalAttackRangeOnly)); }},
    {"spell", LogLevel::Info, " 魔攻 ", [](Battle& b) { Aim(b, Acting(ACTION_TYPE::MagicAttackSingle)); }},
    {"bomb", LogLevel::Info, " : Area", [](Battle& b) { Aim(b, UnitID::nitro); }},
    {"heal worked out", LogLevel::Info, " HealPrm:",
     [](Battle& b) {
       // The healer stands first and the hurt unit one cell ahead of it. Without the damage there
       // would be nothing to heal. The next case drives the same path for the line about the
       // amount.
       b.Deploy(Acting(ACTION_TYPE::MagicHealSingle));
       b.Deploy(UnitID::sol, {5, 3}).ApplyDamage(100);
       b.Run(3);
     }},
    {"heal", LogLevel::Info, " 回復量 : ",
     [](Battle& b) {
       b.Deploy(Acting(ACTION_TYPE::MagicHealSingle));
       b.Deploy(UnitID::sol, {5, 3}).ApplyDamage(100);
       b.Run(3);
     }},
    {"multi action", LogLevel::Info, "uam: MultiAction= 2",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       unit.setMultiAction(2);
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"charmed", LogLevel::Info, "charm: ",
     [](Battle& b) {
       // The charm is set for 3 and only 2 seconds run, so the unit is under it for the whole
       // stretch.
       b.Deploy(UnitID::sol).dbfCharm(3);
       b.Run(2);
     }},
    {"charmed blow", LogLevel::Info, " : DMG=",
     [](Battle& b) {
       b.Deploy(UnitID::sol).dbfCharm(3);
       b.Run(2);
     }},
    {"gorged", LogLevel::Info, "ジェイドSP ATTACK ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::jade);
       unit.AddMaxHP(1);
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"cleave", LogLevel::Info, "カフカSP ATTACK!",
     [](Battle& b) {
       // Both enemies stand on the unit's cell before the skill is used, so the attack under the
       // skill finds more than one target.
       UnitEntity& unit = b.Deploy(UnitID::kafka);
       b.Stand(unit.ColRow());
       b.Stand(unit.ColRow());
       b.UseSkill(unit);
       b.Run(3);
     }},
    {"chain cut", LogLevel::Info, " NO TARGET!",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::baron);
       // The reverse order of the case above: the skill is already on when the enemy comes. Only
       // one enemy stands there, so nobody is left for the attack to go on to.
       b.UseSkill(unit);
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"sarutobi cells", LogLevel::Info, "une: サルトビ候補数=", [](Battle& b) { b.Deploy(UnitID::sarutobi); }},
    {"sarutobi luck", LogLevel::Info, "une: サルトビ atk random: ", [](Battle& b) { b.Deploy(UnitID::sarutobi); }},
    {"weak finished", LogLevel::Info, "レッカースペシャル=",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::wrecker);
       // The damage has to leave the dummy weak but alive, because the line belongs to the unit's
       // own attack on it. A change to the dummy's HP has to keep this true, here and in the
       // "finisher" case.
       b.Stand(unit.ColRow()).ApplyDamage(9000);
       b.Run(3);
     }},
    {"curse", LogLevel::Info, "ロットハルト=",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // Registering the record on sol tests the effect without the unit that owns it. Its id or
       // skillType picks the code that runs, and 50 seconds keep it alive far beyond the three of
       // the fight.
       b.Register(unit, {.id = rothhart_501690, .level = 1, .time = 50, .enemyDefense = 0.5f});
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"critical", LogLevel::Info, "uAm: 素質 501 : ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       b.Register(unit, {.skillType = stun_501, .time = 50, .sp0 = 1});
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"lucky factor", LogLevel::Info, "夏ビルスペシャル : ",
     [](Battle& b) {
       // Aim deploys the unit, so the trait's row has to be changed before it is called.
       b.Row(UnitCharDef::Find(UnitID::billford_summer)->dbgCh1).sp0 = 1;
       Aim(b, UnitID::billford_summer);
     }},
    {"during skill", LogLevel::Info, "特殊処理 : ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       b.Stand(unit.ColRow());
       b.UseSkill(unit);
       b.Run(3);
     }},
    {"kill", LogLevel::Info, "cost+1",
     [](Battle& b) {
       // Dummy() is copied into a local, so the change to MaxHP stays within this case. With 1 HP
       // the enemy falls to the first blow, and the kill by a unit of the VANGUARD class is what
       // brings the cost.
       EnemyData kind = Battle::Dummy();
       kind.MaxHP = 1;
       b.Master(UnitID::sol).ClassID = static_cast<int>(UNIT_CLASS::VANGUARD);
       Fight(b, UnitID::sol, kind);
     }},
    {"skill prolonged", LogLevel::Info, " スキル時間延長 ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::corca_qv);
       // The skill has to be running when the enemy dies, as it is the kill that prolongs it. So
       // it is used before the 1 HP enemy is put in place.
       b.UseSkill(unit);
       EnemyData kind = Battle::Dummy();
       kind.MaxHP = 1;
       b.Stand(unit.ColRow(), kind);
       b.Run(3);
     }},
    {"leon", LogLevel::Info, "レオンスペシャル GO", [](Battle& b) { Special(b, UnitID::leonhart); }},
    {"romanes", LogLevel::Info, "uAm: ロマネス回復+1 ", [](Battle& b) { Special(b, UnitID::romanes); }},
    {"gymnos", LogLevel::Info, "uAm: ギムノススキル", [](Battle& b) { Special(b, UnitID::gymnos); }},
    {"pius", LogLevel::Info, "skl: ピウス auto", [](Battle& b) { Special(b, UnitID::pius); }},
};

const Case kSkillUseCases[] = {
    // The effects of records as they run.
    {"counted", LogLevel::Info, "skl: ue=sol",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The record has a counter and no time, so it is limited by its uses. With 5 of them it
       // isn't spent by the first attack.
       b.Register(unit, {.skillType = heal_2, .counter = 5});
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"finisher", LogLevel::Info, "skl: ダメージ直接補正:",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       b.Register(unit, {.id = baran_30051, .rangeType = RangeType::Around18Hex, .time = 50, .factorDamage = 0.5f});
       b.Stand(unit.ColRow()).ApplyDamage(9000);
       b.Run(3);
     }},
    {"area gift", LogLevel::Info, "skl: addSkill2Area : ",
     [](Battle& b) { addSkill2Area(b.Deploy(UnitID::sol).pHex6WithMe(), selfbuf_1, 1, nullptr); }},
    {"stun area", LogLevel::Info, "skl: Stun: 1 : 2",
     [](Battle& b) {
       // The text's 1 is the single enemy in the area and its 2 the last argument. The enemy must
       // stand before the call, which looks for its targets at once.
       b.Stand({5, 3});
       SkillStunArea({5, 3}, StunArea::Disc18, 2);
     }},
    {"bomb found", LogLevel::Info, "skl: BOMB:見つけた敵の数=1",
     [](Battle& b) {
       b.Stand({5, 3});
       SkillBombArea(b.Deploy(UnitID::balt), {5, 3}, BombArea::h18, 10, VFXOBJS::VFX_BNOVA,
                     TrapObject::Types::Bomb_Balt);
     }},
    {"balt bomb", LogLevel::Info, " : バルト爆弾 ",
     [](Battle& b) {
       b.Stand({5, 3});
       SkillBombArea(b.Deploy(UnitID::balt), {5, 3}, BombArea::h18, 10, VFXOBJS::VFX_BNOVA,
                     TrapObject::Types::Bomb_Balt);
     }},
    {"resupply", LogLevel::Info, "skl: HealType: ", [](Battle& b) { Running(b, {.skillType = heal_2}); }},
    {"equus cost", LogLevel::Info, "skl: エクウス専用 Cost回復 ",
     [](Battle& b) { Running(b, {.skillType = heal_2, .givenCost = -1, .sp2 = 4}); }},
    {"predecessor", LogLevel::Info, "skl: 直前配置: ", [](Battle& b) { Running(b, {.skillType = add_new_buff_30}); }},
    {"harimau", LogLevel::Info, "skl: ハリマオ回復 : ", [](Battle& b) { Running(b, {.skillType = harimau_50120}); }},
    {"trick", LogLevel::Info, " アニバルーク : ",
     [](Battle& b) {
       // Running lets its 2.5 seconds pass before it returns, so the enemy has to be in place
       // before it is called.
       b.Stand(Battle::kCentre);
       Running(b, {.skillType = rook_aniv_603100});
     }},
    {"bleed", LogLevel::Info, " オートダメージ ",
     [](Battle& b) { Running(b, {.skillType = jinnosuke_qv_603400, .factorHP = 0.01f}); }},
    {"bond", LogLevel::Warning, " 絆: ",
     [](Battle& b) {
       // The bond needs the partner on the map when sol is hurt, so kankuro is deployed first, on
       // the cell at {3, 3}.
       b.Deploy(UnitID::kankuro, {3, 3});
       b.Deploy(UnitID::sol).ApplyDamage(10);
     }},
    {"dodge", LogLevel::Info, "ヘリオン回避=10",
     [](Battle& b) {
       // Both values are set before the unit is deployed. The 10 in the text is the damage dealt,
       // so the two have to stay the same.
       b.Row(younghellion_501890).sp1 = 1;
       b.Row(younghellion_501890).sp2 = 1;
       b.Deploy(b.WithTrait(younghellion_501890)).ApplyDamage(10);
     }},
    {"dragon's wing", LogLevel::Info, " : 究極バルボロスのダメージ無効化",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The id and the type are independent here: heal_2 is an ordinary type borrowed to make a
       // valid record, and the id is what the damage code recognises. The "super block over" case
       // is built in the same way.
       b.Register(unit, {.id = barboroszb_9700200, .skillType = heal_2, .time = 50});
       unit.ApplyDamage(10);
     }},
    {"charm", LogLevel::Warning, " チャーム:",
     [](Battle& b) {
       b.Row(corca_qv_603700).sp0 = 1;
       UnitEntity& unit = b.Deploy(b.WithSkill(corca_qv_603700));
       // No Run follows the skill, so the enemy must be there before it is used.
       b.Stand(unit.ColRow());
       b.UseSkill(unit);
     }},
    {"devour", LogLevel::Info,
     "ベルゼブブ skill : sp総和= ", [](Battle& b) { b.UseSkill(b.Deploy(b.WithSkill(beelzebub_501700))); }},
    {"shield", LogLevel::Warning,
     " : Aギムノス バリア追加 : ", [](Battle& b) { b.UseSkill(b.Deploy(b.WithSkill(gymnos_qv_603200))); }},
    {"shield gift", LogLevel::Warning, " Aギムノス ",
     [](Battle& b) { b.UseSkill(b.Deploy(b.WithSkill(gymnos_qv_603200))); }},
    {"last stand", LogLevel::Warning,
     "Aダイン : ", [](Battle& b) { b.UseSkill(b.Deploy(b.WithSkill(dyne_qv_603300))); }},
    {"other type", LogLevel::Warning, "une: default ID=",
     [](Battle& b) {
       b.Row(UnitCharDef::Find(UnitID::sol)->dbgSkill).skillType = seals_901;
       b.UseSkill(b.Deploy(UnitID::sol));
     }},
    {"nothing to use", LogLevel::Info, " NO SKILL",
     [](Battle& b) { b.Deploy(b.AUnit([](const UnitChar& row) { return row.dbgSkill == None; })).ActivateSkill(); }},
    {"more hp", LogLevel::Warning, " Add BothHP ", [](Battle& b) { b.Deploy(UnitID::sol).AddMaxHP(0.1f); }},
    {"equus trait", LogLevel::Info, "skl: エクウス素質処理",
     [](Battle& b) {
       b.Register(b.Deploy(UnitID::equus), {.skillType = equus_60151, .time = 50});
       // The inner Deploy is finished before the hook is called, so the hook gets a unit that
       // stands on the map, with the record already registered on equus.
       SkillManager::instance()->ExecSkillWhenUnitDeployed(b.Deploy(UnitID::sol, {2, 1}));
     }},
    {"equus timer", LogLevel::Info, "skl: エクウス タイマースペシャル",
     [](Battle& b) {
       b.Register(b.Deploy(UnitID::sol), {.id = equus_60150, .time = 50});
       // The record sits on sol, and it is another unit's retreat that sets it off. That is why a
       // second unit is deployed only to leave again.
       b.Deploy(UnitID::gaia, {2, 1}).Retreat();
     }},
    {"hulk", LogLevel::Info, "skl: ハルク heal",
     [](Battle& b) { Skill::WhenGetCounteredBattleParams({.id = hulk_1038}, b.Deploy(UnitID::sol)); }},
    {"edgar", LogLevel::Info, "skl: エドガー",
     [](Battle& b) { Skill::WhenGetCounteredBattleParams({.id = edgar_1760}, b.Deploy(UnitID::sol)); }},
    {"volley anew", LogLevel::Info, "skl: Resetjalam", [](Battle& b) { b.UseSkill(b.Deploy(UnitID::jalam)); }},
    {"sacrifice", LogLevel::Info, "skl: ザハロフ以外は ",
     [](Battle& b) {
       // The line is for a carrier other than the record's usual owner, so the record is put on
       // sol on purpose.
       b.Register(b.Deploy(UnitID::sol), {.skillType = zacharoff_attack_303, .time = 50});
       b.Run(2);
     }},
    {"volley start", LogLevel::Info, "skl: ジャラムSP init",
     [](Battle& b) {
       // The first two seconds write both the start of the volley and its attack, so this case and
       // the next share one drive.
       b.Register(b.Deploy(UnitID::sol), {.skillType = jalam_60040, .time = 50});
       b.Run(2);
     }},
    {"volley", LogLevel::Info, "skl: ジャラムSP Attack",
     [](Battle& b) {
       b.Register(b.Deploy(UnitID::sol), {.skillType = jalam_60040, .time = 50});
       b.Run(2);
     }},
};

// Three kinds of change are covered: rasho without a timer, yuno_2305 with one of 5 seconds, and
// smallbarboros, whose lines carry 7001. Each is ended by retreat and by death, since these take
// different ways. One text holds a full-width space, which has to be kept for the match.
const Case kTransformationCases[] = {
    {"table", LogLevel::Info, "Init Morph Dic K=rasho", [](Battle& b) { b.StartBattle(); }},
    {"start", LogLevel::Info, "変身コア :U=", [](Battle& b) { b.Transformed(UnitID::rasho); }},
    {"status copied", LogLevel::Info, "変身時の　ステータスコピー :P=rasho :C=rashooni",
     [](Battle& b) { b.Transformed(UnitID::rasho); }},
    {"back", LogLevel::Info, "変身終了 :U=", [](Battle& b) { b.Transform(b.Transformed(UnitID::rasho)); }},
    {"told back", LogLevel::Info, " 変身解除 U=rasho", [](Battle& b) { b.Transform(b.Transformed(UnitID::rasho)); }},
    {"wolf", LogLevel::Info, "ルガロゥ スキルアニメーション終了",
     [](Battle& b) { b.Transformed(UnitID::rougarouhuman); }},
    {"wolf back", LogLevel::Info, "ルガロゥ 終了スキルアニメーション終了",
     [](Battle& b) { b.Transform(b.Transformed(UnitID::rougarouhuman)); }},
    {"timed", LogLevel::Info, "ユーノ変身時間 :generalTimer=5", [](Battle& b) { b.Transformed(UnitID::yuno_2305); }},
    {"time up", LogLevel::Info, " 変身終了 U=",
     [](Battle& b) {
       b.Transformed(UnitID::yuno_2305);
       // Transform has already let half a second pass, so 6.5 seconds have run by the end of this,
       // more than the timer's 5.
       b.Run(6);
     }},
    {"untimed retreats", LogLevel::Info, "skl: タイマーなし変身型 : 撤退しました ",
     [](Battle& b) {
       b.Transformed(UnitID::rasho).Retreat();
       b.Run(1);
     }},
    {"untimed falls", LogLevel::Info, "skl: タイマーなし変身型 : 変身が死亡で終了",
     [](Battle& b) {
       // The dying is started directly on the form that Transformed returns, without a blow. The
       // line comes later, from the record that watches over the change, so time has to pass.
       b.Transformed(UnitID::rasho).startDeadProcess();
       b.Run(3);
     }},
    {"timed retreats", LogLevel::Info, "撤退します P=",
     [](Battle& b) {
       // The retreat is called on the changed form and not on the unit first deployed, which is
       // what makes the timed change end early. One second is enough, well before the timer would
       // run out.
       b.Transformed(UnitID::yuno_2305).Retreat();
       b.Run(1);
     }},
    {"timed falls", LogLevel::Info, "変身キャラ死亡 C=",
     [](Battle& b) {
       b.Transformed(UnitID::yuno_2305).startDeadProcess();
       b.Run(3);
     }},
    {"dragon falls", LogLevel::Info, "skl: 7001 : 変身: 死亡で終了",
     [](Battle& b) {
       b.Transformed(UnitID::smallbarboros).startDeadProcess();
       b.Run(3);
     }},
    {"dragon retreats", LogLevel::Info, "skl: 7001 : 撤退しました",
     [](Battle& b) {
       b.Transformed(UnitID::smallbarboros).Retreat();
       b.Run(1);
     }},
    {"dragon starts", LogLevel::Info, "変身するよ:", [](Battle& b) { b.Transformed(UnitID::smallbarboros); }},
};

const Case kEnemyAndSkillCases[] = {
    // Enemies in combat, and shots.
    {"hurt", LogLevel::Info, "(Org=1)= ", [](Battle& b) { b.Spawn().ApplyDamage(1); }},
    {"attack down", LogLevel::Info, " 攻撃力 DOWN D=0.5", [](Battle& b) { b.Spawn().dbfAttackDown(0.5f, 3); }},
    {"physical defence down", LogLevel::Info, "Set 物理防御=0.9",
     [](Battle& b) { b.Spawn().dbfCastPDefDown(0.1f, 3); }},
    {"magic defence down", LogLevel::Info, "Set 魔法防御=0.9", [](Battle& b) { b.Spawn().dbfCastMDefDown(0.1f, 3); }},
    {"blow worked out", LogLevel::Info, "e物理:", [](Battle& b) { Fight(b); }},
    {"plain blow", LogLevel::Info, " デフォルト近物: ", [](Battle& b) { Fight(b); }},
    {"blow with status", LogLevel::Info, " Stat Attack : ",
     [](Battle& b) {
       // A local copy of the dummy with an attack of 10, so that the blow has something to work
       // with. Fight takes it by reference, and it lives until the case ends.
       EnemyData kind = Battle::Dummy();
       kind.Attack = 10;
       Fight(b, UnitID::sol, kind);
     }},
    {"no trait", LogLevel::Info,
     "ene: 素質 :", [](Battle& b) { Fight(b, b.AUnit([](const UnitChar& row) { return row.dbgCh1 == None; })); }},
    {"magic blow", LogLevel::Info, "ene: 近魔:",
     [](Battle& b) {
       EnemyData kind = Battle::Dummy();
       // The flag sends the enemy's blow down the magic path. That path writes one line for the
       // blow and one for its working out, so the next case repeats this drive with the other
       // text.
       kind.IsMagicAttack = true;
       Fight(b, UnitID::sol, kind);
     }},
    {"magic worked out", LogLevel::Info, "ene: 魔法:",
     [](Battle& b) {
       EnemyData kind = Battle::Dummy();
       kind.IsMagicAttack = true;
       Fight(b, UnitID::sol, kind);
     }},
    {"enemy shot", LogLevel::Info, "ene: 遠物:",
     [](Battle& b) {
       EnemyData kind = Battle::Dummy();
       kind.IsLongRange = true;
       b.Deploy(UnitID::sol);
       // This enemy is spawned and not stood on a chosen cell, so it is given 10 seconds to come
       // within reach and shoot, where the others have 3.
       b.Spawn(kind);
       b.Run(10);
     }},
    {"charmed shot", LogLevel::Info, "チャーム攻撃するよ ",
     [](Battle& b) {
       EnemyData kind = Battle::Dummy();
       kind.IsLongRange = true;
       b.Stand({6, 3}, kind).dbfCharm(5);
       b.Run(3);
     }},
    {"shot lands", LogLevel::Info, "sht: Ｐ単物:",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The target comes first and the shooter second, and the damage type names the side that is
       // hit: enemyPhysical for a unit's shot at an enemy. ShootUnit below follows the same rule
       // with the roles exchanged. The line is written on landing, so the flight needs its time.
       ShootingManager::instance()->ShootEnemy(b.Stand({6, 3}), unit, FlyObjID::Arrow2Enemy, {}, 1,
                                               RangeDamageType::enemyPhysical);
       b.Run(3);
     }},
    {"spell lands", LogLevel::Info, "sht: Ｐ単魔:",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       ShootingManager::instance()->ShootEnemy(b.Stand({6, 3}), unit, FlyObjID::MagicFire2Enemy, {}, 1,
                                               RangeDamageType::enemyMagic);
       b.Run(3);
     }},
    {"shot at unit", LogLevel::Info, "sht: 敵単物:",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       ShootingManager::instance()->ShootUnit(unit, b.Stand({6, 3}), FlyObjID::Arrow2Unit, {}, 1,
                                              RangeDamageType::playerPhysical);
       b.Run(3);
     }},
    {"spell at unit", LogLevel::Info, "sht: 敵単魔:",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       ShootingManager::instance()->ShootUnit(unit, b.Stand({6, 3}), FlyObjID::MagicFire2Unit, {}, 1,
                                              RangeDamageType::playerMagic);
       b.Run(3);
     }},
    {"shot effect", LogLevel::Info, "エフェクト=stun : 1",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       ShootingManager::instance()->ShootEnemy(b.Stand({6, 3}), unit, FlyObjID::Arrow2Enemy, {}, 1,
                                               RangeDamageType::enemyPhysical, StatAttack::stun, 1);
       b.Run(3);
     }},
    {"slowed", LogLevel::Info, "Set slowSpeed=0.5, slowTime=3", [](Battle& b) { b.Spawn().dbfCastMoveSlow(0.5f, 3); }},
    {"shot kind", LogLevel::Info, "sht: FlyObject Type Default: soulmissleCrimson",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The line is written at the launch, while the kind of shot is chosen, so there is no Run.
       // The unit can therefore be target and shooter at once, with a damage of 0.
       ShootingManager::instance()->ShootUnit(unit, unit, FlyObjID::soulmissleCrimson, {}, 0, RangeDamageType::auto_);
     }},
    {"old trap", LogLevel::Info, "RemoveOldTrap: ",
     [](Battle& b) {
       UnitEntity& owner = b.Deploy(UnitID::balt);
       // A trap of this owner has to be lying there first, or there would be no old one to remove.
       TrapManager::instance()->PutTrap(owner, {8, 3}, TrapObject::Types::Bomb_Balt, 0);
       TrapManager::instance()->RemoveOldTrap(owner);
     }},
    {"wave", LogLevel::Info, "Wave ADD 0 - dummy", [](Battle& b) { b.Schedule({Dummies(1)}); }},
    {"total", LogLevel::Warning, " TOTAL ENEMIES = 2", [](Battle& b) { b.Schedule({Dummies(2)}); }},
    {"spawn", LogLevel::Info, " W:W:0-0:dummy",
     [](Battle& b) {
       // Schedule only lays the wave out; the enemy comes with the steps after it. This drive also
       // brings the waves to their end, and the error for that needs no entry in also_errors, as
       // the fixture takes it.
       b.Schedule({Dummies(1)});
       b.Step(3);
     }},
    {"waves over",
     LogLevel::Error,
     "ウェーブ終わりました！！！",
     [](Battle& b) {
       b.Schedule({Dummies(1)});
       b.Step(3);
     },
     {},
     true},
    {"enemy kind", LogLevel::Info, "Load [dummy]", [](Battle& b) { b.Schedule({Dummies(1)}); }},
    {"enemy", LogLevel::Info, "ene: Init: ", [](Battle& b) { b.Spawn(); }},
    {"enemy kind", LogLevel::Warning, ") Attr=", [](Battle& b) { b.Spawn(); }},
    {"enemy gone", LogLevel::Info, " エネミー削除",
     [](Battle& b) {
       b.Spawn().ApplyDamage(1e9f);
       b.Run(3);
     }},
    {"attack slowed", LogLevel::Warning, "Attack Slow=0.5, slowTime=3",
     [](Battle& b) { b.Spawn().dbfCastAttackSlow(0.5f, 3); }},
    {"status attack", LogLevel::Warning, " ステータス攻撃 : ",
     [](Battle& b) {
       EnemyData kind = Battle::Dummy();
       // The fields that make up the status attack are set together on the copy before the enemy
       // is placed. The unit is deployed first, so there is a target when the first attack is due.
       kind.spAttack = "st";
       kind.spAttackFst = 0;
       kind.Attack = 10;
       kind.AttackTime = 0.5f;
       b.Deploy(UnitID::sol);
       b.Stand(Battle::kCentre, kind);
       b.Run(3);
     }},
    {"thorkell", LogLevel::Warning, " トルケル特殊素質 AttackDown",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(b.WithTrait(thorkell_adjust_attack_512));
       b.Stand(unit.ColRow());
       b.Run(3);
     }},
    {"charmed alone", LogLevel::Warning, "ターゲットがいなかったので自分を殴った",
     [](Battle& b) {
       // No unit is deployed and no second enemy stands on the map, so the charmed enemy finds no
       // target and strikes itself. The charm of 5 outlasts the 2 seconds that run.
       EnemyEntity& enemy = b.Stand({2, 3});
       enemy.dbfCharm(5);
       b.Run(2);
     }},
    {"shot status", LogLevel::Warning, "Shoot: ステータス攻撃  : stun",
     [](Battle& b) {
       EnemyEntity& enemy = b.Stand({6, 3});
       UnitEntity& unit = b.Deploy(UnitID::sol);
       ShootingManager::instance()->ShootEnemy(enemy, unit, FlyObjID::MagicFire2Enemy, {}, 1,
                                               RangeDamageType::enemyMagic, StatAttack::stun, 1);
       b.Run(3);
     }},
    {"nitro", LogLevel::Warning, ": ニトロ C=",
     [](Battle& b) {
       EnemyEntity& enemy = b.Stand({6, 3});
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The damage type decides which line is written on landing: the flying object is the same
       // as in the plain spell cases.
       ShootingManager::instance()->ShootEnemy(enemy, unit, FlyObjID::MagicFire2Enemy, {}, 1,
                                               RangeDamageType::enemyBomb_NITRO_SKILL);
       b.Run(3);
     }},
    {"registered", LogLevel::Info,
     "skl: Add ID=", [](Battle& b) { b.Register(b.Deploy(UnitID::sol), {.skillType = heal_2, .time = 5}); }},
    {"given", LogLevel::Info, " スキル追加 :T=",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       SkillManager::instance()->AddSkill2Person(unit, selfbuf_1, 1);
     }},
    {"level missing", LogLevel::Info, "のレベルデータがない",
     [](Battle& b) {
       const SkillID skill = UnitCharDef::Find(UnitID::sol)->dbgSkill;
       // The row is set to level 1 and level 5 is asked for, so the skill itself is known but has
       // no data for that level. The case after this one asks for an ID with no row at all.
       b.Row(skill).level = 1;
       UnitEntity& unit = b.Deploy(UnitID::sol);
       SkillManager::instance()->AddNewBuff(unit, skill, 5);
     }},
    {"not defined", LogLevel::Info, "が追加する ID=",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       SkillManager::instance()->AddNewBuff(unit, SkillID{4}, 1);
     }},
    {"formation rejected", LogLevel::Info, "skl: reject UE:",
     [](Battle& b) {
       // With the type of a formation trait, the skill belongs to the set-up of the whole team, so
       // adding it to a single unit is refused.
       b.Row(factoradd_guard_902).skillType = factoradd_guard_902;
       UnitEntity& unit = b.Deploy(UnitID::sol);
       SkillManager::instance()->AddNewBuff(unit, factoradd_guard_902, 1);
     }},
    {"formation", LogLevel::Info, " skl: 配置系素質: ID=",
     [](Battle& b) {
       // The row is replaced as a whole and before the battle starts, so that InitSkillEnvironment
       // finds a formation trait for the one unit in its list.
       b.Row(seals_901) = {.id = seals_901, .skillType = seals_901, .givenCost = 3};
       b.StartBattle();
       SkillManager::instance()->InitSkillEnvironment(std::array{UnitID::seals});
     }},
    {"environment", LogLevel::Info, "skl: InitSkillEnvironment: 1 units",
     [](Battle& b) {
       b.StartBattle();
       SkillManager::instance()->InitSkillEnvironment(std::array{UnitID::sol});
     }},
    {"time up", LogLevel::Info, " 時間スキル/素質 終了: U=",
     [](Battle& b) {
       // The record ends after 1.5 seconds, half of what runs, so its end is sure to fall within
       // the case.
       b.Register(b.Deploy(UnitID::sol), {.skillType = heal_2, .time = 1.5f});
       b.Run(3);
     }},
    {"super block over", LogLevel::Info, " 覚醒ラショウ スーパーブロック終了",
     [](Battle& b) {
       b.Register(b.Deploy(UnitID::sol), {.id = rashooni_qv_603500, .skillType = heal_2, .time = 1.5f});
       b.Run(3);
     }},
    {"counted out", LogLevel::Info, "skl: remove",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // A counter of 1 is used up by the single call below, and the record is removed in the same
       // call without any time passing.
       b.Register(unit, {.skillType = heal_2, .counter = 1});
       SkillManager::instance()->ProcessCounteredBattleParams(unit);
     }},
    {"used up", LogLevel::Info, "skl: 削除するよ ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The id has to be given here, since ConsumeMySkill looks for the record by it. The case
       // above goes by the counter and needs none.
       b.Register(unit, {.id = selfbuf_1, .skillType = heal_2, .counter = 1});
       SkillManager::instance()->ConsumeMySkill(unit, selfbuf_1);
     }},
    {"retreat", LogLevel::Info, "退却スペシャル", [](Battle& b) { b.Deploy(UnitID::sol).Retreat(); }},
    {"records dropped", LogLevel::Info, "skl: 退場時 ",
     [](Battle& b) {
       UnitEntity& unit = b.Deploy(UnitID::sol);
       // The record must still be alive when the unit leaves, or there would be nothing to drop,
       // hence the long time.
       b.Register(unit, {.skillType = heal_2, .time = 50});
       unit.Retreat();
     }},
    {"deaths excused", LogLevel::Error, " : NoDeadChar ",
     [](Battle& b) {
       // The line is itself an error, so it is expected exactly once, although two seconds pass
       // with the record running.
       b.Register(b.Deploy(UnitID::sol), {.skillType = flet_summer_602600, .time = 50});
       b.Run(2);
     }},
    {"companion kind", LogLevel::Warning, "Companion Trap Type: basho : Basho",
     [](Battle&) { TrapManager::GetTrapType(UnitID::basho); }},
    {"morph", LogLevel::Info, " 変身キャラ退却 P=None :C=sol", [](Battle& b) { b.Deploy(UnitID::sol).Retreat(); }},
};

// GoogleTest numbers the cases of each suite from 0 by their place in the table, so a case put in
// the middle renumbers those after it, and a filter that names a number then hits another case.
// The prefixes must differ, since all five share BattleLogTest.
INSTANTIATE_TEST_SUITE_P(Map, BattleLogTest, testing::ValuesIn(kMapCases));
INSTANTIATE_TEST_SUITE_P(Units, BattleLogTest, testing::ValuesIn(kUnitCases));
INSTANTIATE_TEST_SUITE_P(SkillUse, BattleLogTest, testing::ValuesIn(kSkillUseCases));
INSTANTIATE_TEST_SUITE_P(Transformations, BattleLogTest, testing::ValuesIn(kTransformationCases));
INSTANTIATE_TEST_SUITE_P(EnemiesAndSkills, BattleLogTest, testing::ValuesIn(kEnemyAndSkillCases));

}  // namespace
}  // namespace hexwatch
