/*
 * Cuts one name per call off the front of a comma-separated list and moves the caller's view on to
 * the rest.
 */
#include "engine/core/fields.h"

#include <algorithm>

namespace hexwatch {

std::string_view TakeFieldName(std::string_view& names) {
  const std::size_t comma = std::min(names.find(','), names.size());
  std::string_view name = names.substr(0, comma);
  // The last name has no comma after it, so the skip is capped and leaves the list empty.
  names.remove_prefix(std::min(comma + 1, names.size()));
  while (name.starts_with(' ')) name.remove_prefix(1);
  while (name.ends_with(' ')) name.remove_suffix(1);
  if (name.ends_with('_')) name.remove_suffix(1);
  return name;
}

}  // namespace hexwatch
