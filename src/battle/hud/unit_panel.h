// One slot of the row from which units are deployed: a unit's card with its cost, or nothing. It knows whether the unit
// can be deployed, lifts the card while it is chosen, and counts down the wait after the unit has left the field.
#pragma once

#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class CircleTimer;
class Image;
class RichText;

class UnitPanel : public Component {
 public:
  // Flags, to be combined with `|`.
  enum class STATE {
    INITIAL = 0,
    NOCOST = 1,  // too dear, or of a barred class
    BATTLE = 2,
    DEAD = 4,
    EMPTY = 8,
    UNAVAIL = 16,  // the field is full, or a tutorial wants another unit
    SELECTED = 32,
  };
  friend constexpr STATE operator|(STATE a, STATE b) { return STATE{static_cast<int>(a) | static_cast<int>(b)}; }

  static constexpr float PANEL_MOVE_SPEED = 1.0f / 6;  // of the way, each frame
  static constexpr float PANEL_POSY_NORMAL = 0;
  static constexpr float PANEL_POSY_SELECTED = 30;

  void InitPanel(UnitID unitID, int promotion_num);
  void SetEmptyPanel();
  // Once the battle's pictures have loaded.
  void SetUnitIcon();
  void UpdateSub(float dt);

  UnitID pUnitId() const { return mUnitID; }
  int RankupNum() const { return mRankupNum; }
  int GetCost() const { return mCost; }
  int SortOrder() const { return mSortOrder; }
  bool IsAvailable() const { return !TestState(STATE::NOCOST | STATE::BATTLE | STATE::DEAD | STATE::UNAVAIL); }
  // `pos` is in the row's space. A panel without its card cannot be hit.
  bool IsPosInnerPanel(Vec2 pos) const;

  // Works the unit's cost out anew and compares it with the points that the player has.
  void SetCost(int cost);
  void SetAvailable(bool b) { SelectState(!b, STATE::UNAVAIL); }
  void SetSelected(bool selected);
  void SetInBattle(bool inBattle);
  // The unit has left the field and must wait `time` seconds before it can be deployed again.
  void SetPanelDead(float time);
  // The length of the last such wait.
  float RedeployWait() const { return redeploy_wait_; }
  void NotifyPanelRevive() { UnsetState(STATE::DEAD); }

  void SetState(STATE s) { mState |= static_cast<int>(s); }
  void UnsetState(STATE s) { mState &= ~static_cast<int>(s); }
  void SelectState(bool b, STATE s) { b ? SetState(s) : UnsetState(s); }
  // Whether any of these flags is set.
  bool TestState(STATE s) const { return (mState & static_cast<int>(s)) != 0; }

  UnitID mUnitID = UnitID::Invalid;
  int mRankupNum = -1;
  int mCost = 0;

  Handle<Image> card;  // holds the next three
  Handle<Image> mImgUnitIcon;
  Handle<Image> mImgClassIcon;
  Handle<RichText> mTextCost;
  Handle<CircleTimer> mCircleTimer;
  Color unavailable_tint{0.5f, 0.5f, 0.5f};
  FIELDS(card, mImgUnitIcon, mImgClassIcon, mTextCost, mCircleTimer, unavailable_tint)

 private:
  static constexpr int kFirstInRow = -1;

  void setSpecialCost();
  void MoveCard();

  int mState = 0;
  int mCostOriginal = 0;
  bool mCanUseMe = true;
  int mSortOrder = kFirstInRow;
  float redeploy_wait_ = 0;
  bool mIsAnimating = false;
  float mPosStep = 0;
};

}  // namespace hexwatch
