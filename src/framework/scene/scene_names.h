// The names by which scenes know each other. Each is the layout "scenes/NAME" and the name of its top object.
#pragma once

namespace hexwatch::scene_name {

// The one scene that StartOver leaves loaded. It is also readied and updated during a fatal error.
inline constexpr const char* kCommon = "Common";
inline constexpr const char* kDisclaimer = "Disclaimer";
inline constexpr const char* kTitle = "Title";
inline constexpr const char* kHome = "Home";
inline constexpr const char* kAnnounce = "Announce";
inline constexpr const char* kMail = "Mail";
inline constexpr const char* kFriend = "Friend";
inline constexpr const char* kSetting = "Setting";
// Names are compared exactly, so the capital H has to be in the layout and its top object too.
inline constexpr const char* kWareHouse = "WareHouse";
inline constexpr const char* kExchange = "Exchange";
inline constexpr const char* kMission = "Mission";
// Also readied and updated during a fatal error, unlike FullWebView, but StartOver ends it like
// the others.
inline constexpr const char* kWebView = "WebView";
inline constexpr const char* kFullWebView = "FullWebView";
inline constexpr const char* kSelectStory = "SelectStory";
inline constexpr const char* kSelectStage = "SelectStage";
inline constexpr const char* kParty = "Party";
inline constexpr const char* kCharacterList = "CharacterList";
inline constexpr const char* kCharacterEnhance = "CharacterEnhance";
inline constexpr const char* kBattle = "Battle";
inline constexpr const char* kBattleResult = "BattleResult";
inline constexpr const char* kScout = "Scout";
inline constexpr const char* kGachaResult = "GachaResult";
inline constexpr const char* kShop = "Shop";
inline constexpr const char* kItemGetEffect = "ItemGetEffect";
// When it has no music of its own, SceneBase lets the current track play on if Interact is loaded;
// other scenes fade it out.
inline constexpr const char* kFolio = "Folio";
inline constexpr const char* kInteract = "Interact";

}  // namespace hexwatch::scene_name
