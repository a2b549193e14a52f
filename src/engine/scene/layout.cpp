/*
 * Turns layout JSON into object trees. A layout is expanded first, and one loaded by path is kept
 * in that form for later use. TreeBuilder then makes a sleeping tree in two passes, objects and
 * components before component fields, and the root is woken last. Problems are gathered as text
 * along the way, to be logged or, by CheckLayout, returned.
 */
#include "engine/scene/layout.h"

#include <algorithm>

#include "engine/scene/layout_expansion.h"
#include "engine/scene/world.h"

namespace hexwatch {
namespace {

constexpr int kLastLayer = 31;

struct AnchorPreset {
  std::string_view name;
  // Here y runs upwards, so "top" has y 1. Min and max differ only along an axis that stretches:
  // "fill_x" goes from 0 to 1 in x and stays at 0.5 in y.
  float min_x, min_y, max_x, max_y;
};

constexpr AnchorPreset kAnchorPresets[] = {
    {"top_left", 0, 1, 0, 1},    {"top", 0.5f, 1, 0.5f, 1},          {"top_right", 1, 1, 1, 1},
    {"left", 0, 0.5f, 0, 0.5f},  {"center", 0.5f, 0.5f, 0.5f, 0.5f}, {"right", 1, 0.5f, 1, 0.5f},
    {"bottom_left", 0, 0, 0, 0}, {"bottom", 0.5f, 0, 0.5f, 0},       {"bottom_right", 1, 0, 1, 0},
    {"fill", 0, 0, 1, 1},        {"fill_x", 0, 0.5f, 1, 0.5f},       {"fill_y", 0.5f, 0, 0.5f, 1},
    {"fill_top", 0, 1, 1, 1},    {"fill_bottom", 0, 0, 1, 0},        {"fill_left", 0, 0, 0, 1},
    {"fill_right", 1, 0, 1, 1},
};

// What a node says about its object, components and children apart.
struct NodeProperties {
  std::string name;
  bool active = true;
  std::string tag;
  std::optional<int> layer;
  // Kept as JSON because it may be a preset's name, a point or four numbers; ReadAnchors sorts
  // them out.
  Json anchor;
  std::optional<Vec2> pivot;
  Vec3 at;
  Vec2 size;
  std::optional<Vec4> margin;
  Json rotation;
  Vec3 scale{1};
  FIELDS(name, active, tag, layer, anchor, pivot, at, size, margin, rotation, scale)
};

// As (min x, min y, max x, max y).
Vec4 ReadAnchors(const Json& json, JsonReader& reader) {
  // Set by hand, since this value is read outside the field list and a complaint should still name
  // its key.
  reader.field = "anchor";
  Vec4 anchors(0.5f);
  if (json.IsString()) {
    const auto* preset = std::ranges::find(kAnchorPresets, json.AsString(), &AnchorPreset::name);
    if (preset != std::end(kAnchorPresets)) return {preset->min_x, preset->min_y, preset->max_x, preset->max_y};
    reader.Mismatch("an anchor", json);
  } else if (Vec2 point; json.items().size() == 2 && FromJson(json, point, reader)) {
    // A point serves as both min and max, so nothing stretches: [0.5, 1] means the same as "top".
    anchors = {point, point};
  } else {
    FromJson(json, anchors, reader);
  }
  return anchors;
}

// Margins are (left, top, right, bottom), and only act along the axes that stretch.
void ApplyMargin(Transform& transform, Vec4 margin) {
  // With "fill_x" and margins (10, 5, 20, 5), only x stretches: its offsets become 10 and -20,
  // while those in y stay. Right and top are negated because the maximum offset points outwards.
  const auto stretches = glm::notEqual(transform.AnchorMin(), transform.AnchorMax());
  transform.SetOffsets(glm::mix(transform.OffsetMin(), Vec2(margin.x, margin.w), stretches),
                       glm::mix(transform.OffsetMax(), -Vec2(margin.z, margin.y), stretches));
}

void Place(Transform& transform, const NodeProperties& node, JsonReader& reader) {
  const Vec4 anchors = ReadAnchors(node.anchor, reader);
  const Vec2 min(anchors.x, anchors.y);
  const Vec2 max(anchors.z, anchors.w);
  transform.SetAnchors(min, max);
  // A preset also picks the pivot, the middle of its anchors: (0, 1) for "top_left", (0.5, 1) for
  // "fill_top". Anchors given as numbers leave it at the centre.
  transform.SetPivot(node.pivot.value_or(node.anchor.IsString() ? (min + max) * 0.5f : Vec2(0.5f)));
  transform.SetPosition(node.at);
  transform.SetSizeDelta(node.size);
  // Follows the position and size, because along the axes that do not stretch it keeps the offsets
  // it finds.
  if (node.margin) ApplyMargin(transform, *node.margin);
  transform.SetScale(node.scale);

  reader.field = "rotation";
  Vec3 degrees;
  // A lone number is a turn about z; otherwise all three angles are read.
  node.rotation.IsNumber() ? FromJson(node.rotation, degrees.z, reader) : FromJson(node.rotation, degrees, reader);
  transform.SetEulerAngles(degrees);
}

// Makes the objects of an expanded layout, and leaves them asleep.
class TreeBuilder {
 public:
  explicit TreeBuilder(std::vector<std::string>& problems) : problems_(problems) {}

