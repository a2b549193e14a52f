/*
 * Writes sprite atlases, single pictures and a mesh to bytes in memory, reads them back through
 * the decoders or by resource name, and checks that sizes, places and pixels survive.
 * WriteSpriteAtlas makes the input for most of the tests, and its bytes can be decoded as a
 * Sprite, a Texture or a whole SpriteAtlas. The last test damages such bytes and expects the
 * decoders to give nothing for them.
 */
#include "engine/render/sprite_atlas.h"

#include "engine/render/mesh.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

constexpr Pixel kRed{255, 0, 0, 255};

// A red block of 4 x 2 pixels, 10 from the left and 3 from the top.
Bitmap BlockOnClear() {
  Bitmap bitmap(20, 10);
  bitmap.Paste(Bitmap(4, 2, kRed), {0, 0, 4, 2}, 10, 3);
  return bitmap;
}

using SpriteAtlasTest = EngineTest;

TEST_F(SpriteAtlasTest, TrimmingKeepsSizePivotAndPlace) {
  const std::string file =
      WriteSpriteAtlas({{.name = "block", .bitmap = BlockOnClear(), .pivot = {0.5f, 0}, .pixels_per_unit = 10}});
  const auto sprite = DecodeAsset<Sprite>(file, "file");
  ASSERT_TRUE(sprite);
  // 20 x 10 pixels at 10 per unit are 2 x 1 units; the pivot in the middle of the bottom edge puts
  // them at -1 to 1 and 0 to 1.
  EXPECT_EQ(sprite->Bounds(), (Rect{{-1, 0}, {1, 1}}));
  // Counted from the bottom, the block covers x 10 to 14 and y 5 to 7; the part kept is one pixel
  // larger on each side.
  EXPECT_EQ(sprite->VisiblePart({{0, 0}, {20, 10}}), (Rect{{9, 4}, {15, 8}}));
  EXPECT_EQ(DecodeAsset<Texture>(file, "file")->ToBitmap(), BlockOnClear());
}

TEST_F(SpriteAtlasTest, PacksOntoSeveralPagesWithoutOverlapAndSharesEqualPictures) {
  std::vector<SpriteSource> sources;
  // Each picture has a red value of its own, so an overlap on a page would show in the comparison
  // below.
  for (std::uint8_t i = 0; i < 7; ++i)
    sources.push_back({std::to_string(9 - i), Bitmap(700 + i, 900 - 50 * i, {i, 0, 0, 255})});
  sources.push_back({"twin", sources.front().bitmap});
  const auto atlas = DecodeAsset<SpriteAtlas>(WriteSpriteAtlas(sources), "file");
  ASSERT_TRUE(atlas);

  std::map<const Texture*, Bitmap> pages;
  for (const SpriteSource& source : sources) {
    const auto sprite = atlas->GetSprite(source.name);
    if (!pages.contains(sprite->texture.get())) pages[sprite->texture.get()] = *sprite->texture->ToBitmap();
    Bitmap stored(sprite->region.width, sprite->region.height);
    stored.Paste(pages[sprite->texture.get()], sprite->region, 0, 0);
    EXPECT_TRUE(stored == source.bitmap) << source.name;
  }
  EXPECT_EQ(pages.size(), 2);
  EXPECT_EQ(atlas->GetSprite("twin")->region, atlas->GetSprite("9")->region);
  // Sprites are ordered by name, not as written: "9" went in first.
  EXPECT_EQ(atlas->Sprites().front()->name, "3");
  EXPECT_FALSE(atlas->GetSprite("missing"));
}

TEST_F(SpriteAtlasTest, BuiltInNamesFindAtlasSpritesAndLonePictures) {
  Resources::AddFile("kit.atlas", WriteSpriteAtlas({{"a", BlockOnClear()}, {"b", Bitmap(2, 2, kRed)}}));
  Resources::AddFile("kit/photo.atlas", EncodeJpeg(Bitmap(33, 17, kRed), 90));
  Resources::AddFile("logo.png", EncodePng(BlockOnClear()));

  const auto held = Resources::Load<Sprite>("kit/a");
  // The held sprite has to keep its page loaded here, or b would get another texture.
  Resources::ReleaseUnused();
  EXPECT_EQ(Resources::Load<Sprite>("kit/b")->texture, held->texture);
  EXPECT_EQ(Resources::Load<Sprite>("kit/photo")->size, Vec2(33, 17));
  EXPECT_EQ(Resources::Load<Texture>("logo")->Width(), 20);
  EXPECT_FALSE(Resources::Load<Sprite>("kit/c"));
  EXPECT_FALSE(Resources::Load<Sprite>("kit"));
}

TEST_F(SpriteAtlasTest, DamagedFilesAreRefused) {
  const std::string atlas = WriteSpriteAtlas({{"a", BlockOnClear()}});
  for (std::size_t length = 0; length < atlas.size(); ++length)
    EXPECT_FALSE(SpriteAtlas::Decode(atlas.substr(0, length), "cut")) << length;
  std::string outside = atlas;
  // Both strings are 11 long, so nothing but the corner changes.
  outside.replace(outside.find("\"corner\":[0"), 11, "\"corner\":[9");
  EXPECT_FALSE(SpriteAtlas::Decode(outside, "outside"));

  std::string huge = EncodePng(BlockOnClear());
  // A width of 20 becomes 0x7F14, or 32532, while the pixel data stays that of the small picture.
  huge[18] = '\x7F';  // The width's second byte.
  EXPECT_FALSE(Texture::FromEncoded(huge));

  Mesh mesh{.vertices = {{}, {}, {}}, .indices = {0, 1, 2}};
  EXPECT_TRUE(Mesh::Decode(mesh.Encode(), "sound"));
  EXPECT_FALSE(Mesh::Decode(mesh.Encode() + "x", "long"));
  // One past the last of the three vertices.
  mesh.indices.back() = 3;
  EXPECT_FALSE(Mesh::Decode(mesh.Encode(), "outside"));
}

}  // namespace
}  // namespace hexwatch
