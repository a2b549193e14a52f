// The server's tables are short lists, searched by one field.
#pragma once

#include <algorithm>

namespace hexwatch::server {

// The first row whose `field` equals `value`, or null.
template <class Rows, class Field, class Value>
auto* FindBy(Rows& rows, Field field, const Value& value) {
  const auto found = std::ranges::find(rows, value, field);
  return found == rows.end() ? nullptr : &*found;
}

template <class Values, class Value>
bool Includes(const Values& values, const Value& value) {
  return std::ranges::find(values, value) != values.end();
}

}  // namespace hexwatch::server
