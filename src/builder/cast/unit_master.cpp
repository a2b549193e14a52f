/*
 * Turns each cast member into a unit row and publishes all the rows as one master. A row combines
 * the member's role and temper with growth tables, and holds one set of battle numbers per rank,
 * the first of which also carries the limit-break gains. Once made, a unit is declared, its
 * references are noted and its role is compared with the action its behaviour performs. Promotions
 * count from 0 in this code, while published ranks and messages count from 1.
 */
#include "builder/cast/unit_master.h"

#include <fmt/core.h>

#include <set>

#include "battle/units/unit_range.h"
#include "builder/cast/cast_texts.h"
#include "builder/cast/growth_tables.h"
#include "builder/pipeline/build.h"
#include "data/master/unit_rows.h"
#include "engine/core/codec.h"
#include "engine/core/numbers.h"

namespace hexwatch {
namespace {

using Unit = ApiResponseMasterUnitData;
using RankNumbers = ApiResponseMasterUnitBattleParamData;
using TextKind = EnumLocalize::CharacterType;

// Uses the value of `none` as the number of classes, so the real classes must fill the ids from 0
// up to it without gaps.
constexpr int kClasses = static_cast<int>(UNIT_CLASS::none);
constexpr int kMostBlocked = 5;
constexpr int kOpensThirdStill = 3;
constexpr int kBitsPerMask = 32;
constexpr int kFirstAffectionText = 32050;

UNIT_CLASS ClassOf(const SourceNode& name) {
  // Stops short of `none`, so that name is refused like an unknown one.
  for (int id = 0; id < kClasses; ++id) {
    if (ToString(static_cast<UNIT_CLASS>(id)) == name.Text()) return static_cast<UNIT_CLASS>(id);
  }
  name.Fail(fmt::format("there is no class {}", name.Text()));
}

const SourceNode& OfRank(const SourceNode& list, int promotion) {
  // Promotion 2 on a list of two entries is reported as a missing rank 3.
  if (!InRange(promotion, list.Items())) list.Fail(fmt::format("has no entry for rank {}", promotion + 1));
  return list.Items()[promotion];
}

// Packs the covered cells into 64 bits. A cell's bit is its index in UnitRange::RANGE(), so
// whoever reads the mask must use the same order, and the table may hold at most 64 cells.
void SetRange(RankNumbers& rank, const SourceNode& rows) {
  const auto cells = UnitRange::RANGE();
  std::uint64_t mask = 0;
  for (std::size_t bit = 0; bit < cells.size(); ++bit) {
    // The cell's y picks the row, and cells beyond the listed rows are simply not covered. Both
    // ends of a span count: [2, 4] covers x 2, 3 and 4.
    if (!InRange(cells[bit].y, rows.Items())) continue;
    const std::vector<SourceNode>& span = rows.Items()[cells[bit].y].Items();
    if (span.size() != 2) rows.Fail("each row of a range is [from, to]");
    if (cells[bit].x >= span[0].Int() && cells[bit].x <= span[1].Int()) mask |= std::uint64_t{1} << bit;
  }
  if (mask == 0) rows.Fail("the range covers no cell");
  // The low 32 bits go here and the rest into upper_range, so bit 33 alone gives 0 and 2. With bit
  // 31 set this field is negative, but its bits are intact.
  rank.lower_range = static_cast<int>(static_cast<std::uint32_t>(mask));
  rank.upper_range = static_cast<int>(mask >> kBitsPerMask);
}

// These tests compare enum values by order, so a new action or class must be placed in the right
// stretch of its enum. Every action from MAGIC_ATTACK_START upwards counts as magic.
void CheckRoleSuitsAction(const Unit& unit, const CastMember& member) {
  using enum ACTION_TYPE;
  const ACTION_TYPE action = member.behaviour->typeAction;
  const auto unit_class = static_cast<UNIT_CLASS>(unit.class_id);
  const bool heals = action >= MAGIC_HEAL_START && action < MAGIC_HEAL_END;
  const bool casts = action >= MAGIC_ATTACK_START;
  const bool hand_to_hand = action == PhysicalAttack_NORANGE || action == PhysicalAttackBlockAll;
  if (unit_class == UNIT_CLASS::HEALER && !heals) member.row.Fail("a healer must heal");
  if (unit_class == UNIT_CLASS::CASTER && !casts) member.row.Fail("a caster must attack with magic");
  if (heals && unit_class < UNIT_CLASS::HEALER) member.row.Fail("a unit that heals cannot be of a fighting class");
  if (hand_to_hand && unit.hill) member.row.Fail("a unit that fights hand to hand must stand on the ground");
}

class UnitMaker {
 public:
  explicit UnitMaker(const SourceTree& sources)
      : roles_(sources.Load("cast/roles.yaml")), growth_(sources.Load("cast/growth.yaml")) {}

