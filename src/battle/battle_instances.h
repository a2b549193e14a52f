// The battle's registry: one slot for each of the battle scene's single managers and views, through which they reach
// each other. A component claims its slot when it is created, and the slot empties by itself when it is destroyed, so
// outside a battle every slot is null. Each class also answers its own slot as `instance()`.
#pragma once

#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/type_names.h"

namespace hexwatch {

// Declarations are enough here because the accessors only pass pointers on. Code that calls into
// one of these classes has to include that class's own header, and so does code that calls Claim,
// which uses the instance's members.
class BattleEvent;
class BattleGameManager;
class BattleMode;
class BattleScene;
class BattleUnitData;
class CameraManager;
class CharacterAnimationListViewer;
class ColorHexManager;
class CostView;
class EnemyEntityManager;
class EnemyKillsView;
class ExitView;
class FieldControl;
class LifeView;
class LogicMapManager;
class LoseGame;
class NonCanvasUIManager;
class NumberAtlas;
class PauseManager;
class PlaceCursor;
class PlaceDirection;
class PlacePosition;
class PlaySpeedManager;
class SetupManager;
class ShootingManager;
class Skill;
class SkillManager;
class SkillPanelManager;
class SortieView;
class StartGame;
class TokenUIManager;
class TrapManager;
class UnitEntityManager;
class UnitInformation;
class UnitPanelHolder;
class UnitRangeDrawer;
class UpdateManager;
class VFXManager;
class VisualMapManager;
class WaveInformation;
class WaveManager;
class WinGame;

// Keeps no fields of its own: Claim writes to Slot<T>() and the accessors read from it, so the
// class itself is the key. The accessors hand out plain pointers, which do not keep a component
// alive. A caller must allow for null and must not hold on to a pointer beyond the component's
// destruction.
struct BattleInstances {
  // The first live instance of a class keeps the slot. Answers whether this one took it.
  template <class T>
  static bool Claim(T* instance) {
    // A taken slot is left as it was. If WaveManager A claims first and B second, A gets true, B
    // gets false, and WaveManagerI() goes on answering A. Once A is destroyed the slot is empty,
    // and a later claim succeeds.
    if (Slot<T>()) return false;
    // T follows the declared type of the pointer, not the object's actual class, so a claim made
    // through a base class pointer fills the base's slot and leaves the derived one's empty.
    Slot<T>() = instance;
    // Reads the name through the component's object, so the instance must not be null and must
    // already belong to an object when it claims.
    LOG_INFO("{} caught the instance: {}", TypeName<T>(), instance->object().name());
    return true;
  }

  static BattleScene* BattleSceneI() { return Slot<BattleScene>(); }
  static BattleEvent* BattleEventI() { return Slot<BattleEvent>(); }
  static NumberAtlas* NumberAtlasI() { return Slot<NumberAtlas>(); }
  static BattleGameManager* BattleGameManagerI() { return Slot<BattleGameManager>(); }
  static BattleMode* BattleModeI() { return Slot<BattleMode>(); }
  static CameraManager* CameraManagerI() { return Slot<CameraManager>(); }
  static CharacterAnimationListViewer* CharacterAnimationListViewerI() { return Slot<CharacterAnimationListViewer>(); }
  static SkillPanelManager* SkillPanelManagerI() { return Slot<SkillPanelManager>(); }
  static TokenUIManager* TokenUIManagerI() { return Slot<TokenUIManager>(); }
  static EnemyEntityManager* EnemyEntityManagerI() { return Slot<EnemyEntityManager>(); }
  static ColorHexManager* ColorHexManagerI() { return Slot<ColorHexManager>(); }
  static LogicMapManager* LogicMapManagerI() { return Slot<LogicMapManager>(); }
  static CostView* CostViewI() { return Slot<CostView>(); }
  static EnemyKillsView* EnemyKillsViewI() { return Slot<EnemyKillsView>(); }
  static ExitView* ExitViewI() { return Slot<ExitView>(); }
  static LifeView* LifeViewI() { return Slot<LifeView>(); }
  static SortieView* SortieViewI() { return Slot<SortieView>(); }
  static VisualMapManager* VisualMapManagerI() { return Slot<VisualMapManager>(); }
  static StartGame* StartGameI() { return Slot<StartGame>(); }
  static LoseGame* LoseGameI() { return Slot<LoseGame>(); }
  static WinGame* WinGameI() { return Slot<WinGame>(); }
  static NonCanvasUIManager* NonCanvasUIManagerI() { return Slot<NonCanvasUIManager>(); }
  static ShootingManager* ShootingManagerI() { return Slot<ShootingManager>(); }
  static Skill* SkillI() { return Slot<Skill>(); }
  static SkillManager* SkillManagerI() { return Slot<SkillManager>(); }
  static TrapManager* TrapManagerI() { return Slot<TrapManager>(); }
  static UnitInformation* UnitInformationI() { return Slot<UnitInformation>(); }
  static UnitPanelHolder* UnitPanelHolderI() { return Slot<UnitPanelHolder>(); }
  static PlaceCursor* PlaceCursorI() { return Slot<PlaceCursor>(); }
  static PlaceDirection* PlaceDirectionI() { return Slot<PlaceDirection>(); }
  static PlacePosition* PlacePositionI() { return Slot<PlacePosition>(); }
  static UnitRangeDrawer* UnitRangeDrawerI() { return Slot<UnitRangeDrawer>(); }
  static BattleUnitData* BattleUnitDataI() { return Slot<BattleUnitData>(); }
  static UnitEntityManager* UnitEntityManagerI() { return Slot<UnitEntityManager>(); }
  static PauseManager* PauseManagerI() { return Slot<PauseManager>(); }
  static PlaySpeedManager* PlaySpeedManagerI() { return Slot<PlaySpeedManager>(); }
  static SetupManager* SetupManagerI() { return Slot<SetupManager>(); }
  static UpdateManager* UpdateManagerI() { return Slot<UpdateManager>(); }
  static VFXManager* VFXManagerI() { return Slot<VFXManager>(); }
  static WaveManager* WaveManagerI() { return Slot<WaveManager>(); }
  static WaveInformation* WaveInformationI() { return Slot<WaveInformation>(); }
  // Claim accepts a class that is not listed here, but others can reach it by this kind of
  // accessor only after a declaration above and a line like this one are added.
  static FieldControl* FieldControlI() { return Slot<FieldControl>(); }
};

}  // namespace hexwatch
