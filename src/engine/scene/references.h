// How a component's fields refer to other things in a layout: a Handle to an object or component of the same layout, by
// name, and a Template to another layout, by path. docs/layouts.md has the rules.
#pragma once

#include <unordered_map>

#include "engine/core/codec.h"
#include "engine/scene/game_object.h"

namespace hexwatch {

// A layout to make objects from while the game runs.
struct Template {
  // A downloaded one: the layout itself, or the path of a built-in one. Null for anything else.
  static std::shared_ptr<Template> Decode(std::string_view bytes, std::string_view name);

  // Null, with an error in the log, when there is no such layout.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

  // The T on the new object.
  template <class T>
  T* Instantiate(GameObject* parent = nullptr) const {
    GameObject* object = Instantiate(parent);
    return object ? object->GetComponent<T>() : nullptr;
  }

  explicit operator bool() const { return !path.empty(); }

  std::string path;
  std::shared_ptr<const Json> downloaded;  // If set, `path` is only its name.
};

HEXWATCH_DECLARE_CODEC(Template);

inline constexpr std::string_view kUnboundProblem = "a required reference is not bound";

// From each object and component of a tree to its copy.
using CloneMap = std::unordered_map<const Trackable*, Trackable*>;

// Reads the fields of one component on `object`, in the layout whose top is `root`.
class LayoutReader : public StrictReader {
 public:
  // What a reference of some type takes from an object, or null when the object will not do.
  using Picker = Trackable* (*)(GameObject& object);

  LayoutReader(GameObject& root, GameObject& object) : root_(root), object_(object) {}

  // The nearest match, or null with a complaint.
  Trackable* Resolve(const Json& reference, Picker pick, std::string_view type_name);
  // For a pattern that ends in '*': all matches in the nearest tree that has any, in layout order.
  std::vector<Trackable*> ResolveAll(const Json& pattern, Picker pick, std::string_view type_name);
  void ComplainOfUnbound(std::string_view field_name);

  template <class T>
  static Trackable* Pick(GameObject& object) {
    if constexpr (std::is_same_v<T, GameObject>) {
      return &object;
    } else {
      return object.GetComponent<T>();
    }
  }

 private:
  GameObject& root_;
  GameObject& object_;
};

template <class T>
concept Reference = kIsA<T, Handle> || kIsA<T, OptionalHandle>;

template <Reference T>
struct Codec<T> {
  using Target = typename T::Target;

  static Json Write(const T&) { return {}; }
  static bool Read(const Json& json, T& handle, JsonReader& reader) {
    auto* layout = dynamic_cast<LayoutReader*>(&reader);
    if (layout) handle = static_cast<Target*>(layout->Resolve(json, &LayoutReader::Pick<Target>, TypeName<Target>()));
    return layout && handle;
  }
};

template <class T>
struct Codec<std::vector<Handle<T>>> {
  static Json Write(const std::vector<Handle<T>>&) { return {}; }
  static bool Read(const Json& json, std::vector<Handle<T>>& handles, JsonReader& reader) {
    auto* layout = dynamic_cast<LayoutReader*>(&reader);
    if (!layout) return false;
    handles.clear();
    if (json.IsArray()) {
      for (const Json& reference : json.items()) FromJson(reference, handles.emplace_back(), reader);
    } else {
      for (Trackable* target : layout->ResolveAll(json, &LayoutReader::Pick<T>, TypeName<T>()))
        handles.emplace_back(static_cast<T*>(target));
    }
    return true;
  }
};

}  // namespace hexwatch
