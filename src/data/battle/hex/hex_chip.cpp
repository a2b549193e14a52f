/*
 * Turns chip paths into numbered flags and finds templates by flag. The buffer gives each new
 * height, type or chip the next free number among its siblings and packs the three into a flag.
 * SetHexChipTable then replaces the catalogue's table with the buffer's flags and templates, which
 * cells look up with their own flags.
 */
#include "data/battle/hex/hex_chip.h"

#include <algorithm>

#include "engine/core/string_utils.h"

namespace hexwatch {

void HexChipLoadBuffer::AddHexChip(const std::string& hexChipPath, std::shared_ptr<Template> prefab) {
  const std::vector<std::string> keys = Split(hexChipPath, '/');
  if (keys.size() != 3) return;
  const uint32_t height = NumberOf(mListHexChipHeight, keys[0]);
  // Taken only after NumberOf may have added a height, since growing that list can move its nodes.
  std::vector<KeyNode>& types = mListHexChipHeight[height].children;
  const uint32_t type = NumberOf(types, keys[1]);
  const uint32_t chip = NumberOf(types[type].children, keys[2]);
  // Height 1, type 2 and chip 3 give 131072 + 2048 + 24 = 133144, with the rotation bits left at
  // 0.
  mDictHexChipPathToIDPrefab[hexChipPath] = {HexChipUtility::CreateHexChipFlag(height, type, chip, 0),
                                             std::move(prefab)};
}

void HexChipLoadBuffer::ClearBuffer() {
  mListHexChipHeight.clear();
  mDictHexChipPathToIDPrefab.clear();
}

uint32_t HexChipLoadBuffer::NumberOf(std::vector<KeyNode>& siblings, const std::string& key) {
  const auto number = static_cast<uint32_t>(std::ranges::find(siblings, key, &KeyNode::mKey) - siblings.begin());
  if (number == siblings.size()) siblings.push_back({key});
  return number;
}

std::vector<std::string> VisualMapData::GetHexChipList(const std::string& vmName) const {
  std::vector<std::string> all;
  const auto scenery = mDictAssetLoadHexChipPath.find(vmName);
  if (scenery == mDictAssetLoadHexChipPath.end()) return all;
  for (const PathGroup& group : scenery->second) {
    for (const auto& [key, paths] : group) all.insert(all.end(), paths.begin(), paths.end());
  }
  return all;
}

void VisualMapData::SetHexChipTable(const HexChipLoadBuffer& buffer) {
  ClearHexChipTable();
  for (const auto& [path, chip] : buffer.GetDictHexChip()) mDictLoadedHexChip[chip.flag] = chip.prefab;
}

VisualMapData::PlacedChip VisualMapData::GetHexChipPrefabRotHeight2(uint32_t hexChipFlag) const {
  // The table's keys carry no rotation, so 133146 finds the chip stored under 133144 and is
  // answered with rotation 2 and height 1.
  const auto found = mDictLoadedHexChip.find(HexChipUtility::GetHexChipFlagExcludeRotation(hexChipFlag));
  if (found == mDictLoadedHexChip.end()) return {};
  return {found->second, HexChipUtility::GetChipRotationID(hexChipFlag), HexChipUtility::GetChipHeightID(hexChipFlag)};
}

}  // namespace hexwatch
