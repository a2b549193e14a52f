/*
 * Places traps and tokens, passes time and taps on to them, and takes them away again. A trap that
 * goes off stays in the list while it fades, until UpdateSub finds it finished and drops it. Until
 * then it still holds its cell and counts for its owner.
 */
#include "battle/skills/trap_manager.h"

#include "battle/flow/battle_mode.h"
#include "battle/flow/pause_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/units/unit_entity.h"
#include "data/battle/hex/hex_utility.h"
#include "framework/input/input_manager.h"

namespace hexwatch {

void TrapManager::OnCreate() {
  BattleInstances::Claim(this);
  SetupManager::RegisterSetupMethod({this, &TrapManager::Setup});
}

void TrapManager::Setup() {
  InputManager::RegisterInputCallBack({this, &TrapManager::onInput}, InputManager::PRIORITY::LOW);
}

TrapObject::Types TrapManager::GetTrapType(UnitID uid) {
  const TrapObject::Types type = TrapObject::TypeOfCompanion(uid);
  if (type == TrapObject::Types::NotTrap) {
    LOG_ERROR("指定IDのコンパニオンが辞書で指定されていない {}", ToString(uid));
  } else {
    LOG_WARNING("Companion Trap Type: {} : {}", ToString(uid), EnumName(type));
  }
  return type;
}

// The list is in the order of placing, so the first match is also the oldest.
TrapObject* TrapManager::Find(auto matches) const {
  const auto found = std::ranges::find_if(mListCurrentTrap, [&](const TrapObject* trap) { return matches(*trap); });
  return found == mListCurrentTrap.end() ? nullptr : *found;
}

// The refusals come before any change, so a failed call leaves the owner and the list as they
// were. Only companions are checked against the map here; for a trap the cell just has to be free.
bool TrapManager::PutTrap(UnitEntity& owner, Cell colrow, TrapObject::Types type, int rank) {
  using enum TrapObject::Types;
  if (type == NotTrap || Find([&](const TrapObject& trap) { return trap.Colrow() == colrow; })) return false;
  if (IsTypeCompanion(type)) {
    if (!LogicMapManager::instance()->IsMapColRowValid(
            colrow, type == BashoSummer ? PLACEMENT::GROUND : PLACEMENT::BOTH, false))
      return false;
    if (type == Basho) owner.AddBlockCapacity(1);
  }
  auto& trap = GameObject::Create("Trap", &object()).AddComponent<TrapObject>();
  // Set up before it is listed, so that Find does not meet a trap without an owner or a cell.
  trap.InitTrap(owner, colrow, type, rank);
  mListCurrentTrap.push_back(&trap);
  return true;
}

int TrapManager::GetMyTrapCount(const UnitEntity& ue) const {
  return static_cast<int>(
      std::ranges::count_if(mListCurrentTrap, [&](const TrapObject* trap) { return trap->IsOwner(ue); }));
}

void TrapManager::RemoveOldTrap(const UnitEntity& owner) {
  TrapObject* oldest = Find([&](const TrapObject& trap) { return trap.IsOwner(owner); });
  if (!oldest) return;
  LOG_INFO("RemoveOldTrap: {} : {}", owner.name(), EnumName(oldest->Type()));
  // An armed trap is not gone after this: it fades first, and GetMyTrapCount includes it until
  // then.
  oldest->IsExecutable() ? oldest->ExecTrap() : Drop(*oldest);
}

void TrapManager::RemoveOwnTraps(UnitEntity& owner, bool battle_won) {
  // Walks a copy, because Drop erases from the list itself.
  for (TrapObject* trap : Traps(mListCurrentTrap)) {
    if (!trap->IsOwner(owner)) continue;
    if (!battle_won) trap->KillCompanion();
    Drop(*trap);
  }
}

void TrapManager::RemoveDeadCompanion(UnitEntity& me) {
  TrapObject* token = Find([&](const TrapObject& trap) { return trap.IsCompanion(me); });
  if (!token) return;
  token->pOwner()->RemoveCompanion();
  Drop(*token);
}

// The effect is an object of its own and has to be taken off separately. The erase compares
// addresses only.
void TrapManager::Drop(TrapObject& trap) {
  trap.RemoveElements();
  trap.object().Destroy();
  std::erase(mListCurrentTrap, &trap);
}

void TrapManager::UpdateSub(float dt) {
  for (TrapObject* trap : Traps(mListCurrentTrap)) {
    if (!trap->UpdateSub(dt)) Drop(*trap);
  }
}

void TrapManager::onInput(const InputEventParams& iep) {
  // Only the start of a touch counts, so holding or dragging a finger sets nothing more off.
  if (iep.TouchInfo() != TouchInfo::Began || PauseManager::instance()->IsPaused()) return;
  if (BattleMode::instance()->GetModeGame() != BATTLE_MODE_GAME::GAME) return;
  const Cell cell = HexUtility::Pos2ColRow(iep.PosStage());
  TrapObject* tapped = Find([&](const TrapObject& trap) { return trap.Colrow() == cell; });
  if (tapped && tapped->IsExecutable()) tapped->ExecTrap();
  // During play the tap is used up even when it hits no trap or one that is not armed.
  iep.Consume();
}

}  // namespace hexwatch
