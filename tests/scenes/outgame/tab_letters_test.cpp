// The settings' and the warehouse's tabs as their layouts build them: the selected tab lettered white and the others
// black, as the tab is changed.
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/toggle.h"
#include "scenes/components.h"
#include "scenes/outgame/setting/ui_setting.h"
#include "scenes/outgame/warehouse/ui_warehouse.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

class TabLettersTest : public CommonTest {
 protected:
  TabLettersTest() {
    RegisterSceneComponents(Shared<ComponentRegistry>());
    Boot();
  }

  static Color Expected(int tab, int selected) { return tab == selected ? Color::White() : Color::Black(); }

  // The lettered caption is the only one that a tab shows, selected or not: no second caption lies over it.
  static void ExpectOnlyCaption(const RichText& caption, GameObject& tab) {
    const auto shown = tab.GetComponentsInChildren<RichText>(IncludeInactive::No);
    EXPECT_THAT(shown, testing::ElementsAre(&caption)) << tab.name();
  }
};

TEST_F(TabLettersTest, SettingsLetterTheSelectedTabWhiteAndTheOthersBlack) {
  Place("{use: scenes/Setting}");
  auto& panel = *FindShown("SettingPanel")->GetComponent<UISetting>();
  ASSERT_EQ(panel.tab_text_array.size(), 3u);
  ASSERT_EQ(panel.tab_icon_array.size(), 3u);
  for (const int selected : {0, 1, 2}) {
    Click(fmt::format("TabButton0{}", selected + 1));
    ASSERT_EQ(panel.TabIndex(), selected);
    for (int tab = 0; tab < 3; ++tab) {
      EXPECT_EQ(panel.tab_text_array[tab]->GetColor(), Expected(tab, selected)) << selected << " " << tab;
      EXPECT_EQ(panel.tab_icon_array[tab]->GetColor(), Expected(tab, selected)) << selected << " " << tab;
      ExpectOnlyCaption(*panel.tab_text_array[tab], *panel.tab_select_frame_array[tab]->parent());
    }
  }
}

TEST_F(TabLettersTest, WarehouseFiltersLetterTheSelectedOneWhiteAndTheOthersBlack) {
  Place("{use: scenes/WareHouse}");
  auto& panel = *FindShown("WareHousePanel")->GetComponent<UIWareHouse>();
  ASSERT_EQ(panel.filter_text_array.size(), 4u);
  for (const int selected : {0, 2, 1, 3}) {
    panel.filter_toggle_array[selected]->SetOn(true);
    for (int filter = 0; filter < 4; ++filter)
      EXPECT_EQ(panel.filter_text_array[filter]->GetColor(), Expected(filter, selected)) << selected << " " << filter;
    for (int filter = 0; filter < 4; ++filter)
      ExpectOnlyCaption(*panel.filter_text_array[filter], panel.filter_toggle_array[filter]->object());
  }
}

}  // namespace
}  // namespace hexwatch
