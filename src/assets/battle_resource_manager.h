// What a battle reads from the catalogue: the stage with its map, waves and look, the scenery, the hex chips and the
// event scripts. The party scene loads them and waits for the asset loader; the stage selection releases them. A load
// that fails leaves none in its place.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "assets/asset_cache.h"
#include "data/battle/battle_event_script.h"
#include "data/battle/hex/hex_chip.h"
#include "data/master/master_sources.h"

namespace hexwatch {

struct StageData;

class BattleResourceManager : public Trackable, public BattleResources {
 public:
  // Each is followed by the name of a stage or, the last, of a scenery.
  static constexpr const char* kStagePrefix = "BattleData_Stage_";
  static constexpr const char* kMapPrefix = "BattleData_Map_";
  static constexpr const char* kEnemyWavePrefix = "BattleData_EnemyWave_";
  static constexpr const char* kVisualSettingPrefix = "BattleData_VisualSetting_";
  static constexpr const char* kSceneryPrefix = "VisualMap_";

  static constexpr const char* kEventScriptAddress = "BattleEventScriptData";
  static constexpr const char* VISUAL_MAP_DATA_PATH = "Battle/Setting/VisualMapData";  // Built in.

  static BattleResourceManager& Instance();

  // The stage is cached before its three parts arrive.
  void LoadStageData(const std::string& stageName) override;
  // Logs an error for a stage that is not cached.
  std::shared_ptr<StageData> GetStageData(const std::string& stageName) const override;
  void ReleaseStageData(const std::string& stageName) override;
  void AllReleaseStageData() override;

  // The catalogue of hex chips. It is built in, so it is there at once.
  void LoadVisualMapData() override;
  const std::shared_ptr<VisualMapData>& GetVisualMapData() const override { return mVisualMapData; }
  void ReleaseVisualMapData() override { mVisualMapData.reset(); }

  void LoadVisualMapObject(const std::string& mapName) override { mDictVisualMapObject.Load(kSceneryPrefix + mapName); }
  std::shared_ptr<Template> GetVisualMapPrefab(const std::string& mapName) const override {
    return mDictVisualMapObject.Get(kSceneryPrefix + mapName);
  }
  void ReleaseVisualMapObject(const std::string& mapName) override {
    mDictVisualMapObject.Release(kSceneryPrefix + mapName);
  }
  void AllReleaseVisualMapObject() override { mDictVisualMapObject.ReleaseAll(); }

  // Chips are numbered in the order in which they are asked for, whatever order they arrive in.
  void LoadHexChip(const std::string& hexChipPath) override;
  // The same from the built-in layout "TemporaryHexChip/" + path, at once.
  void LoadBuiltInHexChip(const std::string& hexChipPath);
  // Hands the loaded chips to their catalogue.
  void SetHexChipObjects();
  void AllReleaseHexChip() override;
  void AllReleaseData() override;

  void LoadBattleEventScriptData();
  // None while the scripts are not loaded, and for a stage without one. It lasts until they are released.
  const BattleEventScript::Script* GetBattleEventScriptData(const std::string& stage) const;
  void ReleaseBattleEventScriptData();
  const BattleEventScript::Script* AssetLoad_GetBattleEventScriptData(const std::string& stage) const {
    return GetBattleEventScriptData(stage);
  }
  void AssetLoad_ReleaseBattleEventScriptData() { ReleaseBattleEventScriptData(); }

 private:
  std::shared_ptr<BattleEventScriptAsset> mBattleEventScriptAsset;
  std::map<std::string, std::shared_ptr<StageData>> mDictStageData;  // By stage name.
  std::shared_ptr<VisualMapData> mVisualMapData;
  AssetCache<Template> mDictVisualMapObject;
  HexChipLoadBuffer mHexChipLoadBuffer;
};

}  // namespace hexwatch
