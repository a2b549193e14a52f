// The named texts that travel with a scene request or a panel's action. Sending none is the same as sending an empty
// set, and reading a name that is not there gives the fallback.
//
//   CallAction("Select", {{"id", unit_id}, {"mode", "list"}});
//   const int id = params.GetInt("id");
#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/ordered_map.h"
#include "engine/core/string_utils.h"

namespace hexwatch {

class Params {
 public:
  // A text, or a whole number or enumerator, which is stored as its decimal form.
  struct Value {
    Value(std::string text) : text(std::move(text)) {}
    Value(std::string_view text) : text(text) {}
    Value(const char* text) : text(text) {}
    template <class T>
    requires(std::integral<T> || std::is_enum_v<T>) Value(T number)
        : text(std::to_string(static_cast<std::int64_t>(number))) {}

    std::string text;
  };

  struct Entry {
    std::string name;
    Value value;
  };

  Params() = default;
  Params(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
  }

  void Set(const std::string& name, Value value) { values_[name] = std::move(value.text); }

  bool empty() const { return values_.empty(); }
  bool Has(std::string_view name) const { return values_.contains(name); }
  std::string Get(std::string_view name, std::string fallback = {}) const {
    return values_.ValueOr(name, std::move(fallback));
  }
  // The fallback also stands in for a text that is not a number.
  int GetInt(std::string_view name, int fallback = 0) const { return ParseInt(Get(name)).value_or(fallback); }
  template <class Enum>
  Enum GetEnum(std::string_view name, Enum fallback = {}) const {
    return static_cast<Enum>(GetInt(name, static_cast<int>(fallback)));
  }

  bool operator==(const Params&) const = default;

 private:
  OrderedMap<std::string, std::string> values_;
};

}  // namespace hexwatch
