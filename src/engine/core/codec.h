// Converts between JSON and anything made of numbers, texts, enumerations, vectors, colours, lists, maps, optionals,
// shared pointers and records with a field list. Fields are written in declaration order; absent ones are left out.
//
// Reading forgives: unknown keys and nulls are accepted, and a value of the wrong type leaves the field as it was.
// Sources written by hand are read through a StrictReader, which also collects what was wrong. What this program stored
// itself is read through an ExactReader, for which a value that does not fit is damage.
//
// Another type joins in by specialising `Codec` with the same two functions as the ones below.
#pragma once

#include <limits>
#include <map>
#include <string>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/core/json.h"
#include "engine/core/string_utils.h"
#include "engine/core/type_names.h"

namespace hexwatch {

class JsonReader {
 public:
  virtual ~JsonReader() = default;

  // Whether a person wrote the source. A number then also serves as a text.
  virtual bool IsAuthored() const { return false; }
  // Whether a null in place of anything but an optional is a mismatch too.
  virtual bool IsExacting() const { return false; }
  virtual void Complain(std::string /*problem*/) {}  // NOLINT(performance-unnecessary-value-param)

  // Complains, where anyone listens, and answers false.
  bool Mismatch(std::string_view expected, const Json& found);

  // The field being read, for complaints.
  std::string_view field;
};

// Collects each problem with the field in which it was found.
class CollectingReader : public JsonReader {
 public:
  void Complain(std::string problem) override;

  std::vector<std::string> problems;
};

class StrictReader : public CollectingReader {
 public:
  bool IsAuthored() const override { return true; }
};

// For records that this program wrote: nothing is converted and nothing is null that was not absent. Unknown keys pass,
// since a newer version may have written them.
class ExactReader : public CollectingReader {
 public:
  bool IsExacting() const override { return true; }
};

template <class T>
struct Codec;

template <class T>
Json ToJson(const T& value) {
  return Codec<T>::Write(value);
}

// Answers false, with `value` untouched, when `json` is null or of another type.
template <class T>
bool FromJson(const Json& json, T& value, JsonReader& reader) {
  if (!json.IsNull()) return Codec<T>::Read(json, value, reader);
  if constexpr (kIsA<T, std::optional> || kIsA<T, std::shared_ptr>) {
    value.reset();
  } else if constexpr (!std::is_same_v<T, Json>) {
    if (reader.IsExacting()) reader.Mismatch("a value", json);
  }
  return false;
}

template <class T>
bool FromJson(const Json& json, T& value) {
  JsonReader reader;
  return FromJson(json, value, reader);
}

template <class T>
std::string ToJsonText(const T& value) {
  return ToJson(value).Dump();
}

// Fails when the text is malformed or is not a T at all.
template <class T>
Result<T> FromJsonText(std::string_view text) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return Failure{json.error()};
  T value{};
  if (!FromJson(*json, value)) return Failure{"JSON of an unexpected type"};
  return value;
}

// The same for a text that this program wrote: any value that does not fit fails it, and the failure names the field.
template <class T>
Result<T> FromStoredJsonText(std::string_view text) {
  const Result<Json> json = Json::Parse(text);
  if (!json) return Failure{json.error()};
  T value{};
  ExactReader reader;
  if (!FromJson(*json, value, reader) && reader.problems.empty()) return Failure{"JSON of an unexpected type"};
  if (!reader.problems.empty()) return Failure{reader.problems.front()};
  return value;
}

// Defined in resources.h.
template <class T>
std::shared_ptr<T> LoadResource(std::string_view path);

#define HEXWATCH_DECLARE_CODEC(Type)                                                                              \
  template <>                                                                                                     \
  struct Codec<Type> {                                                                                            \
    static Json Write(const Type& value);                                                                         \
    static bool Read(const Json& json, Type& value, JsonReader& reader); /* NOLINT(bugprone-macro-parentheses) */ \
  }

HEXWATCH_DECLARE_CODEC(bool);
HEXWATCH_DECLARE_CODEC(float);
HEXWATCH_DECLARE_CODEC(double);
HEXWATCH_DECLARE_CODEC(std::string);
HEXWATCH_DECLARE_CODEC(Json);
// Vectors are lists of numbers; one number stands for all components, and a Vec3 may leave out z.
HEXWATCH_DECLARE_CODEC(Vec2);
HEXWATCH_DECLARE_CODEC(Vec3);
HEXWATCH_DECLARE_CODEC(Vec4);
HEXWATCH_DECLARE_CODEC(IVec2);
// [x, y, width, height]
HEXWATCH_DECLARE_CODEC(Rect);
// [r, g, b], [r, g, b, a], "#RRGGBB" or "#RRGGBBAA"
HEXWATCH_DECLARE_CODEC(Color);

namespace codec_detail {

// The bits of a whole number from `min` to `max`.
std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t min, std::uint64_t max, JsonReader& reader);
void ComplainOfUnknownKeys(const Json& object, const std::vector<std::string_view>& known, JsonReader& reader);

template <class T>
void ReadField(const Json& object, std::string_view name, T& field, JsonReader& reader) {
  if (const Json* member = object.Find(name)) {
    reader.field = name;
    FromJson(*member, field, reader);
  }
}

