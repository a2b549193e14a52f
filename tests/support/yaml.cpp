/*
 * Walks the nodes of a YAML document and builds the same tree as Json, letting the JSON parser
 * decide what a bare scalar is.
 */
#include "support/yaml.h"

#include <yaml-cpp/yaml.h>

namespace hexwatch {
namespace {

Json Convert(const YAML::Node& node) {
  if (node.IsScalar()) {
    // yaml-cpp gives quoted scalars the tag "!", so "12" in quotes stays a string while a bare 12
    // becomes a number.
    const bool quoted = node.Tag() == "!";
    const Result<Json> literal = Json::Parse(node.Scalar());
    return literal && !quoted ? *literal : Json(node.Scalar());
  }
  Json json = node.IsMap() ? Json::Object() : node.IsSequence() ? Json::Array() : Json();
  for (const auto& entry : node) {
    if (node.IsMap()) {
      json.Set(entry.first.Scalar(), Convert(entry.second));
    } else {
      json.Append(Convert(entry));
    }
  }
  return json;
}

}  // namespace

Json Yaml(std::string_view text) { return Convert(YAML::Load(std::string(text))); }

}  // namespace hexwatch
