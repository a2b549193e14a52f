// What the draw presentation and the result tiles write to the log when a part of them is missing or is used.
#include "engine/render/camera.h"
#include "engine/scene/component_type.h"
#include "scenes/gacha_shop/components.h"
#include "scenes/gacha_shop/gacha/bar_visual.h"
#include "scenes/gacha_shop/gacha/card_manager.h"
#include "scenes/gacha_shop/gacha/gacha_performance.h"
#include "scenes/gacha_shop/gacha/gacha_visual.h"
#include "scenes/gacha_shop/result/result_panel.h"
#include "support/engine_test.h"
#include "support/logged_lines.h"

namespace hexwatch {
namespace {

using namespace gacha;

class PresentationLogTest : public EngineTest {
 protected:
  PresentationLogTest() { RegisterGachaShopComponents(Shared<ComponentRegistry>()); }

  // As a member it exists before the constructor's body runs, so it is ready ahead of anything
  // that a test builds.
  LoggedLines log;
};

TEST_F(PresentationLogTest, EachLineHasItsLevel) {
  // Only the visual and its two cameras are bound. The presentation can therefore be started,
  // while the visual's remaining references are missing and bring out the failure lines.
  auto& performance = *Build(R"(
GachaPerformance: {mGachaVisual: Visual}
children:
  - name: Visual
    GachaVisual: {_auraCamera: Aura, _particleCamera: Particles}
    children: [{name: Aura, Camera: {}}, {name: Particles, Camera: {}}]
)")
                           .GetComponent<GachaPerformance>();
  Step();
  performance.StartSingleGacha(Color::White(), 0, 1);
  Step();
  // The tap comes a step after the start, so it reaches a running presentation and brings the
  // lines "Tap" and "  Next".
  Tap({960, 540});
  performance.mGachaVisual->ResetRenderTextures();
  // The null arguments and the unbound fields make the setup fail, which has to end in a log line
  // and not in a crash.
  Build("{CardManager: {}}").GetComponent<CardManager>()->Setup(Color::White(), nullptr, nullptr, nullptr, nullptr, 1);
  Build("{BarVisual: {}}").GetComponent<BarVisual>()->Initialize();
  auto& tile = *Build("{ResultPanel: {}}").GetComponent<ResultPanel>();
  // Both values lie outside one to six stars, but they are logged differently: 0 as information
  // and 7 as a warning.
  tile.setStarNum(0);
  tile.setStarNum(7);
  // Each part that this test leaves unbound is named once as its object is built, and the visual cannot set its
  // callback without them.
  const std::pair<std::string_view, std::vector<std::string_view>> unbound[] = {
      {"GachaVisual", {"mStartIndicator", "mBarVisual"}},
      {"CardManager", {"_body", "_class", "_icon", "_base", "_stain", "_gloss", "_particle"}},
      {"BarVisual",
       {"_mask", "_aura", "mImageWord0", "mImageWord1", "_starsHolder", "_hand", "_handImage", "_cardTemplate",
        "_cardHome", "_cardHolder", "_auraImage", "_particleImage"}},
      {"ResultPanel",
       {"mObjNew", "mImgBG", "mRtfClass", "mImgClassIcon", "mImgMemory", "mImgCharacter", "mTmpNameText",
        "mTmpMemoryText"}},
  };
  // The callback failure comes on top of the 29 unbound references, so exactly 30 errors are
  // expected, in whatever order. The panel's list of stars is also empty here, yet it is not among
  // them.
  std::vector<testing::Matcher<const std::string&>> errors{testing::HasSubstr("GachaVisual.SetCallback failed.")};
  for (const auto& [component, fields] : unbound) {
    for (const std::string_view field : fields)
      errors.push_back(testing::HasSubstr(fmt::format("{}: {}: a required reference is not bound", component, field)));
  }
  EXPECT_THAT(TakeErrors(), testing::UnorderedElementsAreArray(errors));

  const std::pair<LogLevel, std::string_view> lines[] = {
      {LogLevel::Info, "Start Single Gacha"},
      {LogLevel::Info, "GachaVisual initialize failed."},
      {LogLevel::Info, "Tap"},
      {LogLevel::Info, "  Next"},
      {LogLevel::Info, "RenderTexture size:"},
      {LogLevel::Info, "CardManager initialize failed."},
      {LogLevel::Info, "_section is null"},
      {LogLevel::Info, "Rarity: 0"},
      {LogLevel::Warning, "Rarity: 7"},
  };
  const std::vector<LoggedLine> logged = log.Take();
  for (const auto& [level, text] : lines) {
    // The first check accepts a longer line, such as one with a size after "RenderTexture size:".
    // The second refuses a line with exactly this text at another level, so a message logged twice
    // with different levels fails.
    EXPECT_THAT(logged, testing::Contains(LineAt(level, testing::StartsWith(std::string(text))))) << text;
    EXPECT_THAT(logged, testing::Not(testing::Contains(LineAt(testing::Ne(level), std::string(text))))) << text;
  }
}

}  // namespace
}  // namespace hexwatch
