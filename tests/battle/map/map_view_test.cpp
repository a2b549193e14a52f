/*
 * Shows built stages in the real battle/map layout, drawn offscreen, and checks what the player
 * would see: chips, camera, lights, highlights and effects. A test loads a stage with Load, hands
 * it to the managers with Show, and lets frames pass with Run before it looks at the scene or
 * captures it. The managers are singletons that the layout creates, so they can be used once Load
 * has run. Several tests also save a picture for the eye, which takes no part in the checks.
 */
#include "assets/battle_resource_manager.h"
#include "assets/resource_manager.h"
#include "battle/components.h"
#include "battle/flow/update_manager.h"
#include "battle/map/camera_manager.h"
#include "battle/map/color_hex_manager.h"
#include "battle/map/drawers/info_hex_drawer.h"
#include "battle/map/logic_map_manager.h"
#include "battle/map/logic_map_view.h"
#include "battle/map/vfx_manager.h"
#include "battle/map/visual_map_manager.h"
#include "data/battle/hex/hex_utility.h"
#include "data/battle/stage_data.h"
#include "engine/motion/particle_system.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/renderer.h"
#include "engine/ui/rich_text.h"
#include "support/common_test.h"
#include "support/drawing_test.h"

namespace hexwatch {
namespace {

// Runs the layout battle/map on the built content. Stages reach it through the real loader.
class MapViewTest : private OffscreenContext, public CommonTest {
 protected:
  MapViewTest();

  // In the order in which the party scene does it.
  std::shared_ptr<StageData> Load(const std::string& name);
  // As the battle's set-up does it.
  static void Show(const StageData& stage);
  // With the battle's dispatcher.
  void Run(int steps);

