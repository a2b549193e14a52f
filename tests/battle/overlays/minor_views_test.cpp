/*
 * Checks that the wave banner writes into a descendant found by its name, even below an
 * intermediate frame, and leaves other texts alone. The banner is built from scene text and its
 * component then answers as the shared instance.
 */
#include "battle/overlays/minor_views.h"

#include "battle/components.h"
#include "engine/ui/rich_text.h"
#include "support/engine_test.h"

namespace hexwatch {
namespace {

class WaveInformationTest : public EngineTest {
 protected:
  WaveInformationTest() { RegisterBattleComponents(Shared<ComponentRegistry>()); }
};

TEST_F(WaveInformationTest, WritesIntoItsDescendantNamedText) {
  GameObject& banner = Build(R"(
name: Banner
WaveInformation: {}
children:
  - name: Frame
    children:
      - {name: Text, RichText: {}}
)");
  auto& information = *banner.GetComponent<WaveInformation>();
  EXPECT_EQ(WaveInformation::instance(), &information);
  EXPECT_FALSE(banner.IsActive());
  // The banner has hidden itself by now, so this also shows that the text can be set while it is
  // inactive.
  information.SetWaveInformation("WAVE 2");
  information.SetActive(true);
  EXPECT_EQ(banner.Find("Text")->GetComponent<RichText>()->Text(), "WAVE 2");
}

TEST_F(WaveInformationTest, WithoutATextItShowsNothingNew) {
  GameObject& banner = Build("{name: Banner, WaveInformation: {}, children: [{name: Caption, RichText: {}}]}");
  // Caption has a RichText but another name, so the call must neither write to it nor log an
  // error.
  banner.GetComponent<WaveInformation>()->SetWaveInformation("WAVE 2");
  EXPECT_EQ(banner.Find("Caption")->GetComponent<RichText>()->Text(), "");
  EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

}  // namespace
}  // namespace hexwatch
