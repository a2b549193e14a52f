/*
 * Finds an enumerator's value by comparing simplified names against the compiler's signatures.
 */
#include "engine/core/type_names.h"

#include <string>

#include "engine/core/string_utils.h"

namespace hexwatch::type_names_detail {
namespace {

std::string Simplified(std::string_view name) {
  std::string simple = ToLower(name);
  std::erase(simple, '_');
  return simple;
}

}  // namespace

std::optional<int> FindEnumerator(const std::array<const char*, kNamedValues>& signatures, std::string_view name) {
  const std::string wanted = Simplified(name);
  // Values without an enumerator have an empty name, so an empty wanted name, or one of
  // underscores alone, must not be compared.
  for (int value = 0; value < kNamedValues && !wanted.empty(); ++value) {
    if (Simplified(LastName(signatures[value])) == wanted) return value;
  }
  return std::nullopt;
}

}  // namespace hexwatch::type_names_detail
