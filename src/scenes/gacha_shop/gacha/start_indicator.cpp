/*
 * Runs two endless tweens, a jump on the arrow and a pulse on the word; Play goes through Reset
 * first, so both start from the rest pose and no earlier loop keeps running beside the new one.
 */
#include "scenes/gacha_shop/gacha/start_indicator.h"

#include "engine/motion/tweens.h"
#include "engine/ui/image.h"

namespace hexwatch::gacha {

void StartIndicator::Setup() {
  if (Initialize()) Reset();
}

// The kills come before the check, so they run even if Setup has not found both images.
void StartIndicator::Reset() {
  arrow_loop_.Kill();
  text_loop_.Kill();
  if (!_initialized) return;
  Transform& arrow = _arrow->transform();
  arrow.SetAnchoredPosition({arrow.AnchoredPosition().x, 0});
  _text->transform().SetScale(1);
}

void StartIndicator::Play() {
  if (!_initialized) return;
  Reset();
  arrow_loop_ = TweenLocalY(_arrow->object(), 80, 1).From(0).SetEase(Ease::OutQuint).SetLoops(Tween::kEndless);
  text_loop_ = TweenScale(_text->object(), Vec3(1.1f), 2)
                   .From(Vec3(1))
                   .SetEase(Ease::InOutBack)
                   .SetLoops(Tween::kEndless, LoopType::Yoyo);
  arrow_loop_.Play();
  text_loop_.Play();
}

void StartIndicator::Pause() {
  arrow_loop_.Pause();
  text_loop_.Pause();
}

}  // namespace hexwatch::gacha
