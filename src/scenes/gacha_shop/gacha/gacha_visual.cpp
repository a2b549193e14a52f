/*
 * Stands between the performance and the bar visual: starts go down through PreparateGachaVisual,
 * and the begin, end, skip and tween events of the bar come back here before they are passed on or
 * used to switch the prompt. _isPlaying decides whether Next gets through, and _skipped keeps the
 * prompt away once a skip has happened. SetCallback comes first, since BeginProc and EndProc call
 * the stored callbacks.
 */
#include "scenes/gacha_shop/gacha/gacha_visual.h"

#include "engine/core/log.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/card_manager.h"
#include "scenes/gacha_shop/gacha/start_indicator.h"

namespace hexwatch::gacha {

void GachaVisual::SetCallback(GachaCallback begin, GachaCallback end) {
  _gachaBeginCallback = std::move(begin);
  _gachaEndCallback = std::move(end);
  if (!mBarVisual) {
    LOG_ERROR("GachaVisual.SetCallback failed.");
    return;
  }
  // The bar reports to this class rather than straight to the given callbacks, so _isPlaying is
  // already up to date when those run.
  mBarVisual->SetCallbacks({this, &GachaVisual::BeginProc}, {this, &GachaVisual::EndProc},
                           {this, &GachaVisual::SkipProc});
}

bool GachaVisual::Initialize() const { return mStartIndicator && mBarVisual && _auraCamera && _particleCamera; }

// Does its work once. When a part is absent _initialized stays false, so the next start tries
// again.
bool GachaVisual::Setup() {
  if (_initialized) return true;
  if (!Initialize()) {
    LOG_INFO("GachaVisual initialize failed.");
    return false;
  }
  mBarVisual->EffectsCanSkip(_canSkipEffects);
  mBarVisual->SetTweenCallbacks({this, &GachaVisual::TweenBeginProc}, {this, &GachaVisual::TweenEndProc});
  _isPlaying = false;
  _initialized = true;
  return true;
}

bool GachaVisual::PreparateGachaVisual() {
  if (!Setup()) return false;
  _skipped = false;
  // The bar gets its render textures before it is set up and shown.
  ResetRenderTextures();
  mBarVisual->SetupBarVisual();
  mBarVisual->Show();
  mStartIndicator->Setup();
  if (!mStartIndicator->Initialize()) LOG_ERROR("StartIndicator initialize failed.");
  mStartIndicator->Show();
  mStartIndicator->Play();
  return true;
}

std::pair<GameObject*, GameObject*> GachaVisual::StartSingleGachaPerformance(Color paper_color, int class_id,
                                                                             int star_num) {
  if (!PreparateGachaVisual()) return {};
  CardManager* card = mBarVisual->Play(paper_color, class_id, star_num);
  if (!card) return {};
  return {card->GetBody(), card->GetSilhouette()};
}

std::pair<std::vector<GameObject*>, std::vector<GameObject*>> GachaVisual::StartMultiGachaPerformance(
    const std::vector<Color>& paper_colors, const std::vector<int>& class_ids, const std::vector<int>& star_nums) {
  if (!PreparateGachaVisual()) return {};
  std::pair<std::vector<GameObject*>, std::vector<GameObject*>> parts;
  for (CardManager* card : mBarVisual->Play(paper_colors, class_ids, star_nums)) {
    parts.first.push_back(card->GetBody());
    parts.second.push_back(card->GetSilhouette());
  }
  return parts;
}

void GachaVisual::Next() {
  if (_initialized && _isPlaying) mBarVisual->Next();
}

// Unlike a fresh start, which waits for a tap, this marks the visual as playing and takes the
// first step itself.
void GachaVisual::Restart() {
  if (!_initialized) return;
  mStartIndicator->Reset();
  mBarVisual->Reset();
  _isPlaying = true;
  _skipped = false;
  ResetRenderTextures();
  mBarVisual->Next();
}

void GachaVisual::Reset() {
  _skipped = false;
  ResetRenderTextures();
}

// Both cameras look at the screen's own space, so that what lies in the canvas lands where it is drawn.
void GachaVisual::AimAt(Camera& camera, int width, int height) const {
  const Vec2 screen = Screen::Size();
  camera.orthographic = true;
  // Half the height is what an orthographic camera counts as its size: a 1920 x 1080 screen gives
  // 540, centred on (960, 540), so one world unit is one pixel.
  camera.orthographic_size = screen.y / 2;
  camera.transform().SetPosition({screen.x / 2, screen.y / 2, -100});
  camera.target = Texture::Target(width, height);
}

void GachaVisual::ResetRenderTextures() {
  if (_renderTextureScaleFactor < 1 || _renderTextureScaleFactor > 4) {
    // The corrected factor is stored, so later calls pass the check; it also keeps the divisions
    // below away from zero.
    _renderTextureScaleFactor = 1;
    LOG_ERROR("GachaVisual.RenderTextureScaleFactor out of range. Set to 1.");
  }
  if (!_auraCamera || !_particleCamera) return;
  // Whole-number division: a width of 1920 with factor 4 gives 480, and a remainder is dropped.
  const int width = static_cast<int>(Screen::Width()) / _renderTextureScaleFactor;
  const int height = static_cast<int>(Screen::Height()) / _renderTextureScaleFactor;
  AimAt(*_auraCamera, width, height);
  _auraTexture = _auraCamera->target;
  AimAt(*_particleCamera, width, height);
  _particleTexture = _particleCamera->target;
  if (mBarVisual) mBarVisual->SetRenderTextures(_auraTexture, _particleTexture);
  LOG_INFO("RenderTexture size:{},{}", width, height);
}

void GachaVisual::BeginProc() {
  _isPlaying = true;
  _gachaBeginCallback();
}

void GachaVisual::EndProc() {
  _isPlaying = false;
  _gachaEndCallback();
}

// _skipped stays set until a start, a restart, Reset or ClearSkipped, and until then the tween
// events leave the prompt hidden.
void GachaVisual::SkipProc() {
  _skipped = true;
  mStartIndicator->Stop();
  mStartIndicator->Hide();
}

void GachaVisual::TweenBeginProc(bool indicate) {
  if (_skipped || !indicate) return;
  mStartIndicator->Stop();
  mStartIndicator->Hide();
}

void GachaVisual::TweenEndProc(bool indicate) {
  if (_skipped || !indicate) return;
  mStartIndicator->Reset();
  mStartIndicator->Show();
  mStartIndicator->Play();
}

}  // namespace hexwatch::gacha
