// The ten digit pictures of the HUD, and the way to write a number into a row of them. Rows run from the units digit
// upwards. A number shows without its sign, and digits that the row has no place for are dropped.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class SpriteAtlas;
class SpriteRenderer;
struct Sprite;

class NumberAtlas : public Component {
 public:
  using DigitWriter = std::function<void(int index, bool visible, int digit)>;
  using Images = std::span<const Handle<Image>>;

  static NumberAtlas* instance() { return BattleInstances::NumberAtlasI(); }

  // With `zerosup` every zero but the units digit is invisible.
  static void SetValueToArray(const DigitWriter& action, int len, int value, bool zerosup);

  const std::shared_ptr<Sprite>& GetNumberSprite(int num) const { return mSprNumbers.at(num); }
  void SetValueToArrayImage(Images arrayImage, int value, bool zerosup, std::optional<Color> color = {}) const;
  void SetValueToArraySpriteRenderer(std::span<const Handle<SpriteRenderer>> renderers, int value, bool zerosup) const;

  std::shared_ptr<SpriteAtlas> mSpriteAtlasNumber;
  FIELDS(mSpriteAtlasNumber)

 private:
  static constexpr int kBase = 10;

  void OnCreate() override;

  std::array<std::shared_ptr<Sprite>, kBase> mSprNumbers;
};

}  // namespace hexwatch
