/*
 * Holds the finished skill book against the rules the battle relies on and reports each breach at
 * the skill's entry. It first registers the skills that code names, then checks every row of every
 * level, and last checks the skills that units carry according to their role as trait or active
 * skill. The book is only read, and a failed rule does not stop the next one, so one skill can
 * give several reports.
 */
#include "builder/skills/skill_checks.h"

#include <algorithm>

#include "builder/pipeline/build.h"
#include "data/battle/unit_char_def.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

using enum SkillID;
using Ids = std::initializer_list<SkillID>;

// Effects that would repeat every second if their record lasted.
constexpr Ids kOneShotTypes = {smallbarboros_2001,   rasho_60110,           rougarouhuman_602000, yuno_2305_604400,
                               rasho_960110,         rougarouhuman_9602010, zacharoff_attack_303, add_skill_area_20,
                               add_skill_all_25,     add_new_buff_30,       barboros_1750,        barborosza_700200,
                               baccaratoken_9502800, kantoken_9502900};
// CheckAsTrait turns its rule round for these: time must be 0, where other traits must last.
constexpr Ids kTraitsThatActOnce = {romanes_heal_302, zacharoff_attack_303, lisa_401390};
constexpr Ids kUsedUpBySpecialFunction = {leonhart_1505, balt_1530,      romanes_1540, brut_1560,
                                          nitro_1570,    zacharoff_1580, gymnos_30030, pius_502100};
// Their own rule registers them, and these types would do it a second time.
constexpr Ids kSelfRegistering = {beelzebub_501700, dyne_qv_603300};
// These are compared with a row's skill_type, while the list above is compared with its id.
constexpr Ids kRegisteringTypes = {selfbuf_1, heal_2, next_attack_3, next_attackmulti_4, timebuff_199};
constexpr Ids kRangeMaskInSp0 = {kazard_401500, baron_603600, dion_603900, atoms_604000};
// Skills that the code hands out by name.
constexpr Ids kNamedByCode = {None, edgar_1761, rasho_60119, rougarouhuman_9602000, yuno_2305m_9604400, kankuro_502990};
// A float holds every whole number up to 2^24 = 16777216 exactly; beyond that the low bits of a
// mask could be lost.
constexpr float kLargestExactMask = 1 << 24;

bool IsAmong(Ids ids, SkillID id) { return std::ranges::count(ids, id) > 0; }

class Checker {
 public:
  // Keeps references only, so build and skill must outlive the checker; the callers below use it
  // as a temporary.
  Checker(Build& build, const SkillSource& skill) : build_(build), skill_(skill) {}

  void CheckRows(const std::vector<DescribedRow>& rows) const {
    for (const DescribedRow& row : rows) CheckAnyRow(row.numbers);
    // The rules tied to an id look at the first row alone. `rows` must not be empty, which
    // ReadSkill ensures by always making a row from the entry itself.
    CheckFirstRow(rows.front().numbers);
    // Every other id passes at once; this one needs at least one node under `also`.
    Require(SkillID{rows.front().numbers.id} != folker_2305_604300 || rows.size() > 1, "its shots read a second row");
  }

  void CheckAsTrait() const {
    const SkillMasterRow& row = skill_.FirstRow();
    // A row that sets no time has 9999, above the 3600 that counts as lasting, so an ordinary
    // trait passes without writing one.
    Require(IsAmong(kTraitsThatActOnce, SkillID{row.id}) ? row.time == 0 : row.time >= kPermanentSkillTime,
            "a trait lasts for good, unless it acts once and has time 0");
  }

  void CheckAsActiveSkillOf(UnitID unit) const {
    // A skill is stored with more than one level only if some value is written as a [first, last]
    // pair, so this asks for at least one such value.
    Require(skill_.levels.size() > 1, "an active skill must grow with its level");
    // Values can change with the level, so one that is fine at level 1 may break a rule at a later
    // level.
    for (const std::vector<DescribedRow>& rows : skill_.levels) {
      const SkillMasterRow& row = rows.front().numbers;
      Require(row.sp_max > 0, "an active skill needs sp_max above 0");
      // The default time of 9999 counts as lasting, so an active skill without a counter has to
      // set a shorter time.
      Require(row.counter > 0 || row.time < kPermanentSkillTime, "an active skill needs a time or a counter");
      Require(row.auto_active != 0 || !UnitCharDef::IsCompanionToken(unit), "a companion's skill needs auto_active");
    }
  }