  static GameObject* Find(std::string_view name) { return World::Instance().Find(name); }
  static BattleResourceManager& Assets() { return BattleResourceManager::Instance(); }
};

MapViewTest::MapViewTest() {
  RegisterBattleComponents(Shared<ComponentRegistry>());
  // Load looks up the scenery and its chips in this data, so it has to be there first.
  Assets().LoadVisualMapData();
}

std::shared_ptr<StageData> MapViewTest::Load(const std::string& name) {
  using Manager = BattleResourceManager;
  // Only the first call in a test puts files in place, starts the loader and builds the scene. A
  // later call reuses them, so it can count only on the files of the stage named first.
  if (!UpdateManager::instance()) {
    for (const char* prefix :
         {Manager::kStagePrefix, Manager::kMapPrefix, Manager::kEnemyWavePrefix, Manager::kVisualSettingPrefix}) {
      PutBuilt(prefix + name);
    }
    for (const auto& [scenery, groups] : Assets().GetVisualMapData()->mDictAssetLoadHexChipPath) {
      if (!scenery.ends_with(name)) continue;
      PutBuilt(Manager::kSceneryPrefix + scenery);
      for (const std::string& chip : Assets().GetVisualMapData()->GetHexChipList(scenery)) PutBuilt(chip);
    }
    PutBuilt(ResourceManager::ASSET_NAME_AUDIO_FILE_LIST);
    StartLoader();
    ResourceManager::Instance().LoadAudioFileList();
    // Creates the UpdateManager, which the check above takes as the sign that the scene exists.
    Build("{SetupManager: {}, UpdateManager: {}, children: [{use: battle/map}]}");
  }
  Assets().LoadStageData(name);
  // The stage must have arrived before it can be asked which scenery it uses, hence two rounds of
  // loading.
  Settle();
  const std::shared_ptr<StageData> stage = Assets().GetStageData(name);
  Assets().LoadVisualMapObject(stage->GetVisualMapName());
  // Lets go of the chips of a stage shown earlier before this one's are requested.
  Assets().AllReleaseHexChip();
  for (const std::string& chip : Assets().GetVisualMapData()->GetHexChipList(stage->GetVisualMapName()))
    Assets().LoadHexChip(chip);
  Settle();
  Assets().SetHexChipObjects();
  return stage;
}

// Needs a stage with a visual setting, which is read unchecked for the camera. It may be called
// again on the same scene once the earlier stage has been cleaned up.
void MapViewTest::Show(const StageData& stage) {
  LogicMapManager::Setup();
  LogicMapManager::instance()->SetStageData(stage);
  CameraManager::Setup();
  CameraManager::instance()->ResetCamera(stage.mVisualMapSetting->mCameraDistance,
                                         stage.mVisualMapSetting->mCameraZPosition);
  VisualMapManager::instance()->ResetVisualMap(stage);
  ColorHexManager::instance()->InitColorHexs();
}

void MapViewTest::Run(int steps) {
  for (int i = 0; i < steps; ++i) {
    // Step alone advances the engine but leaves out the battle's dispatcher, so what the managers
    // do per frame needs this call as well.
    UpdateManager::instance()->UpdateScene();
    Step();
  }
}

Bitmap Capture() { return Renderer::Instance().Capture(); }
Camera& MapCamera() { return *CameraManager::instance()->MapCamera; }

// Of what the cell's chip or block shows, in the world.
float SurfaceHeight(GameObject& block) {
  float top = std::numeric_limits<float>::lowest();
  for (const MeshVertex& vertex : block.GetComponent<MeshRenderer>()->mesh->vertices) {
    // Takes only vertices that face straight up and lie outside the middle of the cell, so that
    // what stands there is not taken for ground.
    if (vertex.normal.y > 0.99f && glm::length(Vec2(vertex.position.x, vertex.position.z)) > 0.7f) {
      const float y = block.transform().LocalToWorld(vertex.position).y;
      // Points at 1.1 or above are scenery, since high ground lies at 1. If nothing qualifies, the
      // lowest float is returned and the comparison fails.
      top = y < 1.1f ? std::max(top, y) : top;
    }
  }
  return top;
}

class ThemeTest : public MapViewTest, public testing::WithParamInterface<const char*> {};

TEST_P(ThemeTest, DressesEveryCellAndFillsTheScreenInEveryPose) {
  const auto stage = Load(fmt::format("sample_{}", GetParam()));
  Show(*stage);
  Run(2);
  SavePicture(fmt::format("map_{}", GetParam()), Capture());

  EXPECT_THAT(Find("HexSimple")->GetComponentsInChildren<MeshRenderer>(IncludeInactive::No), testing::IsEmpty());
  const LogicMapData& map = *stage->mLogicMapData;
  CellTable<int>(map.GetMapWidth(), map.GetMapHeight()).ForEachCell([&](Cell cell) {
    GameObject* chip = Find(fmt::format("Hex {} {}", cell.col, cell.row));
    ASSERT_TRUE(chip);
    const CELL_ID kind = map.GetMapCellID(cell);
    if (kind == CELL_ID::ROAD_OXO || kind == CELL_ID::WALL_XOX) {
      EXPECT_NEAR(SurfaceHeight(*chip), HEX_DEFINES::IsHigh(kind) ? 1 : 0, 0.05f) << chip->name();
    }
    const Vec2 center = MapCamera().WorldToScreenPoint(HexUtility::ColRow2Pos(cell));
    EXPECT_TRUE((Rect{{100, 240}, {1820, 900}}).Contains(center)) << chip->name() << " would lie under the HUD";
  });

  // The land must reach past the corners, or the background shows.
  MapCamera().background = {1, 0, 1};
  const Cell last{map.GetMapWidth() - 1, map.GetMapHeight() - 1};
  // A wide and a narrow screen, about 2.22 and 1.33 to one; the camera widens its view on narrow
  // ones, so both need a look.
  for (const IVec2& size : {IVec2(400, 180), IVec2(240, 180)}) {
    Screen::SetSize(size);
    for (const Vec3& aim : {Vec3(), HexUtility::ColRow2Pos(0, 0), HexUtility::ColRow2Pos(last)}) {
      CameraManager::instance()->SetCaracterSelectCamera(true, aim);
      Run(20);
      // A single pixel of pure magenta is a gap in the land and fails the test.
      EXPECT_EQ(std::ranges::count(Capture().pixels, Pixel{255, 0, 255, 255}), 0) << size.x << " at " << aim.x;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Samples, ThemeTest, testing::Values("forest", "snow", "desert", "volcano", "dusk", "keep"));

TEST_F(MapViewTest, AStageIsShownReleasedAndShownAgain) {
  Show(*Load("sample_snow"));
  Run(1);
  // The count to compare with after the second showing: more would mean leftovers, fewer that
  // something was not loaded again.
  const std::size_t meshes = Find("Map")->GetComponentsInChildren<MeshRenderer>().size();
  const auto* pillars = Find("Hex 0-1: Pillar")->GetComponent<LineRenderer>();
  EXPECT_EQ(pillars->points.size(), 14);
  EXPECT_EQ(pillars->start_color, LogicMapDrawer::COLOR_START);
  EXPECT_TRUE(Find("Hex 0-0: Top")) << "an air start has a marker too";
  EXPECT_EQ(Find("Hex 8-2: Bottom")->GetComponent<LineRenderer>()->start_color, LogicMapDrawer::COLOR_GOAL);

  // The map is cleaned up first, while the data that it was built from is still loaded.
  LogicMapManager::Cleanup();
  Assets().AllReleaseData();
  Assets().AllReleaseStageData();
  Assets().AllReleaseVisualMapObject();
  Run(1);
  EXPECT_THAT(Find("LogicMap")->GetComponentsInChildren<Drawable>(), testing::IsEmpty());

  Show(*Load("sample_snow"));
  Run(1);
  EXPECT_EQ(Find("Map")->GetComponentsInChildren<MeshRenderer>().size(), meshes);
}

TEST_F(MapViewTest, ShowingAStageLogsTheSceneryAndTheOverlays) {
  std::vector<std::pair<LogLevel, std::string>> logged;
  // Listens before the stage is loaded and shown, because the lines are written along the way.
  Shared<Log>().written.Add({this, [&](const LogLine& line) { logged.emplace_back(line.level, line.Message()); }});
  Show(*Load("sample_snow"));
  for (const std::string_view text : {"Reset Visual Map; sample_snow", " Mapsize = "}) {
    EXPECT_THAT(logged, testing::Contains(testing::Pair(LogLevel::Info, testing::StartsWith(std::string(text)))))
        << text;
  }
}

TEST_F(MapViewTest, WithoutChipsTheSchematicViewShowsWithLabels) {
  const auto stage = Load("sample_keep");
  LogicMapView& view = *LogicMapManager::instance()->view;
  // Set before Show, so that the labels are wanted by the time the cells are drawn.
  view.SetShowHexLabel(true);
  Show(*stage);
  view.ShowLogicMapHex();
  InfoHexDrawer::SetInfoPrefab(view.mHexLabelPrefab);
  EXPECT_EQ(InfoHexDrawer::DrawInfoMainRoutePoint({3, 1}, 2, "wait", view.object())->name(), "Info MainRoute (3,1)");
  const auto sub_point = LineHexDrawer::DrawSubRoutePoint({4, 1}, 2, view.object());
  EXPECT_NEAR(sub_point[2]->transform().LocalToWorld(sub_point[2]->points[0]).y, 2.6f, 0.001f);
  Run(1);
  SavePicture("map_schematic", Capture());

  std::map<std::string, Vec3> labels;
  // Only active labels count. The key is the whole text, with the cell on the first line and its
  // kind below.
  for (const RichText* text : Find("HexSimple")->GetComponentsInChildren<RichText>(IncludeInactive::No)) {
    labels[text->Text()] = text->transform().WorldPosition();
  }
  EXPECT_NEAR(labels.at("2,0\nWALL\nXOX").y, 1, 0.001f);
  EXPECT_NEAR(labels.at("1,1\nROAD\nOXO").y, 0, 0.002f);
  EXPECT_EQ(labels.at("0,0\nBLANK").y, 1);
  EXPECT_FALSE(labels.contains("7,2\nHEAL\nOXO"));

  // The flag decides whether the cell's chip goes too: with false the chip of {2, 0} stays, with
  // true that of {3, 0} is destroyed.
  view.DestroySimpleHexMapOne({2, 0}, false);
  view.DestroySimpleHexMapOne({3, 0}, true);
  view.ShowVisualMapHex();
  Run(1);
  EXPECT_TRUE(Find("Hex 2 0")->IsActive());
  EXPECT_FALSE(Find("Hex 3 0"));

  stage->mVisualMapSetting.reset();
  // Called directly, because Show would read the missing setting. The manager reports the error
  // and falls back to the schematic view, although the chips were showing a moment ago.
  LogicMapManager::instance()->SetStageData(*stage);
  EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("failed: mVisualMapSetting == null")));
  EXPECT_THAT(Find("HexSimple")->GetComponentsInChildren<MeshRenderer>(IncludeInactive::No),
              testing::Not(testing::IsEmpty()));
}

TEST_F(MapViewTest, UnsetLightValuesComeFromTheSceneAndAreNeverApplied) {
  const auto stage = Load("sample_forest");
  VisualMapSetting& setting = *stage->mVisualMapSetting;
  setting.mEnvLightUse = true;
  // Range and colour are left unset on purpose: they must come out as the scene's 25 and white.
  setting.mListAddLight[0] = {.mLightUse = true, .mLightIntensity = 2, .mLightType = LightType::Spot};
  // Switched on beforehand, so that finding it off later proves that an entry not in use turns its
  // light off.
  Find("AddLight2")->SetActive(true);
  Show(*stage);
  VisualMapManager& scenery = *VisualMapManager::instance();

  // Show fills the unset value in the stage's own setting, so the setting object changes.
  EXPECT_EQ(setting.mEnvLightIntensity, scenery.GetSceneLight().mLightIntensity);
  EXPECT_LT(scenery.GetSceneLight().mLight->intensity, 1);
  const Light& lamp = *scenery.GetAddLight(0).mLight;
  EXPECT_TRUE(lamp.IsActiveAndEnabled());
  EXPECT_EQ(std::tuple(lamp.intensity, lamp.type, lamp.range, lamp.color),
            std::tuple(2, LightType::Spot, 25, Color::White()));
  EXPECT_FALSE(Find("AddLight2")->IsActive());

  const Light& sun = *scenery.GetVisualMapPrefabLight().mLight;
  const float authored = sun.intensity;
  EXPECT_EQ(setting.mStageLightIntensity, authored);
  setting.mStageLightIntensity = 3;
  setting.mStageLightEdit = true;
  scenery.SetVisualMapLighting(setting);
  EXPECT_EQ(sun.intensity, 3);
  // The setting still holds 3, but without the edit flag the light must return to its authored
  // value, which the manager therefore has to remember.
  setting.mStageLightEdit = false;
  scenery.SetVisualMapLighting(setting);
  EXPECT_EQ(sun.intensity, authored);
}

TEST_F(MapViewTest, TheCameraBlendsBetweenItsPosesInRealTime) {
  Load("sample_forest");
  CameraManager& rig = *CameraManager::instance();
  const Vec3 forward = FromEuler({50, 0, 0}) * Vec3(0, 0, 1);
  // The camera looks down at 50 degrees from 65 units behind the point (0, 0, 2), which puts it at
  // about (0, 49.8, -39.8).
  const Vec3 normal = Vec3(0, 0, 2) - forward * 65.0f;
  const Vec3 selection = Vec3(-4, 0, 2) - forward * 80.0f;
  const auto away_from = [&](Vec3 pose) { return glm::distance(rig.transform().WorldPosition(), pose); };
  rig.mAnimationTime = 1;
  rig.ResetCamera(65, 3);
  // Stops the battle's clock; the blends below must go on regardless.
  UpdateManager::SetSpeedMultiplier(0);
  EXPECT_LT(away_from(normal), 0.001f);

  rig.SetCaracterSelectCamera(true);
  Run(15);
  // Fifteen steps are a quarter of the one-second blend, yet the camera has gone only an eighth of
  // the way, because the blend starts slowly: 2 * 0.25 * 0.25 = 0.125.
  EXPECT_LT(away_from(Lerp(normal, selection, 0.125f)), 0.001f);
  rig.SetCaracterSelectCamera(true, {5, 0, 5});
  Run(1);
  EXPECT_LT(away_from(normal + Vec3(5, 0, 5)), 0.001f) << "a new goal during a blend is reached at once";
  rig.SetCaracterSelectCamera(false);
  Run(61);
  EXPECT_LT(away_from(normal), 0.001f);

  rig.mFieldOfView = 60;
  // The field of view is for 16:9 and grows on narrower screens to keep the width in sight: at
  // 4:3, tan(30) * (16/9) / (4/3) = 0.77, which is 37.6 degrees to each side of the middle, or
  // 75.2. Wider screens keep 60.
  for (const auto& [width, degrees] : {std::pair{1440, 75.2f}, {2520, 60.0f}}) {
    Screen::SetSize({width, 1080});
    Run(1);
    EXPECT_NEAR(MapCamera().field_of_view, degrees, 0.05f);
  }
}

TEST_F(MapViewTest, HighlightsPulseOnlyWhileCellsAreOfferedAndThePoolGrows) {
  Show(*Load("sample_forest"));
  ColorHexManager& hexes = *ColorHexManager::instance();
  const auto shown = [&] { return hexes.object().GetComponentsInChildren<ColorHex>(IncludeInactive::No).size(); };
  EXPECT_EQ(hexes.object().children().size(), 77);
  EXPECT_EQ(shown(), 0);

  // A reference to the live material of the first highlight, so the later checks see its changes.
  // It must stay valid while the pool grows.
  const Color& color = hexes.GetColorHexAvailable({})->mMeshRenderer->material.color;
  // The pulse follows the frame count in a cycle of 60, with its peak halfway; 30 frames later the
  // colour is back at its base.
  ASSERT_TRUE(StepUntil([] { return Time::FrameCount() % 60 == 30; }));
  Run(1);
  EXPECT_THAT(color, IsColor(1, 1, 1, 0.75f));
  Run(30);
  EXPECT_THAT(color, IsColorNear(hexes.mMaterialRangeHexAvailable.color, 0.001f));

  const LogicMapManager& map = *LogicMapManager::instance();
  for (const Cell cell : HexUtility::GetRangeHex6({2, 2}, true)) hexes.GetColorHexAvailable(map.StandingPosition(cell));
  for (const Cell cell : HexUtility::GetRangeHex6({8, 2}, true)) hexes.GetColorHexAttacker(map.StandingPosition(cell));
  for (const Cell cell : HexUtility::GetRangeHex6({5, 5}, true)) hexes.GetColorHexHealer(map.StandingPosition(cell));
  SavePicture("map_highlights", Capture());

  hexes.RemoveRangeHex();
  // More than the 77 highlights made at the start, so the pool has to grow. The earlier ones were
  // removed first, or the count would exceed 101.
  for (int i = 0; i < 101; ++i) hexes.GetColorHexHealer({});
  Run(10);
  EXPECT_EQ(shown(), 101);
  // The first highlight now serves as a healer's and must keep that colour without pulsing.
  EXPECT_EQ(color, hexes.mMaterialRangeHexHealer.color);
}

TEST_F(MapViewTest, EffectsTakeTheirDefinitionsValuesUnlessTheCallerHasItsOwn) {
  Show(*Load("sample_forest"));
  const Vec3 eye = MapCamera().transform().WorldPosition();
  const GameObject& hit = *VFXManager::SetEnemyHitVFX(eye + Vec3(0, -6, 8));
  // The point asked for is 10 units from the eye (6 down, 8 ahead), but the effect is drawn
  // nearer, at 8.
  EXPECT_NEAR(glm::distance(hit.transform().WorldPosition(), eye), 8, 0.001f);
  EXPECT_EQ(hit.layer(), 22);
  EXPECT_EQ(VFXManager::SetVFX({}, VFXOBJS::VBFF_HEAL_NOS)->transform().Scale(), Vec3(0.8f));
  const GameObject& own = *VFXManager::SetVFX({}, VFXOBJS::VBFF_HEAL_NOS, true, 4, 30);
  EXPECT_EQ(own.transform().Scale(), Vec3(4));
  EXPECT_NEAR(own.transform().EulerAngles().x, 30, 0.01f);

  const Handle<GameObject> once = VFXManager::SetVFX({}, VFXOBJS::VFX_STUN, false);
  Run(180);
  // The handle turns empty when the effect has played once and removed itself.
  EXPECT_FALSE(once);
  EXPECT_FALSE(VFXManager::SetVFX({}, VFXOBJS::VFXEND));
  EXPECT_THAT(TakeErrors(),
              testing::AllOf(testing::SizeIs(1), testing::ElementsAre(testing::HasSubstr(
                                                     "The effect " + std::to_string(static_cast<int>(VFXOBJS::VFXEND)) +
                                                     " is not defined"))));
}

TEST_F(MapViewTest, AllEffectsShowAndOnlyThoseThatSomethingRemovesLoop) {
  constexpr int kCell = 192;
  constexpr int kColumns = 10;
  constexpr int kCount = static_cast<int>(VFXOBJS::VFXEND);
  Show(*Load("sample_forest"));
  Find("Weather")->SetActive(false);
  Screen::SetSize({kCell, kCell});
  // Otherwise the manager would set its own field of view again and undo the close-up.
  CameraManager::instance()->SetEnabled(false);
  MapCamera().field_of_view = 13;
  // The reference for each effect, so nothing else in the scene may move; that is why the weather
  // is off.
  const Bitmap bare = Capture();

  Bitmap sheet(kCell * kColumns, kCell * kCount / kColumns);
  std::vector<int> looping;
  for (int id = 0; id < kCount; ++id) {
    const Handle<GameObject> effect = VFXManager::SetVFX({0, 1.2f, -2}, static_cast<VFXOBJS>(id));
    ASSERT_TRUE(effect) << id;
    // Each effect is caught while it is visible: short ones early, looping ones once they have
    // filled up.
    Step(effect->GetComponent<ParticleSystem>()->looping ? 40 : (id <= 3 ? 8 : 17));
    const Bitmap picture = Capture();
    EXPECT_FALSE(picture == bare) << id;
    // Effect 26, for example, goes to column 6 of row 2, at (1152, 384).
    sheet.Paste(picture, {0, 0, kCell, kCell}, id % kColumns * kCell, id / kColumns * kCell);
    // An effect that is still there after 150 more steps counts as looping and is destroyed by
    // hand, so that it does not show in the next picture.
    if (StepUntil([&] { return !effect; }, 150)) continue;
    looping.push_back(id);
    effect->Destroy();
  }
  // These are positions in VFXOBJS, so inserting or moving an effect there changes this list.
  EXPECT_THAT(looping, testing::ElementsAre(8, 9, 10, 12, 13, 14, 15, 16, 17, 18, 19, 26));
  SavePicture("effects", sheet);
}

}  // namespace
}  // namespace hexwatch
