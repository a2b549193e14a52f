/*
 * Carries an enemy from its spawn through its walk to its removal. InitializeEnemy fills the stats
 * from the table row and puts the enemy on its route, which must have been set before. Each frame
 * UpdateMethod runs ailments and debuffs, then lets the current action decide between walking,
 * fighting and waiting for an attack to end. Walking keeps the cell, the footprint and the goal
 * distance up to date, which the manager's searches rely on. Death and reaching the goal both end
 * in Leave, after which only the fade is left to run.
 */
#include "battle/enemies/enemy_entity.h"

#include "battle/enemies/enemy_entity_manager.h"
#include "battle/enemies/shooting_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/life_skill_bar.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit_entity.h"
#include "data/battle/hex/hex_defines.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/logic_map_data.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {
namespace {

// The last second of each is the fade; the dead lie still before it.
constexpr float kDeathSeconds = 2;
constexpr float kExitSeconds = 1;

}  // namespace

float EnemyEntity::Debuff::Run(float dt) {
  // The frame in which the time runs out still gets the full debuff: with 0.01 left, a frame of
  // 0.03 is slowed throughout. The reset to 1 matters to the casts too, since they compare against
  // the factor and a stale one would block weaker debuffs.
  if (time_left <= 0) return 1;
  const float held = factor;
  time_left -= dt;
  if (time_left <= 0) *this = {};
  return held;
}

EnemyEntity::Attribute EnemyEntity::ParseAttribute(std::string_view code) {
  if (code == "nb") return Attribute::Unblockable;
  if (code == "h6") return Attribute::Splash;
  if (code == "r6") return Attribute::AreaBlow;
  return Attribute::None;
}

// The route is held as a span that does not own its points, so they must outlive the enemy.
void EnemyEntity::SetRouteID(int routeID) { mRoute = BattleGameManager::RouteManager()->GetRoute(routeID); }

void EnemyEntity::InitializeEnemy(std::shared_ptr<const hexwatch::EnemyData> data, float atkMulti, float defMulti,
                                  float hpMulti) {
  InitStatus();
  mEnemyData = std::move(data);
  const hexwatch::EnemyData& kind = *mEnemyData;
  mActive = true;

  mAttack = kind.Attack * atkMulti * BattleGameManager::ExEneAttack();
  mDefense = kind.Defense * defMulti * BattleGameManager::ExEneDefense();
  mMaxHP = kind.MaxHP * hpMulti * BattleGameManager::ExEneHP();
  LOG_INFO("ene: Init: {} ATK={} ({} x {} x {}) DEF={} ({} x {} x {}) HP={} ({} x {} x {})", kind.Name, mAttack,
           kind.Attack, atkMulti, BattleGameManager::ExEneAttack(), mDefense, kind.Defense, defMulti,
           BattleGameManager::ExEneDefense(), mMaxHP, kind.MaxHP, hpMulti, BattleGameManager::ExEneHP());
  setCurrentHP(mMaxHP, 0);
  // This must be set before setRoute below, which divides by it and builds the forward vector from
  // it.
  mMoveSpeed = kind.MoveHexSpeed * HEX_DEFINES::UNIT_DISTANCE;
  // This timer runs only while the enemy is blocked or charmed, so the first blow falls a full
  // AttackTime after that begins, not after the spawn.
  mAttackTimer = kind.AttackTime;
  mShootIntervalTimer = kind.ShootInterval;
  attribute_ = ParseAttribute(kind.Attribute);
  mSpAttack = GetStatusType(kind.spAttack);
  mSpAttackCount = kind.spAttackFst;
  LOG_WARNING("Enemy({}) Attr={} Stat={} Prm={} Fst={} Int={}", kind.NameID, kind.Attribute, kind.spAttack,
              kind.spAttackPrm, kind.spAttackFst, kind.spAttackInt);

  mHitmanRate = kind.hitmanRate;
  mCharmRate = kind.charmRate;
  mPoisonLen = mFlareLen = kind.poisonLen;
  mStunLen = kind.stunLen;

  const LogicMapData& map = *BattleGameManager::LogicMap();
  mRouteCollision = RouteCollision(map.GetMapWidth(), map.GetMapHeight());
  setRoute();
  // setRoute has just placed the enemy on the first point, so its cell and footprint can be read
  // now. On a route of four points two segments remain after the first, and the goal distance
  // starts at 3.
  mColRow = HexUtility::Pos2ColRow(GetPosition());
  mGoalDistance = static_cast<float>(mRemainingRouteNum + 1);
  updateAdjoiningHex();
  InitLooks();
}

