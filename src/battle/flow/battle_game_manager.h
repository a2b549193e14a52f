// Turns the chosen stage and party into a running battle, and keeps its rules: life, progress through the enemies,
// the multipliers of a fourth-star challenge and the skills that may only be used so often.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/battle_instances.h"
#include "battle/map/route_manager.h"
#include "data/master/story_masters.h"
#include "data/player/records.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

enum class BattlePlayStat;
class InputEventParams;
struct ApiResponseFriendUnit;
struct GuestPartyData;
struct StageData;

class BattleGameManager : public Component {
 public:
  static constexpr int MAX_UNIT_PANEL = 12;

  struct BattleParam {
    int MaxLife = 0;
    int CurrentLife = 0;
    int MaxEnemies = 0;
    int CurrentProgress = 0;  // enemies that were defeated or went through a goal
  };

  struct SkillLimit {
    bool listed = false;
    int remaining = 0;
  };

  // What a fourth-star challenge changes. The numbers are those of the chapter master.
  enum class ExCondition {
    None = -1,
    EnemyHP = 0,
    EnemyAttack = 1,
    EnemyDefense = 2,
    EnemySpeed = 3,
    NoCostRecovery = 4,  // comes with the stage, so it changes nothing here
    AllyCost = 5,
    AllyHP = 6,
    AllyAttack = 7,
    AllyDefense = 8,
    SpGain = 9,
    CostSpeed = 10,
    ClassLimit = 11,
  };

  static BattleGameManager* instance() { return BattleInstances::BattleGameManagerI(); }

  static const StageData* CurrentStageData() { return instance()->mCurrentStageData.get(); }
  // Null in a battle that belongs to no chapter.
  static const StoryChapterData* CurrentStoryChapterData();
  static const LogicMapData* LogicMap();
  static const hexwatch::RouteManager* RouteManager() { return instance()->mRouteManager.get(); }

  static float ExEneAttack() { return instance()->ex_.exEneAttack; }
  static float ExEneDefense() { return instance()->ex_.exEneDefense; }
  static float ExEneHP() { return instance()->ex_.exEneHP; }
  static float ExEneSpeed() { return instance()->ex_.exEneSpeed; }
  static float ExPlAttack() { return instance()->ex_.exPlAttack; }
  static float ExPlDefense() { return instance()->ex_.exPlDefense; }
  static float pExPlHP() { return instance()->ex_.exPlHP; }
  static float pExPlCost() { return instance()->ex_.exPlCost; }
  static float pExSpAdd() { return instance()->ex_.exSpAdd; }
  // The digits are the barred classes, each as its id + 1.
  static const std::string& pExLimitPattern() { return instance()->ex_.mExLimitPattern; }

  // Takes the stage's life, enemy total and routes. The logic map manager must already have the stage.
  void StartRules(std::shared_ptr<StageData> stage);
  // Replaces the challenge condition; an unknown type leaves none.
  void setExParam(int type, float param);

  // Empty before there is a stage.
  std::string_view GetStageName() const;
  // The borrowed unit's record, when a supporter has joined.
  const UserCharacterData* GetFriendChar() const { return mFriendChar ? &*mFriendChar : nullptr; }

  // Losing the last life with the last enemy is a loss.
  BattlePlayStat CheckWinLose() const;
  void StartWin();
  void StartGameOver();
  void DamageLife();
  void AddExit();
  void NotifyUnitDead() { ++mUnitDeathCount; }
  bool IsNoDamage() const { return mBattleParam.CurrentLife == mBattleParam.MaxLife; }
  const BattleParam& Counters() const { return mBattleParam; }
  int pUnitDeathCount() const { return mUnitDeathCount; }

  // A unit shares its uses with its alternate form.
  SkillLimit CanUseLimitedSkill(UnitID unit) const;
  void UseLimitedSkill(UnitID unit);

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  struct ExMultipliers {
    float exEneAttack = 1, exEneDefense = 1, exEneHP = 1, exEneSpeed = 1;
    float exPlAttack = 1, exPlDefense = 1, exPlHP = 1, exPlCost = 1;
    float exSpAdd = 1;
    std::string mExLimitPattern = "0";
  };

  struct Member {
    UnitID unit;
    int promotion;
  };
  using Party = std::vector<Member>;

  void Setup() { StartRoutine(RunSetup()); }
  Routine RunSetup();
  // False when no stage was chosen.
  bool startByCommon();
  Party LoadGuestParty(const GuestPartyData& guests);
  Party LoadOwnParty(int party_no);
  void AcceptSupporter(const ApiResponseFriendUnit& supporter);
  void reloadPartyUnitData(const Party& party);
  void setupGame(const std::shared_ptr<StageData>& stage, const Party& party);
  void SetUpCounters(const StageData& stage);
  void resetUnitPanelHolder(const Party& party);
  void onInput(const InputEventParams& event);

  std::shared_ptr<StageData> mCurrentStageData;
  std::optional<StoryChapterData> mCurrentStoryChapterData;
  std::unique_ptr<hexwatch::RouteManager> mRouteManager;
  std::optional<UserCharacterData> mFriendChar;

  BattleParam mBattleParam;
  int mUnitDeathCount = 0;
  std::map<UnitID, int> LimitedSkillsInBattle{{UnitID::barborosza, 1}};
  ExMultipliers ex_;
};

}  // namespace hexwatch
