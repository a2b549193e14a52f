// Hex chips are the 3D tiles that dress the cells. A stage names the chip of each cell by a packed flag, whose numbers
// come from the order in which the scenery's chip paths ("height/type/chip") are listed.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/fields.h"
#include "engine/core/ordered_map.h"

namespace hexwatch {

struct Template;

struct HexChipUtility {
  static constexpr uint32_t CHIP_ROTATION_BIT_SHIFT = 0;
  static constexpr uint32_t HEX_CHIP_BIT_SHIFT = 3;
  static constexpr uint32_t CHIP_TYPE_BIT_SHIFT = 10;
  static constexpr uint32_t CHIP_HEIGHT_BIT_SHIFT = 17;
  static constexpr uint32_t CHIP_ROTATION_MASK = 0x7;
  static constexpr uint32_t HEX_CHIP_MASK = 0x3F8;
  static constexpr uint32_t CHIP_TYPE_MASK = 0x1FC00;
  static constexpr uint32_t CHIP_HIGHT_MASK = 0x20000;
  static constexpr uint32_t HEX_CHIP_NONE = 0xFFFFFFFF;

  struct IDs {
    uint32_t height, type, chip, rotation;
  };

  static constexpr uint32_t GetChipHeightFlag(uint32_t id) { return id << CHIP_HEIGHT_BIT_SHIFT; }
  static constexpr uint32_t GetChipTypeFlag(uint32_t id) { return id << CHIP_TYPE_BIT_SHIFT; }
  static constexpr uint32_t GetHexChipFlag(uint32_t id) { return id << HEX_CHIP_BIT_SHIFT; }
  static constexpr uint32_t GetChipRotationFlag(uint32_t id) { return id << CHIP_ROTATION_BIT_SHIFT; }
  static constexpr uint32_t CreateHexChipFlag(uint32_t heightID, uint32_t typeID, uint32_t hexChipID,
                                              uint32_t rotationID) {
    return GetChipHeightFlag(heightID) | GetChipTypeFlag(typeID) | GetHexChipFlag(hexChipID) |
           GetChipRotationFlag(rotationID);
  }

  static constexpr uint32_t GetChipHeightID(uint32_t flag) { return (flag & CHIP_HIGHT_MASK) >> CHIP_HEIGHT_BIT_SHIFT; }
  static constexpr uint32_t GetChipTypeID(uint32_t flag) { return (flag & CHIP_TYPE_MASK) >> CHIP_TYPE_BIT_SHIFT; }
  static constexpr uint32_t GetHexChipID(uint32_t flag) { return (flag & HEX_CHIP_MASK) >> HEX_CHIP_BIT_SHIFT; }
  static constexpr uint32_t GetChipRotationID(uint32_t flag) { return flag & CHIP_ROTATION_MASK; }
  static constexpr uint32_t GetHexChipFlagExcludeRotation(uint32_t flag) { return flag & ~CHIP_ROTATION_MASK; }
  static constexpr IDs GetHexChipIDs(uint32_t flag) {
    return {GetChipHeightID(flag), GetChipTypeID(flag), GetHexChipID(flag), GetChipRotationID(flag)};
  }
};

// Numbers chips by the order in which their keys first appear, so they must be added in the catalogue's order.
class HexChipLoadBuffer {
 public:
  struct NumberedChip {
    uint32_t flag = 0;
    std::shared_ptr<Template> prefab;
  };

  // Ignores a path that does not have three parts. Adding a path again replaces its template and keeps its flag.
  void AddHexChip(const std::string& hexChipPath, std::shared_ptr<Template> prefab);
  bool IsExistHexChip(const std::string& hexChipPath) const { return mDictHexChipPathToIDPrefab.contains(hexChipPath); }
  const OrderedMap<std::string, NumberedChip>& GetDictHexChip() const { return mDictHexChipPathToIDPrefab; }
  void ClearBuffer();

 private:
  // Heights hold types and types hold chips.
  struct KeyNode {
    std::string mKey;
    std::vector<KeyNode> children{};
  };

  static uint32_t NumberOf(std::vector<KeyNode>& siblings, const std::string& key);

  std::vector<KeyNode> mListHexChipHeight;
  OrderedMap<std::string, NumberedChip> mDictHexChipPathToIDPrefab;
};

// The catalogue of chips: which paths each scenery needs and, once they are loaded, the template behind each flag.
struct VisualMapData {
  using PathGroup = OrderedMap<std::string, std::vector<std::string>>;

  struct PlacedChip {
    std::shared_ptr<Template> prefab;
    uint32_t rotation = 0;  // in steps of 60 degrees
    uint32_t height = 0;    // 1: the chip is lowered to stand one level high
  };

  std::vector<std::string> GetHexChipList(const std::string& vmName) const;
  void SetHexChipTable(const HexChipLoadBuffer& buffer);
  void ClearHexChipTable() { mDictLoadedHexChip.clear(); }
  // Without a template for a chip that is not loaded.
  PlacedChip GetHexChipPrefabRotHeight2(uint32_t hexChipFlag) const;

  std::map<std::string, std::vector<PathGroup>> mDictAssetLoadHexChipPath;
  FIELDS(mDictAssetLoadHexChipPath)

  std::map<uint32_t, std::shared_ptr<Template>> mDictLoadedHexChip;
};

}  // namespace hexwatch
