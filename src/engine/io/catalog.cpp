/*
 * Names content by its hash: one function turns bytes into hexadecimal digits, one tells whether a
 * text has that form, and one turns such a hash into a path beside the catalogue.
 */
#include "engine/io/catalog.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace hexwatch {
namespace {

constexpr size_t kHashBytes = 32;
constexpr size_t kHashDigits = kHashBytes * 2;

}  // namespace

std::string ContentHash(std::string_view bytes) {
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  std::array<unsigned char, kHashBytes> hash{};
  crypto_generichash(hash.data(), hash.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                     nullptr, 0);
  // sodium_bin2hex ends its text with a zero, so 64 digits need 65 characters.
  std::array<char, kHashDigits + 1> digits{};
  return sodium_bin2hex(digits.data(), digits.size(), hash.data(), hash.size());
}

bool IsContentHash(std::string_view text) {
  return text.size() == kHashDigits && text.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

std::string CatalogFilePath(std::string_view hash) {
  return std::string(kCatalogFilesFolder) + "/" + std::string(hash);
}

}  // namespace hexwatch
