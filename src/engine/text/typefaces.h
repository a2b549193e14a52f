// The fonts that texts use unless they are given one of their own: a sans and a serif, which the game replaces when
// the language changes, and behind both the built-in font, so that a text can be shown before anything is downloaded.
// Reached as `Shared<Typefaces>()`.
#pragma once

#include <array>
#include <memory>

namespace hexwatch {

class Font;

enum class Typeface { Sans, Serif };

class Typefaces {
 public:
  // An empty font brings the built-in one back.
  void Set(Typeface typeface, std::shared_ptr<Font> font);
  const std::shared_ptr<Font>& Get(Typeface typeface);

  // The resource "fonts/fallback"; null in a build without it.
  const std::shared_ptr<Font>& Fallback();

 private:
  std::array<std::shared_ptr<Font>, 2> fonts_;
  std::shared_ptr<Font> fallback_;
  bool fallback_loaded_ = false;
};

}  // namespace hexwatch
