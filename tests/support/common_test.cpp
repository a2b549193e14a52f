/*
 * Boots the "Common" scene against the local content server and finds, reads and taps what is on
 * the screen. The constructor points the settings at that server; Boot then offers the built text
 * files, loads the scene, starts its loader and waits for both before it loads the texts. Place
 * adds a layout under test. TextOf, CenterOf, Click and PlaceOf by path all look their object up
 * through FindShown.
 */
#include "support/common_test.h"

#include <algorithm>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/io/catalog.h"
#include "engine/io/http.h"
#include "engine/platform/screen.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/rich_text.h"
#include "framework/components.h"
#include "framework/scene/fade_manager.h"
#include "net/server_settings.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;

constexpr auto kLanguage = UserSettingData::Language::EN;
// Boot goes through these twice: to offer the files before the catalogue is fetched, and to load
// them after.
constexpr Category kBootCategories[] = {Category::UI, Category::ERROR};

// "Window/Title" splits into "Window" and "Title"; for plain "Title" the min keeps the start of
// the rest within the string, and the rest is empty. If one "Window" has no "Title" below it, the
// search goes on to the next.
GameObject* FindActiveBelow(GameObject& top, std::string_view path) {
  const std::string_view name = path.substr(0, path.find('/'));
  const std::string_view rest = path.substr(std::min(path.size(), name.size() + 1));
  GameObject* found = nullptr;
  const auto look = [&](GameObject& object) {
    if (!found && object.name() == name) found = rest.empty() ? &object : FindActiveBelow(object, rest);
  };
  top.VisitTree(look, IncludeInactive::No);
  return found;
}

}  // namespace

CommonTest::CommonTest() {
  RegisterBaseComponents(Shared<ComponentRegistry>());
  WallClock::SetVirtual(MakeDateTime({.year = 2030, .month = 5, .day = 1, .hour = 12}));
  Shared<HttpClient>().SetLockstep(true);
  // Replaces all the settings, so the catalogue's address has to be set after it.
  Shared<ServerSettings>() = *ServerSettings::ForServer(server.RootUrl());
  Shared<ServerSettings>().catalogue_url = server.CatalogUrl();
}

// Looks the address up in the built catalogue and the file by its hash, then offers the bytes
// under the same address. A missing catalogue reads as empty text, which does not parse and so
// fails the first assertion. A failed assertion leaves this method but not its caller.
void CommonTest::PutBuilt(const std::string& address) {
  const Path folder = ContentFolder() / "catalogue";
  const Result<Catalog> catalog = FromJsonText<Catalog>(ReadFile(folder / kCatalogFileName).value_or(""));
  ASSERT_TRUE(catalog) << "The content has not been built";
  const auto entry = std::ranges::find(catalog->entries, address, &CatalogEntry::address);
  ASSERT_NE(entry, catalog->entries.end()) << "The built catalogue lacks " << address;
  server.Put(address, ReadFile(folder / CatalogFilePath(entry->hash)).value());
}

// The option is set before the load, so that the scene finds it there.
void CommonTest::BootInto(std::string first_scene_name) {
  Shared<LaunchOptions>().first_scene_name = std::move(first_scene_name);
  ASSERT_TRUE(World::Instance().LoadScene(scene_name::kCommon)) << "The content has not been built";
}

void CommonTest::Boot() {
  for (const Category category : kBootCategories)
    PutBuilt(MasterDataManager::getLocalizeAssetPath(category, kLanguage));
  BootInto("");
  UserDataManager::GetSettingData().language = kLanguage;
  // The loader belongs to the scene, so it is there only after BootInto. It fetches the catalogue
  // now, so a file put later is not in it.
  Loader().Initialize();
  ASSERT_TRUE(StepUntil([] { return Common().IsReadied() && Loader().IsInitializeCompleted(); }));
  for (const Category category : kBootCategories) MasterDataManager::LoadLocalizeMaster(category, kLanguage);
  Settle();
  // Drops what the boot itself downloaded, so that a test starts with an empty list.
  Loader().ClearDownloadFileSizeList();
  FadeManager::On();
}

// Inactive panels are left out of the wait, and a layout without panels counts as ready at once.
// If the wait fails, the test is marked as failed but still gets the object.
GameObject& CommonTest::Place(std::string_view yaml) {
  GameObject& placed = Build(yaml, &Build("{name: TestScreen, use: kit/screen}"));
  Step();
  EXPECT_TRUE(StepUntil([&] {
    return std::ranges::all_of(placed.GetComponentsInChildren<UIBase>(IncludeInactive::No), &UIBase::IsReadied);
  }));
  return placed;
}

GameObject* CommonTest::FindShown(std::string_view path) {
  for (const auto& scene : World::Instance().scenes()) {
    if (GameObject* found = FindActiveBelow(scene->top(), path)) return found;
  }
  return nullptr;
}

// The text has to be on the object itself; one on a child is not found.
std::string CommonTest::TextOf(std::string_view path) {
  const GameObject* object = FindShown(path);
  const RichText* text = object ? object->GetComponent<RichText>() : nullptr;
  return text ? text->Text() : "(not shown)";
}

// For a missing object the test fails but runs on, with the centre of an empty rectangle.
Vec2 CommonTest::CenterOf(std::string_view path) {
  const GameObject* object = FindShown(path);
  const std::optional<Rect> place = object ? ScreenRectOf(*object) : std::nullopt;
  EXPECT_TRUE(place) << path << " is not on the screen";
  return place.value_or(Rect{}).Center();
}

// Divides pixels by the canvas scale: at a scale of 2, a corner at 200 pixels lies at 100.
Rect CommonTest::PlaceOf(const GameObject& object) {
  const float unit = ReferenceScale(Screen::Size());
  const Rect rect = ScreenRectOf(object).value_or(Rect{});
  return {rect.min / unit, rect.max / unit};
}

// An object that is active but off the screen gives an empty rectangle without failing the test.
Rect CommonTest::PlaceOf(std::string_view path) {
  const GameObject* object = FindShown(path);
  EXPECT_TRUE(object) << path << " is not shown";
  return object ? PlaceOf(*object) : Rect{};
}

void CommonTest::Click(std::string_view path) {
  // A step first, so that what has just been shown is in its place.
  Step();
  Tap(CenterOf(path));
  // Otherwise a tap that follows directly could fall into the lock.
  EXPECT_TRUE(StepUntil([] { return !UIBase::IsClickLocked(); }));
}

// With the param name "id", an action "Select" that carries id 3 is noted as "Select:3", and one
// without it as "Select".
UIBase::UIActionCall CommonTest::Recorder(std::string param_name) {
  return {this, [this, param_name](UIBase&, std::string_view action, const Params& params) {
            actions.push_back(std::string(action) + (params.Has(param_name) ? ":" + params.Get(param_name) : ""));
          }};
}

}  // namespace hexwatch
