/*
 * Takes the flow from a scene's header to the shop and to the stamina window, over a bare Shop
 * scene and the common header and window that the fixture places. A test binds the flow to these,
 * opens the shop through OpenShop, which returns the params the shop scene received, and ends it
 * through CloseShop. Both call the flow's Update while they step, as the fixture has nothing else
 * that drives it. The last test takes the window's sub-flow alone and checks which params count as
 * a choice.
 */
#include "scenes/shared/shop_stamina_flow.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/panel/localize_rich_text.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "scenes/shared/item_icon_panel.h"
#include "scenes/shared/scene_sub_ui_stamina_recovery.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

class ShopStaminaFlowTest : public CommonTest {
 protected:
  ShopStaminaFlowTest() {
    Shared<ComponentRegistry>().Add<ItemIconPanel, UIStaminaRecovery>();
    // A root with a TemplateScene is enough for a scene that becomes ready and keeps its
    // recv_param.
    AddLayout("scenes/Shop", "{name: Shop, TemplateScene: {}}");
    Boot();
    header = &Place<UIHeader>("{use: common/header}");
    window = &Place<UIStaminaRecovery>("{use: common/stamina_recovery}");
  }

  // Runs the flow until the shop is open, and answers what it was given.
  Params OpenShop(const std::function<void()>& start) {
    start();
    EXPECT_TRUE(StepUntil([this] {
      flow.Update();
      return SceneManager::GetSceneBase(scene_name::kShop) &&
             SceneManager::GetSceneBase(scene_name::kShop)->IsReadied();
    }));
    return SceneManager::GetSceneBase(scene_name::kShop)->recv_param;
  }

  // Ending the scene is not the end of the flow: it has to be updated until it notices, and
  // shop_ends may be compared only after that.
  void CloseShop() {
    SceneManager::EndScene(scene_name::kShop);
    EXPECT_TRUE(StepUntil([this] {
      flow.Update();
      return !flow.IsShop();
    }));
  }

  ShopStaminaFlow flow;
  UIHeader* header = nullptr;
  UIStaminaRecovery* window = nullptr;
  int shop_ends = 0;
};

TEST_F(ShopStaminaFlowTest, HomeOpensTheShopOnItsTabAndComesBackWhenItCloses) {
  // Without pass_exe_scene the shop receives its tab and nothing else. StartShop names the tab
  // itself, here 0, while "SwlPlus" takes header_shop_tab, here 1.
  flow.Bind(*CommonScene::Instance(), *header, *window,
            {.pass_exe_scene = false, .header_shop_tab = 1, .on_shop_end = {this, [this] { ++shop_ends; }}});
  EXPECT_EQ(OpenShop([this] { flow.StartShop(0); }), (Params{{"TAB_INDEX", "0"}}));
  EXPECT_TRUE(flow.IsBusy());
  CloseShop();
  EXPECT_EQ(shop_ends, 1);
  EXPECT_TRUE(StepUntil(FadeManager::IsOn));

  EXPECT_EQ(OpenShop([this] { EXPECT_TRUE(flow.OnHeader("SwlPlus")); }), (Params{{"TAB_INDEX", "1"}}));
  CloseShop();
  EXPECT_EQ(shop_ends, 2);
}

TEST_F(ShopStaminaFlowTest, OtherScenesNameThemselvesAndTheStaminaPlusOpensTheWindow) {
  // The default options add EXE_SCENE, the name of the bound scene, and still send "SwlPlus" to
  // tab 1. They carry no on_shop_end, so closing has to work without one.
  flow.Bind(*CommonScene::Instance(), *header, *window, {});
  EXPECT_EQ(OpenShop([this] { EXPECT_TRUE(flow.OnHeader("SwlPlus")); }),
            (Params{{"TAB_INDEX", "1"}, {"EXE_SCENE", scene_name::kCommon}}));
  CloseShop();

  EXPECT_FALSE(window->IsShow());
  EXPECT_TRUE(flow.OnHeader("StaminaPlus"));
  EXPECT_TRUE(window->IsShow());
  // The answer tells whether the flow took the header's action; one that it does not handle is
  // left to the caller.
  EXPECT_FALSE(flow.OnHeader("Back"));
  // An OK without a count that can be read sends nothing.
  flow.StaminaListener()(*window, "OK", {{"UseItemID", "10"}, {"UseNum", "x"}});
  EXPECT_FALSE(flow.IsConnectStaminaRecovery());
  flow.StaminaListener()(*window, "Close", {});
  EXPECT_FALSE(window->IsShow());
  // This test loads no list of sounds, so the window's "CANCEL" is not found.
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("failed: name [CANCEL] not match")));
}

TEST_F(ShopStaminaFlowTest, TheSubFlowSendsNothingForAChoiceItCannotRead) {
  // The scenes without a header keep the window among their own objects.
  Build("{use: common/stamina_recovery}", &CommonScene::Instance()->object());
  SceneSubUIStaminaRecovery sub(*CommonScene::Instance());
  ASSERT_NE(sub.Window(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return sub.Window()->IsReadied(); }));
  // In turn: no id, a count that is no number, an id that is no number, and no count at all.
  for (const Params& params : {Params{{"UseNum", "1"}}, Params{{"UseItemID", "10"}, {"UseNum", "x"}},
                               Params{{"UseItemID", "ten"}, {"UseNum", "1"}}, Params{{"UseItemID", "10"}}}) {
    sub.ActionListener(*sub.Window(), "OK", params);
    EXPECT_FALSE(sub.IsEnable()) << params.Get("UseItemID") << " " << params.Get("UseNum");
  }
  // The pair holds the item's id first and the count second.
  EXPECT_EQ(SceneSubUIStaminaRecovery::ReadChoice({{"UseItemID", "1"}, {"UseNum", "3"}}), std::pair(1, 3));
}

}  // namespace
}  // namespace hexwatch
