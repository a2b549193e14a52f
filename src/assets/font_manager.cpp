/*
 * Switches the two fonts when the language changes. LoadFontAsset starts the loads and empties the
 * font table; OnUpdate then polls until the loader is idle, fills the table and shares the fonts
 * with the texts. The previous language is remembered until RemoveNotUseAsset releases it.
 */
#include "assets/font_manager.h"

#include "assets/by_language.h"
#include "engine/text/font.h"
#include "engine/text/typefaces.h"
#include "net/asset_load_manager.h"

namespace hexwatch {
namespace {

using Language = FontManager::Language;
using FontAddresses = std::array<const char*, 2>;  // By FontType.

// Language::None yields the English addresses, so code for which None means "no fonts" has to test
// for it first.
FontAddresses AddressesOf(Language language) {
  return ByLanguage<FontAddresses>(language, {FontManager::JP_SANS_ASSET_PATH, FontManager::JP_SERIF_ASSET_PATH},
                                   {FontManager::EN_SANS_ASSET_PATH, FontManager::EN_SERIF_ASSET_PATH},
                                   {FontManager::CN_SANS_ASSET_PATH, FontManager::CN_SERIF_ASSET_PATH});
}

void ReleaseFonts(Language language) {
  for (const char* address : AddressesOf(language)) AssetLoadManager::Release(address);
}

// A restart releases every record of the loader without telling the font manager.
bool LoaderHoldsFonts(Language language) {
  for (const char* address : AddressesOf(language)) {
    if (!AssetLoadManager::Instance().GetLoadConnectFromPath(address)) return false;
  }
  return true;
}

}  // namespace

FontManager& FontManager::Instance() { return *Slot<FontManager>(); }

void FontManager::OnCreate() {
  // The first manager keeps the slot; a later one destroys itself.
  if (Slot<FontManager>()) {
    DestroyComponent();
  } else {
    Slot<FontManager>() = this;
  }
}

std::shared_ptr<Font> FontManager::GetFont(FontType font_type) {
  const FontManager* manager = Slot<FontManager>();
  return manager ? manager->font_dic_.at(static_cast<size_t>(font_type)) : nullptr;
}

void FontManager::LoadFontAsset(Language language) {
  // If the loader has lost the records, the flags here are out of date, and the same language must
  // be loaded again.
  const bool has_fonts = load_language_ == Language::None || LoaderHoldsFonts(load_language_);
  if (has_fonts && (is_loading_ || language == load_language_)) return;
  // A reload of the same language skips this; otherwise the current fonts would be marked for
  // release.
  if (language != load_language_) old_load_language_ = std::exchange(load_language_, language);
  font_dic_ = {};
  for (const char* address : AddressesOf(language)) AssetLoadManager::Instance().Load<Font>(address);
  is_loading_ = true;
}

void FontManager::UpdateLoadAsset() {
  // Waits for the whole loader, not just for the two fonts.
  if (!is_loading_ || AssetLoadManager::Instance().IsAssetConnect()) return;
  is_loading_ = false;
  if (load_language_ == Language::None) return;
  const FontAddresses addresses = AddressesOf(load_language_);
  for (size_t i = 0; i < addresses.size(); ++i)
    font_dic_[i] = AssetLoadManager::Instance().GetLoadedAsset<Font>(addresses[i]);
  ShareFonts();
}

void FontManager::ShareFonts() {
  Shared<Typefaces>().Set(Typeface::Sans, GetFont(FontType::SANS));
  Shared<Typefaces>().Set(Typeface::Serif, GetFont(FontType::SERIF));
}

void FontManager::RemoveNotUseAsset() {
  if (old_load_language_ == Language::None) return;
  // The exchange clears the mark, so a second call releases nothing.
  ReleaseFonts(std::exchange(old_load_language_, Language::None));
  Resources::ReleaseUnused();
}

void FontManager::AllRemoveAsset() {
  for (const Language language : {Language::JP, Language::CN, Language::EN}) ReleaseFonts(language);
  Resources::ReleaseUnused();
  font_dic_ = {};
  // Shares the emptied table, so the typefaces drop their fonts too.
  ShareFonts();
  load_language_ = Language::None;
  old_load_language_ = Language::None;
  is_loading_ = false;
}

}  // namespace hexwatch
