// Fonts, banners and story pictures come in three languages. Every language but Japanese and Chinese gets the English
// ones, and so does a player who has not chosen yet. (The masters and texts differ there: they default to Japanese.)
#pragma once

#include "data/player/records.h"

namespace hexwatch {

template <typename T>
constexpr T ByLanguage(UserSettingData::Language language, T jp, T en, T cn) {
  if (language == UserSettingData::Language::JP) return jp;
  return language == UserSettingData::Language::CN ? cn : en;
}

}  // namespace hexwatch
