// The helpers that work on objects, texts and the running game.
#include "data/user_data_manager.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr int kJustNowText = 34;
constexpr int kMinutesAgoText = 35;
constexpr int kHoursAgoText = 36;
constexpr int kDaysAgoText = 37;

}  // namespace

// Measures against WallClock, not against the server time that IsOpenNow uses, so the argument
// must be in UTC. A login time ahead of that clock gives a negative span and falls into the first
// case.
std::string Util::GetLastLoginText_UTC(DateTime last_login_time) {
  using namespace std::chrono;
  // The cast drops the seconds, so 59 minutes and 59 seconds still count as 59 minutes.
  const auto ago = duration_cast<minutes>(WallClock::UtcNow() - last_login_time);
  if (ago < minutes(1)) return UiText(kJustNowText);
  if (ago < hours(1)) return UiText(kMinutesAgoText, ago.count());
  // This text takes two numbers, hours and the minutes left over: 135 minutes pass 2 and 15.
  if (ago < days(1)) return UiText(kHoursAgoText, ago / hours(1), (ago % hours(1)).count());
  // Whole days only, so 47 hours count as 1.
  return UiText(kDaysAgoText, ago / days(1));
}

bool Util::IsOpenNow(std::string_view start, std::string_view end) {
  return CheckBetweenTime(ConnectManager::GetServerTimeAtDateTime_UTC(), start, end);
}

// Searches a child's whole subtree before its next sibling. If the first child A holds an X and
// the second child is itself named X, the X below A is the answer. The start object is not
// compared.
GameObject* Util::TryFindChildGameObjectByName(const GameObject& start, std::string_view name) {
  for (const auto& child : start.children()) {
    if (child->name() == name) return child.get();
    if (GameObject* deeper = TryFindChildGameObjectByName(*child, name)) return deeper;
  }
  return nullptr;
}

// The component finders build on this one, so a missing child is logged here once, and
// FindChildComponentByName adds its own error only for a child that lacks the component.
GameObject* Util::FindChildGameObjectByName(const GameObject& start, std::string_view name) {
  GameObject* child = TryFindChildGameObjectByName(start, name);
  if (!child) LOG_ERROR("There is no '{}' below {}", name, start.Path());
  return child;
}

// FindChildTransformByName forwards here and is just as silent; FindChildRectTransformByName is
// the variant that logs a missing child.
Transform* Util::TryFindChildTransformByName(const GameObject& start, std::string_view name) {
  GameObject* child = TryFindChildGameObjectByName(start, name);
  return child ? &child->transform() : nullptr;
}

Transform* Util::FindChildRectTransformByName(const GameObject& start, std::string_view name) {
  GameObject* child = FindChildGameObjectByName(start, name);
  return child ? &child->transform() : nullptr;
}

// Only the first object with the name is asked for the component. If it has none, the answer is
// null even when a later namesake has one; the same holds for the wrappers below.
Image* Util::FindChildImageByName(const GameObject& start, std::string_view name) {
  return FindChildComponentByName<Image>(start, name);
}

SpriteRenderer* Util::FindChildSpriteRendererByName(const GameObject& start, std::string_view name) {
  return FindChildComponentByName<SpriteRenderer>(start, name);
}

Button* Util::FindChildButtonByName(const GameObject& start, std::string_view name) {
  return FindChildComponentByName<Button>(start, name);
}

ScrollView* Util::FindChildScrollRectByName(const GameObject& start, std::string_view name) {
  return FindChildComponentByName<ScrollView>(start, name);
}

RichText* Util::FindChildRichTextByName(const GameObject& start, std::string_view name) {
  return FindChildComponentByName<RichText>(start, name);
}

GameObject* Util::FindGameObjectWithTag(std::string_view tag) { return World::Instance().FindWithTag(tag); }

// Logs nothing itself, so a null does not tell whether the tag or the camera was missing.
Camera* Util::FindCameraWithTag(std::string_view tag) {
  const GameObject* tagged = FindGameObjectWithTag(tag);
  return tagged ? tagged->GetComponent<Camera>() : nullptr;
}

GameObject* Util::TraverseHierarchyTree(GameObject& node, std::string_view route) {
  // A single trailing slash is dropped: "Window/" means "Window", and "/" becomes the empty route.
  if (route.ends_with('/')) route.remove_suffix(1);
  return route.empty() ? &node : node.FindChild(route);
}

// An object without a LocalizeRichText is left alone just as null is.
void Util::UpdateLocalizeRichText(const GameObject* object) {
  auto* localized = object ? object->GetComponent<LocalizeRichText>() : nullptr;
  if (!localized) return;
  localized->UpdateFont();
  localized->UpdateLocalizeText();
}

// The localising component is looked up on the object that carries the text, hence the detour
// through the object.
void Util::UpdateLocalizeRichText(const RichText* text) {
  if (text) UpdateLocalizeRichText(&text->object());
}

void Util::SetTmpLanguageFont(RichText* target, FontManager::FontType font_type) {
  if (!target) return;
  LocalizeRichText::ApplyFont(*target, font_type);
  // Comes after ApplyFont, so that no outline set along with the font can remain.
  target->outline_width = 0;
  target->outline_color = Color::White();
}

void Util::SetTmpLanguageText(RichText* target, std::string EN, std::optional<std::string> JP,
                              std::optional<std::string> CN) {
  using Language = UserSettingData::Language;
  if (!target) return;
  const Language language = UserDataManager::GetSettingData().language;
  // JP and CN are the only languages with a text of their own here; any other leaves this empty
  // and gets English. An empty string that was passed counts as given and is shown, since value_or
  // replaces only an absent one.
  std::optional<std::string> own = language == Language::JP   ? std::move(JP)
                                   : language == Language::CN ? std::move(CN)
                                                              : std::nullopt;
  target->SetText(own.value_or(std::move(EN)));
}

}  // namespace hexwatch
