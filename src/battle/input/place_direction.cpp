/*
 * Runs the ring in both its uses, the choice of a facing and the menu. A touch event goes through
 * CheckPlaceDirectionTouched to BeginTouch, FollowTouch and EndTouch, which share mIsTouching and
 * mCurrentDirection; a release off the centre disc can end in Deploy. PointTo leaves the range in
 * mUnitRange, and Deploy hands it to the new unit. The cell comes from PlaceCursor and the unit
 * from the selected panel, so both must stay as they are until the release.
 */
#include "battle/input/place_direction.h"

#include "battle/flow/update_manager.h"
#include "battle/hud/skill_panel_manager.h"
#include "battle/hud/token_ui_manager.h"
#include "battle/hud/unit_panel.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/input/place_cursor.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/unit_range_drawer.h"
#include "battle/services.h"
#include "data/battle/hex/hex_defines.h"
#include "engine/render/camera.h"
#include "engine/render/collider.h"
#include "engine/render/sprite_renderer.h"
#include "framework/input/input_manager.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

using namespace battle_services;

constexpr int kLeft = HEX_DEFINES::DIRECTIONS / 2;
constexpr float kRightAngle = 90;
constexpr float kRayLength = 300;

// Units with a form of their own for high ground: the dragon.
constexpr std::pair<UnitID, UnitID> kHighGroundForms[] = {{UnitID::barborosza, UnitID::barboroszb}};

// The unit that is deployed for `unit` at that height.
UnitID FormAt(UnitID unit, float height) {
  // A height equal to WALL_HEIGHT already counts as high ground. A unit without an entry in the
  // table keeps its ID at any height.
  if (height < HEX_DEFINES::WALL_HEIGHT) return unit;
  for (const auto& [ground, high] : kHighGroundForms) {
    if (ground == unit) return high;
  }
  return unit;
}

bool IsOnDisc(Vec3 touch) { return glm::length(touch) < PlaceDirection::CENTER_RANGE; }

}  // namespace

void PlaceDirection::OnCreate() {
  BattleInstances::Claim(this);
  mSprCameraFade = Util::FindGameObjectWithTag("CameraFadeObject")->GetComponent<SpriteRenderer>();
  mMapCamera = Util::FindCameraWithTag("MapCamera");
  mTrfMapCameraBase = Util::FindGameObjectWithTag("MapCameraBase");
  SetVisible(false);
  UpdateManager::RegisterSystemUpdateMethod({this, &PlaceDirection::updateMethod});
}

void PlaceDirection::updateMethod(float) {
  const Vec3 cursor = PlaceCursor::instance()->GetPosition();
  // Moves the ring from the cursor along the line toward the camera rig, so that seen from there
  // it still lies over the cursor's spot.
  const Vec3 to_camera = glm::normalize(mTrfMapCameraBase->transform().LocalPosition() - cursor);
  transform().SetLocalPosition(cursor + DIRECTION_POSITION_RAISING_HEIGHT * to_camera);
}

// Hiding returns early and leaves mCurrentDirection as it was, which Deploy relies on; only
// showing resets the drag.
void PlaceDirection::SetVisible(bool b) {
  mObjPlacementObjects->SetActive(b);
  mSprCameraFade->SetEnabled(b);
  if (!b) return;
  showCancelBox(true);
  updateMethod(0);
  mIsTouching = false;
  mObjDirectionCursor->transform().SetLocalPosition({});
  mObjDirectionArrow->SetActive(false);
  mCurrentDirection = NO_DIRECTION;
}

void PlaceDirection::ShowMode(bool select_direction) {
  mSelectDirection = select_direction;
  // Comes before the lines below because it turns the cancel box on and resets the cursor and
  // arrow; they then set what this mode shows.
  SetVisible(true);
  mObjDirectionCursor->SetActive(select_direction);
  mObjRetreatArea->SetActive(!select_direction && !mNoRetreat);
  showCancelBox(select_direction);
  mObjSkillPanel->SetActive(false);
  TokenUIManager::instance()->Hide();
}

