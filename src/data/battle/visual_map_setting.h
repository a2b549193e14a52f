// How a stage looks: its scenery, camera, lights and the chip that dresses each cell.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/geometry.h"
#include "engine/render/lighting.h"

namespace hexwatch {

// A light value that is left like this takes the value of the battle scene's own light when the scenery is attached.
inline constexpr float kUnsetLightValue = 99999;
inline constexpr Vec3 kUnsetLightVector{kUnsetLightValue, kUnsetLightValue, kUnsetLightValue};
inline constexpr Color kUnsetLightColor{kUnsetLightValue, kUnsetLightValue, kUnsetLightValue, 1};

struct VisualMapAddLight {
  VisualMapAddLight& CopyFrom(const VisualMapAddLight& old) { return *this = old; }

  bool mLightUse = false;
  float mLightIntensity = kUnsetLightValue;
  Color mLightColor = kUnsetLightColor;
  LightShadows mLightShadow = LightShadows::Soft;
  float mLightShadowStrength = kUnsetLightValue;
  LightType mLightType = LightType::Point;
  Vec3 mLightPos = kUnsetLightVector;
  Vec3 mLightDir = kUnsetLightVector;  // Euler angles
  float mLightRange = kUnsetLightValue;
  float mLightAngle = kUnsetLightValue;
  FIELDS(mLightUse, mLightIntensity, mLightColor, mLightShadow, mLightShadowStrength, mLightType, mLightPos, mLightDir,
         mLightRange, mLightAngle)
};

struct VisualMapSetting {
  static constexpr int kAddLightCount = 3;

  // Upgrades a setting that was written before the light fields existed, and supplies the additional lights.
  void OnLoaded();
  VisualMapSetting& CopyFrom(const VisualMapSetting& old) { return *this = old; }

  int GetMapWidth() const { return static_cast<int>(mHexChipTable.size()); }
  int GetMapHeight() const { return mHexChipTable.empty() ? 0 : static_cast<int>(mHexChipTable.front().size()); }
  // Outside the table there is no chip, and writing does nothing.
  uint32_t GetHexChip(int col, int row) const;
  void SetHexChip(int col, int row, uint32_t chip);

  float mCameraDistance = 65;
  float mCameraZPosition = 0;
  Vec3 mVisualMapPos;
  Vec3 mVisualMapScale;
  float mVisualMapRotationY = 0;
  bool mVisualMapNoLighting = false;  // read only while mLightVersion is 0
  int mLightVersion = 0;
  bool mStageLightEdit = false;  // false keeps the scenery's own light
  float mStageLightIntensity = 0;
  Vec3 mStageLightDir;
  Color mStageLightColor{1, 1, 1, 1};
  LightShadows mStageLightShadow = LightShadows::None;
  float mStageLightShadowStrength = 0;
  bool mEnvLightUse = false;
  float mEnvLightIntensity = kUnsetLightValue;
  Vec3 mEnvLightDir = kUnsetLightVector;
  Color mEnvLightColor = kUnsetLightColor;
  std::string mVisualMapName;                        // empty for the default scenery
  std::vector<std::vector<uint32_t>> mHexChipTable;  // [column][row], see HexChipUtility
  std::vector<VisualMapAddLight> mListAddLight;
  FIELDS(mCameraDistance, mCameraZPosition, mVisualMapPos, mVisualMapScale, mVisualMapRotationY, mVisualMapNoLighting,
         mLightVersion, mStageLightEdit, mStageLightIntensity, mStageLightDir, mStageLightColor, mStageLightShadow,
         mStageLightShadowStrength, mEnvLightUse, mEnvLightIntensity, mEnvLightDir, mEnvLightColor, mVisualMapName,
         mHexChipTable, mListAddLight)

 private:
  bool HasCell(int col, int row) const;
};

}  // namespace hexwatch
