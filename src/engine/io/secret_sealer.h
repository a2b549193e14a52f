// Seals a secret so that it can lie in a file that others may come to read. The key is random, belongs to this install,
// and is kept in a file of its own that only the user can read. A seal that was tampered with does not open.
#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hexwatch {

class SecretSealer {
 public:
  // Makes the key file when it is missing or holds no key.
  explicit SecretSealer(const std::filesystem::path& key_file);
  ~SecretSealer();
  SecretSealer(const SecretSealer&) = delete;
  SecretSealer& operator=(const SecretSealer&) = delete;

  // Printable, and different at every call.
  std::string Seal(std::string_view secret) const;
  // None unless the text was sealed under this key.
  std::optional<std::string> Unseal(std::string_view sealed) const;

 private:
  std::array<unsigned char, 32> key_{};
};

}  // namespace hexwatch
