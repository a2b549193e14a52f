// Shows a sprite in its rectangle. A sprite with a border is sliced; if the border is only at its left and right, the
// two ends keep their shape at every height. An image that the layout gives no sprite is a plain block of colour.
#pragma once

#include <memory>

#include "engine/render/quad_batch.h"
#include "engine/ui/base/graphic.h"

namespace hexwatch {

class Selectable;

enum class ImageFit {
  Stretch,
  Contain,  // All of the picture, in its own proportions, placed by the pivot.
  Cover,    // All of the rectangle, with what is left over cut off.
};

// Linear fills start at the left or the bottom. A radial one starts at the top and runs clockwise.
enum class FillMethod { Whole, Horizontal, Vertical, Radial };

class Image : public Graphic {
 public:
  const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
  // With null the image shows nothing.
  void SetSprite(std::shared_ptr<Sprite> sprite);
  // Shows nothing on purpose, so that no sprite counts as missing.
  void ClearSprite();
  // Whether the game has given this image a sprite, which may have been null because it did not load.
  bool IsSpriteSet() const { return sprite_set_; }
  // Gives the rectangle the sprite's size in pixels.
  void SetNativeSize();

  float FillAmount() const { return fill_amount_; }
  void SetFillAmount(float amount) { fill_amount_ = Clamp01(amount); }

  // From now on the control's state may put another sprite in place of this one.
  void ShowStateOf(const Selectable& control);

  void Draw(QuadBatch& batch, Color tint) const override;

  bool hide_when_empty = false;  // For a sprite that the game sets later.
  ImageFit fit = ImageFit::Stretch;
  float border_scale = 1;
  float corner_cut = 0;  // Bevels the corners of a picture that is not sliced.
  FillMethod fill = FillMethod::Whole;
  bool fill_reversed = false;
  Blend blend = Blend::Alpha;
  DERIVED_FIELDS(Graphic, sprite_, hide_when_empty, fit, border_scale, corner_cut, fill, fill_amount_, fill_reversed,
                 blend)

 protected:
  // Where the sprite's whole picture lies.
  Rect PlaceOf(const Sprite* sprite) const;
  // Draws as much of the sprite, or of a block of colour, as lies in `shown`.
  void DrawPart(QuadBatch& batch, const Sprite* sprite, const Rect& shown, Color color) const;

 private:
  Rect FilledPart(Rect whole) const;
  void DrawSliced(QuadBatch& batch, const Sprite& sprite, Color color) const;
  void DrawPlain(QuadBatch& batch, const Sprite* sprite, Color color) const;

  std::shared_ptr<Sprite> sprite_;
  bool sprite_set_ = false;
  float fill_amount_ = 1;
  Handle<const Selectable> control_;
};

}  // namespace hexwatch