  const SourceNode& AffectionTitles() const { return growth_["affection_titles"]; }

  Unit Make(const CastMember& member) const {
    const SourceNode& role = EntryFor(member.row["role"], roles_["roles"]);
    const std::string& stands = role["stands"].Text();
    // The flags below are set by exclusion, so "both" sets hill and plane alike, and an unchecked
    // misspelling would do the same.
    if (stands != "ground" && stands != "hill" && stands != "both") role.Fail("a unit stands on ground, hill or both");
    // The titles are read with at(), which throws if there are fewer than three. The still is set
    // only for an ownable member that belongs to another unit's group.
    Unit unit{
        .id = member.id,
        .group_id = member.group_id,
        .favorite_id = member.group_id,
        .rarity = member.rarity,
        .class_id = static_cast<int>(ClassOf(role["class"])),
        .hill = stands != "ground",
        .plane = stands != "hill",
        .region = member.row["region"].Int(),
        .characteristic_id = CharacteristicId(*member.behaviour),
        .quality_id1 = static_cast<int>(member.behaviour->dbgCh1),
        .skill01 = static_cast<int>(member.behaviour->dbgSkill),
        .skill_active_text = EnumLocalize::Number(member.id, TextKind::USE_SKILL_TALK),
        .victory_text = EnumLocalize::Number(member.id, TextKind::RESULT_VICTORY),
        .loose_text = EnumLocalize::Number(member.id, TextKind::RESULT_DEFEAT),
        .appear_text = EnumLocalize::Number(member.id, ExtraLine::Appear),
        .char_title = EnumLocalize::Number(member.id, TextKind::TITLE_NAME),
        .fav_bonus30 = AffectionTitles().Items().at(0).Int(),
        .fav_bonus50 = AffectionTitles().Items().at(1).Int(),
        .fav_bonus100 = AffectionTitles().Items().at(2).Int(),
        .open_still = member.IsOwnable() && member.group_id != member.id ? kOpensThirdStill : 0,
    };
    // The number of top levels decides how many ranks the unit gets.
    for (int promotion = 0; promotion < std::ssize(member.top_levels); ++promotion) {
      RankNumbers& rank = unit.battle_params.emplace_back(Numbers(member, role, promotion));
      // The first rank is not reached by promotion, so it gets no rank-up items or greeting.
      if (promotion == 0) {
        AddLimitBreak(rank);
        continue;
      }
      rank.rank_item_id = RankUpSetId(unit.class_id, unit.rarity, promotion);
      rank.rankupgreeting =
          EnumLocalize::Number(member.id, promotion == 1 ? ExtraLine::FirstPromotion : ExtraLine::SecondPromotion);
    }
    return unit;
  }