 private:
  void Require(bool holds, const char* message) const {
    // Reports and returns, so code after a failed Require still runs and must cope with the bad
    // value.
    if (!holds) build_.Errors().Report(skill_.entry.where, message);
  }

  void ReferTo(int skill) const { build_.Refer("skill", skill, skill_.entry.where); }

  void CheckAnyRow(const SkillMasterRow& row) const {
    const SkillID type{row.skill_type};
    const SkillID id{row.id};
    // The rules here have the form "not this case, or the condition holds": a row of another type
    // passes whatever its time is.
    Require(!IsAmong(kOneShotTypes, type) || row.time == 0, "this effect happens once, so its time must be 0");
    Require(type != next_attack_3 || row.counter > 0, "a skill for the next attacks needs a counter");
    Require(row.factor_speed < 1, "factor_speed is the share taken off the interval, below 1");
    if (row.given_skill != 0) ReferTo(row.given_skill);

    // The sign of these fields depends on the id: one skill needs positive values, one trait a
    // share from 0 to 1, and all others zero or less.
    if (id == rook_aniv_603100) {
      Require(row.enemy_defense > 0 && row.enemy_magic > 0,
              "this skill takes positive enemy_defense and enemy_magic off");
    } else if (id == rothhart_501690) {
      Require(row.enemy_defense >= 0 && row.enemy_defense <= 1,
              "this trait's enemy_defense is a multiplier from 0 to 1");
    } else {
      // The largest of the four decides: -20, -5, 0 and 3 give 3 and fail, although three of them
      // are fine.
      Require(std::max({row.enemy_defense, row.enemy_magic, row.enemy_blk_defense, row.enemy_blk_magic}) <= 0,
              "a positive enemy_defense or enemy_magic would strengthen the enemy");
    }
  }

  void CheckFirstRow(const SkillMasterRow& row) const {
    const SkillID id{row.id};
    Require(!IsAmong(kUsedUpBySpecialFunction, id) || row.counter > 0,
            "a skill with a special function needs a counter");
    Require(!IsAmong(kSelfRegistering, id) || !IsAmong(kRegisteringTypes, SkillID{row.skill_type}),
            "with this skill_type the skill would be registered twice");
    // An empty mask fails too; the highest that passes is 16777215, with all 24 bits set.
    Require(!IsAmong(kRangeMaskInSp0, id) || (row.sp0 > 0 && row.sp0 < kLargestExactMask),
            "sp0 must be a range mask of 24 bits");
    Require(id != thomas_60060 || row.range_type == row.id, "this skill's range_type must be its id");
    // These skills keep the ids of other skills in their sp fields, so the numbers are registered
    // as references: three for the first id, two for the second.
    if (id == nitro_vl_603890) ReferTo(ToInt(row.sp0));
    if (id == nitro_vl_603890 || id == rashooni_qv_603590) {
      ReferTo(ToInt(row.sp1));
      ReferTo(ToInt(row.sp2));
    }
  }

  Build& build_;
  const SkillSource& skill_;
};

}  // namespace

void CheckSkillBook(Build& build, const SkillBook& book) {
  // References made by code have no file and line, so they carry this general place.
  const Where everywhere{"skills"};
  for (SkillID id : kNamedByCode) build.Refer("skill", static_cast<int>(id), everywhere);
  for (const auto& [id, skill] : book.skills) {
    for (const std::vector<DescribedRow>& rows : skill.levels) Checker(build, skill).CheckRows(rows);
  }
  // Registers the reference in every case, but returns null for None and for an id without an
  // entry. The role checks are then skipped and only the reference remains.
  const auto find = [&](SkillID id) {
    build.Refer("skill", static_cast<int>(id), everywhere);
    return id != None && book.skills.contains(id) ? &book.skills.at(id) : nullptr;
  };
  for (const UnitChar& unit : UnitCharDef::Rows()) {
    if (const SkillSource* trait = find(unit.dbgCh1)) Checker(build, *trait).CheckAsTrait();
    if (const SkillSource* active = find(unit.dbgSkill)) Checker(build, *active).CheckAsActiveSkillOf(unit.Id);
  }
}

}  // namespace hexwatch
