// Texts in the player's language, with their places filled: `UiText(35, minutes)`. A missing text is empty.
#pragma once

#include <string>

#include "data/master/localize.h"
#include "engine/core/format.h"

namespace hexwatch {

// The title of most messages.
inline constexpr int kNoticeTitleText = 6;

std::string LocalizedText(EnumLocalize::Category category, int number);

template <class... Arguments>
std::string UiText(int number, const Arguments&... arguments) {
  return FormatText(LocalizedText(EnumLocalize::Category::UI, number), arguments...);
}

}  // namespace hexwatch
