/*
 * Completes a loaded stage setting and sends both chip accessors through one bounds check.
 */
#include "data/battle/visual_map_setting.h"

#include "data/battle/hex/hex_chip.h"

namespace hexwatch {

void VisualMapSetting::OnLoaded() {
  if (mLightVersion == 0) {
    mLightVersion = 1;
    mEnvLightUse = !mVisualMapNoLighting;
  }
  mListAddLight.resize(kAddLightCount);
}

uint32_t VisualMapSetting::GetHexChip(int col, int row) const {
  return HasCell(col, row) ? mHexChipTable[col][row] : HexChipUtility::HEX_CHIP_NONE;
}

void VisualMapSetting::SetHexChip(int col, int row, uint32_t chip) {
  if (HasCell(col, row)) mHexChipTable[col][row] = chip;
}

bool VisualMapSetting::HasCell(int col, int row) const {
  // The column tests must come first, since they guard the index in the last one. Each column's
  // own length counts, so columns may differ in height.
  return col >= 0 && col < GetMapWidth() && row >= 0 && row < std::ssize(mHexChipTable[col]);
}

}  // namespace hexwatch
