/*
 * Splits a number into decimal digits in one place, SetValueToArray, and leaves the drawing to a
 * callback, so UI images and scene sprites follow the same digit rules. OnCreate fetches the
 * pictures, so the atlas must be set by then.
 */
#include "battle/hud/number_atlas.h"

#include "engine/render/sprite_atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

namespace hexwatch {

void NumberAtlas::OnCreate() {
  BattleInstances::Claim(this);
  for (int digit = 0; digit < kBase; ++digit) {
    mSprNumbers[digit] = mSpriteAtlasNumber->GetSprite(fmt::format("EuroStyleNumber{}", digit));
  }
}

void NumberAtlas::SetValueToArray(const DigitWriter& action, int len, int value, bool zerosup) {
  constexpr int kMostDigits = 10;
  // Widened first, because the lowest int has no positive counterpart in its own type.
  std::int64_t rest = std::abs(std::int64_t{value});
  for (int index = 0; index < std::min(len, kMostDigits); ++index, rest /= kBase) {
    const int digit = static_cast<int>(rest % kBase);
    // With zerosup, 7 in a row of two hides the tens, while 0 still shows its units digit.
    action(index, !zerosup || index == 0 || digit != 0, digit);
  }
}

void NumberAtlas::SetValueToArrayImage(Images arrayImage, int value, bool zerosup, std::optional<Color> color) const {
  const auto write = [&](int index, bool visible, int digit) {
    Image& image = *arrayImage[index];
    image.SetEnabled(visible);
    if (!visible) return;
    image.SetSprite(GetNumberSprite(digit));
    if (color) image.SetColor(*color);
  };
  // Passed by reference to spare a copy of the closure; the call ends before the closure does.
  SetValueToArray(std::cref(write), static_cast<int>(arrayImage.size()), value, zerosup);
}

void NumberAtlas::SetValueToArraySpriteRenderer(std::span<const Handle<SpriteRenderer>> renderers, int value,
                                                bool zerosup) const {
  const auto write = [&](int index, bool visible, int digit) {
    renderers[index]->SetEnabled(visible);
    if (visible) renderers[index]->sprite = GetNumberSprite(digit);
  };
  SetValueToArray(std::cref(write), static_cast<int>(renderers.size()), value, zerosup);
}

}  // namespace hexwatch
