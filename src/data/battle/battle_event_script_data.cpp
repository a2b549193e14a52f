/*
 * Builds the authored battle scripts of two stages as flat instruction lists and hands them out
 * keyed by stage. List order is the order of the lesson. In both scripts a StartFolio is directly
 * followed by its WaitFolioEnd, so the two belong together when a step is moved or removed.
 */
#include "data/battle/battle_event_script_data.h"

namespace hexwatch {
namespace {

using Code = BattleEventScript::Code;

// Stored in the script as `f0`, so a changed number also changes what saved scripts mean.
constexpr int kRight = 0;
constexpr int kLowerRight = 1;

}  // namespace

// Each deployment forces unit, cell and direction before its scene and ends by waiting for the
// same unit. The two ids must agree, or the script waits for a unit other than the forced one. For
// normalgaia the cell is column 5, row 3, kept as `f0` = 5 and `f1` = 3.
BattleEventScript::Script BattleEventScriptData::Tutorial_000() {
  return {
      Code::SetForcedTouchUnitID(UnitID::Invalid),
      Code::SetShowAllHeader(false),
      Code::StartFolio("tuto_001", true),
      Code::WaitFolioEnd(),
      Code::SetNoRetreat(true),
      Code::SetModeTutorial(true),

      Code::WaitEnemy("slime"),
      Code::StartFolio("tuto_002", true),
      Code::WaitFolioEnd(),
      Code::SetForcedTouchUnitID(UnitID::normalgaia),
      Code::SetForcedPutOnColRow(5, 3),
      Code::SetForcedDirection(kRight),
      Code::WaitAppearedForcedTouchUnitID(UnitID::None),
      Code::StartFolio("tuto_003", true),
      Code::WaitFolioEnd(),
      Code::WaitPlaceUnit(UnitID::normalgaia),

      Code::SetForcedTouchUnitID(UnitID::alec),
      Code::SetForcedPutOnColRow(4, 3),
      Code::SetForcedDirection(kRight),
      Code::WaitAppearedForcedTouchUnitID(UnitID::None),
      Code::StartFolio("tuto_004", true),
      Code::WaitFolioEnd(),
      Code::WaitPlaceUnit(UnitID::alec),

      Code::WaitEnemy("goblinrider"),
      Code::SetForcedTouchUnitID(UnitID::elaine),
      Code::SetForcedPutOnColRow(4, 2),
      Code::SetForcedDirection(kLowerRight),
      Code::WaitAppearedForcedTouchUnitID(UnitID::None),
      Code::StartFolio("tuto_005", true),
      Code::WaitFolioEnd(),
      Code::WaitPlaceUnit(UnitID::elaine),
      Code::StartFolio("tuto_006", true),
      Code::WaitFolioEnd(),

      Code::WaitEnemy("amorey"),
      Code::StartFolio("tuto_007", true),
      Code::WaitFolioEnd(),
      Code::SetLockNextPlayState(true),
      Code::WaitKillEnemy("amorey"),
      Code::StartFolio("tuto_008", true),
      Code::WaitFolioEnd(),
  };
}

BattleEventScript::Script BattleEventScriptData::Tutorial_100() {
  return {
      Code::WaitEnemy("mummy"),
      Code::StartFolio("tuto_101", true),
      Code::WaitFolioEnd(),

      Code::WaitEnemy("watcheye"),
      Code::StartFolio("tuto_102", true),
      Code::WaitFolioEnd(),

      Code::WaitEnemy("obsidoniacavalry"),
      Code::StartFolio("tuto_103", true),
      Code::WaitFolioEnd(),
      Code::AddCost(99),
      Code::StartFolio("tuto_104", true),
      Code::WaitFolioEnd(),
  };
}

// The result is a map: a second entry for the same stage would be dropped, and iteration follows
// the stage ids, not the order written here.
BattleEventScript::ScriptsByStage BattleEventScriptData::DataList() {
  return {{"00_10_01", Tutorial_000()}, {"00_31_01", Tutorial_100()}};
}

}  // namespace hexwatch
