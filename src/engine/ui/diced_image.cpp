#include "engine/ui/diced_image.h"

namespace hexwatch {
namespace {

// A trimmed sprite ends in a clear pixel and blends into it, so the body reaches this far under the pattern.
constexpr float kOverlapPixels = 2;

}  // namespace

void DicedImage::ShowPattern() {
  SetSprite(textures_ ? textures_->GetSprite(pattern_) : nullptr);
  body_ = GetSprite() ? textures_->GetSprite(SpriteAtlas::kBody) : nullptr;
}

// The body is drawn around the pattern and not under it, or it would show through while the picture fades.
void DicedImage::Draw(QuadBatch& batch, Color tint) const {
  if (body_ && GetSprite()) {
    const Rect place = PlaceOf(body_.get());
    const Rect whole = body_->VisiblePart(place).Intersection(transform().LocalRect());
    const Rect patch = GetSprite()->VisiblePart(place);
    const Vec2 overlap = kOverlapPixels * place.Size() / body_->size;
    const Rect hole{patch.min + overlap, patch.max - overlap};
    for (const Rect& side : {Rect{whole.min, {whole.max.x, hole.min.y}}, Rect{{whole.min.x, hole.max.y}, whole.max},
                             Rect{{whole.min.x, hole.min.y}, {hole.min.x, hole.max.y}},
                             Rect{{hole.max.x, hole.min.y}, {whole.max.x, hole.max.y}}}) {
      const Rect shown = side.Intersection(whole);
      if (!shown.IsEmpty()) DrawPart(batch, body_.get(), shown, GetColor() * tint);
    }
  }
  Image::Draw(batch, tint);
}

}  // namespace hexwatch
