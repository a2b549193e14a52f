// Marks cells with flat coloured hexagons: where a unit may be put, and what it can attack or heal. The hexagons come
// from a pool, which starts with one for each cell and grows when a range reaches beyond the map.
#pragma once

#include "battle/battle_instances.h"
#include "engine/render/mesh_renderer.h"

namespace hexwatch {

class ColorHex : public Component {
 public:
  bool pShowFlag() const { return object().IsActive(); }
  void SwitchActive(bool b) { object().SetActive(b); }
  void SetMaterial(const Material& material) { mMeshRenderer->material = material; }
  void SetColor(Color color) { mMeshRenderer->material.color = color; }

  Handle<MeshRenderer> mMeshRenderer;
  FIELDS(mMeshRenderer)
};

class ColorHexManager : public Component {
 public:
  static ColorHexManager* instance() { return BattleInstances::ColorHexManagerI(); }

  // Once the logic map is set.
  void InitColorHexs();
  // Each shows one more hexagon. An available one makes all of them pulse.
  ColorHex* GetColorHexAvailable(Vec3 position);
  ColorHex* GetColorHexAttacker(Vec3 position);
  ColorHex* GetColorHexHealer(Vec3 position);
  void RemoveRangeHex();

  Template mColorHexPrefab;
  Material mMaterialRangeHexAttacker;
  Material mMaterialRangeHexHealer;
  Material mMaterialRangeHexAvailable;
  FIELDS(mColorHexPrefab, mMaterialRangeHexAttacker, mMaterialRangeHexHealer, mMaterialRangeHexAvailable)

 protected:
  void OnCreate() override { BattleInstances::Claim(this); }

 private:
  ColorHex* AddToPool();
  ColorHex* getRangeHex(Vec3 position, const Material& material);
  void Pulse(float dt);

  std::vector<Handle<ColorHex>> mColHexList;
  std::size_t shown_ = 0;  // They are only ever hidden all at once, so the shown ones are the first.
  Color mColorWork;        // Of the kind handed out last.
  bool mDisp = false;      // The pulse runs.
};

}  // namespace hexwatch