 private:
  RankNumbers Numbers(const CastMember& member, const SourceNode& role, int promotion) const {
    const SourceNode& temper = EntryFor(member.row["temper"], roles_["tempers"]);
    const SourceNode& growth = OfRank(growth_["ranks"], promotion);
    const auto stars = static_cast<float>(member.rarity - growth_["usual_rarity"].Int());
    // Rarity counts relative to the usual one, and a rarer unit gains while a commoner one gets
    // negative stars. With a usual rarity of 4 and 0.1 per star, rarity 6 gives a power of 1.2.
    const float power = 1 + stars * growth_["power_per_star"].Float();
    // Multiplies everything before rounding once. A role value of 1000, temper 1.1, power 1.2 and
    // growth 0.5 give 660.
    const auto stat = [&](std::string_view name, std::string_view level) {
      return RoundToInt(role[name].Float() * temper[name].Float() * power * growth[level].Float());
    };
    constexpr float kHundredths = 100;
    // Temper and rarity scale health, attack and defence, but cost is a sum, and resistance,
    // redeployment and blocking ignore both. Speed keeps two decimals: 1.25 * 0.93 = 1.1625
    // becomes 1.16.
    RankNumbers rank{
        .rank = promotion + 1,
        .levelmax = member.top_levels[promotion],
        .painter = growth_["painter"].Text(),
        .file_name = member.FileName(promotion),
        .hpmin = stat("hp", "first"),
        .hpmax = stat("hp", "top"),
        .attackmin = stat("attack", "first"),
        .attackmax = stat("attack", "top"),
        .defensemin = stat("defence", "first"),
        .defensemax = stat("defence", "top"),
        .regist = role["resist"].Float() + growth["resist"].Float(),
        .replace = role["redeploy"].Float(),
        .cost = role["cost"].Int() + temper["cost"].Int() + growth["cost"].Int() +
                RoundToInt(stars * growth_["cost_per_star"].Float()),
        .block = OfRank(role["block"], promotion).Int(),
        .speed = std::round(role["seconds"].Float() * temper["seconds"].Float() * kHundredths) / kHundredths,
    };
    // The message spells out the limit, so it has to change along with kMostBlocked.
    if (rank.block < 0 || rank.block > kMostBlocked) role["block"].Fail("a unit blocks at most five enemies");
    SetRange(rank, EntryFor(OfRank(role["range"], promotion), roles_["ranges"]));
    return rank;
  }

  // The game reads a unit's limit-break gains from its first rank only.
  void AddLimitBreak(RankNumbers& rank) const {
    const SourceNode& gains = growth_["limit_break"];
    // Needs the top stats that Numbers has filled in. A share of 0.05 turns 660 health into a gain
    // of 33, while the two time gains are taken as written.
    const auto share_of = [&](int top) { return std::round(static_cast<float>(top) * gains["share"].Float()); };
    rank.hplimit = share_of(rank.hpmax);
    rank.attacklimit = share_of(rank.attackmax);
    rank.defenselimit = share_of(rank.defensemax);
    rank.replacelimit = gains["redeploy_seconds"].Float();
    rank.speedlimit = gains["attack_seconds"].Float();
  }

  SourceNode roles_;
  SourceNode growth_;
};

}  // namespace

void PublishUnitMaster(Build& build, std::span<const CastMember> cast) {
  const Where roster{"cast/roster.csv"};
  const UnitMaker maker(build.Sources());
  std::vector<Unit> units;
  std::set<int> classes;
  for (const CastMember& member : cast) {
    build.Errors().Guard(member.row.where, [&] {
      // If Make throws, no row is added. The reference holds through this call because nothing
      // else is appended meanwhile.
      const Unit& unit = units.emplace_back(maker.Make(member));
      build.Declare("unit", unit.id, member.row.where);
      build.Refer("address", fmt::format("EmblemIcon_{}", unit.region), member.row.where);
      // Noted before the role check, so a unit that fails that check still counts for its class
      // and does not cause a second complaint below.
      if (member.IsOwnable()) classes.insert(unit.class_id);
      CheckRoleSuitsAction(unit, member);
    });
  }
  if (classes.size() != kClasses) build.Errors().Report(roster, "every class needs a unit that the player can own");
  for (const SourceNode& title : maker.AffectionTitles().Items()) {
    // A title's number is an offset: title 3 refers to UI text 32053.
    ReferToText(build, EnumLocalize::Category::UI, kFirstAffectionText + title.Int(), title.where);
  }
  build.Publish(Destination::Master("master_units"), ToJson(units), roster);
}

}  // namespace hexwatch
