// Joins the parts of the draw presentation: the bar visual with its sections and cards, the prompt, and the two
// cameras that draw the aura and the cards' sparkles into pictures of their own, which the card table shows.
#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace hexwatch {

class Camera;
class Texture;

namespace gacha {

class BarVisual;
class StartIndicator;

class GachaVisual : public Component {
 public:
  using GachaCallback = Callback;

  void SetCallback(GachaCallback begin, GachaCallback end);
  // The card's body and silhouette; nulls when the presentation cannot be set up.
  std::pair<GameObject*, GameObject*> StartSingleGachaPerformance(Color paper_color, int class_id, int star_num);
  std::pair<std::vector<GameObject*>, std::vector<GameObject*>> StartMultiGachaPerformance(
      const std::vector<Color>& paper_colors, const std::vector<int>& class_ids, const std::vector<int>& star_nums);
  void Next();
  void Restart();
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void Reset();
  void ResetRenderTextures();
  bool IsPlaying() const { return _isPlaying; }
  bool IsSkipped() const { return _skipped; }
  void ClearSkipped() { _skipped = false; }

  Handle<StartIndicator> mStartIndicator;
  Handle<BarVisual> mBarVisual;
  Handle<Camera> _auraCamera;
  Handle<Camera> _particleCamera;
  int _renderTextureScaleFactor = 1;
  bool _canSkipEffects = false;
  FIELDS(mStartIndicator, mBarVisual, _auraCamera, _particleCamera, _renderTextureScaleFactor, _canSkipEffects)

 private:
  bool Setup();
  bool Initialize() const;
  bool PreparateGachaVisual();
  void AimAt(Camera& camera, int width, int height) const;

  void BeginProc();
  void EndProc();
  void SkipProc();
  void TweenBeginProc(bool indicate);
  void TweenEndProc(bool indicate);

  GachaCallback _gachaBeginCallback, _gachaEndCallback;
  bool _initialized = false;
  bool _isPlaying = false;
  bool _skipped = false;
  std::shared_ptr<Texture> _auraTexture;
  std::shared_ptr<Texture> _particleTexture;
};

}  // namespace gacha
}  // namespace hexwatch
