// The sans and the serif font of the current language. The fonts of the language before stay loaded, because texts
// still show them, until RemoveNotUseAsset. The component lives in the common scene.
#pragma once

#include <array>
#include <memory>

#include "data/player/records.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Font;

class FontManager : public Component {
 public:
  enum class FontType { SANS, SERIF };
  using Language = UserSettingData::Language;

  static constexpr const char* JP_SANS_ASSET_PATH = "FontJpSans";
  static constexpr const char* JP_SERIF_ASSET_PATH = "FontJpSerif";
  static constexpr const char* EN_SANS_ASSET_PATH = "FontEnSans";
  static constexpr const char* EN_SERIF_ASSET_PATH = "FontEnSerif";
  static constexpr const char* CN_SANS_ASSET_PATH = "FontCnSans";
  static constexpr const char* CN_SERIF_ASSET_PATH = "FontCnSerif";

  static FontManager& Instance();

  // None while the fonts load, after a failed load, and where there is no manager.
  static std::shared_ptr<Font> GetFont(FontType font_type);

  // Ignored while a switch is under way, and for the language whose fonts are loaded.
  void LoadFontAsset(Language language);
  // True from a switch until the asset loader is idle.
  bool IsAssetLoading() const { return is_loading_; }

  void RemoveNotUseAsset();
  void AllRemoveAsset();

 protected:
  void OnCreate() override;
  void OnUpdate() override { UpdateLoadAsset(); }

 private:
  // Makes the fonts those of every text that has none of its own.
  static void ShareFonts();

  void UpdateLoadAsset();

  Language load_language_ = Language::None;
  Language old_load_language_ = Language::None;
  std::array<std::shared_ptr<Font>, 2> font_dic_;  // By FontType.
  bool is_loading_ = false;
};

}  // namespace hexwatch
