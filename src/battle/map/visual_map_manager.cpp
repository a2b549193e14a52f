/*
 * Swaps the scenery prefab under this object and applies a stage's light values to three kinds of
 * light. The values that each light had at first are recorded in MyLightParam: for the scene's
 * lights when this object is created, for the scenery's light whenever a prefab is attached.
 * Settings then have their gaps filled from these records before they are written to the lights.
 * The records must therefore be taken before any lighting is applied, or they would hold an
 * earlier stage's values.
 */
#include "battle/map/visual_map_manager.h"

#include "assets/battle_resource_manager.h"
#include "data/battle/stage_data.h"
#include "engine/render/light.h"

namespace hexwatch {
namespace {

using LightParam = VisualMapManager::MyLightParam;

constexpr const char* kDefaultScenery = "Forest";
constexpr std::string_view kSceneryLightName = "Directional Light";
constexpr int kMaxAddLights = 10;

// The marker is compared exactly, so a setting that really wants the marker's value can't be told
// from an unset one.
void FillUnset(float& value, float with) { value = value == kUnsetLightValue ? with : value; }
void FillUnset(Vec3& value, Vec3 with) { value = value == kUnsetLightVector ? with : value; }
void FillUnset(Color& value, Color with) { value = value == kUnsetLightColor ? with : value; }

void SetBeam(Light& light, float intensity, Color color, Vec3 euler_angles) {
  light.intensity = intensity;
  light.color = color;
  light.transform().SetEulerAngles(euler_angles);
}

// The light is null when there is no scenery, or when it has no object of the expected name.
void LightStage(Light* light, const VisualMapSetting& vms) {
  if (!light) return;
  SetBeam(*light, vms.mStageLightIntensity, vms.mStageLightColor, vms.mStageLightDir);
  light->shadows = vms.mStageLightShadow;
  light->shadow_strength = vms.mStageLightShadowStrength;
}

void LightEnvironment(const LightParam& scene, const VisualMapSetting& vms) {
  if (!scene.mLight) return;
  // A light that is switched off keeps its former values, since nothing is written to it.
  scene.mObj->SetActive(vms.mEnvLightUse);
  if (vms.mEnvLightUse) SetBeam(*scene.mLight, vms.mEnvLightIntensity, vms.mEnvLightColor, vms.mEnvLightDir);
}

void LightAdditional(const LightParam& scene, const VisualMapAddLight& wanted) {
  if (!scene.mLight) return;
  scene.mObj->SetActive(wanted.mLightUse);
  // The remaining values matter only for a light in use, so an unused one is left as it was.
  if (!wanted.mLightUse) return;
  Light& light = *scene.mLight;
  SetBeam(light, wanted.mLightIntensity, wanted.mLightColor, wanted.mLightDir);
  light.shadows = wanted.mLightShadow;
  light.shadow_strength = wanted.mLightShadowStrength;
  light.type = wanted.mLightType;
  light.range = wanted.mLightRange;
  light.spot_angle = wanted.mLightAngle;
  light.transform().SetWorldPosition(wanted.mLightPos);
}

}  // namespace

// Without an object or a light on it, the record keeps its defaults, such as intensity 0 and range
// 10. Later code tests mLight to tell such a record from a real one.
VisualMapManager::MyLightParam::MyLightParam(GameObject* object)
    : mObj(object), mLight(object ? object->GetComponent<Light>() : nullptr) {
  if (!mLight) return;
  mLightPos = object->transform().LocalPosition();
  mLightDir = object->transform().EulerAngles();
  mLightIntensity = mLight->intensity;
  mLightColor = mLight->color;
  mLightShadow = mLight->shadows;
  mLightShadowStrength = mLight->shadow_strength;
  mLightType = mLight->type;
  mLightRange = mLight->range;
  mLightAngle = mLight->spot_angle;
}

void VisualMapManager::OnCreate() {
  BattleInstances::Claim(this);
  mSceneLight = MyLightParam(mObjSceneLight);
  for (int number = 1; number <= kMaxAddLights; ++number) {
    GameObject* light = mObjAddLights->FindChild(fmt::format("AddLight{}", number));
    // The first gap ends the search: with AddLight1, AddLight2 and AddLight4, the list holds two
    // lights. This keeps the index equal to the number less one.
    if (!light) break;
    mListAddLight.emplace_back(light);
  }
}

VisualMapManager::MyLightParam VisualMapManager::GetAddLight(int no) const {
  return InRange(no, mListAddLight) ? mListAddLight[no] : MyLightParam();
}

GameObject* VisualMapManager::ResetVisualMap(const StageData& stageData) {
  const std::string name = stageData.GetVisualMapName();
  // A stage that names no scenery gets the default one, so the prefab is looked up under a name in
  // either case.
  const auto prefab = BattleResourceManager::Instance().GetVisualMapPrefab(name.empty() ? kDefaultScenery : name);
  return AttachVisualMapPrefabToStage(stageData, prefab.get());
}

GameObject* VisualMapManager::AttachVisualMapPrefabToStage(const StageData& stageData, const Template* prefab) {
  LOG_INFO("Reset Visual Map; {} {}", stageData.StageName, prefab ? prefab->path : "");
  if (mObjVisualMap) {
    // Switched off first, so that the old scenery is no longer active when the new one is
    // instantiated.
    mObjVisualMap->SetActive(false);
    mObjVisualMap->Destroy();
  }
  mObjVisualMap = prefab ? prefab->Instantiate(&object()) : nullptr;
  // Has to come between the instantiation and the lighting below, which overwrites the light's
  // authored values.
  mVisualMapPrefabLight = MyLightParam(mObjVisualMap ? mObjVisualMap->Find(kSceneryLightName) : nullptr);
  // The setting is reached through a pointer, so filling it changes the stage's own object
  // although the stage is const. Whoever reads that setting afterwards finds real values in place
  // of the markers.
  if (VisualMapSetting* vms = stageData.mVisualMapSetting.get()) {
    FillUnsetLights(*vms);
    SetVisualMapView(*vms);
    SetVisualMapLighting(*vms);
  }
  return mObjVisualMap;
}

void VisualMapManager::SetVisualMapView(const VisualMapSetting& vms) {
  if (!mObjVisualMap) return;
  Transform& scenery = mObjVisualMap->transform();
  scenery.SetLocalPosition(vms.mVisualMapPos);
  scenery.SetScale(vms.mVisualMapScale);
  scenery.SetEulerAngles({0, vms.mVisualMapRotationY, 0});
}

void VisualMapManager::SetVisualMapLighting(const VisualMapSetting& vms) {
  // A copy is filled here, so a caller's setting keeps its markers.
  VisualMapSetting filled = vms;
  FillUnsetLights(filled);
  LightStage(mVisualMapPrefabLight.mLight, filled);
  LightEnvironment(mSceneLight, filled);
  // A setting may list more lights than the scene has. The surplus entries get an empty record,
  // which LightAdditional passes over.
  for (int no = 0; no < std::ssize(filled.mListAddLight); ++no)
    LightAdditional(GetAddLight(no), filled.mListAddLight[no]);
}

// Treats the stage light as a whole: unless its edit flag is set, all five values come from the
// scenery, whatever the setting holds. The environment and additional lights are filled value by
// value instead, so a setting may give a colour and leave the intensity open.
void VisualMapManager::FillUnsetLights(VisualMapSetting& vms) const {
  if (!vms.mStageLightEdit) {
    const MyLightParam& authored = mVisualMapPrefabLight;
    vms.mStageLightIntensity = authored.mLightIntensity;
    vms.mStageLightDir = authored.mLightDir;
    vms.mStageLightColor = authored.mLightColor;
    vms.mStageLightShadow = authored.mLightShadow;
    vms.mStageLightShadowStrength = authored.mLightShadowStrength;
  }
  FillUnset(vms.mEnvLightIntensity, mSceneLight.mLightIntensity);
  FillUnset(vms.mEnvLightDir, mSceneLight.mLightDir);
  FillUnset(vms.mEnvLightColor, mSceneLight.mLightColor);
  for (int no = 0; no < std::ssize(vms.mListAddLight); ++no) {
    VisualMapAddLight& light = vms.mListAddLight[no];
    const MyLightParam scene = GetAddLight(no);
    // An unset intensity beside a scene light of 0.8 becomes 0.8, while a given 0.3 stays. The use
    // flag, the shadow kind and the light type have no marker here and are taken as the setting
    // has them.
    FillUnset(light.mLightIntensity, scene.mLightIntensity);
    FillUnset(light.mLightColor, scene.mLightColor);
    FillUnset(light.mLightShadowStrength, scene.mLightShadowStrength);
    FillUnset(light.mLightDir, scene.mLightDir);
    FillUnset(light.mLightPos, scene.mLightPos);
    FillUnset(light.mLightRange, scene.mLightRange);
    FillUnset(light.mLightAngle, scene.mLightAngle);
  }
}

}  // namespace hexwatch
