// Texts are UTF-8, and their lengths count characters. A byte that is not valid UTF-8 reads as one U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace hexwatch {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Takes the first character off a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
void AppendCharacter(std::string& text, char32_t character);

std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

int CountCharacters(std::string_view text);
// The whole text when it is shorter.
std::string_view FirstCharacters(std::string_view text, int count);

}  // namespace hexwatch
