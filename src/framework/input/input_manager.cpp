/*
 * Reads the pointer once an update, works out where it lies on the screen, the canvas and the
 * ground, and offers the result to the callback lists in order of priority. The static operations
 * act on the instance that is kept in a shared slot, while the update works on its own object.
 * Callbacks and dispatch share the consumed flag, which is cleared as each dispatch begins. During
 * a dispatch the lists may only grow at the end or have entries emptied in place; emptied entries
 * are removed when the next one starts.
 */
#include "framework/input/input_manager.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/hit_test.h"

namespace hexwatch {
namespace {

// Logs a missing tag; a tagged object that lacks the component gives null without a message.
template <class T>
T* FindTagged(std::string_view tag) {
  const GameObject* tagged = Util::FindGameObjectWithTag(tag);
  if (!tagged) LOG_ERROR("No object has the tag \"{}\"", tag);
  return tagged ? tagged->GetComponent<T>() : nullptr;
}

}  // namespace

std::string InputEventParams::ToString() const {
  return fmt::format(
      "InputEventParams: info=[{}], isTouchRight=[{}], screen=({}, {}), canvas=({}, {}), stage=({}, {}, {})",
      EnumName(info_), IsTouchRight(), screen_.x, screen_.y, canvas_.x, canvas_.y, stage_.x, stage_.y, stage_.z);
}

void InputManager::OnCreate() {
  LOG_DEBUG("InputManager created");
  // The first manager keeps the slot, so the static operations go on reaching it if another is
  // created.
  if (!Instance()) {
    Slot<InputManager>() = this;
    LOG_INFO("InputManager instance: {}", object().Path());
  }
  camera_stage_ = FindTagged<Camera>("MapCamera");
  canvas_main_ = FindTagged<Canvas>("MainCanvas");
}

void InputManager::RegisterInputCallBack(InputCallbackMethod cb, PRIORITY priority) {
  if (Instance()) Instance()->callbacks_.at(static_cast<std::size_t>(priority)).push_back(std::move(cb));
}

void InputManager::UnregisterInputCallBack(const InputCallbackMethod& cb) {
  if (!Instance()) return;
  for (auto& list : Instance()->callbacks_) {
    // Searches from HIGHEST down, so a callback with several registrations loses the one that
    // would be called first.
    const auto found = std::ranges::find(list, cb);
    if (found == list.end()) continue;
    // Only emptied, because a dispatch may be walking the list.
    *found = nullptr;
    return;
  }
  LOG_ERROR("failed: Callback [{}] not found!", static_cast<const void*>(cb.target()));
}

void InputManager::Consume() {
  if (Instance()) Instance()->consumed_input_event_ = true;
}

bool InputManager::IsConsumed() { return Instance() && Instance()->consumed_input_event_; }

void InputManager::Enable() {
  if (Instance()) Instance()->disabled_ = false;
}

void InputManager::Disable() {
  if (Instance()) Instance()->disabled_ = true;
}

bool InputManager::IsEnabled() { return Instance() && !Instance()->disabled_; }

bool InputManager::IsHeard() {
  return IsEnabled() && std::ranges::any_of(Instance()->callbacks_, [](const auto& list) { return !list.empty(); });
}

void InputManager::SetSkipPointerOverUI(bool skip) {
  if (Instance()) Instance()->skip_pointer_over_ui_ = skip;
}

void InputManager::ResetManager() {
  if (!Instance()) return;
  // Emptied in place, so that the lists keep the lengths that a running dispatch has counted.
  for (auto& list : Instance()->callbacks_) std::ranges::fill(list, nullptr);
  Instance()->disabled_ = true;
  Instance()->consumed_input_event_ = false;
}

void InputManager::OnUpdate() {
  const TouchInfo info = TouchUtil::GetTouch();
  if (disabled_ || info == TouchInfo::None || (skip_pointer_over_ui_ && IsPointerOverUi())) return;
  const Vec2 screen = TouchUtil::GetTouchPosition();
  // The event is stored before it is dispatched, so a callback that asks LastEvent gets the
  // current one.
  Dispatch(input_event_params_.emplace(info, screen, CanvasPoint(screen), GroundPoint(screen)));
}

Vec2 InputManager::CanvasPoint(Vec2 screen) const {
  const auto point = canvas_main_ ? ScreenToLocal(canvas_main_->object(), screen) : std::nullopt;
  return point.value_or(Vec2(InputEventParams::kNowhere));
}

Vec3 InputManager::GroundPoint(Vec2 screen) const {
  const Ray ray = camera_stage_ ? camera_stage_->ScreenPointToRay(screen) : Ray{};
  // Only a ray that starts above the ground and points down meets it ahead; this also keeps the
  // division below from dividing by zero.
  if (ray.direction.y >= 0 || ray.origin.y <= 0) return Vec3(InputEventParams::kNowhere);
  // From a height of 10 with a direction of -0.5 in y, the distance is 10 / 0.5 = 20.
  return ray.PointAt(ray.origin.y / -ray.direction.y);
}

void InputManager::Dispatch(const InputEventParams& event) {
  consumed_input_event_ = false;
  // All lists are counted before the first callback runs, so entries added meanwhile lie beyond
  // the counts. The loop uses indexes because an added entry may move the list's storage.
  std::array<std::size_t, PRIORITY_NUM> counts{};
  for (int priority = 0; priority < PRIORITY_NUM; ++priority) {
    std::erase_if(callbacks_[priority], [](const InputCallbackMethod& callback) { return !callback; });
    counts[priority] = callbacks_[priority].size();
  }
  for (int priority = 0; priority < PRIORITY_NUM; ++priority) {
    for (std::size_t i = 0; i < counts[priority]; ++i) {
      callbacks_[priority][i](event);
      // Ends the whole dispatch: the rest of this list and all lower priorities hear nothing.
      if (consumed_input_event_) return;
    }
  }
}

}  // namespace hexwatch
