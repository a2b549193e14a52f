// Moves the rig that carries the map camera between three poses: the normal one, one pulled back for choosing from the
// unit panel, and one centred on a selected unit. It blends in real time whatever the play speed, and widens the view
// on screens taller than 16:9 so that the whole map stays in sight.
#pragma once

#include <vector>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Camera;

class CameraManager : public Component {
 public:
  static constexpr float AIM_CENTER_SHIFT_Z = -1;
  static constexpr float SELECT_CAMERA_SHIFT_X = -4;
  static constexpr float SELECT_CAMERA_DISTANCE_ADD = 15;

  static CameraManager* instance() { return BattleInstances::CameraManagerI(); }

  // Has the field of view fitted anew in the next frame.
  static void Setup();
  // Ends any selection and shows the normal pose for this distance from the aim point and this shift along z.
  void ResetCamera(float distance, float zPosition);
  void SetCameraDistanceZ(float distance, float zPosition);
  // With `b`, blends to the unit at `pos`, or for a zero `pos` to the selection pose. Without, blends back.
  void SetCaracterSelectCamera(bool b, Vec3 pos = {});
  // Whether it is blending, or has blended, to a selection.
  bool IsCharacterSelectCamera() const { return mChooseCharacterCamera; }
  void SetGoalPos(Vec3 pos);
  void SetBattleAudioListenerActive(bool flag);

  // For framing `targets`: their middle, the longer of their extents along x and z, and the distance that shows it.
  Vec3 GetCenterPoint() const;
  float GetGreatestDistance() const;
  float Zoom() const;

  Handle<Camera> MapCamera;
  OptionalHandle<Component> mAudioListener;
  Vec2 mBaseScreenSize{16, 9};
  float mFieldOfView = 60;  // Vertical, on a screen of the base proportions.
  float mAnimationTime = 0.25f;
  Vec3 mNormalRotation{50, 0, 0};
  Vec3 mSelectionRotation{50, 0, -2};
  Vec3 mSelectUnitRotation{50, 0, 0};
  // A stage editor's view, which replaces the blend: shifted, and magnified by the scale's x.
  bool mStageEditorCamera = false;
  Vec3 mStageEditorPosition;
  Vec3 mStageEditorScale{1};
  std::vector<Vec3> targets;
  FIELDS(MapCamera, mAudioListener, mBaseScreenSize, mFieldOfView, mAnimationTime, mNormalRotation, mSelectionRotation,
         mSelectUnitRotation, mStageEditorCamera, mStageEditorPosition, mStageEditorScale, targets)

 protected:
  void OnCreate() override;

 private:
  void updateMethod(float dt);
  void FitFieldOfView();
  void applyCameraParams(float distance);
  void setAnimProgress(float progress);
  std::pair<Vec3, Vec3> TargetBounds() const;

  float mDistance = 0;
  float mZPosition = 0;
  Vec3 mNormalPosition;  // Also the offset from a selected unit.
  Vec3 mSelectionPosition;
  Vec3 mGoalPosition;
  Vec3 mGoalRotation;
  float mAnimProgress = 0;  // Seconds, from 0 at the normal pose to mAnimationTime at the goal.
  bool mChooseCharacterCamera = false;
  float mCurrentAspect = 0;  // Height over width, as last fitted.
};

}  // namespace hexwatch
