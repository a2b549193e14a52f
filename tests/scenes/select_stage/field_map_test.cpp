#include "scenes/outgame/select_stage/ui_select_stage.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/common/common_scene.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

using Field = UserStoryData::FieldStatus;
using testing::ElementsAre;

// Field 1 is the root; 2 and 3 are reached through it, and 4 through 3, which is closed.
class FieldMapTest : public CommonTest {
 protected:
  FieldMapTest() {
    Shared<ComponentRegistry>().Add<UISelectStage, UIStageObject>();
    server.Put("StoryCategoryMaster.asset",
               R"({"story_category_data_list": [{"StoryCategoryID": 1, "UseStoryBanner": true}]})");
    server.Put("StoryMaster.asset",
               R"({"story_data_list": [{"StoryCategoryID": 1, "StoryID": 100, "FieldBackgroundName": "isle"}]})");
    server.Put("StoryFieldMaster.asset", R"({"field_data_list": [
        {"StoryID": 100, "StoryFieldID": 1, "PosX": 400, "PosY": -400, "SymbolPrefabName": "keep"},
        {"StoryID": 100, "StoryFieldID": 2, "LinkFieldID": 1, "PosX": 1400, "PosY": -400, "SymbolPrefabName": "keep"},
        {"StoryID": 100, "StoryFieldID": 3, "LinkFieldID": 1, "PosX": 400, "PosY": -900, "SymbolPrefabName": "keep"},
        {"StoryID": 100, "StoryFieldID": 4, "LinkFieldID": 3, "PosX": 900, "PosY": -900, "SymbolPrefabName": "keep"}]})");
    server.Put("FieldSymbolObject_keep", R"("select_stage/symbols/keep")");
    // Larger than the view on every shape of screen, and taller by less on a 4:3 screen than on a 16:9 one.
    server.Put("StoryFieldBackground_isle", EncodePng(Bitmap(2400, 1600, Pixel{255, 255, 255, 255})));
    Boot();
    MasterDataManager::LoadStoryCategoryMaster();
    MasterDataManager::LoadStoryMaster();
    MasterDataManager::LoadStoryFieldMaster();
    Settle();
    MasterDataManager::LoadFieldBackground(100);
    MasterDataManager::LoadFieldSymbolObject(1);
    Settle();
    Common().keepStoryData.use_story_field_data_array = MasterDataManager::GetStoryFieldDataArray();
  }

  UISelectStage& OpenMap(std::vector<Field> statuses) {
    for (int id = 1; id <= std::ssize(statuses); ++id) UserDataManager::UpdateFieldStatus(id, statuses[id - 1]);
    auto& map = Place<UISelectStage>("{use: select_stage/field_map}");
    map.SetUIActionCallListener(Recorder("FieldID"));
    map.Init(*MasterDataManager::GetStoryData(100), 1);
    map.Show();
    return map;
  }

  static std::vector<bool> Shown(const UISelectStage& map) {
    std::vector<bool> shown;
    for (const auto& symbol : map.Symbols()) shown.push_back(symbol->object().IsActive());
    return shown;
  }

  static float LineLength(const UISelectStage& map, int symbol, int line) {
    return map.Symbols()[symbol]->GetLinkLineParamArray()[line].line_rect_transform->transform().SizeDelta().x;
  }
};