  GameObject& Build(const Json& layout, GameObject* parent) {
    // The root sleeps, so adding components anywhere below it runs no creation hooks before their
    // fields are read.
    GameObject& root = GameObject::Create("", parent, false);
    root_is_active = Fill(root, layout);
    // Fields are read once the whole tree stands, so that a reference can lead to an object that
    // comes later in the layout.
    for (const Binding& binding : bindings_) Bind(root, binding);
    return root;
  }

  // What the layout asks for the root. Build does not apply it; the caller does so when the tree
  // may wake.
  bool root_is_active = true;

 private:
  // Points into the JSON given to Build, which must therefore stay in place until the bindings
  // have been read.
  struct Binding {
    Component* component;
    const Json* node;
    const Json* fields;
  };

  // Answers whether the object is to be active.
  bool Fill(GameObject& object, const Json& node) {
    Json own = Json::Object();
    for (const auto& [key, value] : node.members()) {
      if (IsComponentKey(key)) {
        AddComponent(object, node, key, value);
      } else if (key != kSourceKey && key != "children" && key != "slot") {
        own.Set(key, value);
      }
    }
    StrictReader reader;
    NodeProperties properties;
    FromJson(own, properties, reader);
    object.SetName(properties.name);
    object.SetTag(properties.tag);
    // Without a layer the node keeps the one its object took from its parent on creation. A value
    // of 40 becomes 31.
    object.SetLayer(std::clamp(properties.layer.value_or(object.layer()), 0, kLastLayer));
    Place(object.transform(), properties, reader);
    for (const std::string& problem : reader.problems) problems_.push_back(DescribeProblem(node, problem));

    for (const Json& child_node : node["children"].items()) {
      GameObject& child = GameObject::Create("", &object);
      // Fill builds everything below the child before its flag is set. That wakes nothing, since
      // the root is still asleep.
      child.SetActive(Fill(child, child_node));
    }
    return properties.active;
  }

  void AddComponent(GameObject& object, const Json& node, const std::string& name, const Json& fields) {
    if (const ComponentType* type = Shared<ComponentRegistry>().Find(name)) {
      bindings_.push_back({&object.AddComponent(*type), &node, &fields});
    } else {
      // An unknown component is reported and left out; the rest of the node is still built.
      problems_.push_back(DescribeProblem(node, fmt::format("there is no component '{}'", name)));
    }
  }