void PlaceDirection::ShowModeUnitDirection() { ShowMode(true); }

void PlaceDirection::ShowModeUnitSelect(UnitEntity& ue) {
  ShowMode(false);
  SkillPanelManager::instance()->SetUnitEntity(ue);
  const bool companion = UnitCharDef::IsCompanionUnit(ue.UnitId());
  mObjSkillPanel->SetActive(!companion);
  if (companion) mObjRetreatArea->SetActive(false);
}

void PlaceDirection::ShowModeUnitSelectWithToken() {
  ShowMode(false);
  TokenUIManager::instance()->Show();
}

// While a facing is chosen, cancel shows before the drag and return to centre during it. For the
// menu ShowMode passes false and both stay off. With mNoRetreat set, cancel never shows and the
// other box always does.
void PlaceDirection::showCancelBox(bool shown) {
  mObjMessageBoxCancel->SetActive(!mNoRetreat && shown);
  mObjMessageBoxReturnCenter->SetActive(mNoRetreat || (mSelectDirection && !shown));
}

bool PlaceDirection::CheckRetreatTouched(const InputEventParams& iep) const {
  return !mNoRetreat && checkRayHit(iep, "RetreatIcon");
}

bool PlaceDirection::checkRayHit(const InputEventParams& iep, std::string_view name) const {
  const std::optional<RayHit> hit = Raycast(mMapCamera->ScreenPointToRay(iep.PosScreen()), kRayLength);
  return hit && hit->collider->name() == name;
}

Vec3 PlaceDirection::getDirectionTouchPos(const InputEventParams& iep) const {
  Ray ray = mMapCamera->ScreenPointToRay(iep.PosScreen());
  // With the origin taken relative to the ring, the ring's plane is y = 0. An origin 30 above it
  // and a direction.y of -0.6 give a distance of 50 along the ray.
  ray.origin -= transform().LocalPosition();
  const Vec3 point = ray.PointAt(ray.origin.y / -ray.direction.y);
  return {point.x, 0, point.z};
}

// Angles run counter-clockwise and directions clockwise, hence the minus sign. 50 degrees gives
// -0.83 and so -1; 170 gives -3, which becomes 3, the same as -170 gives.
int PlaceDirection::DirectionOfAngle(float angle) {
  const int direction = RoundToInt(angle / -HEX_DEFINES::DEGREES_PER_DIRECTION);
  return direction == -kLeft ? kLeft : direction;
}

// The limit of 90 degrees lies midway between directions 1 and 2 and between -1 and -2, so the
// flip changes where the direction does.
bool PlaceDirection::FacesLeft() const { return std::abs(mCursorAngle) > kRightAngle; }

bool PlaceDirection::CheckPlaceDirectionTouched(const InputEventParams& iep) {
  const Vec3 touch = getDirectionTouchPos(iep);
  const TouchInfo phase = iep.TouchInfo();
  if (phase == TouchInfo::Began) return BeginTouch(touch);
  if (!mIsTouching) return false;
  if (phase == TouchInfo::Moved || phase == TouchInfo::Stationary) FollowTouch(touch);
  // An end does not call FollowTouch, so the facing used is the one from the last move or
  // stationary event.
  return (phase == TouchInfo::Ended || phase == TouchInfo::Canceled) && EndTouch(touch);
}

bool PlaceDirection::BeginTouch(Vec3 touch) {
  if (IsOnDisc(touch)) {
    mIsTouching = true;
    showCancelBox(false);
    mObjDirectionCursor->transform().SetLocalPosition(touch);
    InputManager::Consume();
  }
  // True calls the placement off. A touch between CENTER_RANGE and OUTER_RANGE does nothing, and
  // while the tutorial holds the ring one farther out does nothing either.
  return glm::length(touch) > OUTER_RANGE && !Manipulator().IsManipulated();
}

