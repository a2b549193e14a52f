// One tile of the result overlay's pages: the unit's small picture on the colour of its rarity, its stars and name,
// its class on a plate below, and either the "new" mark or the keepsake that an owned unit turns into. It slides in
// from above, or from below when reversed, while its plate comes the other way.
#pragma once

#include <vector>

#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class RichText;

class ResultPanel : public Component {
 public:
  static constexpr int STARS_NUM = 6;

  void SetProgressReverse(bool reverse) { mProgressReverse = reverse; }
  void Set10Position(int index);
  void Set11Position(int index);
  void SetPanelInfo(UnitID unit_id, bool is_new);
  void setStarNum(int rarity);
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  bool IsReady() const { return ready_; }
  // 0 is off the screen, 1 in place.
  void SetProgress(float progress);

  std::vector<Color> RARITY_COLOR;  // By rarity, 0 to 7.
  Handle<GameObject> mObjNew;
  Handle<Image> mImgBG;
  Handle<GameObject> mRtfClass;
  Handle<Image> mImgClassIcon;
  Handle<Image> mImgMemory;
  Handle<Image> mImgCharacter;
  Handle<RichText> mTmpNameText;
  Handle<RichText> mTmpMemoryText;
  std::vector<Handle<GameObject>> mRtfStars;
  float star_spacing = 26;   // Between the centres of two stars.
  float tile_pitch = 175;    // Between two tiles of a page.
  float slide_height = 300;  // Where the tile starts.
  float plate_y = -240;      // Where the plate ends, below the tile.
  float plate_travel = 900;  // How far the plate comes.
  FIELDS(RARITY_COLOR, mObjNew, mImgBG, mRtfClass, mImgClassIcon, mImgMemory, mImgCharacter, mTmpNameText,
         mTmpMemoryText, mRtfStars, star_spacing, tile_pitch, slide_height, plate_y, plate_travel)

 private:
  void OnCreate() override;

  bool mProgressReverse = false;
  bool ready_ = false;
};

}  // namespace hexwatch
