// The set-up half of BattleGameManager: from the hand-over records to a battle in play.
#include "assets/battle_resource_manager.h"
#include "assets/resource_manager.h"
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/wave_manager.h"
#include "battle/events/battle_event.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/battle_scene.h"
#include "battle/flow/play_speed_manager.h"
#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/enemy_kills_view.h"
#include "battle/hud/life_view.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_information.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/map/camera_manager.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/visual_map_manager.h"
#include "battle/overlays/non_canvas_ui_manager.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/battle_unit_data.h"
#include "battle/units/character_animation_component.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/stage_data.h"
#include "data/battle/unit_char_def.h"
#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "engine/core/string_utils.h"
#include "framework/common/common_scene.h"
#include "framework/input/input_manager.h"
#include "framework/scene/scene_manager.h"

namespace hexwatch {
namespace {

// With those of the unit's alternate form, which is shown at `alternate_promotion`.
void LoadPictures(UnitID unit, int promotion, int alternate_promotion) {
  const auto load = [](UnitID id, int rank) {
    // Promotions count from 0 but the pictures from 1, so promotion 2 loads picture 3. The
    // animation data below takes the promotion as it is.
    ResourceManager::Instance().LoadBSP(id, rank + 1);
    ResourceManager::Instance().LoadBDP(id, rank + 1);
    CharacterAnimationComponent::PrepareForBattle(
        CharacterMaster::Instance().GetCharacterAnimationData(CharacterAnimationData::CHAR_TYPE::UNIT, id, rank));
  };
  load(unit, promotion);
  if (UnitCharDef::HasAlternateUnit(unit)) load(UnitCharDef::GetSpecialUnitID(unit), alternate_promotion);
}

}  // namespace

void BattleGameManager::OnCreate() {
  BattleInstances::Claim(this);
  // Only registered here; it runs when BattleScene::readyScene calls DoSetup, after the other
  // components have had the chance to register too.
  SetupManager::RegisterSetupMethod({this, &BattleGameManager::Setup});
}

void BattleGameManager::OnDestroy() {
  // The unit data may already be gone when the scene is torn down, so it is tested first.
  if (BattleUnitData* units = BattleUnitData::instance()) units->UnloadAllUnitData();
  BattleResourceManager::Instance().ReleaseVisualMapData();
  BattleResourceManager::Instance().AssetLoad_ReleaseBattleEventScriptData();
  CharacterAnimationComponent::FinalizeCharacterAnimationComponent();
}

// Builds the battle, shows the start banner with the game paused, and then lets play begin. The
// play state stays in INIT until the first unlock, so nothing is dispatched to a half-built
// battle.
Routine BattleGameManager::RunSetup() {
  InputManager::RegisterInputCallBack({this, &BattleGameManager::onInput}, InputManager::PRIORITY::NORMAL);
  CharacterAnimationComponent::InitCharacterAnimationComponent();
  BattleMode::instance()->SetModeGame(BATTLE_MODE_GAME::GAME);
  const bool has_stage = startByCommon();
  co_await NextFrame();  // The other set-up methods have run by then.
  // Asked only after the wait, so that the scene is not changed while the set-up methods are still
  // running. The lock stays closed on this path, and the battle never leaves INIT.
  if (!has_stage) {
    SceneManager::ChangeScene(scene_name::kBattle, scene_name::kHome);
    co_return;
  }

  // Holds the battle still behind the banner, since UpdateManager is dispatching from the moment
  // INIT is left.
  PlaySpeedManager::instance()->SetPauseSpeed();
  BattleScene::instance()->UnlockNextPlayState();
  NonCanvasUIManager::instance()->ResetUI();
  NonCanvasUIManager::instance()->StartUI(NonCanvasUIManager::MODE::STARTGAME);
  co_await WaitUntil([] { return NonCanvasUIManager::instance()->IsUIFinished(); });

  PlaySpeedManager::instance()->UnSetPauseSpeed(true);
  UpdateManager::instance()->TimerStart();
  // The second unlock. BattleScene locked itself again on entering IN_START, and this lets it go
  // on to IN_GAME.
  BattleScene::instance()->UnlockNextPlayState();
}

// Answers false before anything is changed if there is no stage or the stage has no logic map;
// StartRules relies on this when it dereferences the map.
bool BattleGameManager::startByCommon() {
  const HandOver::KeepData& chosen = Common().keepData;
  if (!chosen.SelectedStageData || !chosen.SelectedStageData->mLogicMapData) {
    LOG_INFO("SelectedStageData is NULL!!");
    return false;
  }
  mCurrentStoryChapterData = chosen.SelectedChapterData;
  // Clears the condition of an earlier battle, which would otherwise stay when this one is no
  // four-star challenge.
  setExParam(-1, 0);
  if (const auto& chapter = mCurrentStoryChapterData; chapter && chosen.Is4StarChallenge) {
    setExParam(chapter->Star4ParamaterType, chapter->Star4ParamaterPercent);
  }
  const auto& guests = Common().keepGuestPartyData;
  // A guest party takes the place of the player's own; the chosen party and the supporter are then
  // not looked at.
  setupGame(chosen.SelectedStageData, guests ? LoadGuestParty(*guests) : LoadOwnParty(chosen.SelectedPartyID));
  return true;
}

BattleGameManager::Party BattleGameManager::LoadGuestParty(const GuestPartyData& guests) {
  BattleUnitData::instance()->UnloadAllUnitData();
  Party party;
  for (const GuestUnitData& guest : guests.unit_data_array) {
    party.push_back({guest.UnitId(), guest.promotion_num});
    // A guest's alternate form is loaded at promotion 0, whereas LoadOwnParty uses the unit's own
    // promotion for both forms.
    LoadPictures(guest.UnitId(), guest.promotion_num, 0);
    BattleUnitData::instance()->LoadUnitDatawithGuestUnit(guest);
  }
  return party;
}

// Collects the chosen party, adds the borrowed supporter if possible, and only then loads pictures
// and unit data, so that the supporter is covered as well.
BattleGameManager::Party BattleGameManager::LoadOwnParty(int party_no) {
  Party party;
  for (const UnitID unit : UserDataManager::GetParty(party_no)) {
    // A party slot whose unit the player has no record of is left out, so the party may be shorter
    // than the saved one.
    if (const UserCharacterData* owned = UserDataManager::GetCharacterData(unit)) {
      party.push_back({unit, owned->PromotionNum});
    }
  }
  if (const auto& lender = Common().keepSelectSupporter) {
    UnitID lent = lender->supporter.UnitId();
    // Units are told apart by their ID alone, so a supporter who is already in the party is turned
    // away. reloadPartyUnitData depends on this to know which member is the borrowed one.
    if (std::ranges::count(party, lent, &Member::unit) > 0) {
      LOG_INFO("同一のキャラがいるのでフレンドを入れられない");
      lent = UnitID::None;
    }
    if (lent == UnitID::None) {
      LOG_INFO("フレンドID=0なのでフレンドは使えない");
    } else {
      // Has to come first: it fills mFriendChar, whose promotion the next line reads.
      AcceptSupporter(lender->supporter);
      party.push_back({lent, mFriendChar->PromotionNum});
    }
  }
  for (const auto& [unit, promotion] : party) LoadPictures(unit, promotion, promotion);
  reloadPartyUnitData(party);
  return party;
}

void BattleGameManager::AcceptSupporter(const ApiResponseFriendUnit& supporter) {
  mFriendChar = {.unitId = supporter.unit_id,
                 .Exp = supporter.exp,
                 .Like = supporter.like,
                 .PromotionNum = supporter.promotion_num,
                 .LimitBreakNum = supporter.limit_break_num,
                 .Bonds = supporter.bonds};
  const std::string_view levels = supporter.skill_levels;
  // Only the first number of the comma-separated list is used: "7,4,1" gives level 7, and a text
  // without a comma is parsed whole. If it is no number, the supporter still joins, with the skill
  // level and the chosen skill left at their defaults.
  if (const std::optional<int> level = ParseInt(Trim(levels.substr(0, levels.find(','))))) {
    mFriendChar->SkillLevels[0] = *level;
    mFriendChar->SelectSkillIndex = supporter.set_skill;
    LOG_INFO("Friend Skill Level= {} {}", levels, *level);
  } else {
    LOG_ERROR("failed: Friend Error : ID=[{}]", supporter.unit_id);
  }
}

void BattleGameManager::reloadPartyUnitData(const Party& party) {
  BattleUnitData::instance()->UnloadAllUnitData();
  for (const Member& member : party) {
    // Only the borrowed unit is loaded from the supporter's record; the others are passed a null.
    const bool lent = mFriendChar && mFriendChar->UnitId() == member.unit;
    BattleUnitData::instance()->LoadUnitData(member.unit, lent ? GetFriendChar() : nullptr);
  }
}

// The order matters. The rules come before the counters that show them, and the panels before the
// cost view that judges them. The managers for enemies, units and waves follow once the map and
// the rules stand.
void BattleGameManager::setupGame(const std::shared_ptr<StageData>& stage, const Party& party) {
  LogicMapManager::Setup();
  LogicMapManager::instance()->SetStageData(*stage);
  StartRules(stage);

  // Stands in for a stage without view settings. The reference below may point to it, so it has to
  // live as long as that.
  const VisualMapSetting plain_view;
  const VisualMapSetting& view = stage->mVisualMapSetting ? *stage->mVisualMapSetting : plain_view;
  CameraManager::Setup();
  CameraManager::instance()->ResetCamera(view.mCameraDistance, view.mCameraZPosition);
  VisualMapManager::instance()->ResetVisualMap(*stage);

  resetUnitPanelHolder(party);
  UnitInformation::instance()->SetObjectActive(false);
  SetUpCounters(*stage);

  EnemyEntityManager::Setup();
  UnitEntityManager::Setup();
  WaveManager::Setup();
  // Gets a null when the stage has no wave; StartRules has counted 0 enemies in that case.
  WaveManager::instance()->InitEnemyWave(stage->mEnemyWave.get());
  std::vector<UnitID> units;
  for (const Member& member : party) units.push_back(member.unit);
  SkillManager::instance()->InitSkillEnvironment(units);
  BattleEvent::Setup();
  ColorHexManager::instance()->InitColorHexs();
}

void BattleGameManager::SetUpCounters(const StageData& stage) {
  SortieView::instance()->SetLeftUnits(stage.MaxUnit);
  LifeView::Setup();
  // Taken from mBattleParam, not from the stage, so the view starts from the same number that
  // DamageLife counts down.
  LifeView::instance()->SetLife(mBattleParam.CurrentLife);
  EnemyKillsView::Setup();
  EnemyKillsView::instance()->SetEnemyCount(mBattleParam.MaxEnemies);
  // Last, since it has the panels work out which of them can be deployed.
  CostView::Setup();
  CostView::instance()->SetCost(stage.StartCost);
  CostView::instance()->SetNoRecovery(stage.NoCostRecover);
}

void BattleGameManager::resetUnitPanelHolder(const Party& party) {
  // Removes the panels of an earlier party first, since the row is only added to below.
  UnitPanelHolder::Cleanup();
  UnitPanelHolder& row = *UnitPanelHolder::instance();
  // One panel for each member, then empty ones until the row has MAX_UNIT_PANEL: a party of 9 with
  // a row of 12 would get 3. Sorting waits until the row is full.
  for (const auto& [unit, promotion] : party) row.CreateUnitPanel(unit, promotion);
  while (std::ssize(row.pListUnitPanel()) < MAX_UNIT_PANEL) row.SetEmptyUnitPanel();
  row.SortUnitPanel();
}

void BattleGameManager::onInput(const InputEventParams& event) {
  // Read once for both tests, so a touch that changes the state while it is handled is not passed
  // to the overlay as well. In the other states touches are dropped.
  const BattlePlayStat state = BattleScene::instance()->GetPlayStat();
  if (state == BattlePlayStat::IN_GAME) BattleMode::instance()->MainModeGameInput(event);
  if (state == BattlePlayStat::LOSE_TAPWAIT) NonCanvasUIManager::instance()->NonCanvasUIInputProcess(event);
}

}  // namespace hexwatch