void EnemyEntity::InitLooks() {
  Transform& sprite = mSpriteRenderer->transform();
  const float scale = sprite.Scale().x * (1 + mEnemyData->zoomRatio);
  sprite.SetScale({scale, scale, 1});
  // The resting place is remembered because UpdateLifeBar sets the height from it each frame;
  // raising the current position instead would make the bar climb.
  mLifeSkillBarPos = mLifeSkillBar->transform().Position();
  mAnim->InitAnimation(mSpriteRenderer, Resources::Load<CharacterAnimationData>(mEnemyData->animationData));
  mAnim->SetActionStatus(AnimAction::MOVE);
}

bool EnemyEntity::UpdateMethod(float dt) {
  // An attack that falls inside the frame leaves time over, and the whole step runs again with that.
  while (true) {
    ProcessStatus(dt);
    // A dying enemy skips the stun, which would otherwise hold up its fade.
    if (mActive) {
      ProcessOtherTimer(dt);
      // A stunned enemy leaves before its animation and action, so it neither walks nor attacks,
      // and its attack timers stand still.
      if (ProcessStunTimer(dt) > 0) break;
    }
    mAnim->UpdateAnimation(dt);
    if (!mActive) {
      UpdateLifeBar(dt);
      return deadExitUpdate(dt);
    }
    const float left_over = StepAction(dt);
    // Only blockedUpdate answers more than 0. A blow it lands switches the action to ATTACK, which
    // answers 0 on the next pass and ends the loop.
    if (left_over <= 0) {
      waitUpdate(dt);
      break;
    }
    dt = left_over;
  }
  UpdateLifeBar(dt);
  return false;
}

float EnemyEntity::StepAction(float dt) {
  switch (mAction) {
    case ACTION::BLOCKED:
      if (!IsCharmed()) return blockedUpdate(dt);
      CharmUpdate(dt);
      break;
    case ACTION::ATTACK:
      // No attack timer runs during the animation, so its length adds to the interval between
      // blows. The blocker is looked up afresh, as it may have changed meanwhile.
      if (mAnim->IsAnimationFinished()) mAction = IsBlocked() ? ACTION::BLOCKED : ACTION::NORMAL;
      break;
    case ACTION::NORMAL:
      moveUpdate(dt);
      // The walk may have just taken the enemy through the goal, and one that has left must not
      // attack.
      if (!mActive) break;
      if (IsLongRange()) {
        IsCharmed() ? longRangeEnemyCharmUpdate(dt) : longRangeEnemyNormalUpdate(dt);
      } else if (IsCharmed()) {
        CharmUpdate(dt);
      }
      break;
    case ACTION::DEAD:
    case ACTION::EXIT:
      break;
  }
  // Every action has its case above, so there is no other action to report.
  return 0;
}

void EnemyEntity::setRoute() {
  const RoutePoint& from = mRoute[mFromRouteID];
  const RoutePoint& to = mRoute[mFromRouteID + 1];
  // The segment needs a point after its start. With four points, starting from index 2 gives 0,
  // which marks the last segment.
  mRemainingRouteNum = static_cast<int>(mRoute.size()) - mFromRouteID - 2;
  // A length of 3 at speed 1.5 takes 2 seconds. A segment without length takes 0 and is passed at
  // once.
  mArrivalTime = from.mDistance2Next > 0 ? from.mDistance2Next / mMoveSpeed : 0;
  mForwardVector = Normalized(to.mVec3Pos - from.mVec3Pos) * mMoveSpeed;
  mWaitTime = from.mMode == ROUTE_MODE::WAIT && !mForceGoThrough ? from.mValue : 0;
  mCurrentTime = 0;
  // Snapping to the point removes the overshoot of the previous segment, so errors do not add up
  // along the route.
  transform().SetPosition(from.mVec3Pos);
}

void EnemyEntity::moveUpdate(float dt) {
  bool moved = false;
  // Time that is left at a corner is walked off on the next segment, and slowed once more.
  while (mWaitTime <= 0) {
    const float walked = calcMoveDT(dt);
    // Standing still ends the loop, except on a segment without length, which must be passed even
    // when no time is left.
    if (walked <= 0 && mArrivalTime > 0) break;
    moved = true;
    mAnim->SetActionStatusWithFlip(AnimAction::MOVE, mForwardVector.x < 0);
    transform().SetPosition(GetPosition() + walked * mForwardVector);
    mColRow = HexUtility::Pos2ColRow(GetPosition());
    mCurrentTime += walked;
    if (mCurrentTime < mArrivalTime) break;

    if (mRemainingRouteNum == 0) {
      BattleGameManager::instance()->DamageLife();
      return startExitProcess();
    }
    // Arriving at 2.02 on a segment of 2 seconds carries 0.02 over to the next one.
    dt = mCurrentTime - mArrivalTime;
    ++mFromRouteID;
    setRoute();
  }
  if (!moved) return;
  // Halfway along a segment with two more after it the distance is 2.5. Segments count alike
  // however long they are.
  mGoalDistance = static_cast<float>(mRemainingRouteNum + 1) - (mArrivalTime > 0 ? mCurrentTime / mArrivalTime : 0);
  updateAdjoiningHex();
}

