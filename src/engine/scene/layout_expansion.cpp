/*
 * Turns a layout built on templates into a plain tree. ExpandLayout fills in the parameters;
 * Expand then builds the template that a node uses, if there is one, and merges the node over it,
 * and added children go through Expand in turn. Parameters are substituted before conditions and
 * repeats are read, so `if` and `repeat` can themselves be given as parameters. Problems are
 * collected in a list while the rest of the tree is still built.
 */
#include "engine/scene/layout_expansion.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/core/resources.h"
#include "engine/scene/component_type.h"

namespace hexwatch {

bool IsComponentKey(std::string_view key) {
  if (key.empty()) return false;
  if (key.front() >= 'A' && key.front() <= 'Z') return true;
  return key.front() >= 'a' && key.front() <= 'z' && Shared<ComponentRegistry>().Find(key) != nullptr;
}

namespace {

constexpr int kDeepestUse = 24;

// What belongs to the node itself. ExpandTemplate moves a key that is not listed here into the
// template as a possible parameter, so a new node key has to be added here too.
bool IsNodeKey(std::string_view key) {
  constexpr std::string_view kKeys[] = {kSourceKey, "name", "active", "tag",      "layer", "anchor",   "pivot",
                                        "at",       "size", "margin", "rotation", "scale", "children", "slot"};
  return IsComponentKey(key) || std::ranges::count(kKeys, key) > 0;
}

bool IsSet(const Json& value) {
  return !value.IsNull() && value != Json(false) && value != Json(0) && value != Json("");
}

bool Stretches(const Json& anchor) { return anchor.AsString().starts_with("fill") || anchor.items().size() == 4; }

// Takes the `if` out of a node or component, and answers whether that is kept.
bool TakeCondition(Json& json) { return !json.Find("if") || IsSet(json.Take("if")); }

// "$name" alone becomes the argument, whatever its type; inside a text, "$name" and "${name}" become its text.
Json SubstituteText(std::string_view text, const Json& arguments) {
  if (const Json* whole = text.starts_with('$') ? arguments.Find(text.substr(1)) : nullptr) return *whole;
  std::string result;
  for (std::size_t dollar; (dollar = text.find('$')) != std::string_view::npos;) {
    result += text.substr(0, dollar);
    text.remove_prefix(dollar);
    const std::size_t brace = text.starts_with("${") ? 1 : 0;
    std::size_t end = 1 + brace;
    while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '_')) ++end;
    const Json* argument = arguments.Find(text.substr(1 + brace, end - 1 - brace));
    // An unknown name keeps its dollar and the scan goes on right behind it, so "$i" survives the
    // filling in of parameters until Repeated supplies it.
    result += !argument ? "$" : argument->IsString() ? argument->AsString() : argument->Dump();
    // For "${n}px", `end` is 3 and the brace makes it 4, which leaves "px". The minimum covers a
    // text that ends before its closing brace.
    text.remove_prefix(argument ? std::min(end + brace, text.size()) : 1);
  }
  return result.append(text);
}

// Values are searched, keys are not. A replaced text is not searched again in this pass, so a
// dollar inside an argument stays.
void Substitute(Json& json, const Json& arguments) {
  if (json.IsString() && Contains(json.AsString(), "$")) {
    json = SubstituteText(json.AsString(), arguments);
    return;
  }
  for (Json& item : json.items()) Substitute(item, arguments);
  for (auto& [key, value] : json.members()) Substitute(value, arguments);
}

// Maps merge key by key; anything else replaces. A null leaves what is there.
void MergeValue(Json& base, Json change) {
  if (base.IsObject() && change.IsObject()) {
    for (auto& [key, value] : change.members())
      MergeValue(base.Find(key) ? *base.Find(key) : base.Set(key, {}), std::move(value));
  } else if (!change.IsNull()) {
    base = std::move(change);
  }
}

// Each name is looked for among direct children only. The result points into the tree, so it holds
// only until a list on its way changes.
Json* FindChildNode(Json& node, std::string_view path) {
  Json* found = &node;
  for (const std::string& name : Split(path, '/')) {
    Json* children = found->Find("children");
    if (!children) return nullptr;
    const auto child =
        std::ranges::find(children->items(), name, [](const Json& item) { return item["name"].AsString(); });
    if (child == children->items().end()) return nullptr;
    found = &*child;
  }
  return found;
}

class Expander {
 public:
  explicit Expander(std::vector<std::string>& problems) : problems_(problems) {}

  // Takes the template's parameters out of `user`, or from their defaults, and fills them in.
  static void ApplyParameters(Json& layout, Json& user) {
    // Taken out before the substitution, so `params` does not end up in the tree.
    Json arguments = layout.Take("params");
    for (auto& [name, value] : arguments.members()) MergeValue(value, user.Take(name));
    Substitute(layout, arguments);
  }

  Json Expand(Json node) {
    // This takes `use` and the arguments out of the node, so what is left to merge are the changes
    // to the template.
    Json expanded = node.Find("use") ? ExpandTemplate(node) : Json::Object();
    Merge(expanded, std::move(node));
    return expanded;
  }

