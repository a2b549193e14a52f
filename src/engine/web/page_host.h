// Everything that litehtml asks of the program around it: fonts, pictures, style sheets and a surface, which here is a
// `PageDrawing`. Only this folder's source files include this header.
#pragma once

#include <litehtml/litehtml.h>

#include <utility>

#include "engine/text/typefaces.h"
#include "engine/web/page.h"

namespace hexwatch {

// Serves one document through its whole life. Fonts, files, decoded pictures and missing addresses
// stay from one layout to the next, while the drawing is taken out after each layout.
class PageHost final : public litehtml::document_container {
 public:
  // The files are taken by value because import_css empties the sheets it hands over. The caller's
  // own map stays whole and can be used to build the page again.
  PageHost(std::string address, PageFiles files) : address_(std::move(address)), files_(std::move(files)) {}

  const std::string& Address() const { return address_; }
  const std::vector<std::string>& MissingFiles() const { return missing_files_; }
  // Must be called before litehtml judges media queries or lays out, as both read this size.
  void SetViewSize(int width, int height) { view_ = {0, 0, width, height}; }
  // What has been drawn since the last call.
  PageDrawing TakeDrawing() { return std::exchange(drawing_, {}); }

  // Text.
  litehtml::uint_ptr create_font(const char* family, int size, int weight, litehtml::font_style style,
                                 unsigned decoration, litehtml::font_metrics* metrics) override;
  // Handles are positions in `fonts_`, so removing an entry would make later handles point at the
  // wrong font.
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* text, litehtml::uint_ptr font) override;
  void split_text(const char* text, const std::function<void(const char*)>& on_word,
                  const std::function<void(const char*)>& on_space) override;
  void transform_text(std::string& text, litehtml::text_transform transform) override;
  int pt_to_px(int points) const override;
  int get_default_font_size() const override;
  // Contains "sans", so create_font picks the sans face for text that names no family.
  const char* get_default_font_name() const override { return "sans-serif"; }

  // Files.
  void import_css(std::string& text, const std::string& url, std::string& base) override;
  // The picture itself is dropped here. The call matters for what it leaves behind: a decoded
  // entry in `pictures_` or an address in `missing_files_`.
  void load_image(const char* source, const char* base, bool) override { PictureAt(source, base); }
  void get_image_size(const char* source, const char* base, litehtml::size& size) override;

  // Drawing.
  void draw_text(litehtml::uint_ptr, const char* text, litehtml::uint_ptr font, litehtml::web_color color,
                 const litehtml::position& place) override;
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker& marker) override;
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint& background) override;
  void draw_borders(litehtml::uint_ptr, const litehtml::borders& borders, const litehtml::position& place,
                    bool) override;
  void set_clip(const litehtml::position& area, const litehtml::border_radiuses&, bool, bool) override;
  // Each call must match an earlier set_clip, since pop_back on an empty vector is undefined.
  void del_clip() override { clips_.pop_back(); }

  // Surroundings.
  void get_client_rect(litehtml::position& client) const override { client = view_; }
  void get_media_features(litehtml::media_features& media) const override;

  // A page view has no title bar, cursor or custom elements, follows links itself, and ignores <base>.
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void set_cursor(const char*) override {}
  void get_language(std::string&, std::string&) const override {}
  void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                        const litehtml::document::ptr&) override {
    // Null tells litehtml to create its own element for the tag.
    return nullptr;
  }

 private:
  // What create_font was asked for, kept because later calls pass just a handle. The ascent is
  // stored so that draw_text puts the baseline where the layout expects it.
  struct PageFont {
    Typeface typeface = Typeface::Sans;
    int size = 0;
    int ascent = 0;
    bool bold = false;
    bool italic = false;
    unsigned decoration = 0;
  };

  // litehtml takes the handle 0 for no font, so handles count from 1.
  const PageFont& FontOf(litehtml::uint_ptr handle) const { return fonts_[handle - 1]; }
  std::optional<std::string> Resolve(const char* link, const char* base) const;
  // Null means that the address is now among the missing files. Otherwise the pointer leads into
  // `files_`, whose entries do not move when others are added.
  const std::string* FileAt(const std::string& address);
  // Null when the link resolves to nothing or its file is missing.
  std::shared_ptr<Texture> PictureAt(const char* source, const char* base);
  void AddTiles(const litehtml::background_paint& background, const std::shared_ptr<Texture>& texture);
  void Add(const litehtml::position& place, decltype(PageMark::look) look);

  std::string address_;
  PageFiles files_;
  // Without duplicates, in the order the page first asked.
  std::vector<std::string> missing_files_;
  // Keyed by resolved address, not by the link as written.
  std::map<std::string, std::shared_ptr<Texture>> pictures_;
  // Grows but does not shrink, so a handle stays valid as long as the host.
  std::vector<PageFont> fonts_;
  // Empty until the first SetViewSize, so parsing sees a view of no size.
  litehtml::position view_;
  // The last entry is the clip in force, already cut by those before it. No entries means no
  // clipping.
  std::vector<PixelRect> clips_;
  // Collects marks between two calls of TakeDrawing, which leaves a fresh one with white paper.
  PageDrawing drawing_;
};

}  // namespace hexwatch
