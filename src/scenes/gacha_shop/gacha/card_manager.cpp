/*
 * Dresses one card for a draw and plays its shine. Setup must come first: it checks the parts,
 * fills in the sprites and colours, and notes whether the card may shine. Polish then starts a
 * sweep whose start and end handlers show the gloss, hide it and set off the sparkles.
 */
#include "scenes/gacha_shop/gacha/card_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/motion/tweens.h"
#include "engine/ui/image.h"
#include "framework/s_audio.h"
#include "scenes/gacha_shop/gacha/effect_manager.h"
#include "scenes/gacha_shop/gacha/gacha_constants.h"

namespace hexwatch::gacha {

GameObject* CardManager::GetBody() const { return _body ? &_body->object() : nullptr; }
GameObject* CardManager::GetClass() const { return _class ? &_class->object() : nullptr; }
GameObject* CardManager::GetSilhouette() const { return _icon ? &_icon->object() : nullptr; }

// The frame image _base is optional and not tested here; Setup checks it before use.
bool CardManager::Initialize() {
  _initialized = _body && _class && _icon && _stain && _gloss && _particle && _stars.size() == 4 &&
                 std::ranges::all_of(_stars, [](const Handle<GameObject>& star) { return bool(star); });
  return _initialized;
}

void CardManager::Setup(Color paper_color, std::shared_ptr<Sprite> class_texture, std::shared_ptr<Sprite> icon_texture,
                        std::shared_ptr<Sprite> base_texture, std::shared_ptr<Sprite> stain_texture, int star_num) {
  if (!Initialize()) {
    LOG_INFO("CardManager initialize failed.");
    return;
  }
  _body->SetColor(paper_color);
  _class->SetSprite(std::move(class_texture));
  _icon->SetSprite(std::move(icon_texture));
  if (_base) _base->SetSprite(std::move(base_texture));
  _stain->SetSprite(std::move(stain_texture));
  // Clears what an earlier draw may have left on this card, since cards are reused.
  _gloss->object().SetActive(false);
  _particle->SetColor(paper_color);
  _particle->Stop();
  _canPolish = !SameColor(paper_color, Constants::ColorNormal);
  // Shows just the mark whose index equals star_num, so 2 shows the third; a number outside 0 to 3
  // shows none.
  for (std::size_t i = 0; i < _stars.size(); ++i) _stars[i]->SetActive(static_cast<int>(i) == star_num);
}

// The gloss travels from 1640 to -1640 in one second with the default gloss_travel. A card that is
// normal or failed its setup is left alone.
void CardManager::Polish() {
  if (!_initialized || !_canPolish) return;
  TweenLocalY(_gloss->object(), -gloss_travel, 1)
      .From(gloss_travel)
      .OnStart({this, &CardManager::ShowGloss})
      .OnComplete({this, &CardManager::EndGloss});
}

void CardManager::ShowGloss() {
  _gloss->object().SetActive(true);
  SAudio::PlaySE("STAR");
}

// The sparkles start once the sweep is over, in the colour Setup gave them.
void CardManager::EndGloss() {
  _gloss->object().SetActive(false);
  _particle->Play();
}

}  // namespace hexwatch::gacha
