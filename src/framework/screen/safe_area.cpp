/*
 * Measures the screen's safe area in one provider and tells the adjusters when it changes. The
 * callbacks live in a shared event, so adjusters can register before the provider exists. The
 * provider calls them when it starts and after each change, and they then read its values.
 */
#include "framework/screen/safe_area.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"

namespace hexwatch {
namespace {

// Apart from the provider, because an adjuster may be created first.
struct SafeAreaChanged : Event<> {};

}  // namespace

void SafeAreaInformationProvider::RegisterSafeareaChangedCallback(const Callback& callback) {
  Shared<SafeAreaChanged>().Add(callback);
  // A late registrant has missed the call from OnStart, so it is called right away. An earlier one
  // is served by OnStart.
  if (Slot<SafeAreaInformationProvider>() && Self().has_started_) callback();
}

void SafeAreaInformationProvider::ClearCallback() { Shared<SafeAreaChanged>().Clear(); }

void SafeAreaInformationProvider::OnCreate() {
  // The first provider stays in the slot, and a second one removes its own object.
  if (Slot<SafeAreaInformationProvider>()) return object().Destroy();
  Slot<SafeAreaInformationProvider>() = this;
  UpdateParameters();
}

void SafeAreaInformationProvider::OnStart() {
  has_started_ = true;
  Shared<SafeAreaChanged>()();
}

void SafeAreaInformationProvider::OnUpdate() {
  if (Screen::SafeArea() == safe_area_rect_ && Screen::Size() == screen_size_) return;
  UpdateParameters();
  Shared<SafeAreaChanged>()();
}

void SafeAreaInformationProvider::UpdateParameters() {
  safe_area_rect_ = Screen::SafeArea();
  screen_size_ = Screen::Size();
  // On a 1000 by 2000 screen, a safe area from (0, 100) to (1000, 1900) gives the anchors (0,
  // 0.05) and (1, 0.95).
  min_anchor_ = safe_area_rect_.min / screen_size_;
  max_anchor_ = safe_area_rect_.max / screen_size_;

  const Vec2 rates = safe_area_rect_.Size() / RefResolution;
  // The smaller rate becomes the scale. Rates of 0.5 and 0.8 give an aspect rate of 0.625 and a
  // scale of 0.5; swapped, they give 1 and 0.5.
  match_x_ = rates.x < rates.y;
  aspect_rate_ = match_x_ ? rates.x / rates.y : 1;
  scale_rate_ = match_x_ ? rates.x : rates.y;
}

void CanvasSafeAreaAdjuster::OnCreate() {
  LOG_INFO("Safe Area Adjuster Awake");
  SafeAreaInformationProvider::RegisterSafeareaChangedCallback({this, &CanvasSafeAreaAdjuster::Fit});
}

void CanvasSafeAreaAdjuster::Fit() {
  Transform& fitted = ownRectTransform ? ownRectTransform->transform() : transform();
  const auto [min, max] = SafeAreaInformationProvider::GetAnchor();
  fitted.SetAnchors(min, max);
  // Zero offsets put the edges exactly on the anchors.
  fitted.SetOffsets({}, {});
}

void TransformScaleAdjuster::OnCreate() {
  LOG_INFO("Safe Area Adjuster Awake");
  SafeAreaInformationProvider::RegisterSafeareaChangedCallback({this, &TransformScaleAdjuster::Fit});
}

void TransformScaleAdjuster::Fit() { transform().SetScale({Vec2(SafeAreaInformationProvider::GetAspectRate()), 1}); }

}  // namespace hexwatch
