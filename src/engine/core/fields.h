// Field lists. A record or component names its fields once, in order, and JSON, the save, layouts, deep copies and
// access by name all work from that list.
//
//   struct Reward {
//     int item_id = 0;
//     std::optional<std::string> note;
//     FIELDS(item_id, note)
//   };
//
// The macro stands in the public section, though the fields may be private. A trailing underscore is not part of a
// field's name, so `class_` is known as "class".
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/ordered_map.h"

#define HEXWATCH_VISIT_FIELDS(qualifier, first, ...)                                \
  template <class Visitor>                                                          \
  void VisitFields(Visitor&& field_visitor) qualifier {                             \
    first;                                                                          \
    ::hexwatch::VisitNamed(field_visitor, #__VA_ARGS__ __VA_OPT__(, ) __VA_ARGS__); \
  }

#define FIELDS(...) HEXWATCH_VISIT_FIELDS(, , __VA_ARGS__) HEXWATCH_VISIT_FIELDS(const, , __VA_ARGS__)

// The fields of `Base`, then the listed ones.
#define DERIVED_FIELDS(Base, ...)                                        \
  HEXWATCH_VISIT_FIELDS(, Base::VisitFields(field_visitor), __VA_ARGS__) \
  HEXWATCH_VISIT_FIELDS(const, Base::VisitFields(field_visitor), __VA_ARGS__)

namespace hexwatch {

// Takes the first name off a comma-separated list.
std::string_view TakeFieldName(std::string_view& names);

template <class Visitor, class... Fields>
void VisitNamed([[maybe_unused]] Visitor& visit, [[maybe_unused]] std::string_view names, Fields&... fields) {
  (visit(TakeFieldName(names), fields), ...);
}

struct IgnoreField {
  template <class T>
  void operator()(std::string_view, T&) const {}
};

// Anything with a field list. `record.VisitFields(f)` calls `f(name, field)` for each field in order.
template <class T>
concept HasFields = requires(T& record) {
  record.VisitFields(IgnoreField{});
};

template <class T, template <class...> class Family>
inline constexpr bool kIsA = false;
template <template <class...> class Family, class... Arguments>
inline constexpr bool kIsA<Family<Arguments...>, Family> = true;

template <class T>
inline constexpr bool kIsArray = false;
template <class T, std::size_t N>
inline constexpr bool kIsArray<std::array<T, N>> = true;

// Identifies a type without run-time type information.
using TypeId = const void*;
template <class T>
inline constexpr char kTypeTag = 0;
template <class T>
inline constexpr TypeId kTypeId = &kTypeTag<T>;

// Calls `visit(field_name, leaf)` for every value inside `value` that is not itself a record, list, map or optional.
template <class T, class Visitor>
void VisitLeaves(std::string_view name, T& value, Visitor& visit) {
  if constexpr (HasFields<T>) {
    value.VisitFields([&](std::string_view field_name, auto& field) { VisitLeaves(field_name, field, visit); });
  } else if constexpr ((kIsA<T, std::vector> && !std::is_same_v<T, std::vector<bool>>) || kIsArray<T>) {
    for (auto& element : value) VisitLeaves(name, element, visit);
  } else if constexpr (kIsA<T, OrderedMap>) {
    for (auto& entry : value) VisitLeaves(name, entry.second, visit);
  } else if constexpr (kIsA<T, std::optional>) {
    if (value) VisitLeaves(name, *value, visit);
  } else {
    visit(name, value);
  }
}

// A copy that shares no record with its source. Assets, such as pictures, stay shared.
template <class T>
T DeepCopy(T value) {
  auto unshare = []<class Leaf>(std::string_view, Leaf& leaf) {
    if constexpr (kIsA<Leaf, std::shared_ptr>) {
      using Target = std::remove_const_t<typename Leaf::element_type>;
      if constexpr (HasFields<Target>) {
        if (leaf) leaf = std::make_shared<Target>(DeepCopy<Target>(*leaf));
      }
    }
  };
  VisitLeaves({}, value, unshare);
  return value;
}

// A field found by name.
struct FieldRef {
  void* address = nullptr;
  TypeId type = nullptr;

  explicit operator bool() const { return address != nullptr; }

  // Null when there is no such field or it has another type.
  template <class T>
  T* As() const {
    return type == kTypeId<T> ? static_cast<T*>(address) : nullptr;
  }
};

template <HasFields T>
FieldRef FindField(T& record, std::string_view name) {
  FieldRef found;
  record.VisitFields([&]<class Field>(std::string_view field_name, Field& field) {
    if (field_name == name) found = {&field, kTypeId<Field>};
  });
  return found;
}

}  // namespace hexwatch
