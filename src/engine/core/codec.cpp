/*
 * Converts basic values, vectors, rectangles and colours to and from JSON, and holds the helpers
 * that the codec templates share. A `Read` that can fail assigns its target only after the JSON
 * has proved to fit. Failures go through `Mismatch`, which answers false so that a caller can
 * complain and return at once; the reader passed in decides whether the complaint is kept.
 */
#include "engine/core/codec.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace hexwatch {
namespace {

// Keeps a complaint readable when the value that did not fit is a large list or record.
constexpr std::size_t kLongestQuote = 60;
// Up to this size a double holds every whole number exactly; the next one up would be rounded back
// to it.
constexpr double kLargestExactWhole = 9007199254740992.0;

template <class Vector>
Json WriteVector(const Vector& vector) {
  Json array = Json::Array();
  for (int i = 0; i < Vector::length(); ++i) array.Append(vector[i]);
  return array;
}

// Components that the list leaves out are taken from `vector`.
template <class Vector>
bool ReadVector(const Json& json, Vector& vector, int fewest, JsonReader& reader) {
  const int count = json.IsNumber() ? Vector::length() : static_cast<int>(json.items().size());
  // A Vec3 is read with `fewest` at 2, so [4, 5] passes and keeps the z it had, while [4] and a
  // list of four are refused.
  if (count < fewest || count > Vector::length()) {
    return reader.Mismatch(fmt::format("{} numbers", Vector::length()), json);
  }
  // Filled as a copy, so that a bad third component does not leave the first two changed.
  Vector read = vector;
  for (int i = 0; i < count; ++i) {
    // A null component fails the whole vector too, though only an exacting reader complains of it.
    if (!FromJson(json.IsNumber() ? json : json.items()[i], read[i], reader)) return false;
  }
  vector = read;
  return true;
}

}  // namespace

bool JsonReader::Mismatch(std::string_view expected, const Json& found) {
  // A plain `JsonReader` is neither, so a forgiving read does not pay for writing out the whole
  // value.
  if (IsAuthored() || IsExacting())
    Complain(fmt::format("expected {}, found {}", expected, found.Dump().substr(0, kLongestQuote)));
  return false;
}

void CollectingReader::Complain(std::string problem) {
  problems.push_back(field.empty() ? std::move(problem) : fmt::format("{}: {}", field, problem));
}

namespace codec_detail {

std::optional<std::int64_t> ReadInteger(const Json& json, std::int64_t min, std::uint64_t max, JsonReader& reader) {
  const double real = json.AsReal();
  // A real without a fraction also counts: 3.0 is accepted, 3.5 is not. The size limit keeps the
  // cast to 64 bits within range.
  if (json.IsInteger() || (json.IsNumber() && real == std::floor(real) && std::abs(real) <= kLargestExactWhole)) {
    const std::int64_t bits = json.IsInteger() ? json.AsInteger() : static_cast<std::int64_t>(real);
    // The sign is taken from `real`, because an unsigned number above the signed maximum looks
    // negative in `bits`. For an 8-bit type, 200 passes as unsigned (at most 255), and -129 fails
    // as signed (at least -128).
    if (real < 0 ? bits >= min : static_cast<std::uint64_t>(bits) <= max) return bits;
  }
  reader.Mismatch("a whole number in range", json);
  return std::nullopt;
}

void ComplainOfUnknownKeys(const Json& object, const std::vector<std::string_view>& known, JsonReader& reader) {
  // Cleared so that the complaint is not put under the field that happened to be read last.
  reader.field = {};
  for (const auto& [key, value] : object.members()) {
    if (std::ranges::find(known, key) == known.end()) reader.Complain(fmt::format("unknown field '{}'", key));
  }
}

std::string KeyText(const Json& key) { return key.IsString() ? key.AsString() : key.Dump(); }

// Undoes `KeyText` for keys that are not texts: 12 is stored as "12" and comes back as a number,
// while the name of an enumerator stays a text. Maps with text keys skip this, so their "12"
// remains a text.
Json KeyValue(const std::string& text) {
  const std::optional<std::int64_t> number = ParseInt64(text);
  return number ? Json(*number) : Json(text);
}

}  // namespace codec_detail

