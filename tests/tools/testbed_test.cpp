// The asset loader's test screen releases what it showed before loading anew; the editor's stage list is built from
// the stage definitions among the built-in resources.
#include <fmt/format.h>

#include "data/battle/stage_data.h"
#include "engine/core/resources.h"
#include "engine/platform/device.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "support/common_test.h"
#include "tools/components.h"
#include "tools/testbed/asset_test.h"

namespace hexwatch {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

// Tests two tools: the stage list made from files under one resource folder, and the image part of
// an asset loading screen. The screen tests follow a user's path: an address goes into the field,
// the button method starts the load, and Settle lets it finish. They then check both the sprite
// shown and the address kept in load_image_path.
class TestbedTest : public EngineTest {};

// The files go in as forest, camp, bridge, but numbers follow the sorted names, so bridge gets 0
// and forest 2. notes.txt takes no number.
TEST_F(TestbedTest, StageIdsNumberTheStagesInTheirOrder) {
  std::vector<std::string> logged;
  Shared<Log>().written.Add({this, [&](const LogLine& line) { logged.emplace_back(line.Message()); }});
  for (const char* name : {"forest", "camp", "bridge"})
    Resources::AddFile(fmt::format("Masterdata/StageData/{}.json", name), "{}");
  Resources::AddFile("Masterdata/StageData/notes.txt", "not a stage");

  EXPECT_THAT(AssetResourceUtil::LoadStageIds(),
              ElementsAre(FieldsAre("000 bridge", 0), FieldsAre("001 camp", 1), FieldsAre("002 forest", 2)));
  // ElementsAre allows no extra message, so this check has to stay before LoadStages, whose own
  // logging is not compared.
  EXPECT_THAT(logged, ElementsAre("bridge", "camp", "forest"));
  EXPECT_EQ(AssetResourceUtil::LoadStages().size(), 3u);
}

class AssetLoadTestTest : public CommonTest {
 protected:
  AssetLoadTestTest() {
    // Comes before Place because the layout names AssetLoadTest as a component.
    RegisterToolComponents(Shared<ComponentRegistry>());
    PutPicture("Texture/BG/first");
    PutPicture("Texture/BG/second");
    Boot();
    // The values under AssetLoadTest refer to children by name, so renaming a child means changing
    // both places.
    tester = &Place<AssetLoadTest>(R"(
      AssetLoadTest:
        cache_input: CacheField
        image_input: ImageField
        prefab_input: PrefabField
        download_input: DownloadField
        image: Picture
        prefab_parent: PrefabParent
        progress: Progress
      children:
        - {name: CacheField, use: kit/input_field}
        - {name: ImageField, use: kit/input_field}
        - {name: PrefabField, use: kit/input_field}
        - {name: DownloadField, use: kit/input_field}
        - {name: Picture, use: kit/picture}
        - {name: PrefabParent}
        - {name: Progress, ConnectProgress: {slider: Bar, text: Text}, children: [{name: Bar, use: kit/bar}, {name: Text, use: kit/number_text}]})");
  }

  // Returns without waiting, so a test can look at the screen between the button press and Settle.
  void LoadImage(const std::string& address) {
    tester->image_input->SetText(address);
    tester->LoadImageButton();
  }
  const Sprite* Shown() const { return tester->image->GetSprite().get(); }

  AssetLoadTest* tester = nullptr;
};

TEST_F(AssetLoadTestTest, ALoadReleasesThePictureBeforeIt) {
  const auto& resolutions = Device::Instance().desktop->resolutions;
  // An assertion, since the next lines index the list. No load has run yet, so the single entry
  // comes from setting up the fixture.
  ASSERT_EQ(resolutions.size(), 1u);
  EXPECT_TRUE(resolutions[0].first == IVec2(1920, 1080));
  EXPECT_FALSE(resolutions[0].second) << "a window, not the full screen";

  LoadImage("Texture/BG/first");
  Settle();
  EXPECT_EQ(tester->load_image_path, "Texture/BG/first");
  ASSERT_NE(Shown(), nullptr);
  // Width tells the pictures apart: 1 for the first, 2 for the second.
  EXPECT_EQ(Shown()->size.x, 1);

  // No Settle follows at once; the checks below need the moment when the old picture is gone and
  // the new one is still loading.
  LoadImage("Texture/BG/second");
  EXPECT_EQ(Shown(), nullptr) << "released before the second arrives";
  EXPECT_FALSE(HasRecord("Texture/BG/first"));
  Settle();
  EXPECT_EQ(tester->load_image_path, "Texture/BG/second");
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->size.x, 2);

  // A failed load shows nothing and keeps no address to release.
  LoadImage("Texture/BG/missing");
  Settle();
  EXPECT_EQ(tester->load_image_path, "");
  EXPECT_EQ(Shown(), nullptr);
}

}  // namespace
}  // namespace hexwatch
