// The interaction scene's first screen: one row per owned character, with its card, class, rarity, level, name and the
// affection of its favourite group. A tap on a row selects that character. The list counts the cards that it still
// awaits; the scene opens its story overlay only once all of them have come.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "engine/scene/references.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;
class Image;
class InteractScene;
class RichText;
struct Sprite;

class IFavSelectPanelPushed {
 public:
  virtual ~IFavSelectPanelPushed() = default;
  virtual void OnFavSelectPanelPushed(UnitID charID, UnitID groupID) = 0;
};

class FavSelectPanel : public Component {
 public:
  static constexpr int NUM_RARITY_STAR = 7;

  UnitID GroupID() const { return mGroupID; }
  UnitID CharID() const { return mCharID; }

  void SetPanelButton(IFavSelectPanelPushed* listener) { mPanelButton = listener; }
  void SetCharID(UnitID charID, UnitID groupID);
  void SetCharacterImage(std::shared_ptr<Sprite> sprite);
  void SetName(std::string text);
  void SetClassImage(int classID);
  void SetLevel(int level);
  void SetFavs(int fav);
  // Shows that many stars, kept centred in their rectangle.
  void SetRarity(int num);
  void onClick();

  Handle<Image> mImgClassImage;
  Handle<GameObject> mRtfRarityStarOffset;
  std::vector<Handle<GameObject>> mObjRarityStar;
  Handle<Image> mImgCharacterImage;
  Handle<RichText> mTmpLvText;
  Handle<RichText> mTmpFavText;
  Handle<RichText> mTmpFavLabel;
  Handle<RichText> mTmpNameText;
  Handle<Button> mBtnPanel;
  FIELDS(mImgClassImage, mRtfRarityStarOffset, mObjRarityStar, mImgCharacterImage, mTmpLvText, mTmpFavText,
         mTmpFavLabel, mTmpNameText, mBtnPanel)

 private:
  void OnCreate() override;

  UnitID mGroupID = UnitID::None;
  UnitID mCharID = UnitID::None;
  IFavSelectPanelPushed* mPanelButton = nullptr;  // The list that made the row, which outlives it.
};

class UIInteractCharacterSelect : public UIBase, public IFavSelectPanelPushed {
 public:
  enum class LOAD_STATUS { IDLE = 0, LOADING = 1, LOADED = 2, FINISHED = 3 };

  // The three lists run side by side.
  void SetCharacterPanels(const std::vector<UnitID>& charIDs, const std::vector<int>& levels,
                          const std::vector<int>& favs);
  FavSelectPanel& CreateFavSelectPanel();
  void OnFavSelectPanelPushed(UnitID charID, UnitID groupID) override;
  // Shows the value on the rows of every owned member of the character's favourite group.
  void UpdateCharacterFavPanel(UnitID oID, int fav);
  bool IsFinishedSetCharacterPanels() const { return mLoadFinished; }
  const std::vector<Handle<FavSelectPanel>>& Rows() const { return mFavSelectPanels; }
  void setCostButtonActive(FavSelectPanel&) {}
  void UpdateResources() {}

  Handle<InteractScene> mObjInteractScene;
  Template row_template;
  Handle<GameObject> mTrfContent;
  DERIVED_FIELDS(UIBase, mObjInteractScene, row_template, mTrfContent)

 private:
  void uiAwake() override { mLoadFinished = false; }
  void uiDestroy() override;
  void uiShow() override { UpdateLanguage(); }
  void uiButtonClick(Button& button) override;
  Routine LoadPictures();

  std::vector<Handle<FavSelectPanel>> mFavSelectPanels;
  int mLoadCount = 0;
  bool mLoadFinished = false;
  RoutineHandle loading_;
};

}  // namespace hexwatch
