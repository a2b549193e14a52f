// Where the moving parts of the draw presentation go, each in its parent's space. The layout gives them; the timelines
// in bar_sections.cpp move the parts between them.
#pragma once

#include <array>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"

namespace hexwatch::gacha {

struct BarPlaces {
  // The two points through which each wink star flies from its origin.
  std::array<Vec3, 3> star_first{};
  std::array<Vec3, 3> star_second{};
  // The wipe to the card table slides the mask across.
  Vec3 mask_from{};
  Vec3 mask_to{};
  // The hand comes down from this height to its place, and withdraws to the other.
  float hand_from_y = 0;
  float hand_away_y = 0;
  // A dealt card lands up to this far along x and y from its place.
  float card_scatter = 0;
  FIELDS(star_first, star_second, mask_from, mask_to, hand_from_y, hand_away_y, card_scatter)
};

}  // namespace hexwatch::gacha
