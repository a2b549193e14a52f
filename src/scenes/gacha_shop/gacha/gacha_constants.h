// The fixed values of the draw presentation. A card's tier travels only as its paper colour, which is always exactly
// one of the three below.
#pragma once

#include "engine/core/geometry.h"

namespace hexwatch::gacha {

enum class GachaType { Single = 0, Multi = 1, Common = 2 };

struct Constants {
  static constexpr int GachaSingleMaxValue = 1;
  static constexpr int GachaMultiMaxValue = 10;
  // Every decision about a card compares its paper with these three, so they are rules and stay here.
  static constexpr Color ColorGold = Color::FromBytes(255, 239, 167, 255);
  static constexpr Color ColorSilver = Color::FromBytes(253, 253, 253, 255);
  static constexpr Color ColorNormal = Color::FromBytes(239, 230, 211, 255);
  // What EffectManager's gradients start from until its layout gives them.
  static constexpr Color AuraColorGold_Min = Color::FromBytes(250, 226, 127, 187);
  static constexpr Color AuraColorGold_Max = Color::FromBytes(255, 139, 12, 187);
  static constexpr Color AuraColorSilver_Min = Color::FromBytes(143, 169, 255, 187);
  static constexpr Color AuraColorSilver_Max = Color::FromBytes(55, 65, 101, 187);
  static constexpr float WinkProbability = 1.0f;
};

constexpr bool SameColor(Color a, Color b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }
constexpr bool IsRare(Color paper) {
  return SameColor(paper, Constants::ColorGold) || SameColor(paper, Constants::ColorSilver);
}
// The row of the base and stain textures: 0 normal, 1 silver, 2 gold.
constexpr int TextureRow(Color paper) {
  return SameColor(paper, Constants::ColorGold) ? 2 : SameColor(paper, Constants::ColorSilver) ? 1 : 0;
}

}  // namespace hexwatch::gacha