// Map keys are texts in JSON, whatever they are in the map.
std::string KeyText(const Json& key);
Json KeyValue(const std::string& text);

}  // namespace codec_detail

template <std::integral T>
struct Codec<T> {
  static Json Write(T value) { return value; }
  static bool Read(const Json& json, T& value, JsonReader& reader) {
    using Limits = std::numeric_limits<T>;
    const auto number = codec_detail::ReadInteger(json, Limits::min(), Limits::max(), reader);
    if (number) value = static_cast<T>(*number);
    return number.has_value();
  }
};

// Written as a number; read from a number or a name.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  using Number = std::underlying_type_t<T>;

  static Json Write(T value) { return static_cast<Number>(value); }
  static bool Read(const Json& json, T& value, JsonReader& reader) {
    if (json.IsString()) {
      const std::optional<T> named = ParseEnum<T>(json.AsString());
      if (!named) return reader.Mismatch(TypeName<T>(), json);
      value = *named;
      return true;
    }
    Number number{};
    if (!FromJson(json, number, reader)) return false;
    value = static_cast<T>(number);
    return true;
  }
};

template <HasFields T>
struct Codec<T> {
  static Json Write(const T& record) {
    Json object = Json::Object();
    record.VisitFields([&](std::string_view name, const auto& field) {
      if (Json value = ToJson(field); !value.IsNull()) object.Set(name, std::move(value));
    });
    return object;
  }
  static bool Read(const Json& json, T& record, JsonReader& reader) {
    if (!json.IsObject()) return reader.Mismatch("a record", json);
    std::vector<std::string_view> names;
    record.VisitFields([&](std::string_view name, auto& field) {
      if (reader.IsAuthored()) names.push_back(name);
      codec_detail::ReadField(json, name, field, reader);
    });
    if (reader.IsAuthored()) codec_detail::ComplainOfUnknownKeys(json, names, reader);
    return true;
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static Json Write(const std::optional<T>& value) { return value ? ToJson(*value) : Json(); }
  static bool Read(const Json& json, std::optional<T>& value, JsonReader& reader) {
    T read{};
    if (!FromJson(json, read, reader)) return false;
    value = std::move(read);
    return true;
  }
};

// A shared record stands in place. An asset, which has no field list, is named by its built-in path.
template <class T>
struct Codec<std::shared_ptr<T>> {
  using Target = std::remove_const_t<T>;

  static Json Write(const std::shared_ptr<T>& value) {
    if constexpr (HasFields<Target>) {
      if (value) return ToJson<Target>(*value);
    }
    return {};
  }
  static bool Read(const Json& json, std::shared_ptr<T>& value, JsonReader& reader) {
    if constexpr (HasFields<Target>) {
      auto record = std::make_shared<Target>();
      if (!FromJson(json, *record, reader)) return false;
      value = std::move(record);
    } else {
      auto asset = json.IsString() ? LoadResource<Target>(json.AsString()) : nullptr;
      if (!asset) return reader.Mismatch("the path of a built-in " + std::string(TypeName<Target>()), json);
      value = std::move(asset);
    }
    return true;
  }
};

template <class List>
requires(kIsA<List, std::vector> || kIsArray<List>) struct Codec<List> {
  using Element = typename List::value_type;

  static Json Write(const List& list) {
    Json array = Json::Array();
    for (const Element& element : list) array.Append(ToJson(element));
    return array;
  }
  static bool Read(const Json& json, List& list, JsonReader& reader) {
    if (!json.IsArray()) return reader.Mismatch("a list", json);
    const std::vector<Json>& items = json.items();
    if constexpr (kIsArray<List>) {
      // What this program stored has every element, so a shorter list there is damage, not a list that was shortened.
      if (items.size() > list.size() || (reader.IsExacting() && items.size() < list.size()))
        reader.Mismatch("a list of " + std::to_string(list.size()), json);
    } else {
      list = List(items.size());
    }
    for (std::size_t i = 0; i < items.size() && i < list.size(); ++i) {
      Element element{};
      if (FromJson(items[i], element, reader)) list[i] = std::move(element);
    }
    return true;
  }
};

template <template <class...> class Map, class Key, class Value, class... Rest>
requires(kIsA<Map<Key, Value, Rest...>, OrderedMap> ||
         kIsA<Map<Key, Value, Rest...>, std::map>) struct Codec<Map<Key, Value, Rest...>> {
  static Json Write(const Map<Key, Value, Rest...>& map) {
    Json object = Json::Object();
    for (const auto& [key, value] : map)
      object.members().emplace_back(codec_detail::KeyText(ToJson(key)), ToJson(value));
    return object;
  }
  static bool Read(const Json& json, Map<Key, Value, Rest...>& map, JsonReader& reader) {
    if (!json.IsObject()) return reader.Mismatch("a map", json);
    map.clear();
    for (const auto& [text, value] : json.members()) {
      Key key{};
      const Json key_json = std::is_same_v<Key, std::string> ? Json(text) : codec_detail::KeyValue(text);
      if (FromJson(key_json, key, reader)) FromJson(value, map[key], reader);
    }
    return true;
  }
};

}  // namespace hexwatch
