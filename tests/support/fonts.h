// The Japanese faces of the fonts-noto-cjk package, for tests and benchmarks that do not need the built content.
#pragma once

#include "engine/core/files.h"
#include "engine/text/font.h"
#include "engine/text/typefaces.h"

namespace hexwatch {

inline Path InstalledFontFile(Typeface typeface = Typeface::Sans) {
  return Path("/usr/share/fonts/opentype/noto") /
         (typeface == Typeface::Sans ? "NotoSansCJK-Bold.ttc" : "NotoSerifCJK-Bold.ttc");
}

inline std::shared_ptr<Font> InstalledFont(Typeface typeface = Typeface::Sans) {
  return Font::Decode(ReadFile(InstalledFontFile(typeface)).value(), "installed");
}

}  // namespace hexwatch
