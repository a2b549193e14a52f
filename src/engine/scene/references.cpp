/*
 * Turns names and paths written in a layout into live objects, components and templates.
 * LayoutReader searches outwards from the object whose fields are being read, one ancestor at a
 * time up to the layout's root, and what it cannot find becomes a complaint instead of stopping
 * the build.
 */
#include "engine/scene/references.h"

#include <algorithm>

#include "engine/scene/layout.h"

namespace hexwatch {
namespace {

// Follows the names after the first in a path such as "Window/Footer/OKButton". Each may lie at any depth.
GameObject* FollowPath(GameObject* object, const std::vector<std::string>& names) {
  for (std::size_t i = 1; object && i < names.size(); ++i) object = object->Find(names[i]);
  return object;
}

}  // namespace

std::shared_ptr<Template> Template::Decode(std::string_view bytes, std::string_view name) {
  Result<Json> json = Json::Parse(bytes);
  if (!json) return nullptr;
  // An object is the layout itself, and `name` only labels it. Anything else has to pass
  // Codec<Template>::Read, which wants the path of an existing layout.
  if (json->IsObject())
    return std::make_shared<Template>(Template{std::string(name), std::make_shared<Json>(std::move(*json))});
  Template built_in;
  return FromJson(*json, built_in) ? std::make_shared<Template>(built_in) : nullptr;
}

GameObject* Template::Instantiate(GameObject* parent) const {
  return downloaded ? &BuildLayout(*downloaded, parent) : InstantiateLayout(path, parent);
}

Json Codec<Template>::Write(const Template& value) { return value.path; }

bool Codec<Template>::Read(const Json& json, Template& value, JsonReader& reader) {
  if (!json.IsString() || !LayoutExists(json.AsString())) return reader.Mismatch("the path of a layout", json);
  value.path = json.AsString();
  return true;
}

Trackable* LayoutReader::Resolve(const Json& reference, Picker pick, std::string_view type_name) {
  const std::string path = reference.IsString() ? reference.AsString() : reference.Dump();
  const std::vector<std::string> names = Split(path, '/');
  Trackable* found = path == "." ? pick(object_) : nullptr;
  // Every call overwrites `found`, so a search has to end at the first true. An object with the
  // right name but without the wanted component does not count, and the search goes on.
  const auto matches = [&](GameObject& object) {
    GameObject* target = object.name() == names.front() ? FollowPath(&object, names) : nullptr;
    found = target ? pick(*target) : nullptr;
    return found != nullptr;
  };
  for (GameObject* scope = &object_; !found && scope != root_.parent(); scope = scope->parent()) {
    if (!matches(*scope)) scope->FindNearest(matches);
  }
  if (!found) Complain(fmt::format("there is no {} named '{}'", type_name, path));
  return found;
}

std::vector<Trackable*> LayoutReader::ResolveAll(const Json& pattern, Picker pick, std::string_view type_name) {
  std::vector<Trackable*> found;
  std::string_view prefix = pattern.AsString();
  if (!prefix.ends_with('*')) {
    Mismatch("a list of names, or one that ends in '*'", pattern);
    return found;
  }
  prefix.remove_suffix(1);
  for (GameObject* scope = &object_; found.empty() && scope != root_.parent(); scope = scope->parent()) {
    scope->VisitTree([&](GameObject& object) {
      // The scope itself is left out, but joins in once the search moves to its parent. For
      // "Slot*" read on Slot1, its descendants are tried first, then Slot1 together with its
      // siblings.
      Trackable* target = &object != scope && object.name().starts_with(prefix) ? pick(object) : nullptr;
      if (target) found.push_back(target);
    });
  }
  if (found.empty()) Complain(fmt::format("there is no {} named '{}*'", type_name, prefix));
  return found;
}

void LayoutReader::ComplainOfUnbound(std::string_view field_name) {
  const std::string heading = fmt::format("{}:", field_name);
  // A reference that failed to resolve is already reported under its field. The colon in the
  // heading keeps `icon` from matching a problem of `icon_large`.
  if (std::ranges::any_of(problems, [&](const std::string& problem) { return problem.starts_with(heading); })) return;
  field = field_name;
  Complain(std::string(kUnboundProblem));
}

}  // namespace hexwatch
