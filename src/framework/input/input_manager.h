// Turns the finger or the left mouse button into one event a step, and hands it to callbacks by priority, highest
// first, until one calls InputManager::Consume. A held pointer makes an event in every step. The component belongs to
// the battle scene, beside the camera tagged "MapCamera" and the canvas tagged "MainCanvas"; its registrations end with
// it.
//
// A callback that is registered during a dispatch hears the next event; one that is unregistered hears no more.
#pragma once

#include <array>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "framework/input/touch_util.h"

namespace hexwatch {

class Camera;
class Canvas;

class InputEventParams {
 public:
  // Every coordinate of a position that does not exist.
  static constexpr float kNowhere = std::numeric_limits<float>::lowest();

  InputEventParams(hexwatch::TouchInfo info, Vec2 screen, Vec2 canvas, Vec3 stage)
      : info_(info), screen_(screen), canvas_(canvas), stage_(stage) {}

  hexwatch::TouchInfo TouchInfo() const { return info_; }
  Vec2 PosScreen() const { return screen_; }
  // In the main canvas's local space.
  Vec2 PosCanvas() const { return canvas_; }
  // Where the pointer's ray meets the ground, y = 0.
  Vec3 PosStage() const { return stage_; }
  bool IsTouchRight() const { return false; }
  float WheelDelta() const { return 0; }

  // These have no effect: only InputManager::Consume stops a dispatch.
  void Consume() const {}
  bool IsConsumed() const { return false; }

  std::string ToString() const;

 private:
  hexwatch::TouchInfo info_;
  Vec2 screen_;
  Vec2 canvas_;
  Vec3 stage_;
};

using InputCallbackMethod = Delegate<void(const InputEventParams&)>;

// Without a manager the static operations do nothing.
class InputManager : public Component {
 public:
  enum class PRIORITY { HIGHEST, HIGH, NORMAL, LOW, LOWEST, NUM };
  static constexpr int PRIORITY_NUM = static_cast<int>(PRIORITY::NUM);

  static InputManager* Instance() { return Slot<InputManager>(); }

  // A callback is called once for each of its registrations.
  static void RegisterInputCallBack(InputCallbackMethod cb, PRIORITY priority);
  // Removes the first registration.
  static void UnregisterInputCallBack(const InputCallbackMethod& cb);

  static void Consume();
  static bool IsConsumed();

  // Whether it dispatches. This is not the component's own switch.
  static void Enable();
  static void Disable();
  static bool IsEnabled();
  // Enabled, and something has registered to hear it.
  static bool IsHeard();
  // Makes it skip the steps in which the pointer is over a widget.
  static void SetSkipPointerOverUI(bool skip);
  // Drops every registration and disables it.
  static void ResetManager();

  // The latest event; steps without input leave it in place.
  const std::optional<InputEventParams>& LastEvent() const { return input_event_params_; }

 private:
  void OnCreate() override;
  void OnUpdate() override;

  Vec2 CanvasPoint(Vec2 screen) const;
  Vec3 GroundPoint(Vec2 screen) const;
  void Dispatch(const InputEventParams& event);

  Handle<Camera> camera_stage_;
  Handle<Canvas> canvas_main_;
  bool disabled_ = false;
  bool consumed_input_event_ = false;
  bool skip_pointer_over_ui_ = false;
  std::optional<InputEventParams> input_event_params_;
  std::array<std::vector<InputCallbackMethod>, PRIORITY_NUM> callbacks_;
};

}  // namespace hexwatch
