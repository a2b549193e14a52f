/*
 * Looks a unit up in kAimedSkills, where each row pairs a function that works out the reach with
 * one that uses the skill on a cell of it. ShowRange paints the reach and UseOnCell works it out
 * afresh, so nothing is kept between the two calls. The functions that use a skill check the cell
 * against the reach themselves and spend SP only after that, so a cell outside it costs no SP.
 */
#include "battle/input/skill_aiming.h"

#include "battle/map/logic_map_manager.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/services.h"
#include "battle/skills/trap_manager.h"
#include "engine/core/log.h"

namespace hexwatch::skill_aiming {
namespace {

using namespace battle_services;
using TrapType = TrapObject::Types;

// --- Where a skill reaches

CellList CreateMapRange(UnitID uid, PLACEMENT pl, std::optional<CellSpan> candidates = std::nullopt) {
  LogicMapManager& map = *LogicMapManager::instance();
  // The table is built for this unit and placement before the loop asks IsMapColRowValid about the
  // cells.
  map.BuildPlaceableTable(uid, pl, candidates);
  CellList cells;
  for (int row = 0; row < map.GetMapHeight(); ++row) {
    for (int col = 0; col < map.GetMapWidth(); ++col) {
      if (map.IsMapColRowValid({col, row}, pl, true)) cells.push_back({col, row});
    }
  }
  return cells;
}

// No token fits beside the dragon.
CellList AwayFromDragon(CellList cells) {
  constexpr UnitID kDragonForms[] = {UnitID::barborosza, UnitID::barboroszb};
  if (const UnitEntity* dragon = Units().IsListLived(kDragonForms)) {
    std::erase_if(cells, [&](Cell cell) { return ContainsCell(dragon->pHex6WithMe(), cell); });
  }
  return cells;
}

CellList OwnRange(const UnitEntity& unit) { return unit.pTargetRange(); }
CellList TokenRange(const UnitEntity& unit) { return AwayFromDragon(unit.pTargetRange()); }

CellList LowTokenRange(const UnitEntity& unit) {
  CellList cells = TokenRange(unit);
  std::erase_if(cells,
                [](Cell cell) { return LogicMapManager::instance()->GetMapHeight(cell) >= HEX_DEFINES::WALL_HEIGHT; });
  return cells;
}

CellList BombRange(const UnitEntity& unit) {
  const CellSpan ring = unit.pHex18WithoutMe();
  // With a RankupNum above 0 the ring replaces the target range rather than adding to it.
  return unit.RankupNum() > 0 ? CellList(ring.begin(), ring.end()) : unit.pTargetRange();
}

// Asks as anima for whichever unit aims, so kankuro gets its cells by the same rule.
CellList AnyHighGround(const UnitEntity&) { return CreateMapRange(UnitID::anima, PLACEMENT::HIGH_GROUND); }
CellList AnyFreeCell(const UnitEntity& unit) { return CreateMapRange(unit.UnitId(), PLACEMENT::BOTH); }
CellList GroundAround(const UnitEntity& unit) {
  return CreateMapRange(unit.UnitId(), PLACEMENT::GROUND, unit.pHex6WithoutMe());
}

// --- What it does there

bool putTrapMethod(UnitEntity& unit, Cell cell, TrapType type, const CellList& range, int rank) {
  // PutTrap runs only for a cell in range, and SP is spent only once it has succeeded. The result
  // tells LayToken whether a token went down.
  if (!ContainsCell(range, cell) || !TrapManager::instance()->PutTrap(unit, cell, type, rank)) return false;
  unit.useSkillSP();
  return true;
}

// At the limit the oldest trap goes, even when the new one then finds no place.
void LayTrap(UnitEntity& unit, Cell cell, TrapType type, const CellList& range) {
  TrapManager& traps = *TrapManager::instance();
  // With a limit of 3 and 3 traps out, one is removed first, so the count is 3 again once the new
  // one is laid.
  if (const int most = ToInt(unit.SkillRow().sp2); traps.GetMyTrapCount(unit) >= most) {
    LOG_INFO(" トラップ最大数を超えた: {} : {}", ToString(unit.UnitId()), most);
    traps.RemoveOldTrap(unit);
  }
  putTrapMethod(unit, cell, type, range, 0);
}

void LayBomb(UnitEntity& unit, Cell cell, const CellList& range) {
  LOG_INFO("skl: trp:バルト");
  LayTrap(unit, cell, TrapType::Bomb_Balt, range);
}

void LayRandomTrap(UnitEntity& unit, Cell cell, const CellList& range) {
  constexpr TrapType kKinds[] = {TrapType::SaruBlue, TrapType::SaruGreen, TrapType::SaruYellow};
  LayTrap(unit, cell, PickAny(kKinds), range);
}

// The skill counts as running once all of the unit's tokens are out.
template <int kMostTokens>
void LayToken(UnitEntity& unit, Cell cell, const CellList& range) {
  // Counted before the new token is laid, hence the + 1 below. With kMostTokens at 2, the first
  // token sets the skill inactive (0 + 1) and the second sets it active (1 + 1).
  const int out = TrapManager::instance()->GetMyTrapCount(unit);
  if (out >= kMostTokens) {
    LOG_INFO("{} : トークンが指定数以上置かれている {}", ToString(unit.UnitId()), kMostTokens - 1);
    return;
  }
  if (unit.UnitId() == UnitID::kankuro || unit.UnitId() == UnitID::anima) LOG_INFO(" 全領域配置可能");
  if (unit.UnitId() == UnitID::hellion_2304) LOG_INFO(" 自分の周囲６");
  const TrapType type = TrapManager::GetTrapType(UnitCharDef::GetCompanionUnitID(unit.UnitId()));
  // Filters here because not every reach function leaves out the cells by the dragon; OwnRange
  // does not.
  if (putTrapMethod(unit, cell, type, AwayFromDragon(range), unit.RankupNum())) {
    unit.SetSkillActiveNow(out + 1 == kMostTokens);
  }
}

void MoveThere(UnitEntity& unit, Cell cell, const CellList& range) {
  if (!ContainsCell(range, cell)) return;
  unit.useSkillSP();
  unit.MovePrepare(cell);
}

using Paint = void (*)(CellSpan);
constexpr Paint kAttackerColor = UnitRangeDrawer::DrawRangeAttacker;
constexpr Paint kHealerColor = UnitRangeDrawer::DrawRangeHealer;

// A row with a ready_color needs an idle_color too: ShowRange tests only the first and calls the
// second without a check.
struct AimedSkill {
  UnitID unit;
  CellList (*reach)(const UnitEntity&);
  void (*use)(UnitEntity&, Cell, const CellList& reach);
  Paint ready_color = nullptr;  // of the reach; without one, the unit's range shows as anyone's does
  Paint idle_color = nullptr;   // of the unit's range, while the skill is not ready
  bool map_wide = false;
};

// The rows of sarutobi and baccara leave out the colours, so these units show the plain range even
// when the skill is ready.
constexpr AimedSkill kAimedSkills[] = {
    {UnitID::sarutobi, OwnRange, LayRandomTrap},
    {UnitID::balt, BombRange, LayBomb, kHealerColor, kHealerColor},
    {UnitID::baccara, OwnRange, LayToken<2>},
    {UnitID::hanzo, TokenRange, LayToken<1>, kAttackerColor, kHealerColor},
    {UnitID::hanzo_summer, LowTokenRange, LayToken<1>, kAttackerColor, kHealerColor},
    {UnitID::hellion_2304, GroundAround, LayToken<1>, kHealerColor, kAttackerColor},
    {UnitID::kankuro, AnyHighGround, LayToken<1>, kHealerColor, kHealerColor, true},
    {UnitID::anima, AnyHighGround, LayToken<1>, kHealerColor, kHealerColor, true},
    {UnitID::kafka_2304, AnyFreeCell, MoveThere, kHealerColor, kAttackerColor, true},
};

// Returns a pointer into the constant table, or null for a unit without an aimed skill.
const AimedSkill* SkillOf(const UnitEntity& unit) {
  const auto* found = std::ranges::find(kAimedSkills, unit.UnitId(), &AimedSkill::unit);
  return found == std::end(kAimedSkills) ? nullptr : found;
}

}  // namespace

bool ShowRange(const UnitEntity& unit) {
  const AimedSkill* skill = SkillOf(unit);
  if (!skill || !skill->ready_color) {
    UnitRangeDrawer::ShowRangeHex(unit.UnitClass(), unit.pTargetRange());
    return false;
  }
  if (!unit.canUseSkill()) {
    skill->idle_color(unit.pTargetRange());
    return false;
  }
  skill->ready_color(skill->reach(unit));
  // Reached only with a ready skill, so a map-wide skill that is not ready answers false.
  return skill->map_wide;
}

void UseOnCell(UnitEntity& unit, Cell cell) {
  if (const AimedSkill* skill = SkillOf(unit)) skill->use(unit, cell, skill->reach(unit));
}

}  // namespace hexwatch::skill_aiming