TEST_F(FieldMapTest, RevealsNewFieldsOneLineASecondAndThenLetsThemBeTapped) {
  UISelectStage& map = OpenMap({Field::OPEN, Field::OPEN_BEFORE, Field::OPEN_BEFORE, Field::CLOSE});
  EXPECT_THAT(Shown(map), ElementsAre(true, false, false, false));

  map.StartSymbolOpen();
  EXPECT_THAT(actions, ElementsAre("SymbolOpen"));
  // Both are new from now on, so leaving the scene does not show them again.
  EXPECT_EQ(UserDataManager::GetFieldStatus(2), Field::OPEN_NEW);
  EXPECT_EQ(UserDataManager::GetFieldStatus(3), Field::OPEN_NEW);
  const float full = glm::length(map.Symbols()[1]->GetPosition() - map.Symbols()[0]->GetPosition());

  Step(30);  // Half a second: the first line is on its way, the fields are still hidden.
  EXPECT_GT(LineLength(map, 0, 0), 0.5f * full);
  EXPECT_LT(LineLength(map, 0, 0), full);
  EXPECT_THAT(Shown(map), ElementsAre(true, false, false, false));
  Click("StageButton");
  EXPECT_THAT(actions, ElementsAre("SymbolOpen"));

  Step(32);  // The first line has arrived and the second is growing.
  EXPECT_FLOAT_EQ(LineLength(map, 0, 0), full);
  EXPECT_THAT(Shown(map), ElementsAre(true, true, false, false));
  ASSERT_TRUE(StepUntil([&] { return !map.IsSymbolOpening(); }, 70));
  EXPECT_THAT(actions, ElementsAre("SymbolOpen", "SymbolOpenEnd"));
  EXPECT_THAT(Shown(map), ElementsAre(true, true, true, false));

  // Nothing is left to reveal; the map only refreshes.
  map.StartSymbolOpen();
  EXPECT_FALSE(map.IsSymbolOpening());
  Click("StageButton");
  EXPECT_THAT(actions, ElementsAre("SymbolOpen", "SymbolOpenEnd", "SelectField:1"));
}

TEST_F(FieldMapTest, ARootThatHasJustOpenedShowsAsNewWithoutAReveal) {
  UISelectStage& map = OpenMap({Field::OPEN_BEFORE, Field::CLOSE, Field::CLOSE, Field::CLOSE});
  EXPECT_THAT(Shown(map), ElementsAre(true, false, false, false));
  map.StartSymbolOpen();
  EXPECT_THAT(actions, ElementsAre());
  EXPECT_EQ(UserDataManager::GetFieldStatus(1), Field::OPEN_NEW);
  EXPECT_TRUE(map.Symbols()[0]->new_image_object->IsActive());
}

// The view pans to a revealed field as far as the map's edges allow, for the view that the screen's shape gives: 1920
// by 1080 on 16:9, taller on 4:3, wider on 20:9. Past an edge the pan would show bare viewport, and the scroll view
// would snap the map back under the player's first press, carrying the field away from under the tap.
TEST_F(FieldMapTest, ARevealPansInsideTheMapOnEveryShapeOfScreen) {
  struct Shape {
    Vec2 pixels;
    Vec2 centred;  // Where the content rests with field 3 shown.
  };
  UISelectStage& map = OpenMap({Field::OPEN, Field::OPEN, Field::OPEN, Field::CLOSE});
  const GameObject& content = *map.field_scroll_rect->content;
  for (const auto& [pixels, centred] :
       {Shape{{1920, 1080}, {0, 360}}, Shape{{1440, 1080}, {0, 160}}, Shape{{2400, 1080}, {0, 360}}}) {
    const std::string shape = fmt::format("{} x {}", pixels.x, pixels.y);
    Screen::SetSize(pixels);
    Step();
    UserDataManager::UpdateFieldStatus(3, Field::OPEN_BEFORE);
    map.Init(*MasterDataManager::GetStoryData(100), 1);
    map.StartSymbolOpen();
    ASSERT_TRUE(map.IsSymbolOpening()) << shape;
    // The content is placed from the map's top left: it may move left by as much as the map is wider than the view,
    // and up by as much as it is taller.
    const Vec2 room = content.transform().Size() - content.parent()->transform().Size();
    std::string outside;  // The first place past an edge.
    for (int step = 0; step < 70 && map.IsSymbolOpening(); ++step) {
      const Vec2 at = content.transform().AnchoredPosition();
      const bool inside = at.x <= 0 && at.x >= -room.x && at.y >= 0 && at.y <= room.y;
      if (!inside && outside.empty()) outside = fmt::format("at {}, {} after {} steps", at.x, at.y, step);
      Step();
    }
    EXPECT_EQ(outside, "") << shape;
    EXPECT_FALSE(map.IsSymbolOpening()) << shape;
    Step(2);
    EXPECT_EQ(content.transform().AnchoredPosition(), centred) << shape;
  }
  Screen::SetSize({1920, 1080});
}

}  // namespace
}  // namespace hexwatch
