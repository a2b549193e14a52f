/*
 * Gives checked access to parsed YAML and CSV values and turns them into Json. Access by name goes
 * through Find, and Find through Members, so asking a list or a plain text for a field throws.
 * Text is read as a number or truth value only when a caller asks for one or ToJson meets a plain
 * scalar. Failed checks end in Fail, which adds the key and the place.
 */
#include "builder/pipeline/source_node.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/core/json.h"
#include "engine/core/string_utils.h"

namespace hexwatch {
namespace {

bool IsAmong(std::string_view name, std::initializer_list<std::string_view> names) {
  return std::ranges::find(names, name) != names.end();
}

// "007" and "inf" stay texts.
std::optional<Json> AsNumber(std::string_view text) {
  const std::string_view digits = text.substr(text.starts_with('-') ? 1 : 0);
  // The function from_chars would accept "inf" and "nan", so a digit or a point has to come first.
  // The mask keeps the argument of isdigit from being negative.
  if (digits.empty() || (!std::isdigit(digits[0] & 0xFF) && digits[0] != '.')) return std::nullopt;
  if (digits.size() > 1 && digits[0] == '0' && digits[1] != '.') return std::nullopt;
  // Tried before the double, which holds every whole number exactly only up to 2^53.
  if (const auto whole = ParseInt64(text)) return Json(*whole);
  double real = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), real);
  // On "1.5px" from_chars stops at the p, so the value stays a text.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Json(real);
}

}  // namespace

const SourceNode* SourceNode::Find(std::string_view name) const {
  const auto found = std::ranges::find(Members(), name, &SourceNode::key);
  // Null means that the key is absent; a list or a scalar has already thrown in Members.
  return found == children.end() ? nullptr : &*found;
}

const SourceNode& SourceNode::operator[](std::string_view name) const {
  const SourceNode* member = Find(name);
  if (!member) Fail(fmt::format("'{}' is missing", name));
  return *member;
}

const std::vector<SourceNode>& SourceNode::Items() const {
  if (!IsList() && kind != Kind::Empty) Fail("expected a list");
  return children;
}

const std::vector<SourceNode>& SourceNode::Members() const {
  if (!IsMap() && kind != Kind::Empty) Fail("expected a map");
  return children;
}

void SourceNode::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const SourceNode& member : Members()) {
    if (IsAmong(member.key, names)) continue;
    // In a YAML map {text: Hello, world} the comma makes "world" a key without a value, hence the
    // hint.
    member.Fail(member.kind == Kind::Empty ? "unknown key (does a text with a comma need quotes?)" : "unknown key");
  }
}

SourceNode SourceNode::Without(std::initializer_list<std::string_view> names) const {
  SourceNode rest = *this;
  std::erase_if(rest.children, [&](const SourceNode& child) { return IsAmong(child.key, names); });
  return rest;
}

const std::string& SourceNode::Text() const {
  if (kind != Kind::Plain && kind != Kind::Quoted) Fail("expected a text");
  return scalar;
}

int SourceNode::Int() const {
  // Looks at the scalar alone, so a quoted "12" is a number here, while ToJson keeps it a text.
  const std::optional<int> number = ParseInt(scalar);
  if (!number) Fail(fmt::format("expected a whole number, found '{}'", scalar));
  return *number;
}

float SourceNode::Float() const {
  const std::optional<float> number = ParseFloat(scalar);
  if (!number) Fail(fmt::format("expected a number, found '{}'", scalar));
  return *number;
}

bool SourceNode::Bool() const {
  if (scalar != "true" && scalar != "false") Fail("expected true or false");
  return scalar == "true";
}

std::string SourceNode::TextOr(std::string_view name, std::string_view fallback) const {
  // The fallback is for an absent member; one of the wrong kind still throws.
  const SourceNode* member = Find(name);
  return member ? member->Text() : std::string(fallback);
}

float SourceNode::FloatOr(std::string_view name, float fallback) const {
  const SourceNode* member = Find(name);
  return member ? member->Float() : fallback;
}

Json SourceNode::ToJson() const {
  switch (kind) {
    case Kind::Empty:
      break;
    case Kind::Plain:
      if (scalar == "true" || scalar == "false") return Bool();
      return AsNumber(scalar).value_or(scalar);
    case Kind::Quoted:
      return scalar;
    case Kind::List: {
      Json array = Json::Array();
      for (const SourceNode& item : children) array.Append(item.ToJson());
      return array;
    }
    case Kind::Map: {
      Json object = Json::Object();
      for (const SourceNode& child : children) {
        object.members().emplace_back(child.key, child.ToJson());
      }
      return object;
    }
  }
  // An empty node ends up here and becomes null.
  return {};
}

void SourceNode::Fail(const std::string& message) const {
  // With the key "price" the message reads "price: expected a number, found 'x'".
  throw ContentError(where, key.empty() ? message : key + ": " + message);
}

}  // namespace hexwatch
