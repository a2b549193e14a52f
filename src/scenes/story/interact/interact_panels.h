// The parts of the interaction screen: the panel that reports its buttons and passes texts and values on, the message
// panel, the affection gauge, the five present buttons and the six still buttons. The scene drives them all; none of
// them talks to the server.
#pragma once

#include <array>
#include <string>

#include "framework/panel/ui_base.h"

namespace hexwatch {

class Button;
class Image;
class RichText;

class MessagePanel : public Component {
 public:
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void SetCharacterName(std::string text);
  void SetMessage(std::string text);

  Handle<RichText> mTmpCharacterNameText;
  Handle<RichText> mTmpMessageText;
  FIELDS(mTmpCharacterNameText, mTmpMessageText)
};

// Shows a group's affection as a number and a bar, and which of its three bonuses it has reached. A new value is shown
// at once or counted up at VALUE_ADD_SPEED of the bar a second.
class FavoriteControl : public Component {
 public:
  static constexpr float VALUE_ADD_SPEED = 0.3f;
  static constexpr int FAV_VALUE_BONUS_NUM = 3;
  static constexpr std::array<float, FAV_VALUE_BONUS_NUM> FAV_VALUE_BONUS = {0.3f, 0.5f, 1.0f};

  void SetFavValue(int value, bool progress);
  void SetBonusText(std::string b30, std::string b50, std::string b100);
  // The bonuses reached at `fraction` in full, and the others after an invisible mark, so that drawn over the base
  // text it lights exactly the reached ones.
  std::string LightText(float fraction) const;
  int ShownValue() const { return shown_value_; }

  Handle<RichText> mTmpFavValue;
  Handle<RichText> mTmpFavBonusTextBase;
  Handle<RichText> mTmpFavBonusTextLight;
  Handle<GameObject> mRtfBar;
  FIELDS(mTmpFavValue, mTmpFavBonusTextBase, mTmpFavBonusTextLight, mRtfBar)

 private:
  void OnUpdate() override;
  void Redraw();

  std::array<std::string, FAV_VALUE_BONUS_NUM> mBonusText;
  int mFavTarget = 0;  // The value itself, so that the number at rest is exact.
  float mFavValue = 0;
  float mFavValueProgress = 0;
  int shown_value_ = 0;
};

class FavPresentPanel : public Component {
 public:
  int ItemID() const { return mItemID; }
  // The count held; none leaves the button disabled and the count in red.
  void SetItemNum(int itemNum);

  int mItemID = 0;
  Handle<Image> mImgImage;
  Handle<Image> mImgFavLabel;
  Handle<RichText> mTmpItemName;
  Handle<RichText> mTmpFavText;
  Handle<RichText> mTmpFavNumText;
  Handle<RichText> mTmpValue;
  Handle<Button> mBtnPanel;
  // The icon, the label and the count while some are held; the first three and the count when none is.
  Color held_tint;
  Color empty_tint;
  Color empty_count_color;
  FIELDS(mItemID, mImgImage, mImgFavLabel, mTmpItemName, mTmpFavText, mTmpFavNumText, mTmpValue, mBtnPanel, held_tint,
         empty_tint, empty_count_color)

 private:
  void OnCreate() override;
};

class StillPanel : public Component {
 public:
  void SetStillData(std::string label);
  void SetNotAvailable();
  const std::string& GetStillData() const { return mStillData; }
  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  void Lock();
  void UnLock();
  bool IsLocked() const { return mLocked; }
  bool IsAvailable() const { return !mLocked && !mStillData.empty(); }

  Handle<GameObject> mObjLockGroup;
  Handle<GameObject> mObjNotAvailableGroup;
  Handle<RichText> mTmpStillText;
  int mStillID = 0;
  FIELDS(mObjLockGroup, mObjNotAvailableGroup, mTmpStillText, mStillID)

 private:
  bool mLocked = false;
  std::string mStillData;
};

// Reports each of its buttons by the button's name: "Panel_Green" ... "Panel_Orange", "Still01" ... "Still06".
class UIInteract : public UIBase {
 public:
  void Show();
  void Hide();
  void SetCharacterName(std::string text);
  void SetMessage(std::string text);
  void SetFavValue(int value, bool progress);
  void SetBonusText(std::string b30, std::string b50, std::string b100);

  Handle<MessagePanel> mObjMessagePanel;
  Handle<FavoriteControl> mObjFavoriteControl;
  DERIVED_FIELDS(UIBase, mObjMessagePanel, mObjFavoriteControl)

 private:
  void uiButtonClick(Button& button) override;
};

}  // namespace hexwatch
