// Fits layouts to the part of the screen that no notch or rounded corner covers. The provider, which lives in the
// common scene, measures it and tells whoever has registered; the two adjusters register themselves.
#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace hexwatch {

class SafeAreaInformationProvider : public Component {
 public:
  // The callback runs before the provider's first step, or at once if that has passed, and after every change.
  static void RegisterSafeareaChangedCallback(const Callback& callback);
  static void ClearCallback();

  // The safe area's corners as fractions of the screen.
  static std::pair<Vec2, Vec2> GetAnchor() { return {Self().min_anchor_, Self().max_anchor_}; }
  // How much narrower than the reference the safe area is; at most 1.
  static float GetAspectRate() { return Self().aspect_rate_; }
  // The safe area's size against the reference, along the axis that limits it.
  static float GetScaleRate() { return Self().scale_rate_; }
  static bool IsMatchX() { return Self().match_x_; }
  static Vec2 GetBaseResolution() { return Self().RefResolution; }
  // There is nothing to ask for: the provider notices every change.
  static void UpdateSafeArea() {}

  Vec2 RefResolution;
  FIELDS(RefResolution)

 private:
  static const SafeAreaInformationProvider& Self() { return *Slot<SafeAreaInformationProvider>(); }

  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;

  void UpdateParameters();

  Rect safe_area_rect_;
  Vec2 screen_size_;
  float aspect_rate_ = 1;
  float scale_rate_ = 1;
  bool match_x_ = false;
  Vec2 min_anchor_;
  Vec2 max_anchor_;
  bool has_started_ = false;
};

// Stretches a rectangle, whose parent covers the screen, over exactly the safe area.
class CanvasSafeAreaAdjuster : public Component {
 public:
  OptionalHandle<GameObject> ownRectTransform;  // Its own object unless it is set.
  FIELDS(ownRectTransform)

 private:
  void OnCreate() override;
  void Fit();
};

// Shrinks its object evenly when the safe area is narrower than the reference.
class TransformScaleAdjuster : public Component {
 private:
  void OnCreate() override;
  void Fit();
};

struct RatioGroup {
  Vec2 Resolution;
  float Ratio = 0;
  FIELDS(Resolution, Ratio)
};

}  // namespace hexwatch
