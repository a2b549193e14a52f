#include "engine/render/runtime_atlas.h"

#include "support/engine_test.h"

namespace hexwatch {
namespace {

// A picture whose every pixel differs, so that a copy in the wrong place shows.
Bitmap Gradient(int width, int height, std::uint8_t blue) {
  Bitmap bitmap(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x)
      bitmap.At(x, y) = {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 11), blue, 255};
  }
  return bitmap;
}

std::shared_ptr<Sprite> Part(const std::shared_ptr<Texture>& texture, PixelRect region) {
  auto sprite = Sprite::Create(texture);
  sprite->region = region;
  return sprite;
}

// The pixel that a sprite shows `offset` pixels from the top left of its region, with its texture's edges repeated.
Pixel Seen(const Sprite& sprite, const Bitmap& picture, IVec2 offset) {
  return picture.At(std::clamp(sprite.region.x + offset.x, 0, picture.width - 1),
                    std::clamp(sprite.region.y + offset.y, 0, picture.height - 1));
}

using RuntimeAtlasTest = EngineTest;

TEST_F(RuntimeAtlasTest, MovesSpritesOntoOnePageWithTheirSurroundingsAndPutsThemBack) {
  const auto left = Texture::FromEncoded(EncodePng(Gradient(40, 30, 1)));
  const auto right = Texture::FromBitmap(Gradient(25, 20, 2));
  // In the middle of a texture, at its corner, and a whole texture.
  const std::vector sprites{Part(left, {13, 9, 10, 6}), Part(left, {0, 0, 5, 5}), Part(right, {0, 0, 25, 20})};
  const std::vector<PixelRect> regions{sprites[0]->region, sprites[1]->region, sprites[2]->region};
  const std::vector<std::pair<Sprite, Bitmap>> before{
      {*sprites[0], *left->ToBitmap()}, {*sprites[1], *left->ToBitmap()}, {*sprites[2], *right->ToBitmap()}};

  std::weak_ptr<Texture> page;
  {
    RuntimeAtlas atlas(64);
    // The second call writes into the page that the first made, keeping what it holds.
    atlas.Add(std::span(sprites).first(2));
    atlas.Add(sprites);
    atlas.Add(sprites);  // Changes nothing.
    ASSERT_EQ(atlas.PageCount(), 1);
    EXPECT_EQ(atlas.SpriteCount(), 3);
    page = sprites[0]->texture;
    const Bitmap shown = *page.lock()->ToBitmap();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
      const Sprite& sprite = *sprites[i];
      EXPECT_EQ(sprite.texture, page.lock());
      EXPECT_EQ(sprite.region.width, regions[i].width);
      EXPECT_EQ(sprite.region.x % 8, regions[i].x % 8);
      EXPECT_EQ(sprite.region.y % 8, regions[i].y % 8);
      for (int y = -4; y < sprite.region.height + 4; ++y) {
        for (int x = -4; x < sprite.region.width + 4; ++x) {
          ASSERT_EQ(Seen(sprite, shown, {x, y}), Seen(before[i].first, before[i].second, {x, y}))
              << "sprite " << i << " at " << x << ", " << y;
        }
      }
    }
  }
  EXPECT_TRUE(page.expired());
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    EXPECT_EQ(sprites[i]->texture, before[i].first.texture);
    EXPECT_EQ(sprites[i]->region, regions[i]);
  }
}

TEST_F(RuntimeAtlasTest, LeavesWhatItCannotTakeAndOpensPagesAsNeeded) {
  const auto big = Sprite::Create(Texture::FromBitmap(Gradient(70, 10, 3)));
  const auto target = Sprite::Create(Texture::Target(8, 8));
  const auto point = Sprite::Create(Texture::FromBitmap(Gradient(8, 8, 4)));
  point->texture->filter = TextureFilter::Point;
  std::vector<std::shared_ptr<Sprite>> smooth;
  for (std::uint8_t i = 0; i < 5; ++i) smooth.push_back(Sprite::Create(Texture::FromBitmap(Gradient(20, 20, i))));
  const std::shared_ptr<Texture> big_texture = big->texture;
  const std::shared_ptr<Texture> target_texture = target->texture;

  RuntimeAtlas atlas(64);
  atlas.Add(std::vector{big, target, point});
  EXPECT_EQ(big->texture, big_texture);
  EXPECT_EQ(target->texture, target_texture);
  EXPECT_EQ(point->texture->filter, TextureFilter::Point);
  // Four of 32 x 32 fill a page; the fifth and the point-filtered picture need pages of their own.
  atlas.Add(smooth);
  EXPECT_EQ(atlas.PageCount(), 3);
  EXPECT_EQ(smooth[0]->texture, smooth[3]->texture);
  EXPECT_NE(smooth[0]->texture, smooth[4]->texture);
  EXPECT_NE(point->texture, smooth[4]->texture);
  EXPECT_EQ(smooth[4]->texture->ToBitmap()->At(smooth[4]->region.x + 3, smooth[4]->region.y + 2),
            Gradient(20, 20, 4).At(3, 2));
}

}  // namespace
}  // namespace hexwatch
