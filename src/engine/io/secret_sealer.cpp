/*
 * Encrypts texts with libsodium's secretbox under a key that the constructor reads from its file,
 * or makes and writes there. Seal joins nonce, tag and ciphertext into one hexadecimal text;
 * Unseal takes that layout apart and answers only if the tag fits. The key stays in memory for the
 * life of the object and is wiped at its end.
 */
#include "engine/io/secret_sealer.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace hexwatch {
namespace {

constexpr size_t kNonceBytes = crypto_secretbox_NONCEBYTES;
// 24 bytes of nonce and 16 of tag: a secret of 10 bytes makes a box of 50 and a text of 100
// digits.
constexpr size_t kOverheadBytes = kNonceBytes + crypto_secretbox_MACBYTES;

}  // namespace

SecretSealer::SecretSealer(const Path& key_file) {
  static_assert(sizeof(key_) == crypto_secretbox_KEYBYTES);
  if (sodium_init() < 0) throw std::runtime_error("libsodium cannot start");
  if (std::optional<std::string> stored = ReadFile(key_file); stored && stored->size() == key_.size()) {
    std::ranges::copy(*stored, key_.begin());
    // Wipes the second copy of the key, which the string would otherwise leave in freed memory.
    sodium_memzero(stored->data(), stored->size());
    return;
  }
  crypto_secretbox_keygen(key_.data());
  const std::string_view bytes(reinterpret_cast<const char*>(key_.data()), key_.size());
  if (!WriteFile(key_file, bytes, FileAccess::OwnerOnly)) {
    LOG_ERROR("Cannot write {}: what is sealed now will not open after a restart", key_file.string());
  }
}

SecretSealer::~SecretSealer() { sodium_memzero(key_.data(), key_.size()); }

std::string SecretSealer::Seal(std::string_view secret) const {
  std::vector<unsigned char> box(kOverheadBytes + secret.size());
  // Secretbox needs a nonce that does not repeat under one key. 24 random bytes provide that
  // without a counter to store.
  randombytes_buf(box.data(), kNonceBytes);
  crypto_secretbox_easy(box.data() + kNonceBytes, reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
                        box.data(), key_.data());
  std::vector<char> digits(box.size() * 2 + 1);
  return sodium_bin2hex(digits.data(), digits.size(), box.data(), box.size());
}

std::optional<std::string> SecretSealer::Unseal(std::string_view sealed) const {
  std::vector<unsigned char> box(sealed.size() / 2);
  // Comes before the subtraction below, which would wrap around for a box of under 40 bytes.
  if (box.size() < kOverheadBytes) return std::nullopt;
  // Without an end pointer sodium_hex2bin fails on whatever it cannot read, so a foreign character
  // or an odd digit gives none.
  if (sodium_hex2bin(box.data(), box.size(), sealed.data(), sealed.size(), nullptr, nullptr, nullptr) != 0)
    return std::nullopt;
  std::string secret(box.size() - kOverheadBytes, '\0');
  if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(secret.data()), box.data() + kNonceBytes,
                                 box.size() - kNonceBytes, box.data(), key_.data()) != 0)
    return std::nullopt;
  return secret;
}

}  // namespace hexwatch
