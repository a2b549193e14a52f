#include "engine/ui/diced_image.h"

namespace hexwatch {
namespace {

// A trimmed sprite ends in a clear pixel and blends into it, so this much of a pattern's edge is left to the body.
constexpr float kMarginPixels = 4;

}  // namespace

void DicedImage::ShowPattern() {
  SetSprite(textures_ ? textures_->GetSprite(pattern_) : nullptr);
  body_ = GetSprite() ? textures_->GetSprite(SpriteAtlas::kBody) : nullptr;
}

// The body is drawn around the pattern and not under it, or it would show through while the picture fades.
void DicedImage::Draw(QuadBatch& batch, Color tint) const {
  if (!body_ || !GetSprite()) return Image::Draw(batch, tint);
  const Rect place = PlaceOf(body_.get());
  const Rect whole = body_->VisiblePart(place).Intersection(transform().LocalRect());
  const Rect patch = GetSprite()->VisiblePart(place);
  const Vec2 margin = kMarginPixels * place.Size() / body_->size;
  const Rect hole{patch.min + margin, patch.max - margin};

  const auto draw = [&](const Sprite& sprite, const Rect& part) {
    const Rect shown = part.Intersection(whole);
    if (!shown.IsEmpty()) DrawPart(batch, &sprite, shown, GetColor() * tint);
  };
  draw(*body_, {whole.min, {whole.max.x, hole.min.y}});
  draw(*body_, {{whole.min.x, hole.max.y}, whole.max});
  draw(*body_, {{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}});
  draw(*body_, {{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}});
  draw(*GetSprite(), hole);
}

}  // namespace hexwatch
