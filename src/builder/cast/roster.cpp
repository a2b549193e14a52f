/*
 * Joins the game's behaviour table with the roster and doll sheets into one list of cast members.
 * Both sheets are first indexed by unit id, then each behaviour row is looked up in them and its
 * rarity, group and top levels are resolved. Faults are caught row by row, so one bad unit does
 * not stop the others from being read.
 */
#include "builder/cast/roster.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

#include "builder/pipeline/build.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

constexpr int kIdsPerRarity = 1000;

const UnitChar& BehaviourOf(const SourceNode& key) {
  const auto rows = UnitCharDef::Rows();
  const auto found = std::ranges::find(rows, key.Text(), [](const UnitChar& row) { return ToString(row.Id); });
  if (found == rows.end()) key.Fail(fmt::format("the game has no unit {}", key.Text()));
  // The reference outlives the local `rows`, so the table behind it has to last.
  return *found;
}

// A table with one row for each unit.
class UnitRows {
 public:
  UnitRows(Build& build, std::string file) : file_(std::move(file)) {
    const SourceNode table = build.Sources().Load(file_);
    for (const SourceNode& row : table.Items()) {
      build.Errors().Guard(row.where, [&] {
        // The first row of a unit is kept, and a second one is reported.
        if (!rows_.emplace(BehaviourOf(row["key"]).Id, row).second) row.Fail("the unit already has a row");
      });
    }
  }

  const SourceNode& Of(UnitID id) const {
    const auto found = rows_.find(id);
    if (found == rows_.end()) throw ContentError({file_}, fmt::format("{} has no row", ToString(id)));
    return found->second;
  }

 private:
  std::string file_;
  std::map<UnitID, SourceNode> rows_;
};

// An alternate form takes rarity and group from its base unit, and so has every rank that the base has.
CastMember ReadMember(const UnitChar& behaviour, const UnitRows& roster, const UnitRows& looks,
                      const SourceNode& top_levels) {
  const UnitID base_id = UnitCharDef::GetBaseUnitID(behaviour.Id);
  const SourceNode& base = roster.Of(base_id);
  // A unit without a group forms its own, under its base id.
  const UnitID group = base.Find("group") ? BehaviourOf(base["group"]).Id : base_id;
  // Keeps groups one level deep. It also refuses a unit that names itself as leader, since its own
  // row then has a group.
  if (roster.Of(group).Find("group")) base.Fail("a group's leader cannot be in another group");
  if (base_id < UnitID::Special_Add && group > UnitID::Special_Add) base.Fail("a guest cannot lead an ownable unit");

  CastMember member{
      .id = static_cast<int>(behaviour.Id),
      .key = ToString(behaviour.Id),
      .behaviour = &behaviour,
      .rarity = base.Find("rarity") ? base["rarity"].Int() : static_cast<int>(base_id) / kIdsPerRarity,
      .group_id = static_cast<int>(group),
      .row = roster.Of(behaviour.Id),
      .look = looks.Of(behaviour.Id),
  };
  // Rarity may come from the sheet or from the id, where 3012 gives 3. Either way it must be a
  // valid index for the next line.
  if (!InRange(member.rarity, top_levels.Items())) base.Fail(fmt::format("there is no rarity {}", member.rarity));
  for (const SourceNode& level : top_levels.Items()[member.rarity].Items()) member.top_levels.push_back(level.Int());
  return member;
}

}  // namespace

const SourceNode& EntryFor(const SourceNode& name, const SourceNode& table) {
  const SourceNode* entry = table.Find(name.Text());
  if (!entry) name.Fail(fmt::format("{} has no {}", table.where.file, name.Text()));
  return *entry;
}

std::vector<CastMember> ReadRoster(Build& build) {
  const UnitRows roster(build, "cast/roster.csv");
  const UnitRows looks(build, "cast/dolls.csv");
  const SourceNode growth = build.Sources().Load("cast/growth.yaml");
  std::vector<CastMember> members;
  for (const UnitChar& behaviour : UnitCharDef::Rows()) {
    build.Errors().Guard({"cast/roster.csv"}, [&] {
      // The member is added only once it has been read in full, so a failure leaves nothing
      // half-filled in the list.
      members.push_back(ReadMember(behaviour, roster, looks, growth["top_levels_by_rarity"]));
    });
  }
  return members;
}

}  // namespace hexwatch