  void Bind(GameObject& root, const Binding& binding) {
    Component& component = *binding.component;
    const ComponentType& type = component.component_type();
    LayoutReader reader(root, component.object());
    // "enabled" belongs to every component and not to the field list of its class, so it is taken
    // out before the fields are read. The JSON is copied only when the key is present, and only a
    // value equal to false disables the component.
    if (binding.fields->Find("enabled")) {
      Json fields = *binding.fields;
      component.SetEnabled(fields.Take("enabled") != Json(false));
      type.read(component, fields, reader);
    } else {
      type.read(component, *binding.fields, reader);
    }
    for (const std::string& problem : reader.problems) {
      problems_.push_back(DescribeProblem(*binding.node, fmt::format("{}: {}", type.name, problem)));
    }
  }

  std::vector<std::string>& problems_;
  std::vector<Binding> bindings_;
};

void LogProblems(const std::vector<std::string>& problems) {
  for (const std::string& problem : problems) LOG_ERROR("{}", problem);
}

Json ExpandAndLog(const Json& layout) {
  std::vector<std::string> problems;
  Json expanded = ExpandLayout(layout, problems);
  LogProblems(problems);
  return expanded;
}

struct ExpandedLayouts {
  // The transparent comparison lets a string_view be looked up without making a string.
  std::map<std::string, Json, std::less<>> by_path;
};

// Null when there is no such layout, and that answer is not stored, so the next call looks again.
// A pointer into the map stays good while other layouts are added. Problems of expansion are
// logged only on the first use of a path.
const Json* FindExpanded(std::string_view path) {
  auto& by_path = Shared<ExpandedLayouts>().by_path;
  if (const auto found = by_path.find(path); found != by_path.end()) return &found->second;
  const std::shared_ptr<Json> source = LoadLayoutSource(path);
  return source ? &by_path.emplace(path, ExpandAndLog(*source)).first->second : nullptr;
}

GameObject& BuildAndWake(const Json& expanded, GameObject* parent) {
  std::vector<std::string> problems;
  TreeBuilder builder(problems);
  GameObject& root = builder.Build(expanded, parent);
  LogProblems(problems);
  // Hooks start here, with all fields read and the problems already logged.
  root.SetActive(builder.root_is_active);
  return root;
}

}  // namespace

bool LayoutExists(std::string_view path) {
  return Shared<ExpandedLayouts>().by_path.contains(path) || LoadLayoutSource(path);
}

void PreloadLayout(std::string_view path) { FindExpanded(path); }

GameObject* InstantiateLayout(std::string_view path, GameObject* parent) {
  if (const Json* expanded = FindExpanded(path)) return &BuildAndWake(*expanded, parent);
  LOG_ERROR("There is no layout '{}'", path);
  return nullptr;
}

// Expands on each call and stores nothing. The temporary JSON lives until the whole call is over,
// as the bindings require.
GameObject& BuildLayout(const Json& layout, GameObject* parent) { return BuildAndWake(ExpandAndLog(layout), parent); }

// Reads the source afresh, past the stored layouts, and never wakes the tree, so `inspect` sees
// objects whose components have not had OnCreate.
std::vector<std::string> CheckLayout(std::string_view path, const std::function<void(GameObject&)>& inspect) {
  const std::shared_ptr<Json> source = LoadLayoutSource(path);
  if (!source) return {fmt::format("there is no layout '{}'", path)};
  std::vector<std::string> problems;
  const Json expanded = ExpandLayout(*source, problems);
  GameObject& root = TreeBuilder(problems).Build(expanded, nullptr);
  if (inspect) inspect(root);
  root.Destroy();
  // Carries out the destruction now, without waiting for the end of a step.
  World::Instance().DestroyDoomed();
  // The layout was expanded without any arguments for its parameters, so complaints about unbound
  // fields are dropped when it declares some.
  if (source->Find("params"))
    std::erase_if(problems, [](const std::string& problem) { return problem.ends_with(kUnboundProblem); });
  return problems;
}

}  // namespace hexwatch
