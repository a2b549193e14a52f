/*
 * Finds texts by category and number, merges tables by sharing them, and converts a category's
 * table to and from JSON.
 */
#include "data/master/localize.h"

#include "data/master/find_row.h"

namespace hexwatch {

using SharedTexts = std::shared_ptr<LocalizeMaster::Texts>;

const LocalizeData* LocalizeMaster::GetData(int category, int no) const {
  const SharedTexts* texts = FindValue(data, category);
  // A category can be present with a null table, so both are checked.
  return texts && *texts ? FindValue(**texts, no) : nullptr;
}

void LocalizeMaster::MargeData(const LocalizeMaster* localizeMaster) {
  if (!localizeMaster) return;
  // Replaces whole categories, not single texts, and copies only the pointer.
  for (const auto& [category, texts] : localizeMaster->data) data[category] = texts;
}

Json Codec<SharedTexts>::Write(const SharedTexts& value) { return value ? ToJson(*value) : Json(); }

bool Codec<SharedTexts>::Read(const Json& json, SharedTexts& value, JsonReader& reader) {
  auto texts = std::make_shared<LocalizeMaster::Texts>();
  if (!FromJson(json, *texts, reader)) return false;
  // Assigned only after a full read, so a failure leaves the old table.
  value = std::move(texts);
  return true;
}

}  // namespace hexwatch
