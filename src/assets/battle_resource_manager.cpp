/*
 * Loads and holds what a battle needs: stages with their maps, enemy waves and visual settings,
 * the hex chips, and the event scripts. Results from the loader arrive in callbacks that fill the
 * fields, so a getter can answer null until then. Hex chips gather in a buffer first, and
 * SetHexChipObjects hands them to the visual map data, which does nothing unless LoadVisualMapData
 * has succeeded before.
 */
#include "assets/battle_resource_manager.h"

#include "data/battle/stage_data.h"
#include "data/master/find_row.h"
#include "engine/scene/layout.h"
#include "net/asset_load_manager.h"

namespace hexwatch {
namespace {

using Manager = BattleResourceManager;

AssetLoadManager& Loader() { return AssetLoadManager::Instance(); }

// The member pointer picks the field to fill, and Part is both the type loaded and the type of
// that field, so the two cannot differ.
template <typename Part>
void LoadPart(const std::string& address, const std::shared_ptr<StageData>& stage,
              std::shared_ptr<Part> StageData::*field) {
  // The callback shares ownership of the stage, so a part that arrives after the stage was
  // released still writes into a live object.
  const auto store = [stage, field](AssetLoadConnect* record) { (*stage).*field = record->GetAsset<Part>(); };
  Loader().Load<Part>(address, AssetCallback::Unowned(store));
}

void ReleaseStageAssets(const std::string& name) {
  // The four records of a stage differ only in their prefix, so this list must match the loads in
  // LoadStageData.
  for (const char* prefix :
       {Manager::kStagePrefix, Manager::kMapPrefix, Manager::kEnemyWavePrefix, Manager::kVisualSettingPrefix}) {
    AssetLoadManager::Release(prefix + name);
  }
}

}  // namespace

BattleResourceManager& BattleResourceManager::Instance() { return Shared<BattleResourceManager>(); }

void BattleResourceManager::LoadStageData(const std::string& stageName) {
  const auto store = [this, stageName](AssetLoadConnect* record) {
    const std::shared_ptr<StageData> stage = record->GetAsset<StageData>();
    // Stored before its parts are asked for, so GetStageData can return a stage whose map, waves
    // or visual settings have yet to arrive. A failed load is stored as null and gets no parts.
    mDictStageData[stageName] = stage;
    if (!stage) return;
    LoadPart(kMapPrefix + stageName, stage, &StageData::mLogicMapData);
    LoadPart(kEnemyWavePrefix + stageName, stage, &StageData::mEnemyWave);
    LoadPart(kVisualSettingPrefix + stageName, stage, &StageData::mVisualMapSetting);
  };
  Loader().Load<StageData>(kStagePrefix + stageName, {this, store});
}

std::shared_ptr<StageData> BattleResourceManager::GetStageData(const std::string& stageName) const {
  const auto* stage = FindValue(mDictStageData, stageName);
  // A name that was never loaded and one whose load failed are both logged and answered with null.
  if (stage && *stage) return *stage;
  LOG_ERROR("failed: not found stage data [{}]", stageName);
  return nullptr;
}

void BattleResourceManager::ReleaseStageData(const std::string& stageName) {
  ReleaseStageAssets(stageName);
  mDictStageData.erase(stageName);
}

void BattleResourceManager::AllReleaseStageData() {
  for (const auto& [name, stage] : mDictStageData) ReleaseStageAssets(name);
  mDictStageData.clear();
}

void BattleResourceManager::LoadVisualMapData() {
  // Loaded once and then kept: AllReleaseHexChip empties its chip table but leaves the object.
  if (!mVisualMapData) mVisualMapData = Resources::Load<VisualMapData>(VISUAL_MAP_DATA_PATH);
}

void BattleResourceManager::LoadHexChip(const std::string& hexChipPath) {
  if (mHexChipLoadBuffer.IsExistHexChip(hexChipPath)) return;
  // Stages name chips by number, so the number must not depend on which download happens to end first.
  mHexChipLoadBuffer.AddHexChip(hexChipPath, nullptr);
  if (!mHexChipLoadBuffer.IsExistHexChip(hexChipPath)) return;  // Not a chip's path.
  const auto store = [this](AssetLoadConnect* record) {
    mHexChipLoadBuffer.AddHexChip(record->path, record->GetAsset<Template>());
  };
  Loader().Load<Template>(hexChipPath, {this, store});
}

void BattleResourceManager::LoadBuiltInHexChip(const std::string& hexChipPath) {
  if (mHexChipLoadBuffer.IsExistHexChip(hexChipPath)) return;
  // The path "Grass" becomes the layout "TemporaryHexChip/Grass", while the buffer is keyed by
  // "Grass" alone.
  const Template chip{"TemporaryHexChip/" + hexChipPath};
  // A chip without a layout is still added, as null, so that it is listed like the others.
  mHexChipLoadBuffer.AddHexChip(hexChipPath, LayoutExists(chip.path) ? std::make_shared<Template>(chip) : nullptr);
}

void BattleResourceManager::SetHexChipObjects() {
  if (mVisualMapData) mVisualMapData->SetHexChipTable(mHexChipLoadBuffer);
}

void BattleResourceManager::AllReleaseHexChip() {
  LOG_INFO("AllReleaseHexChip");
  // This has to come before ClearBuffer, since the buffer is the list of the paths to release.
  for (const auto& [path, chip] : mHexChipLoadBuffer.GetDictHexChip()) AssetLoadManager::Release(path);
  mHexChipLoadBuffer.ClearBuffer();
  if (mVisualMapData) mVisualMapData->ClearHexChipTable();
}

void BattleResourceManager::AllReleaseData() {
  LOG_INFO("BattleResource AllReleaseData()");
  // Stages and event scripts stay loaded; they have releases of their own.
  AllReleaseHexChip();
}

void BattleResourceManager::LoadBattleEventScriptData() {
  const auto store = [this](AssetLoadConnect* record) {
    mBattleEventScriptAsset = record->GetAsset<BattleEventScriptAsset>();
  };
  Loader().Load<BattleEventScriptAsset>(kEventScriptAddress, {this, store});
}

const BattleEventScript::Script* BattleResourceManager::GetBattleEventScriptData(const std::string& stage) const {
  // Null also when the scripts have not arrived, failed to load or were released.
  return mBattleEventScriptAsset ? mBattleEventScriptAsset->GetScriptData(stage) : nullptr;
}

void BattleResourceManager::ReleaseBattleEventScriptData() {
  AssetLoadManager::Release(kEventScriptAddress);
  mBattleEventScriptAsset.reset();
}

}  // namespace hexwatch
