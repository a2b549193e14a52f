/*
 * Runs BuildItems on one plain item and two item patterns for units, then checks the ids, texts
 * and icons that come out. A first step stands in for the units and their names, which BuildItems
 * needs before it starts, and a last step looks at the texts while the build still holds them.
 */
#include "assets/asset_lists.h"
#include "builder/items/item_step.h"
#include "builder/text/text_tables.h"
#include "builder_test.h"
#include "data/master/service_rows.h"

namespace hexwatch {
namespace {

using Category = EnumLocalize::Category;
using Item = ApiResponseMasterItemData;

using ItemsTest = BuilderTest;

TEST_F(ItemsTest, OwnableUnitsGetItemsOfTheirOwnAndGroupsShareOne) {
  Source("art/items/dot.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="2" height="2"></svg>)");
  Source("tables/items.yaml", "- {id: 3, icon: {shape: dot}, name: Coins, info: Money}");
  // The id in a pattern is a base to which the unit's id is added, so 90000 and unit 5 give 90005.
  // With per_group the group's id is added instead.
  Source("tables/unit_items.yaml", R"(
tone_by_rarity: {0: red}
glyph_by_class: {0: star}
items:
  - {id: 90000, icon: {shape: dot}, name: "Memory of {unit}", info: x}
  - {id: 110000, per_group: true, icon: {shape: dot}, name: x, info: x})");
  const auto add_units = [](Build& build) {
    // Units 5 and 6 share group 5 and so share item 110005. Unit 90001 gets no item from either
    // pattern.
    const char* units = "[{id: 5, group_id: 5}, {id: 6, group_id: 5}, {id: 90001}]";
    build.Publish(Destination::Master("master_units"), ParseYaml(units, "").ToJson(), {});
    build.Texts().Add(Category::CHARACTER, 500, {"ミラ", "Mira", "米拉"}, {});
    build.Texts().Add(Category::CHARACTER, 600, {"ノア", "Noa", "诺亚"}, {});
  };
  const auto check_name = [](Build& build) {
    // A text's number is the id times 100, here 90006 * 100. The pattern has one wording for all
    // languages, so the Chinese text keeps the English words around the unit's Chinese name.
    EXPECT_EQ(build.Texts().Find(Category::ITEM, 9000600).value().zh, "Memory of 诺亚");
  };
  ASSERT_THAT(Run({add_units, BuildItems, check_name}), testing::IsEmpty());

  const std::vector<Item> items = *FromJsonText<std::vector<Item>>(Output("masters/master_items.json").value());
  const auto icons = ItemIconImages::Decode(Download("ItemIcon/ItemIconImages.asset"), "");
  std::vector<std::pair<int, int>> ids_and_params;
  for (const Item& item : items) {
    ids_and_params.emplace_back(item.id, item.param);
    EXPECT_TRUE(icons->sprite_dic.contains(item.id));
  }
  // `param` leads back to the unit or group that the item was made for, and stays 0 for the plain
  // item from items.yaml.
  EXPECT_EQ(ids_and_params, (std::vector<std::pair<int, int>>{{3, 0}, {90005, 5}, {90006, 6}, {110005, 5}}));
}

}  // namespace
}  // namespace hexwatch
