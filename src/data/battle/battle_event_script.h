// A stage can carry a script that tells a tutorial while the battle runs: a flat list of instructions that wait for
// something to happen, show a story scene or force the player's hand. One asset holds the scripts of all stages.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "engine/core/fields.h"

namespace hexwatch {

struct BattleEventScript {
  enum class Inst {
    None = 0,
    StartFolio = 1,
    WaitFolioEnd = 11,
    WaitEnemy = 110,
    WaitKillEnemyCount = 120,
    WaitPlaceUnit = 130,
    WaitKillEnemy = 140,
    SetModeTutorial = 201,
    SetForcedTouchUnitID = 202,
    SetForcedPutOnColRow = 203,
    SetForcedDirection = 204,
    WaitAppearedForcedTouchUnitID = 205,
    UnsetForced = 210,
    SetNoRetreat = 220,
    SetLockNextPlayState = 230,
    SetShowAllHeader = 240,
    AddCost = 300,
    End = 999,
  };

  struct Code {
    static Code StartFolio(std::string scn, bool pause) {
      return {Inst::StartFolio, std::move(scn), pause ? 1.0f : 0.0f};
    }
    static Code WaitFolioEnd() { return {Inst::WaitFolioEnd}; }
    static Code WaitEnemy(std::string sym) { return {Inst::WaitEnemy, std::move(sym)}; }
    static Code WaitKillEnemyCount(int num) { return WithNumbers(Inst::WaitKillEnemyCount, num); }
    static Code WaitPlaceUnit(UnitID uid) { return {.inst = Inst::WaitPlaceUnit, .uid0 = uid}; }
    static Code WaitKillEnemy(std::string sym) { return {Inst::WaitKillEnemy, std::move(sym)}; }
    static Code SetModeTutorial(bool mode) { return WithNumbers(Inst::SetModeTutorial, mode); }
    static Code SetForcedTouchUnitID(UnitID uid) { return {.inst = Inst::SetForcedTouchUnitID, .uid0 = uid}; }
    static Code SetForcedPutOnColRow(int col, int row) { return WithNumbers(Inst::SetForcedPutOnColRow, col, row); }
    static Code SetForcedDirection(int dir) { return WithNumbers(Inst::SetForcedDirection, dir); }
    static Code WaitAppearedForcedTouchUnitID(UnitID uid) {
      return {.inst = Inst::WaitAppearedForcedTouchUnitID, .uid0 = uid};
    }
    static Code UnsetForced() { return {Inst::UnsetForced}; }
    static Code SetNoRetreat(bool mode) { return WithNumbers(Inst::SetNoRetreat, mode); }
    static Code SetLockNextPlayState(bool mode) { return WithNumbers(Inst::SetLockNextPlayState, mode); }
    static Code SetShowAllHeader(bool mode) { return WithNumbers(Inst::SetShowAllHeader, mode); }
    static Code AddCost(int num) { return WithNumbers(Inst::AddCost, num); }
    static Code End() { return {Inst::End}; }

    Inst inst = Inst::None;
    std::string str{};  // a scenario label, or an enemy's name id
    float f0 = 0;       // a flag, count, column, direction or cost
    float f1 = 0;       // a row
    UnitID uid0 = UnitID::None;
    FIELDS(inst, str, f0, f1, uid0)

   private:
    static Code WithNumbers(Inst inst, int first, int second = 0) {
      return {.inst = inst, .f0 = static_cast<float>(first), .f1 = static_cast<float>(second)};
    }
  };

  using Script = std::vector<Code>;
  using ScriptsByStage = std::map<std::string, Script>;
};

struct BattleEventScriptAsset {
  struct Data {
    std::string mStage;
    BattleEventScript::Script mCode;
    FIELDS(mStage, mCode)
  };

  // Null when the stage has no script. Of two entries for one stage the later holds.
  const BattleEventScript::Script* GetScriptData(const std::string& stage) const {
    for (auto entry = mDataArray.rbegin(); entry != mDataArray.rend(); ++entry) {
      if (entry->mStage == stage) return &entry->mCode;
    }
    return nullptr;
  }

  void SaveToAsset(const BattleEventScript::ScriptsByStage& datalist) {
    mDataArray.clear();
    for (const auto& [stage, script] : datalist) mDataArray.push_back({stage, script});
  }

  std::vector<Data> mDataArray;
  FIELDS(mDataArray)
};

}  // namespace hexwatch
