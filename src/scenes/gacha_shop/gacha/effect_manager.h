// A particle effect tinted by a card's paper: gold and silver have gradients of their own, a normal card shows nothing.
#pragma once

#include "engine/scene/component.h"
#include "scenes/gacha_shop/gacha/gacha_constants.h"

namespace hexwatch {

class ParticleSystem;

namespace gacha {

class EffectManager : public Component {
 public:
  void SetColor(Color card_color);
  void Play();
  void Stop();

  Color _goldMinColor = Constants::AuraColorGold_Min;
  Color _goldMaxColor = Constants::AuraColorGold_Max;
  Color _silverMinColor = Constants::AuraColorSilver_Min;
  Color _silverMaxColor = Constants::AuraColorSilver_Max;
  Handle<ParticleSystem> _root;
  Handle<ParticleSystem> _particle0;
  Handle<ParticleSystem> _particle1;
  FIELDS(_goldMinColor, _goldMaxColor, _silverMinColor, _silverMaxColor, _root, _particle0, _particle1)
};

}  // namespace gacha
}  // namespace hexwatch
