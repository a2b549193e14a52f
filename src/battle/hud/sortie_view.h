// Owns and shows the number of units that may still be deployed.
#pragma once

#include <array>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;

class SortieView : public Component {
 public:
  static constexpr std::string_view SPRITEATLAS_BATTLEUI = "Battle/spriteAtlases/BattleUI";
  // ReplaceLCString works on this pattern before the atlas is asked for the sprite.
  static constexpr std::string_view IMG_MOVESLEFT_LC = "MovesLeft_{0}";

  static SortieView* instance() { return BattleInstances::SortieViewI(); }

  int LeftUnits() const { return mLeftUnits; }
  // Does not tell the row of panels, unlike UnitReturn; the digits follow at the next update.
  void SetLeftUnits(int units) { mLeftUnits = units; }
  bool IsUnitAvailable() const { return mLeftUnits > 0; }
  void UnitOut() { --mLeftUnits; }
  // Gives one deployment back and, if none was left, has the row work out anew which panels can be
  // deployed.
  void UnitReturn();

  std::array<Handle<Image>, 2> mImageSortieNum;
  Handle<Image> mImageText;
  FIELDS(mImageSortieNum, mImageText)

 private:
  void OnCreate() override;
  void updateMethod(float dt);

  int mLeftUnits = 0;
};

}  // namespace hexwatch
