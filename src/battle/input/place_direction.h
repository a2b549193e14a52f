// The ring around a unit. For one that has just been dropped it is the second half of the deployment: the player
// drags from its centre toward the way the unit is to face, and lets go. For one on the field it is the menu, with
// retreat and the skill. It floats between the cursor and the camera, so that nothing on the map covers it.
#pragma once

#include "battle/battle_instances.h"
#include "battle/flow/manipulator.h"
#include "data/battle/hex/cell.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Camera;
class InputEventParams;
class SpriteRenderer;
class UnitEntity;

class PlaceDirection : public Component {
 public:
  // While a tutorial holds the ring, one facing completes a placement and nothing cancels it.
  class ManipulatorClass : public IManipulatedByBattleEvent {
   public:
    bool IsFinishedForcedDirection() const { return mIsFinishedForcedDirection; }
    void SetFinishedForcedDirection() { mIsFinishedForcedDirection = true; }
    void SetForcedDirection(int direction) {
      mForcedDirection = direction;
      mRefusals = 0;
      SetManipulate(true);
    }
    int GetForcedDirection() const { return mForcedDirection; }
    // How often another facing was let go of since the facing was forced, so that the tutorial can say which will do.
    void NoteRefusal() { ++mRefusals; }
    int Refusals() const { return mRefusals; }
    void SetManipulate(bool b) override {
      mManipulated = b;
      mIsFinishedForcedDirection = false;
    }
    bool IsManipulated() const override { return mManipulated; }

   private:
    bool mManipulated = false;
    int mForcedDirection = 0;
    int mRefusals = 0;
    bool mIsFinishedForcedDirection = false;
  };

  // Radii: of the disc where a drag starts, of the direction cursor's reach, and beyond which a touch cancels.
  static constexpr float CENTER_RANGE = 1.5f;
  static constexpr float CURSOR_EDGE = 5.6f;
  static constexpr float OUTER_RANGE = 7;
  static constexpr float DIRECTION_POSITION_RAISING_HEIGHT = 20;
  static constexpr int NO_DIRECTION = -99;

  static PlaceDirection* instance() { return BattleInstances::PlaceDirectionI(); }
  static ManipulatorClass& Manipulator() { return Shared<ManipulatorClass>(); }

  // The direction nearest to a polar angle in degrees: 0 is right, 1 to 3 go clockwise to left, -1 and -2 the other
  // way.
  static int DirectionOfAngle(float angle);

  void ShowModeUnitDirection();
  // True when the choice is over: the unit has been deployed, or the player has called it off.
  bool CheckPlaceDirectionTouched(const InputEventParams& iep);

  // The cursor must be on the unit.
  void ShowModeUnitSelect(UnitEntity& ue);
  // After that, for a unit whose ready skill is aimed at a cell.
  void ShowModeUnitSelectWithToken();
  bool CheckRetreatTouched(const InputEventParams& iep) const;
  bool CheckSkillButtonTouched(const InputEventParams& iep) const { return checkRayHit(iep, "SkillIcon"); }

  void SetVisible(bool b);
  void SetNoRetreat(bool b) { mNoRetreat = b; }

  Handle<GameObject> mObjPlacementObjects;
  Handle<GameObject> mObjDirectionCursor;
  Handle<GameObject> mObjDirectionArrow;
  Handle<GameObject> mObjMessageBoxCancel;
  Handle<GameObject> mObjMessageBoxReturnCenter;
  Handle<GameObject> mObjRetreatArea;
  Handle<GameObject> mObjSkillPanel;
  FIELDS(mObjPlacementObjects, mObjDirectionCursor, mObjDirectionArrow, mObjMessageBoxCancel,
         mObjMessageBoxReturnCenter, mObjRetreatArea, mObjSkillPanel)

 private:
  void OnCreate() override;
  void updateMethod(float dt);

  void ShowMode(bool select_direction);
  void showCancelBox(bool shown);
  // Measured from the ring's centre, in its plane.
  Vec3 getDirectionTouchPos(const InputEventParams& iep) const;
  bool checkRayHit(const InputEventParams& iep, std::string_view name) const;
  bool BeginTouch(Vec3 touch);
  void FollowTouch(Vec3 touch);
  bool EndTouch(Vec3 touch);
  void PointTo(int direction);
  bool FacesLeft() const;
  void Deploy();

  Handle<SpriteRenderer> mSprCameraFade;
  Handle<Camera> mMapCamera;
  Handle<GameObject> mTrfMapCameraBase;
  float mCursorAngle = 0;
  int mCurrentDirection = NO_DIRECTION;
  CellList mUnitRange;  // for that direction
  bool mNoRetreat = false;
  bool mIsTouching = false;       // the touch began on the centre disc
  bool mSelectDirection = false;  // it is not the menu
};

}  // namespace hexwatch
