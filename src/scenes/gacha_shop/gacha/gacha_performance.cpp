/*
 * Hands the cards of a draw to mGachaVisual and turns taps into steps of the presentation. The
 * visual reports back through BeginProc and EndProc. EndProc only raises _waitInput, so the player
 * still sees the end until the next tap, which hides the visual and calls FinishCallback. The
 * trial entries need OnStart to have run, because it sizes the vectors they write into.
 */
#include "scenes/gacha_shop/gacha/gacha_performance.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/platform/input.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/gacha_constants.h"
#include "scenes/gacha_shop/gacha/gacha_visual.h"

namespace hexwatch::gacha {

void GachaPerformance::OnStart() {
  if (mGachaVisual) mGachaVisual->SetCallback({this, &GachaPerformance::BeginProc}, {this, &GachaPerformance::EndProc});
  _paperColors.assign(Constants::GachaMultiMaxValue, Constants::ColorNormal);
  _classIDs.assign(Constants::GachaMultiMaxValue, 0);
  _starNums.assign(Constants::GachaMultiMaxValue, 0);
  _testColor = {Constants::ColorNormal, Constants::ColorGold, Constants::ColorSilver};
  _waitInput = false;
}

std::pair<GameObject*, GameObject*> GachaPerformance::StartSingleGacha(Color paper_color, int class_id, int star_num) {
  LOG_INFO("Start Single Gacha");
  // Noted even when there is no visual; OnUpdate compares it so that a tap in this same frame is
  // not taken as a step.
  started_frame_ = Time::FrameCount();
  if (!mGachaVisual) return {};
  return mGachaVisual->StartSingleGachaPerformance(paper_color, class_id, star_num);
}

std::pair<std::vector<GameObject*>, std::vector<GameObject*>> GachaPerformance::StartMultiGacha(
    const std::vector<Color>& paper_colors, const std::vector<int>& class_ids, const std::vector<int>& star_nums) {
  LOG_INFO("Start Multi Gacha");
  started_frame_ = Time::FrameCount();
  if (!mGachaVisual) return {};
  return mGachaVisual->StartMultiGachaPerformance(paper_colors, class_ids, star_nums);
}

// Overwrites the first count slots and leaves the others as they were. The indexing is unchecked,
// so count must not exceed the ten slots made in OnStart.
void GachaPerformance::RandomCards(int count) {
  for (int i = 0; i < count; ++i) {
    const auto index = static_cast<std::size_t>(i);
    _paperColors[index] = _testColor[static_cast<std::size_t>(random_.Range(0, 3))];
    _classIDs[index] = random_.Range(0, 8);
    _starNums[index] = random_.Range(0, 4);
  }
}

void GachaPerformance::SingleGacha() {
  RandomCards(1);
  StartSingleGacha(_paperColors[0], _classIDs[0], _starNums[0]);
}

void GachaPerformance::MultiGacha() {
  RandomCards(Constants::GachaMultiMaxValue);
  for (int i = 0; i < Constants::GachaMultiMaxValue; ++i) {
    const auto index = static_cast<std::size_t>(i);
    const Color paper = _paperColors[index];
    LOG_INFO("        Color: ({}, {}, {}, {})  Class: {}  Star: {}", paper.r, paper.g, paper.b, paper.a,
             _classIDs[index], _starNums[index]);
  }
  StartMultiGacha(_paperColors, _classIDs, _starNums);
}

void GachaPerformance::OnUpdate() {
  if (Input::WasPressed(Key::Escape)) {
    // A replay takes back the end state; otherwise the next tap would leave instead of moving the
    // replay on.
    _waitInput = false;
    if (mGachaVisual) mGachaVisual->Restart();
  }
  // The tap that asked for the draw may come up in the step in which its answer starts the presentation.
  if (Time::FrameCount() == started_frame_) return;
  if (!Input::WasPressed(Key::Enter) && !Input::Pointer().released) return;
  LOG_INFO("Tap");
  if (_waitInput) {
    LOG_INFO("  End");
    // Lowered before FinishCallback runs, so one ending is reported once.
    _waitInput = false;
    if (mGachaVisual) {
      mGachaVisual->Hide();
      mGachaVisual->ClearSkipped();
      mGachaVisual->ResetRenderTextures();
    }
    FinishCallback();
    return;
  }
  if (!mGachaVisual) return;
  LOG_INFO("  Next");
  mGachaVisual->Next();
}

// Does not call FinishCallback or hide the visual: the caller that cuts the presentation short has
// to close it and go on by itself.
void GachaPerformance::Abort() {
  _waitInput = false;
  if (!mGachaVisual) return;
  if (mGachaVisual->mBarVisual) mGachaVisual->mBarVisual->Reset();
  mGachaVisual->ClearSkipped();
}

void GachaPerformance::BeginProc() {
  _waitInput = false;
  if (mGachaVisual) mGachaVisual->Show();
}

void GachaPerformance::EndProc() { _waitInput = true; }

}  // namespace hexwatch::gacha
