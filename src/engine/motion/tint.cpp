/*
 * Reads and writes an object's colour and opacity through whichever component first offers a
 * fitting field, and tells that component of the change. An object without such a field reads as
 * opaque white and ignores writes.
 */
#include "engine/motion/tint.h"

#include "engine/scene/component.h"

namespace hexwatch {
namespace {

// These must match the names that components list in their fields.
constexpr std::string_view kColorField = "color";
constexpr std::string_view kOpacityField = "alpha";

template <class T>
struct Found {
  explicit operator bool() const { return value != nullptr; }
  void Set(T to) const {
    *value = to;
    owner->OnFieldsChanged();
  }

  Component* owner = nullptr;
  T* value = nullptr;
};

template <class T>
Found<T> Find(GameObject& object, std::string_view name) {
  // A field of the right name but another type is passed over.
  for (const auto& component : object.components()) {
    if (T* value = component->FindField(name).template As<T>()) return {component.get(), value};
  }
  return {};
}

}  // namespace

Color ColorOf(GameObject& object) {
  const auto color = Find<Color>(object, kColorField);
  return color ? *color.value : Color::White();
}

void SetColorOf(GameObject& object, Color color) {
  if (const auto field = Find<Color>(object, kColorField)) field.Set(color);
}

float OpacityOf(GameObject& object) {
  const auto opacity = Find<float>(object, kOpacityField);
  return opacity ? *opacity.value : ColorOf(object).a;
}

// Without an opacity field, the colour's alpha is replaced and its other channels are kept.
void SetOpacityOf(GameObject& object, float opacity) {
  if (const auto field = Find<float>(object, kOpacityField)) return field.Set(opacity);
  SetColorOf(object, ColorOf(object).WithAlpha(opacity));
}

}  // namespace hexwatch
