// Helpers that every part of the game uses: dates and open periods, finding things in a tree of objects, texts by
// language, unit ids, and a little maths.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/font_manager.h"
#include "data/util/record_util.h"
#include "engine/core/date_time.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Button;
class Camera;
class Image;
class NumberAtlas;
class RichText;
class ScrollView;
class SpriteRenderer;

class Util : public RecordUtil {
 public:
  // --- Dates. The game's clock, the periods and the unit ids of the records come from RecordUtil.

  // "5 min ago" and the like.
  static std::string GetLastLoginText_UTC(DateTime last_login_time);
  // Whether the server's present time lies in the period.
  static bool IsOpenNow(std::string_view start, std::string_view end);

  // --- Finding things. A search goes depth first below `start`, inactive objects included. Where it finds nothing it
  // answers null; the searches for an object or a component that do not begin with Try also log an error.

  static GameObject* TryFindChildGameObjectByName(const GameObject& start, std::string_view name);
  static GameObject* FindChildGameObjectByName(const GameObject& start, std::string_view name);
  static Transform* TryFindChildTransformByName(const GameObject& start, std::string_view name);
  static Transform* FindChildTransformByName(const GameObject& start, std::string_view name) {
    return TryFindChildTransformByName(start, name);
  }
  static Transform* FindChildRectTransformByName(const GameObject& start, std::string_view name);

  // Without a name, the descendant is the one named after T.
  template <class T>
  static T* FindChildComponentByName(const GameObject& start, std::string_view name = TypeName<T>()) {
    const GameObject* child = FindChildGameObjectByName(start, name);
    T* component = child ? child->GetComponent<T>() : nullptr;
    if (child && !component) LOG_ERROR("{} has no {}", child->Path(), TypeName<T>());
    return component;
  }
  static Image* FindChildImageByName(const GameObject& start, std::string_view name);
  static SpriteRenderer* FindChildSpriteRendererByName(const GameObject& start, std::string_view name);
  static Button* FindChildButtonByName(const GameObject& start, std::string_view name);
  static ScrollView* FindChildScrollRectByName(const GameObject& start, std::string_view name);
  // Plain or rich, on a canvas or in the world, every text is a RichText.
  static RichText* FindChildRichTextByName(const GameObject& start, std::string_view name);
  static constexpr auto& FindChildRichTextUIByName = FindChildRichTextByName;
  static constexpr auto& FindChildTextByName = FindChildRichTextByName;
  static constexpr auto& FindChildTextMeshByName = FindChildRichTextByName;

  template <class T>
  static T* FindComponent(const GameObject& start) {
    return start.GetComponent<T>();
  }
  // The atlas at the top of the node's tree. A template, because only the battle knows the class.
  template <class Atlas = NumberAtlas>
  static Atlas* FindNumberAtlas(const GameObject& node) {
    return node.parent() ? FindNumberAtlas<Atlas>(*node.parent()) : node.GetComponent<Atlas>();
  }
  static GameObject* FindGameObjectWithTag(std::string_view tag);
  static Camera* FindCameraWithTag(std::string_view tag);
  // Follows direct children's names, such as "Window/Title". The empty route gives the node.
  static GameObject* TraverseHierarchyTree(GameObject& node, std::string_view route);

  // --- Texts. A null target is ignored.

  // Refreshes the font and text of the localised text on that object.
  static void UpdateLocalizeRichText(const GameObject* object);
  static void UpdateLocalizeRichText(const RichText* text);
  static void UpdateLocalizeRichTextUI(const GameObject* object) { UpdateLocalizeRichText(object); }
  static void UpdateLocalizeRichTextUI(const RichText* text) { UpdateLocalizeRichText(text); }
  static void UpdateLocalizeTextMesh(const RichText* text) { UpdateLocalizeRichText(text); }
  // Also takes the outline away.
  static void SetTmpLanguageFont(RichText* target, FontManager::FontType font_type);
  // The English text stands in for one that is not given.
  static void SetTmpLanguageText(RichText* target, std::string EN, std::optional<std::string> JP = {},
                                 std::optional<std::string> CN = {});

  // --- Records

  template <class T>
  static T DeepClone(const T& src) {
    return DeepCopy(src);
  }
  // Empty when there is no instance or no such field.
  template <HasFields T>
  static FieldRef GetValueByPropertyName(T* instance, std::string_view colName) {
    return instance ? FindField(*instance, colName) : FieldRef{};
  }
  // Does nothing unless the field exists and is exactly a U.
  template <HasFields T, class U>
  static void SetValueByPropertyName(T* instance, std::string_view colName, U setValue) {
    if (U* field = GetValueByPropertyName(instance, colName).template As<U>()) *field = std::move(setValue);
  }
  // A running game knows no source paths.
  static std::string GetPrefabPath(const Template&) { return {}; }

  // --- Maths

  static bool Probability(float fPercentage);
  // Its opacity is 0.
  static Color GetComplementaryColor(Color col);
  static float GetMaxValueColorRGB(Color col);
  static float GetMinValueColorRGB(Color col);
  // Compares x and y only.
  static bool IsPositionInRange(Vec2 posA, Vec2 posB, float rangeX, float rangeY);
  // Wraps once, into the range above -180 up to 180.
  static float LimitEulerAngle180(float angle);
  // Both ends are included, and may come in either order.
  static bool IsBetween(float target, float valueA, float valueB);
  // In degrees from +y towards -x. Not a number for the zero vector.
  static float GetVec2EulerRotation(Vec2 vec);
  template <class Vector>
  static Vector GetPosition2Vec(Vector vecA, Vector vecB, float ratio) {
    return vecB * ratio + vecA * (1 - ratio);
  }
  // The indices of the set bits, lowest first.
  static std::vector<int> GetBitFlagList(std::uint32_t bitFlag);
};

struct Plane3D {
  float a = 0;
  float b = 0;
  float c = 0;
  float d = 0;
};

struct MyExtensions {
  static constexpr bool IsEven(int value) { return (value & 1) == 0; }
};

}  // namespace hexwatch