void EnemyEntity::waitUpdate(float dt) {
  const float waited = calcMoveDT(dt);
  // The wait also runs down while the enemy is blocked or attacking. It uses slowed time, so at
  // half speed a wait of 2 seconds lasts 4.
  if (waited <= 0 || mWaitTime <= 0) return;
  if (mAction == ACTION::NORMAL) mAnim->SetActionStatus(AnimAction::IDLE);
  mWaitTime = std::max(mWaitTime - waited, 0.0f);
}

// Every call runs the own slow's timer, so it wears off twice as fast on an enemy that walks.
float EnemyEntity::calcMoveDT(float dt) {
  // While an area slow holds, it alone sets the pace: 0.4 leaves 60% of the time, and the enemy's
  // own slow neither counts nor runs down.
  if (const float area_slow = SkillManager::instance()->GetDbfEnemySlow(*this); area_slow > 0)
    return (1 - area_slow) * dt;
  return dt * mMoveSlow.Run(dt) * BattleGameManager::ExEneSpeed();
}

void EnemyEntity::dbfCastMoveSlow(float slowSpeed, float slowTime) {
  const float factor = std::max(1 - slowSpeed, 0.0f);
  // An equal slow passes and renews the time, unlike in dbfCastAttackSlow. A factor of 0 is
  // allowed and stops the enemy.
  if (factor > mMoveSlow.factor) return;
  LOG_INFO("Set slowSpeed={}, slowTime={}", factor, slowTime);
  mMoveSlow = {factor, slowTime};
}

void EnemyEntity::updateAdjoiningHex() {
  const Vec3 position = GetPosition();
  mRouteCollision.GetAdjoiningHexes({position.x, position.z}, ENEMY_RADIUS, mAdjoiningHexes);
}

bool EnemyEntity::IsInRange(CellSpan range) const {
  return std::ranges::any_of(mAdjoiningHexes, [&](Cell cell) { return ContainsCell(range, cell); });
}

bool EnemyEntity::SetBlocked(UnitEntity& unit, int index) {
  // A refusal changes nothing, so the enemy simply walks on.
  if (IsUnblockable()) return false;
  mBlockingUnit = &unit;
  mBlockIndex = index;
  mAction = ACTION::BLOCKED;
  mAnim->SetActionStatus(AnimAction::IDLE);
  return true;
}

void EnemyEntity::UnSetBlocked() {
  mBlockingUnit = nullptr;
  mBlockIndex = 0;
  // An enemy released while it is leaving must keep DEAD or EXIT.
  if (mActive) mAction = ACTION::NORMAL;
}

void EnemyEntity::UpdateLifeBar(float dt) {
  // Slot 0 already lifts the bar by one step, 0.38 by default, and slot 1 by 0.76.
  const float raise = IsBlocked() ? lStep * static_cast<float>(mBlockIndex + 1) : 0;
  mLifeSkillBar->transform().SetPosition(mLifeSkillBarPos + Vec3(0, raise, 0));
  mLifeSkillBar->SetHpBarColor(IsBlocked() ? blocked_bar_color : mLifeSkillBar->pOrgHPColor());
  mLifeSkillBar->UpdateSub(dt);
}

void EnemyEntity::KillYou() {
  if (mActive) startDeadProcess();
}

void EnemyEntity::startDeadProcess() {
  Leave(ACTION::DEAD, kDeathSeconds);
  mAnim->SetActionStatus(AnimAction::DOWN);
}

void EnemyEntity::startExitProcess() { Leave(ACTION::EXIT, kExitSeconds); }

// Callers must make sure the enemy is still active, since each call counts it out once in the
// manager. The enemy is made inactive before the blocker lets go, so that UnSetBlocked cannot send
// it back to NORMAL.
void EnemyEntity::Leave(ACTION how, float fade_seconds) {
  mActive = false;
  ShootingManager::instance()->RemoveShootingObjects(*this);
  ClearCharm();
  mAction = how;
  mDeadExitPerformanceTimer = fade_seconds;
  if (mBlockingUnit) mBlockingUnit->RemoveBlockingEnemy(*this);
  EnemyEntityManager::instance()->NotifyEnemyDeath();
}

bool EnemyEntity::deadExitUpdate(float dt) {
  mDeadExitPerformanceTimer -= dt;
  if (mDeadExitPerformanceTimer > 0) {
    // The remaining time is passed on and falls from 1 towards 0; a dead enemy first lies for a
    // second without fading.
    if (mDeadExitPerformanceTimer <= kExitSeconds) ShowFadeOut(mDeadExitPerformanceTimer);
    return false;
  }
  EnemyEntityManager::instance()->NotifyDeadEnemyRemove();
  object().Destroy();
  return true;
}

}  // namespace hexwatch
