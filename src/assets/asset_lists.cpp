/*
 * Decodes an atlas and indexes its sprites by the number in their names.
 */
#include "assets/asset_lists.h"

#include "engine/core/resources.h"
#include "engine/render/sprite_atlas.h"

namespace hexwatch {

std::shared_ptr<ItemIconImages> ItemIconImages::Decode(std::string bytes, std::string_view name) {
  const std::shared_ptr<SpriteAtlas> atlas = DecodeAsset<SpriteAtlas>(std::move(bytes), name);
  if (!atlas) return nullptr;
  auto icons = std::make_shared<ItemIconImages>();
  for (const std::shared_ptr<Sprite>& sprite : atlas->Sprites()) {
    // A sprite named "1201" goes under 1201; a name that is no number is skipped, and of two equal
    // numbers the later sprite stays.
    if (const std::optional<int> item_id = ParseInt(sprite->name)) icons->sprite_dic[*item_id] = sprite;
  }
  return icons;
}

}  // namespace hexwatch
