/*
 * Converts between UTF-8 and code points one character at a time. TakeCharacter does the decoding
 * and AppendCharacter the encoding; the other functions loop over them, so counting, cutting and
 * decoding agree even on malformed text.
 */
#include "engine/core/utf8.h"

#include <bit>

namespace hexwatch {
namespace {

constexpr char32_t kLastCharacter = 0x10FFFF;

// The gap from 0xD800 to 0xDFFF is reserved for UTF-16 surrogates.
bool IsCharacter(char32_t value) { return value <= kLastCharacter && (value < 0xD800 || value > 0xDFFF); }

std::size_t EncodedLength(char32_t character) {
  return character < 0x80 ? 1 : character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
}

}  // namespace

char32_t TakeCharacter(std::string_view& text) {
  const std::string_view whole = text;
  const auto lead = static_cast<unsigned char>(text.front());
  // Only the lead byte goes at first, so a bad sequence costs one byte and decoding resumes at the
  // next. Loops over the text thus always advance.
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  const std::size_t length = std::countl_one(lead);
  if (length < 2 || length > 4 || length > whole.size()) return kReplacementCharacter;
  // The leading ones give the length. For E2 82 AC that is 3, the mask 0x0F leaves 2, and two
  // rounds of six bits make 0x20AC.
  char32_t character = lead & (0x7F >> length);
  for (const char byte : whole.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return kReplacementCharacter;
    character = character << 6 | (byte & 0x3F);
  }
  // Refuses overlong forms: C0 80 decodes to 0, which needs one byte, not two.
  if (!IsCharacter(character) || EncodedLength(character) != length) return kReplacementCharacter;
  text.remove_prefix(length - 1);
  return character;
}

void AppendCharacter(std::string& text, char32_t character) {
  if (!IsCharacter(character)) character = kReplacementCharacter;
  const std::size_t length = EncodedLength(character);
  // For three bytes this is 0x1FE0, of which the cast keeps the marker 0xE0.
  const unsigned lead_marker = length == 1 ? 0 : 0xFF00 >> length;
  text += static_cast<char>(lead_marker | character >> 6 * (length - 1));
  for (std::size_t left = length - 1; left > 0; --left)
    text += static_cast<char>(0x80 | (character >> 6 * (left - 1) & 0x3F));
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string characters;
  while (!text.empty()) characters += TakeCharacter(text);
  return characters;
}

std::string EncodeUtf8(std::u32string_view characters) {
  std::string text;
  for (const char32_t character : characters) AppendCharacter(text, character);
  return text;
}

int CountCharacters(std::string_view text) {
  int count = 0;
  for (; !text.empty(); ++count) TakeCharacter(text);
  return count;
}

std::string_view FirstCharacters(std::string_view text, int count) {
  std::string_view rest = text;
  for (; count > 0 && !rest.empty(); --count) TakeCharacter(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace hexwatch
