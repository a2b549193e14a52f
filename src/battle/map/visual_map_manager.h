// Puts a stage's scenery around the map, and sets the lights as its visual setting asks: the stage light inside the
// scenery, the battle scene's environment light, and the scene's additional lights.
#pragma once

#include <vector>

#include "battle/battle_instances.h"
#include "engine/render/lighting.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Light;
struct StageData;
struct VisualMapSetting;

class VisualMapManager : public Component {
 public:
  // A light, and its values at the moment when this was made.
  struct MyLightParam {
    MyLightParam() = default;
    explicit MyLightParam(GameObject* object);

    Handle<GameObject> mObj;
    Handle<Light> mLight;
    Vec3 mLightPos;
    Vec3 mLightDir;
    float mLightIntensity = 0;
    Color mLightColor;
    LightShadows mLightShadow = LightShadows::None;
    float mLightShadowStrength = 1;
    LightType mLightType = LightType::Directional;
    float mLightRange = 10;
    float mLightAngle = 90;
  };

  static VisualMapManager* instance() { return BattleInstances::VisualMapManagerI(); }

  // Attaches the stage's scenery, which must have been loaded; "Forest" if it names none.
  GameObject* ResetVisualMap(const StageData& stageData);
  // Replaces the scenery, and fills the setting's unset light values in. Without a template the stage is still lit, and
  // the answer is null.
  GameObject* AttachVisualMapPrefabToStage(const StageData& stageData, const Template* prefab);
  void SetVisualMapView(const VisualMapSetting& vms);
  // A value that the setting leaves unset is that of the scene's own light.
  void SetVisualMapLighting(const VisualMapSetting& vms);

  // The scene's light "AddLight" + (no + 1); an empty record if there is none.
  MyLightParam GetAddLight(int no) const;
  GameObject* GetObjVisualMapLight() const { return mVisualMapPrefabLight.mObj; }
  const MyLightParam& GetVisualMapPrefabLight() const { return mVisualMapPrefabLight; }
  const MyLightParam& GetSceneLight() const { return mSceneLight; }

  Handle<GameObject> mObjSceneLight;
  Handle<GameObject> mObjAddLights;  // Holds "AddLight1", "AddLight2" and so on.
  FIELDS(mObjSceneLight, mObjAddLights)

 protected:
  void OnCreate() override;

 private:
  void FillUnsetLights(VisualMapSetting& vms) const;

  Handle<GameObject> mObjVisualMap;
  MyLightParam mVisualMapPrefabLight;  // The scenery's light, with the values that it was authored with.
  MyLightParam mSceneLight;
  std::vector<MyLightParam> mListAddLight;
};

}  // namespace hexwatch