 private:
  Json ExpandTemplate(Json& user) {
    const std::string path = user.Take("use").AsString();
    const std::shared_ptr<Json> source = LoadLayoutSource(path);
    // Loops are recognized by depth: with 24 uses open, the next is refused. The node is then
    // merged over an empty object and keeps its own keys.
    if (!source || depth_ >= kDeepestUse) {
      Complain(user, fmt::format(fmt::runtime(source ? "'{}' uses itself" : "there is no layout '{}'"), path));
      return Json::Object();
    }
    // A copy, because the source is shared and filling in arguments changes it.
    Json layout = *source;
    ApplyParameters(layout, user);
    // The rest may be parameters of a template that this one is built on.
    for (auto& [key, value] : std::vector(user.members())) {
      if (!IsNodeKey(key)) layout.Set(key, user.Take(key));
    }
    ++depth_;
    Json expanded = Expand(std::move(layout));
    --depth_;
    return expanded;
  }

  void Merge(Json& base, Json change) {
    // Children and slot wait until the keys are merged. MergeChildren must still see the
    // template's slot, which the node's own slot replaces only afterwards.
    Json children = change.Take("children");
    Json slot = change.Take("slot");  // It is for those who use this layout, not for its own children.
    // Otherwise the template's default size would be added to the parent's.
    if (base.Find("size") && !base.Find("margin") && !change.Find("size") && Stretches(change["anchor"]))
      base.Set("margin", 0);
    for (auto& [key, value] : change.members()) {
      // A component written without any fields is still added; as a null it would be skipped
      // below.
      if (IsComponentKey(key) && value.IsNull()) value = Json::Object();
      // A condition that fails also removes the component that the template brought.
      if (IsComponentKey(key) && !TakeCondition(value)) {
        base.Take(key);
      } else if (!value.IsNull()) {
        MergeValue(base.Find(key) ? *base.Find(key) : base.Set(key, {}), std::move(value));
      }
    }
    if (!children.IsNull() && !children.IsArray()) Complain(base, "children: expected a list");
    MergeChildren(base, Repeated(std::move(children.items())));
    if (!slot.IsNull()) base.Set("slot", std::move(slot));
  }

  // A child that names one of the template's changes it; the others are added.
  void MergeChildren(Json& base, std::vector<Json> children) {
    // New children are gathered first, so two with the same name are both added, instead of the
    // second changing the first.
    std::vector<Json> added;
    for (Json& child : children) {
      const std::string name = child["name"].AsString();
      Json* existing = name.empty() ? nullptr : FindChildNode(base, name);
      if (!existing) {
        if (Contains(name, "/")) Complain(child, fmt::format("the template has no '{}'", name));
        added.push_back(Expand(std::move(child)));
        continue;
      }
      // The name may be a path such as "Footer/OK"; merged as it is, it would rename the child.
      child.Set("name", (*existing)["name"]);
      if (child.Find("use")) {
        *existing = Expand(std::move(child));
      } else {
        Merge(*existing, std::move(child));
      }
    }
    if (added.empty()) return;
    Json* holder = base.Find("slot") ? FindChildNode(base, base["slot"].AsString()) : &base;
    if (!holder) return Complain(base, "slot: there is no such child");
    Json& list = holder->Find("children") ? *holder->Find("children") : holder->Set("children", Json::Array());
    for (Json& child : added) list.Append(std::move(child));
  }

  static std::vector<Json> Repeated(std::vector<Json> nodes) {
    std::vector<Json> repeated;
    for (Json& node : nodes) {
      // Decided once for the whole group, before there are any copies.
      if (!TakeCondition(node)) continue;
      const Json count = node.Take("repeat");
      if (count.IsNull()) repeated.push_back(std::move(node));
      // A repeat of 3 gives `i` as 0, 1, 2 and `n` as 1, 2, 3; a repeat of 0 gives nothing.
      // Substitution reaches down the whole copy, so a nested repeat finds the outer values
      // already filled in.
      for (int i = 0; i < count.AsInteger(); ++i)
        Substitute(repeated.emplace_back(node), Json::Object({{"i", i}, {"n", i + 1}}));
    }
    return repeated;
  }

  void Complain(const Json& node, std::string_view problem) { problems_.push_back(DescribeProblem(node, problem)); }

  std::vector<std::string>& problems_;
  int depth_ = 0;
};

}  // namespace

std::shared_ptr<Json> LoadLayoutSource(std::string_view path) {
  return Resources::Load<Json>(fmt::format("layouts/{}", path));
}

std::string DescribeProblem(const Json& node, std::string_view problem) {
  const std::string& source = node[kSourceKey].AsString();
  return fmt::format("{}: {}: {}", source.empty() ? "layout" : source, node["name"].AsString(), problem);
}

Json ExpandLayout(Json layout, std::vector<std::string>& problems) {
  Json no_arguments;
  Expander::ApplyParameters(layout, no_arguments);
  return Expander(problems).Expand(std::move(layout));
}

}  // namespace hexwatch
