// Pages made while the game runs, so that pictures from many textures are drawn from a few and share draw calls.
//
// `Add` moves sprites onto the pages in place: whoever holds one draws it from its page from then on, and it looks the
// same, since each picture takes the pixels around it along (its edges repeated where its texture ends) and keeps its
// place within blocks of eight pixels, so that smaller copies of the page average the same pixels. When the atlas
// goes, every sprite goes back to its own texture and the pages are freed.
#pragma once

#include <memory>
#include <span>
#include <unordered_set>
#include <vector>

#include "engine/render/sprite.h"

namespace hexwatch {

class RuntimeAtlas {
 public:
  static constexpr int kDefaultPageSide = 2048;

  explicit RuntimeAtlas(int page_side = kDefaultPageSide) : page_side_(page_side) {}
  ~RuntimeAtlas() { Clear(); }
  RuntimeAtlas(const RuntimeAtlas&) = delete;
  RuntimeAtlas& operator=(const RuntimeAtlas&) = delete;

  // Leaves alone those already moved, those without a picture that can be read, and those too big for a page. A page
  // that is full is followed by another.
  void Add(std::span<const std::shared_ptr<Sprite>> sprites);
  // Puts every sprite back and frees the pages.
  void Clear();

  std::size_t PageCount() const { return pages_.size(); }
  std::size_t SpriteCount() const { return moved_.size(); }

 private:
  struct Moved {
    std::shared_ptr<Sprite> sprite;
    std::shared_ptr<Texture> texture;
    PixelRect region;
  };
  struct Page {
    std::shared_ptr<Texture> texture;
    TextureFilter filter;
    int shelf_y = 0;
    int shelf_height = 0;
    int cursor_x = 0;
    bool changed = false;
    Bitmap bitmap;  // While pictures are pasted.
  };

  Page* Place(TextureFilter filter, int width, int height, int& x, int& y);

  int page_side_;
  std::vector<Moved> moved_;
  std::vector<std::size_t> page_of_;  // For each moved sprite.
  std::unordered_set<const Sprite*> known_;
  std::vector<Page> pages_;
};

}  // namespace hexwatch
