/*
 * Turns text into Json values and back, and implements the access to them. Parse feeds the
 * library's events to a TreeBuilder, which keeps unfinished containers on a stack and hands each
 * to its parent when it closes. Dump walks the finished tree recursively. A value has storage for
 * every type and leaves what it does not use empty, which is how a wrong question gets an empty
 * answer.
 */
#include "engine/core/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/utf8.h"

namespace hexwatch {
namespace {

// Builds a value from the parser's events. The method names are the parser's.
class TreeBuilder {
 public:
  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(std::int64_t value) { return Add(value); }
  bool number_unsigned(std::uint64_t value) { return Add(value); }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& value) { return Add(std::move(value)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(std::size_t) { return Open(Json::Object()); }
  bool start_array(std::size_t) { return Open(Json::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // The null is a placeholder that the next value event overwrites. A repeated key adds a second
    // member, and Find answers the first.
    open_.back().members().emplace_back(std::move(name), Json());
    return true;
  }
  // The parser's own message quotes the input, which may hold secrets.
  bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) {
    error = fmt::format("malformed JSON at byte {}", position);
    return false;
  }

  Json root;
  std::string error;

 private:
  // A finished value becomes the root when nothing is open. Otherwise it joins the innermost
  // container, as a new array item or as the value of the member that key() has just added.
  bool Add(Json value) {
    if (open_.empty()) {
      root = std::move(value);
    } else if (open_.back().IsArray()) {
      open_.back().Append(std::move(value));
    } else {
      open_.back().members().back().second = std::move(value);
    }
    return true;
  }

  bool Open(Json container) {
    // The stack holds the containers around the new one, so 128 levels pass and the 129th fails.
    // Answering false stops the parser, and Parse reports this error.
    if (open_.size() >= Json::kMaxDepth) {
      error = "JSON is nested too deeply";
      return false;
    }
    open_.push_back(std::move(container));
    return true;
  }

  bool Close() {
    // The container leaves the stack before Add runs, so that Add sees its parent on top.
    Json container = std::move(open_.back());
    open_.pop_back();
    return Add(std::move(container));
  }

  std::vector<Json> open_;
};

void WriteString(std::string_view text, std::string& out) {
  out += '"';
  while (!text.empty()) {
    const char32_t character = TakeCharacter(text);
    switch (character) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (character < ' ') {
          out += fmt::format("\\u{:04x}", static_cast<int>(character));
        } else {
          AppendCharacter(out, character);
        }
    }
  }
  out += '"';
}

void WriteValue(const Json& value, std::string& out) {
  // Empty before the first entry and a comma from then on, through the exchanges below. Each
  // nested call has its own.
  const char* separator = "";
  switch (value.type()) {
    case Json::Type::Null:
      out += "null";
      break;
    case Json::Type::Bool:
      out += value.AsBool() ? "true" : "false";
      break;
    case Json::Type::Integer:
      // Numbers from 2^63 up are stored as negative bits. 18446744073709551615 is held as -1, and
      // the cast brings it back.
      out += value.IsAboveSignedRange() ? std::to_string(static_cast<std::uint64_t>(value.AsInteger()))
                                        : std::to_string(value.AsInteger());
      break;
    case Json::Type::Real:
      out += std::isfinite(value.AsReal()) ? fmt::to_string(value.AsReal()) : "null";
      break;
    case Json::Type::String:
      WriteString(value.AsString(), out);
      break;
    case Json::Type::Array:
      out += '[';
      for (const Json& item : value.items()) {
        out += std::exchange(separator, ",");
        WriteValue(item, out);
      }
      out += ']';
      break;
    case Json::Type::Object:
      out += '{';
      for (const auto& [key, member] : value.members()) {
        out += std::exchange(separator, ",");
        WriteString(key, out);
        out += ':';
        WriteValue(member, out);
      }
      out += '}';
      break;
  }
}

// The double with the same shortest decimal digits as `value`.
double WidenByDigits(float value) {
  // A plain cast turns 0.1f into 0.10000000149011612. Its shortest digits are "0.1", and reading
  // those gives the double 0.1.
  char digits[32];
  const char* end = std::to_chars(std::begin(digits), std::end(digits), value).ptr;
  double wide = value;
  std::from_chars(digits, end, wide);
  return wide;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : type_(Type::Bool), integer_(value) {}
Json::Json(double value) : type_(Type::Real), real_(value) {}
Json::Json(float value) : Json(WidenByDigits(value)) {}
Json::Json(std::string value) : type_(Type::String), string_(std::move(value)) {}
Json::Json(std::string_view value) : Json(std::string(value)) {}
// Without this overload a string literal would become a Bool, since a pointer converts to bool
// ahead of any class type.
Json::Json(const char* value) : Json(std::string(value)) {}
// integer_ keeps the exact bits and real_ the nearest double, so AsReal works for whole numbers
// too. The sign of real_ also tells large unsigned numbers from negative ones: the bits of -1 come
// with either -1.0 or about 1.8e19.
Json::Json(std::int64_t bits, bool is_unsigned)
    : type_(Type::Integer),
      integer_(bits),
      real_(is_unsigned ? static_cast<double>(static_cast<std::uint64_t>(bits)) : static_cast<double>(bits)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

Json Json::Array(std::vector<Json> items) {
  Json array;
  array.type_ = Type::Array;
  array.items_ = std::move(items);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object;
  object.type_ = Type::Object;
  object.members_ = std::move(members);
  return object;
}

Result<Json> Json::Parse(std::string_view text) {
  TreeBuilder builder;
  if (!nlohmann::json::sax_parse(text.begin(), text.end(), &builder)) return Failure{builder.error};
  return std::move(builder.root);
}

std::string Json::Dump() const {
  std::string text;
  WriteValue(*this, text);
  return text;
}

void Json::Append(Json item) {
  // Whatever a value of another type held is lost here.
  if (!IsArray()) *this = Array();
  items_.push_back(std::move(item));
}

const Json* Json::Find(std::string_view key) const {
  // Only objects have members, so every other type falls through to null. The search is linear, in
  // the order of the members.
  for (const auto& [name, value] : members_) {
    if (name == key) return &value;
  }
  return nullptr;
}

Json* Json::Find(std::string_view key) { return const_cast<Json*>(std::as_const(*this).Find(key)); }

const Json& Json::operator[](std::string_view key) const {
  // One shared null serves all misses, so a chain such as value["a"]["b"] may pass through a
  // missing member.
  static const Json kNull;
  const Json* member = Find(key);
  return member ? *member : kNull;
}

Json& Json::Set(std::string_view key, Json value) {
  if (!IsObject()) *this = Object();
  // A replaced member keeps its place in the order. Members live in a vector, so the reference
  // answered here is good only until members are added or removed.
  if (Json* member = Find(key)) return *member = std::move(value);
  return members_.emplace_back(std::string(key), std::move(value)).second;
}

Json Json::Take(std::string_view key) {
  const auto member = std::ranges::find(members_, key, &Member::first);
  if (member == members_.end()) return {};
  Json value = std::move(member->second);
  members_.erase(member);
  return value;
}

bool Json::operator==(const Json& other) const {
  // An Integer equals a Real when their doubles match, so 1 equals 1.0. Two Integers go on to the
  // exact test below, where real_ separates 18446744073709551615 from -1 although their bits
  // agree.
  if (IsNumber() && other.IsNumber() && type_ != other.type_) return real_ == other.real_;
  // Members are compared in order, so two objects with the same members in a different order are
  // not equal.
  return type_ == other.type_ && integer_ == other.integer_ && real_ == other.real_ && string_ == other.string_ &&
         items_ == other.items_ && members_ == other.members_;
}

}  // namespace hexwatch
