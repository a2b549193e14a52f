/*
 * Keeps one blend value, mAnimProgress, and by it places the rig between the normal pose and the
 * goal pose. ResetCamera or SetCameraDistanceZ works out the normal and selection positions;
 * SetCaracterSelectCamera then picks the goal and the way the blend runs. The field of view is
 * refitted when the screen's proportions change.
 */
#include "battle/map/camera_manager.h"

#include "battle/flow/update_manager.h"
#include "engine/motion/ease.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"

namespace hexwatch {

void CameraManager::OnCreate() {
  BattleInstances::Claim(this);
  mNormalPosition = transform().LocalPosition();
  UpdateManager::RegisterSystemUpdateMethod({this, &CameraManager::updateMethod}, UpdateManager::PRIORITY::CAMERA);
}

void CameraManager::Setup() {
  // An aspect of 0 equals no real screen's, so the next FitFieldOfView has to compute.
  if (CameraManager* self = instance()) self->mCurrentAspect = 0;
}

void CameraManager::ResetCamera(float distance, float zPosition) {
  mChooseCharacterCamera = false;
  mAnimProgress = 0;
  // Puts the rotation back to normal first, because applyCameraParams takes the rig's forward
  // vector from it.
  setAnimProgress(0);
  mCurrentAspect = 0;
  FitFieldOfView();
  SetCameraDistanceZ(distance, zPosition);
}

void CameraManager::SetCameraDistanceZ(float distance, float zPosition) {
  mDistance = distance;
  mZPosition = zPosition;
  applyCameraParams(distance);
}

void CameraManager::applyCameraParams(float distance) {
  const Vec3 forward = transform().Forward();
  const Vec3 aim(0, 0, mZPosition + AIM_CENTER_SHIFT_Z);
  mNormalPosition = aim - forward * distance;
  mSelectionPosition = aim + Vec3(SELECT_CAMERA_SHIFT_X, 0, 0) - forward * (distance + SELECT_CAMERA_DISTANCE_ADD);
  mGoalPosition = {};
  transform().SetLocalPosition(mNormalPosition);
}

void CameraManager::SetCaracterSelectCamera(bool b, Vec3 pos) {
  mChooseCharacterCamera = b;
  if (!b) return;
  const Vec3 old_goal = mGoalPosition;
  SetGoalPos(pos);
  const bool under_way = mAnimProgress > 0 && mAnimProgress < mAnimationTime;
  // The blend starts at the normal pose, so a new goal halfway would throw the rig onto a point of
  // another path; it goes straight to the new goal instead.
  if (under_way && mGoalPosition != old_goal) mAnimProgress = mAnimationTime;
}

void CameraManager::SetGoalPos(Vec3 pos) {
  const bool from_panel = pos == Vec3(0);
  mGoalPosition = from_panel ? mSelectionPosition : pos + mNormalPosition;
  mGoalRotation = from_panel ? mSelectionRotation : mSelectUnitRotation;
}

void CameraManager::SetBattleAudioListenerActive(bool flag) {
  if (mAudioListener) mAudioListener->SetEnabled(flag);
}

void CameraManager::updateMethod(float) {
  FitFieldOfView();
  if (mStageEditorCamera) {
    applyCameraParams(mDistance / mStageEditorScale.x);
    return transform().SetLocalPosition(mStageEditorPosition + mNormalPosition);
  }
  const float real_seconds = UpdateManager::instance()->GetRawDeltaTime();
  // MoveTowards stops at either end. From 0, a frame of 0.1 s with mAnimationTime at 0.25 gives a
  // progress of 0.4, which setAnimProgress eases to 0.32.
  mAnimProgress = MoveTowards(mAnimProgress, mChooseCharacterCamera ? mAnimationTime : 0, real_seconds);
  setAnimProgress(InverseLerp(0, mAnimationTime, mAnimProgress));
}

void CameraManager::FitFieldOfView() {
  const float aspect = Screen::Size().y / Screen::Size().x;
  if (aspect == std::exchange(mCurrentAspect, aspect)) return;
  // On a 4:3 screen 0.75 * 16 / 9 is 1.33, and 60 degrees become about 75. Wider screens are held
  // at 1 and keep mFieldOfView.
  const float taller = std::max(aspect * mBaseScreenSize.x / mBaseScreenSize.y, 1.0f);
  MapCamera->field_of_view = glm::degrees(2 * std::atan(taller * std::tan(glm::radians(mFieldOfView) / 2)));
}

void CameraManager::setAnimProgress(float progress) {
  const float eased = Eased(Ease::InOutQuad, progress);
  transform().SetLocalPosition(glm::mix(mNormalPosition, mGoalPosition, eased));
  transform().SetEulerAngles(glm::mix(mNormalRotation, mGoalRotation, eased));
}

std::pair<Vec3, Vec3> CameraManager::TargetBounds() const {
  // Without targets both corners are zero, so the centre is the origin and the distance 0.
  if (targets.empty()) return {};
  std::pair bounds(targets.front(), targets.front());
  for (const Vec3& target : targets) bounds = {glm::min(bounds.first, target), glm::max(bounds.second, target)};
  return bounds;
}

Vec3 CameraManager::GetCenterPoint() const {
  const auto [low, high] = TargetBounds();
  return (low + high) / 2.0f;
}

float CameraManager::GetGreatestDistance() const {
  const auto [low, high] = TargetBounds();
  return std::max(high.x - low.x, high.z - low.z);
}

float CameraManager::Zoom() const {
  // An extent of 20 at 60 degrees gives 10 / 0.5 = 20.
  return GetGreatestDistance() / 2 / std::sin(glm::radians(MapCamera->field_of_view) / 2);
}

}  // namespace hexwatch
