// Two assets that lead to others: the icons of all items, and the names of all sounds.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/fields.h"

namespace hexwatch {

struct Sprite;

// Stored as a sprite atlas whose sprites are named by item id.
struct ItemIconImages {
  static std::shared_ptr<ItemIconImages> Decode(std::string bytes, std::string_view name);

  std::map<int, std::shared_ptr<Sprite>> sprite_dic;
};

// From the name of a tune or an effect to the address of its clip. Several names may share one.
struct AudioFileList {
  OrderedMap<std::string, std::string> bgm_file_dic;
  OrderedMap<std::string, std::string> se_file_dic;
  FIELDS(bgm_file_dic, se_file_dic)
};

}  // namespace hexwatch
