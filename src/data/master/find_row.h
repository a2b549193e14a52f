// Lookups in tables. Each answers the element in place, or none.
#pragma once

#include <algorithm>
#include <vector>

namespace hexwatch {

template <typename Row, typename Test>
const Row* FindRowIf(const std::vector<Row>& rows, Test test) {
  const auto found = std::find_if(rows.begin(), rows.end(), test);
  return found != rows.end() ? &*found : nullptr;
}

// The first row whose `field` is `key`.
template <typename Row, typename Field, typename Key>
const Row* FindRow(const std::vector<Row>& rows, Field Row::*field, const Key& key) {
  return FindRowIf(rows, [&](const Row& row) { return row.*field == key; });
}

template <typename Map>
auto* FindValue(Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found != map.end() ? &found->second : nullptr;
}

// For the orderings that answer -1, 0 or 1.
template <typename T>
constexpr int Compare(const T& a, const T& b) {
  return (b < a) - (a < b);
}

}  // namespace hexwatch
