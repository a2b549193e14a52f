// For texts that hold a password or card data and must not linger in memory.
#pragma once

#include <cstring>
#include <string>

namespace hexwatch {

// Overwrites the text and empties it.
inline void Wipe(std::string& secret) {
  explicit_bzero(secret.data(), secret.size());
  secret.clear();
}

}  // namespace hexwatch
