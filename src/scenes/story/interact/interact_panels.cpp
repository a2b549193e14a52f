/*
 * Draws the parts of the interact screen: the message, the favor bar with its bonuses, the present
 * buttons and the still buttons. UIInteract is the front that passes texts and values on to its
 * message panel and favor control and reports clicks by button name. The favor control keeps a
 * target and a moving value; OnUpdate brings the second to the first and redraws.
 */
#include "scenes/story/interact/interact_panels.h"

#include <cmath>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "engine/core/clock.h"
#include "engine/novel/novel_widgets.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

// Text after this tag still takes up its room but cannot be seen.
constexpr const char* kInvisible = "<alpha=#00>";
constexpr int kStillTextNo = 30002;
constexpr int kNotAvailableTextNo = 61;

}  // namespace

// --- MessagePanel

void MessagePanel::SetCharacterName(std::string text) { mTmpCharacterNameText->SetText(std::move(text)); }

// The panel is as tall as the line it shows needs.
void MessagePanel::SetMessage(std::string text) {
  mTmpMessageText->SetText(std::move(text));
  // The text must be set first, since the height is fitted to it.
  FitWindowToText(object(), *mTmpMessageText);
}

// --- FavoriteControl

void FavoriteControl::SetFavValue(int value, bool progress) {
  mFavTarget = value;
  // The value is a percentage, the bar a fraction: 53 becomes 0.53.
  mFavValue = static_cast<float>(value) / 100.0f;
  // Without progress the bar jumps to the value at once; with it, OnUpdate moves there step by
  // step.
  if (!progress) {
    mFavValueProgress = mFavValue;
    Redraw();
  }
}

void FavoriteControl::OnUpdate() {
  // Comparing floats exactly works because min and max below end on mFavValue itself, never past
  // it.
  if (mFavValueProgress == mFavValue) return;
  const float step = Time::Delta() * VALUE_ADD_SPEED;
  mFavValueProgress = mFavValueProgress < mFavValue ? std::min(mFavValueProgress + step, mFavValue)
                                                    : std::max(mFavValueProgress - step, mFavValue);
  Redraw();
}

void FavoriteControl::Redraw() {
  // At rest the number is the value itself: a fraction such as 0.53 times 100 falls just short of 53 in floats.
  shown_value_ = mFavValueProgress == mFavValue ? mFavTarget : static_cast<int>(std::floor(100.0f * mFavValueProgress));
  mTmpFavValue->SetText(std::to_string(shown_value_));
  // The bar stays between empty and full, even where the number beside it does not.
  mRtfBar->transform().SetScale({std::clamp(mFavValueProgress, 0.0f, 1.0f), 1, 1});
  mTmpFavBonusTextLight->SetText(LightText(mFavValueProgress));
}

void FavoriteControl::SetBonusText(std::string b30, std::string b50, std::string b100) {
  // The order must match FAV_VALUE_BONUS, since LightText pairs the two by index.
  mBonusText = {std::move(b30), std::move(b50), std::move(b100)};
  std::string base;
  for (const std::string& text : mBonusText) {
    if (text.empty()) continue;
    if (!base.empty()) base += ", ";
    base += text;
  }
  mTmpFavBonusTextBase->SetText(std::move(base));
  mTmpFavBonusTextLight->SetText(LightText(mFavValueProgress));
}

std::string FavoriteControl::LightText(float fraction) const {
  std::string reached;
  std::string rest;
  // The bright text lies over the base text, so it repeats the same words and hides those not
  // reached. With A and B reached and C not, it is "A, B", the tag, then ", C".
  for (int i = 0; i < FAV_VALUE_BONUS_NUM; ++i) {
    const std::string& text = mBonusText[i];
    if (text.empty()) continue;
    // A bonus lights up exactly at its threshold. The moving value is used, so it does so as the
    // bar gets there.
    if (FAV_VALUE_BONUS[i] <= fraction) {
      if (!reached.empty()) reached += ", ";
      reached += text;
    } else {
      rest += ", " + text;
    }
  }
  return reached + kInvisible + rest;
}

// --- FavPresentPanel

void FavPresentPanel::OnCreate() {
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(mItemID);
  // An unknown item shows no name and "+0".
  mTmpItemName->SetText(item ? item->Name() : std::string());
  mTmpFavNumText->SetText("+" + std::to_string(item ? item->param : 0));
  mImgImage->SetSprite(ResourceManager::Instance().GetItemIcon(mItemID));
}

void FavPresentPanel::SetItemNum(int itemNum) {
  const bool held = itemNum != 0;
  const Color tint = held ? held_tint : empty_tint;
  mImgImage->SetColor(tint);
  mImgFavLabel->SetColor(tint);
  mTmpFavText->SetColor(tint);
  mTmpValue->SetColor(held ? held_tint : empty_count_color);
  // With none left, the present stays visible in its empty colors but cannot be pressed.
  mBtnPanel->SetInteractable(held);
  mTmpValue->SetText(std::to_string(itemNum));
}

// --- StillPanel

void StillPanel::SetStillData(std::string label) {
  mStillData = std::move(label);
  mTmpStillText->SetText(UiText(kStillTextNo, mStillID));
  mObjNotAvailableGroup->SetActive(false);
}

void StillPanel::SetNotAvailable() {
  // Clearing the label removes what an earlier SetStillData left, so the panel no longer points to
  // a still.
  mStillData.clear();
  mTmpStillText->SetText(UiText(kNotAvailableTextNo, mStillID));
  mObjNotAvailableGroup->SetActive(true);
}

void StillPanel::Lock() {
  // The lock is separate from availability: neither SetStillData nor SetNotAvailable changes it.
  mObjLockGroup->SetActive(true);
  mLocked = true;
}

void StillPanel::UnLock() {
  mObjLockGroup->SetActive(false);
  mLocked = false;
}

// --- UIInteract

void UIInteract::Show() {
  // The message panel is shown and hidden explicitly, together with the rest of the window.
  mObjMessagePanel->Show();
  UIBase::Show();
}

void UIInteract::Hide() {
  mObjMessagePanel->Hide();
  UIBase::Hide();
}

void UIInteract::SetCharacterName(std::string text) { mObjMessagePanel->SetCharacterName(std::move(text)); }

void UIInteract::SetMessage(std::string text) { mObjMessagePanel->SetMessage(std::move(text)); }

void UIInteract::SetFavValue(int value, bool progress) { mObjFavoriteControl->SetFavValue(value, progress); }

void UIInteract::SetBonusText(std::string b30, std::string b50, std::string b100) {
  mObjFavoriteControl->SetBonusText(std::move(b30), std::move(b50), std::move(b100));
}

// The button's name is itself the action, so renaming a button changes what the host receives.
void UIInteract::uiButtonClick(Button& button) { CallAction(button.name()); }

}  // namespace hexwatch