Json Codec<bool>::Write(const bool& value) { return value; }
bool Codec<bool>::Read(const Json& json, bool& value, JsonReader& reader) {
  if (!json.IsBool()) return reader.Mismatch("true or false", json);
  value = json.AsBool();
  return true;
}

Json Codec<double>::Write(const double& value) { return value; }
bool Codec<double>::Read(const Json& json, double& value, JsonReader& reader) {
  if (!json.IsNumber()) return reader.Mismatch("a number", json);
  value = json.AsReal();
  return true;
}

Json Codec<float>::Write(const float& value) { return value; }
bool Codec<float>::Read(const Json& json, float& value, JsonReader& reader) {
  constexpr double kLargest = std::numeric_limits<float>::max();
  if (!json.IsNumber()) return reader.Mismatch("a number", json);
  // Casting a double beyond the range of a float is undefined, so 1e300 becomes the largest float
  // instead.
  value = static_cast<float>(std::clamp(json.AsReal(), -kLargest, kLargest));
  return true;
}

Json Codec<std::string>::Write(const std::string& value) { return value; }
bool Codec<std::string>::Read(const Json& json, std::string& value, JsonReader& reader) {
  if (!json.IsString() && !(json.IsNumber() && reader.IsAuthored())) return reader.Mismatch("a text", json);
  value = json.IsString() ? json.AsString() : json.Dump();
  return true;
}

Json Codec<Json>::Write(const Json& value) { return value; }
// A null does not get here through `FromJson`, which answers false first and leaves `value` as it
// was.
bool Codec<Json>::Read(const Json& json, Json& value, JsonReader&) {
  value = json;
  return true;
}

Json Codec<Vec2>::Write(const Vec2& value) { return WriteVector(value); }
bool Codec<Vec2>::Read(const Json& json, Vec2& value, JsonReader& reader) { return ReadVector(json, value, 2, reader); }

Json Codec<Vec3>::Write(const Vec3& value) { return WriteVector(value); }
bool Codec<Vec3>::Read(const Json& json, Vec3& value, JsonReader& reader) { return ReadVector(json, value, 2, reader); }

Json Codec<Vec4>::Write(const Vec4& value) { return WriteVector(value); }
bool Codec<Vec4>::Read(const Json& json, Vec4& value, JsonReader& reader) { return ReadVector(json, value, 4, reader); }

Json Codec<IVec2>::Write(const IVec2& value) { return WriteVector(value); }
bool Codec<IVec2>::Read(const Json& json, IVec2& value, JsonReader& reader) {
  return ReadVector(json, value, 2, reader);
}

// Stored as corner and size, not as two corners: a corner at (10, 20) with a size of 30 by 40
// becomes [10, 20, 30, 40].
Json Codec<Rect>::Write(const Rect& value) { return WriteVector(Vec4(value.min, value.Size())); }
bool Codec<Rect>::Read(const Json& json, Rect& value, JsonReader& reader) {
  Vec4 numbers;
  if (!ReadVector(json, numbers, 4, reader)) return false;
  value = Rect::FromSize({numbers.x, numbers.y}, {numbers.z, numbers.w});
  return true;
}

Json Codec<Color>::Write(const Color& value) { return WriteVector(value.ToVec4()); }
bool Codec<Color>::Read(const Json& json, Color& value, JsonReader& reader) {
  // Only a list goes to `ReadVector`, so a single number is not spread over the channels as it is
  // for a vector.
  if (json.IsArray()) {
    // Starts at one, so a list of three channels gives an opaque colour.
    Vec4 channels(1);
    if (!ReadVector(json, channels, 3, reader)) return false;
    value = {channels.x, channels.y, channels.z, channels.w};
    return true;
  }
  const std::optional<Color> color = Color::FromHex(json.AsString());
  if (!color) return reader.Mismatch("a colour", json);
  value = *color;
  return true;
}

}  // namespace hexwatch
