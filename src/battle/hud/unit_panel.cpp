/*
 * Runs one card of the deployment row on a set of flags that may hold at once. Events such as a
 * new cost, a choice, a deployment or a departure only change flags, cost and sort order;
 * UpdateSub, called by the row, turns them into text, tint, visibility and movement. The sort
 * order follows the cost, except for empty and deployed cards, which go to the front.
 */
#include "battle/hud/unit_panel.h"

#include "assets/resource_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/hud/circle_timer.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/units/character_animation_component.h"
#include "battle/units/unit_entity_manager.h"
#include "data/battle/unit_char_def.h"
#include "data/character_master.h"
#include "engine/core/string_utils.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {
namespace {

// These two, in either form, come cheaper for each ally on the field, and twice so for the hero.
constexpr UnitID kRalliedUnits[] = {UnitID::smallbarboros, UnitID::barborosza};
constexpr int kDiscountPerAlly = 10;

}  // namespace

// An unknown unit leaves an empty slot instead of failing.
void UnitPanel::InitPanel(UnitID unitID, int promotion_num) {
  const CharacterData* unit = CharacterMaster::Instance().GetCharacterData(unitID);
  if (!unit) return SetEmptyPanel();
  mUnitID = unitID;
  mRankupNum = promotion_num;
  mCost = ToInt(static_cast<float>(unit->GetCost(promotion_num)) * BattleGameManager::pExPlCost());
  mCostOriginal = mSortOrder = mCost;
  mImgClassIcon->SetSprite(ResourceManager::Instance().GetClassIcon(unit->ClassID));
  // The pattern numbers classes from 1, so class 0 is looked for as "1".
  mCanUseMe = !Contains(BattleGameManager::pExLimitPattern(), std::to_string(unit->ClassID + 1));
  if (!mCanUseMe) LOG_WARNING("クラス制限: {} : {}", BattleGameManager::pExLimitPattern(), unit->ClassID);
}

void UnitPanel::SetEmptyPanel() {
  mUnitID = UnitID::Invalid;
  mRankupNum = -1;
  mSortOrder = kFirstInRow;
  SetState(STATE::EMPTY);
}

void UnitPanel::SetUnitIcon() {
  if (mUnitID <= UnitID::None) return;
  const std::shared_ptr<Sprite> portrait = ResourceManager::Instance().GetBSP(mUnitID, mRankupNum + 1);
  CharacterAnimationComponent::ShareBattlePages({&portrait, 1});
  mImgUnitIcon->SetSprite(portrait);
}

bool UnitPanel::IsPosInnerPanel(Vec2 pos) const {
  const Vec2 gap = glm::abs(Vec2(transform().LocalPosition()) - pos);
  // Half the size reaches to each side: a card 100 wide is hit at a distance of 49 but not of 50.
  const Vec2 reach = transform().Size() / 2.0f;
  return !TestState(STATE::BATTLE | STATE::EMPTY) && gap.x < reach.x && gap.y < reach.y;
}

void UnitPanel::SetCost(int cost) {
  // Starts from the undiscounted cost, so that repeated calls do not pile up the discount.
  mCost = mCostOriginal;
  setSpecialCost();
  // A barred class stays too dear however many points there are.
  SelectState(!mCanUseMe || cost < mCost, STATE::NOCOST);
}

void UnitPanel::setSpecialCost() {
  if (std::ranges::count(kRalliedUnits, UnitCharDef::GetBaseUnitID(mUnitID)) == 0) return;
  const UnitEntityManager& field = *UnitEntityManager::instance();
  // The hero is counted a second time: three live units with the hero among them make 4, which
  // takes 40 off. A cost of 50 becomes 10, and one of 40 becomes 1, the least allowed.
  const int allies = field.LiveUnitNum() + field.CountLivedUnits(UnitID::gaia);
  mCost = std::max(mCostOriginal - kDiscountPerAlly * allies, 1);
}

void UnitPanel::SetSelected(bool selected) {
  SelectState(selected, STATE::SELECTED);
  // A quarter of the way up, the step becomes 0.75 of the way down, which is the same height.
  mPosStep = mIsAnimating ? 1 - mPosStep : 0;  // A card that turns back does so from where it is.
  mIsAnimating = true;
}

void UnitPanel::SetInBattle(bool inBattle) {
  SelectState(inBattle, STATE::BATTLE);
  mSortOrder = inBattle ? kFirstInRow : mCost;
}

void UnitPanel::SetPanelDead(float time) {
  redeploy_wait_ = time;
  // Comes before the sorting below, as it gives the card its cost back as its sort order.
  SetInBattle(false);
  SetState(STATE::DEAD);
  if (UnitPanelHolder* row = UnitPanelHolder::instance()) {
    mCircleTimer->StartTimer(time);
    row->SortUnitPanel();
  }
}

void UnitPanel::UpdateSub(float dt) {
  mTextCost->SetText(std::to_string(mCost));
  if (mIsAnimating) MoveCard();
  const Color tint = TestState(STATE::NOCOST | STATE::DEAD | STATE::UNAVAIL) ? unavailable_tint : Color{};
  card->SetColor(tint);
  mImgUnitIcon->SetColor(tint);
  card->object().SetActive(!TestState(STATE::BATTLE | STATE::EMPTY));

  // The tint is already set by now, so a card revived below regains its color at the next update.
  if (!mCircleTimer->IsUsing()) return;
  mCircleTimer->UpdateSub(dt);
  if (mCircleTimer->IsFired()) {
    mCircleTimer->StopTimer();
    NotifyPanelRevive();
  }
}

// By frames and not by time, so that it also moves while the battle stands still.
void UnitPanel::MoveCard() {
  constexpr float kArrived = 0.999f;
  // Draws the step before this one, then the end itself: from 0, the fifth call draws 4/6 and the
  // sixth jumps to 1. The threshold below 1 absorbs the rounding of six added sixths.
  const float before = std::exchange(mPosStep, mPosStep + PANEL_MOVE_SPEED);
  mIsAnimating = mPosStep < kArrived;
  const float way = mIsAnimating ? before : 1;
  const float lift = TestState(STATE::SELECTED) ? way : 1 - way;
  card->transform().SetAnchoredPosition({0, Lerp(PANEL_POSY_NORMAL, PANEL_POSY_SELECTED, lift)});
}

}  // namespace hexwatch
