// Shows one of the patterns of a picture set, such as one expression of a character. The set is an atlas whose sprites
// are named by pattern. If it also has a SpriteAtlas::kBody, a pattern holds only the part in which it differs from
// that, and the body fills in the rest. Without a set, or with a pattern that the set lacks, it shows nothing.
#pragma once

#include <memory>
#include <string>

#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"

namespace hexwatch {

class DicedImage : public Image {
 public:
  DicedImage() { hide_when_empty = true; }

  const std::shared_ptr<SpriteAtlas>& DicingTextures() const { return textures_; }
  void SetDicingTextures(std::shared_ptr<SpriteAtlas> textures) {
    textures_ = std::move(textures);
    ShowPattern();
  }

  const std::string& Pattern() const { return pattern_; }
  void SetPattern(std::string pattern) {
    pattern_ = std::move(pattern);
    ShowPattern();
  }

  void Draw(QuadBatch& batch, Color tint) const override;

 private:
  void ShowPattern();

  std::shared_ptr<SpriteAtlas> textures_;
  std::string pattern_;
  std::shared_ptr<Sprite> body_;
};

}  // namespace hexwatch
