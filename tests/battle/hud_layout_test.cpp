// Where the battle's controls and numbers stand against what the common scene lays over every screen.
#include "battle/components.h"
#include "engine/platform/screen.h"
#include "engine/scene/component_type.h"
#include "engine/ui/hit_test.h"
#include "framework/common/common_scene.h"
#include "support/common_test.h"

namespace hexwatch {
namespace {

class HudLayoutTest : public CommonTest {
 protected:
  HudLayoutTest() {
    RegisterBattleComponents(Shared<ComponentRegistry>());
    Boot();
    // The dispatchers come first, as on the battle's scene, for the HUD's parts to join.
    hud = &Place("{anchor: fill, SetupManager: {}, UpdateManager: {}, children: [{use: battle/hud/hud}]}");
  }

  GameObject* hud = nullptr;
};

// The battle keeps in touch with the server every half minute, and the strip that says so then must leave the
// battle's numbers and controls in sight: the counters and buttons at the top, the cost, the places left and the
// row of twelve unit panels at the foot.
TEST_F(HudLayoutTest, TheConnectingStripCoversNothingOfTheBattle) {
  CommonScene::ShowConnecting();
  for (const Vec2& pixels : {Vec2(1920, 1080), Vec2(2400, 1080), Vec2(1680, 1050), Vec2(1440, 1080)}) {
    Screen::SetSize(pixels);
    Step();
    const Rect strip = *ScreenRectOf(*FindShown("Connecting"));
    for (const char* part :
         {"ExitView", "EnemyKills", "Life", "PlaySpeed", "PauseButton", "Cost", "Sortie", "UnitPanelHolder"}) {
      const Rect rect = *ScreenRectOf(*hud->Find(part));
      EXPECT_TRUE(strip.Intersection(rect).IsEmpty()) << part << " at " << pixels.x << " x " << pixels.y;
    }
  }
}

}  // namespace
}  // namespace hexwatch
