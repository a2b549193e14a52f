/*
 * Keeps one font per typeface and answers with the built-in one where none is set, loading that at
 * first need.
 */
#include "engine/text/typefaces.h"

#include <utility>

#include "engine/core/resources.h"
#include "engine/text/font.h"

namespace hexwatch {

void Typefaces::Set(Typeface typeface, std::shared_ptr<Font> font) {
  fonts_.at(static_cast<size_t>(typeface)) = std::move(font);
}

const std::shared_ptr<Font>& Typefaces::Get(Typeface typeface) {
  const std::shared_ptr<Font>& font = fonts_.at(static_cast<size_t>(typeface));
  return font ? font : Fallback();
}

const std::shared_ptr<Font>& Typefaces::Fallback() {
  // Marked before loading, so a null result is not tried again.
  if (!std::exchange(fallback_loaded_, true)) fallback_ = Resources::Load<Font>("fonts/fallback");
  return fallback_;
}

}  // namespace hexwatch