void PlaceDirection::FollowTouch(Vec3 touch) {
  Vec3 cursor_point;
  int direction = NO_DIRECTION;
  if (!IsOnDisc(touch)) {
    mCursorAngle = Util::LimitEulerAngle180(Util::GetVec2EulerRotation({touch.x, touch.z}) + kRightAngle);
    direction = DirectionOfAngle(mCursorAngle);
    PlaceCursor::instance()->SetFlip(FacesLeft());
    // A touch 8 away is scaled by 0.7 to CURSOR_EDGE; one 3 away stays where it is. Off the disc
    // the length is at least CENTER_RANGE, so the division is never by zero.
    cursor_point = touch * std::min(CURSOR_EDGE / glm::length(touch), 1.0f);
  }
  mObjDirectionCursor->transform().SetLocalPosition(cursor_point);
  if (direction != mCurrentDirection) PointTo(direction);
  InputManager::Consume();
}

void PlaceDirection::PointTo(int direction) {
  mCurrentDirection = direction;
  mObjDirectionArrow->SetActive(direction != NO_DIRECTION);
  if (direction == NO_DIRECTION) return ColorHexManager::instance()->RemoveRangeHex();

  mObjDirectionArrow->transform().SetEulerAngles(
      {0, static_cast<float>(direction) * HEX_DEFINES::DEGREES_PER_DIRECTION, 0});
  const UnitPanel& panel = *UnitPanelHolder::instance()->GetSelectedPanel();
  const Cell cell = PlaceCursor::instance()->GetHexColRow();
  mUnitRange = UnitRangeDrawer::DrawRange(panel.pUnitId(), panel.RankupNum(), cell, direction);
}

bool PlaceDirection::EndTouch(Vec3 touch) {
  const bool forced = Manipulator().IsManipulated();
  if (IsOnDisc(touch)) {
    mIsTouching = false;
    if (!forced) showCancelBox(true);
    mObjDirectionCursor->transform().SetLocalPosition({});
    PointTo(NO_DIRECTION);
    InputManager::Consume();
    return false;
  }
  if (mCurrentDirection == NO_DIRECTION) return false;
  // The forced direction has to use the numbering of DirectionOfAngle, -2 to 3; a 4 would never
  // match -2. After a refusal the ring stays open.
  if (forced && mCurrentDirection != Manipulator().GetForcedDirection()) {
    Manipulator().NoteRefusal();
    return false;
  }
  Deploy();
  InputManager::Consume();
  return true;
}

void PlaceDirection::Deploy() {
  ColorHexManager::instance()->RemoveRangeHex();
  SetVisible(false);

  const Cell cell = PlaceCursor::instance()->GetHexColRow();
  const float height = LogicMapManager::instance()->GetMapHeight(cell);
  UnitPanel& panel = *UnitPanelHolder::instance()->GetSelectedPanel();
  // Read first: a cost that depends on who is on the field may change as the unit arrives.
  const int cost = panel.GetCost();
  // The unit takes its direction as 0 to 5: -2 becomes 4, and 3 stays 3.
  UnitEntity* unit =
      Units().CreateUnitEntity(FormAt(panel.pUnitId(), height), panel.RankupNum(), &panel, cell, height, mUnitRange,
                               (mCurrentDirection + HEX_DEFINES::DIRECTIONS) % HEX_DEFINES::DIRECTIONS, FacesLeft());
  // Without a unit no cost is taken, no skill runs and the panel holder is not notified.
  if (!unit) return;
  SAudio::PlaySE("DEPLOY");
  UnitPanelHolder::instance()->NotifySetUnit();
  Cost().AddCost(-cost);
  Skills().ExecSkillWhenUnitDeployed(*unit);
  Manipulator().SetFinishedForcedDirection();
}

}  // namespace hexwatch
