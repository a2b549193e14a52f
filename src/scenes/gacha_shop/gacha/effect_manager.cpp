/*
 * Tints two particle systems to match a card's paper and starts or stops the effect through _root.
 * Missing systems are passed over.
 */
#include "scenes/gacha_shop/gacha/effect_manager.h"

#include "engine/motion/particle_system.h"

namespace hexwatch::gacha {

void EffectManager::SetColor(Color card_color) {
  // A paper that is neither gold nor silver keeps the clear colour, so its particles stay
  // invisible.
  Color min = Color::Clear();
  Color max = Color::Clear();
  if (SameColor(card_color, Constants::ColorGold)) {
    min = _goldMinColor;
    max = _goldMaxColor;
  } else if (SameColor(card_color, Constants::ColorSilver)) {
    min = _silverMinColor;
    max = _silverMaxColor;
  }
  if (_particle0) _particle0->SetStartColor(min, max);
  if (_particle1) _particle1->SetStartColor(min, max);
}

void EffectManager::Play() {
  if (_root) _root->Play();
}

void EffectManager::Stop() {
  if (_root) _root->Stop();
}

}  // namespace hexwatch::gacha
