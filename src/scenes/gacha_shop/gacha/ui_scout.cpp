#include "scenes/gacha_shop/gacha/ui_scout.h"

#include <algorithm>
#include <cmath>

#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

constexpr std::string_view kTabButtons[] = {"PremiumScoutTab", "RecommendationTab", "NominationTab",
                                            "RecruitingFlyerTab"};
constexpr std::pair<std::string_view, UIScout::Action> kFooterActions[] = {
    {"TicketScout_x1", UIScout::Action::TicketScout1},
    {"TicketScout_x10", UIScout::Action::TicketScout10},
    {"Scout_x1", UIScout::Action::Scout1},
    {"Scout_x10", UIScout::Action::Scout10},
};

void ShowObject(const Handle<GameObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void UIScout::PremiumGachaObject::SetupBanner(int index, std::shared_ptr<Sprite> picture) {
  if (!img) return;
  img->SetSprite(std::move(picture));
  Transform& place = img->transform();
  place.SetAnchoredPosition({BANNER_DISTANCE * static_cast<float>(index), place.AnchoredPosition().y});
}

void UIScout::uiAwake() {
  ShowObject(mObjBannerTemplate, false);
  SelectHeaderTab(0);
  UpdateFooterInfo();
  mBannerMoving = false;
  mBannerXPos = 0;
  mSelectBannerIndex = 0;
  if (mRtfBannerScrollArea) mRtfBannerScrollArea->transform().SetAnchoredPosition({0, 0});
}

bool UIScout::uiReady() {
  UpdateLanguage();
  return true;
}

void UIScout::Init(int tab_index) {
  SelectHeaderTab(tab_index);
  makePremiumObject();
  UpdateMainBannerArrow();
}

void UIScout::SelectHeaderTab(int index) {
  for (std::size_t i = 0; i < mHeaderButtons.size(); ++i) {
    if (mHeaderButtons[i]) mHeaderButtons[i]->SetInteractable(static_cast<int>(i) != index);
  }
  for (std::size_t i = 0; i < mHeaderSelectButtonObjs.size(); ++i)
    ShowObject(mHeaderSelectButtonObjs[i], static_cast<int>(i) == index);
  const bool premium = index == 0;
  ShowObject(mMainBannerObj, premium);
  ShowObject(mFooterPanelObj, premium);
  ShowObject(mUseTicketPanelObj, !premium);
  mSelectHeaderIndex = index;
}

const UIScout::PremiumGachaObject* UIScout::GetSelectPremiumGachaObject() const {
  if (mSelectBannerIndex < 0 || mSelectBannerIndex >= static_cast<int>(mPremiumGachaObjList.size())) return nullptr;
  return &mPremiumGachaObjList[static_cast<std::size_t>(mSelectBannerIndex)];
}

void UIScout::SetupPremiumGachaBanner(const std::string& housing_id, std::shared_ptr<Sprite> picture) {
  for (std::size_t i = 0; i < mPremiumGachaObjList.size(); ++i) {
    if (mPremiumGachaObjList[i].HousingID() == housing_id) return SetupBanner(static_cast<int>(i), std::move(picture));
  }
}

void UIScout::SetupBanner(int index, std::shared_ptr<Sprite> picture) {
  if (index < 0 || index >= static_cast<int>(mPremiumGachaObjList.size())) return;
  mPremiumGachaObjList[static_cast<std::size_t>(index)].SetupBanner(index, std::move(picture));
}

void UIScout::makePremiumObject() {
  for (PremiumGachaObject& banner : mPremiumGachaObjList) {
    if (banner.obj) banner.obj->Destroy();
  }
  mPremiumGachaObjList.clear();
  const DateTime now = ConnectManager::GetServerTimeAtDateTime_UTC();
  for (const ApiResponseMasterGachaHousingData& row : MasterDataManager::GetAllGachaHousingData()) {
    if (row.gacha_type != "Premium" || !Util::CheckBetweenTime(now, row.start_date, row.end_date)) continue;
    auto banner = std::ranges::find_if(
        mPremiumGachaObjList, [&](const PremiumGachaObject& known) { return known.RatioURL() == row.ratio_url; });
    if (banner == mPremiumGachaObjList.end()) {
      GameObject& made = mObjBannerTemplate->Clone(mRtfBannerScrollArea.get());
      made.SetActive(true);
      mPremiumGachaObjList.push_back({.obj = &made, .img = made.GetComponentInChildren<Image>()});
      banner = mPremiumGachaObjList.end() - 1;
    }
    (row.pull_type == 1 ? banner->x1_housing_data : banner->x10_housing_data) = row;
  }
  std::ranges::stable_sort(mPremiumGachaObjList, {}, &PremiumGachaObject::SortID);
  for (std::size_t i = 0; i < mPremiumGachaObjList.size(); ++i) {
    Transform& place = mPremiumGachaObjList[i].obj->transform();
    place.SetAnchoredPosition({BANNER_DISTANCE * static_cast<float>(i), place.AnchoredPosition().y});
  }
}

void UIScout::UpdateMainBannerArrow() {
  ShowObject(mObjLeftArrow, mSelectBannerIndex > 0);
  ShowObject(mObjRightArrow, mSelectBannerIndex < static_cast<int>(mPremiumGachaObjList.size()) - 1);
}

void UIScout::MoveBanner(int step) {
  mSelectBannerIndex += step;
  UpdateMainBannerArrow();
  UpdateFooterInfo();
  mBannerMoving = true;
  mBannerXPos = -BANNER_DISTANCE * static_cast<float>(mSelectBannerIndex);
}

void UIScout::uiUpdate() {
  if (mSelectHeaderIndex != 0 || !mBannerMoving || !mRtfBannerScrollArea) return;
  Transform& area = mRtfBannerScrollArea->transform();
  const Vec2 at = area.AnchoredPosition();
  const float step = BANNER_MOVE_SPEED * Time::Delta();
  const float left = mBannerXPos - at.x;
  if (std::abs(left) <= step) {
    area.SetAnchoredPosition({mBannerXPos, at.y});
    mBannerMoving = false;
  } else {
    area.SetAnchoredPosition({at.x + std::copysign(step, left), at.y});
  }
}

void UIScout::UpdateFooterInfo() {
  const PremiumGachaObject* banner = GetSelectPremiumGachaObject();
  const auto* x1 = banner && banner->x1_housing_data ? &*banner->x1_housing_data : nullptr;
  const auto* x10 = banner && banner->x10_housing_data ? &*banner->x10_housing_data : nullptr;
  const int use[] = {x1 ? x1->item_cost_2 : 1, x10 ? x10->item_cost_2 * 10 : 10, x1 ? x1->item_cost_1 : 4,
                     x10 ? x10->item_cost_1 * 10 : 40};
  const std::int64_t tickets = UserDataManager::GetInventoryNum(kScoutTicketId);
  const std::int64_t gems = UserDataManager::GetPlayerTotalSWL();
  for (std::size_t i = 0; i < 4; ++i) {
    if (i < mFooterUseNumTexts.size() && mFooterUseNumTexts[i])
      mFooterUseNumTexts[i]->SetText("x " + std::to_string(use[i]) + " /");
    const std::int64_t held = i < 2 ? tickets : gems;
    if (i < mFooterCurrentNumTexts.size() && mFooterCurrentNumTexts[i])
      mFooterCurrentNumTexts[i]->SetText(std::to_string(held));
    // A banner without the row of a button cannot draw that way.
    const bool has_row = !banner || (i % 2 == 0 ? x1 != nullptr : x10 != nullptr);
    const bool affordable = i >= 2 || held >= use[i];
    if (i < mFooterButtons.size() && mFooterButtons[i]) mFooterButtons[i]->SetInteractable(has_row && affordable);
  }
}

void UIScout::uiButtonClick(Button& button) {
  if (mBannerMoving) return;
  const std::string& name = button.object().name();
  for (int i = 0; i < 4; ++i) {
    if (name != kTabButtons[i]) continue;
    if (mSelectHeaderIndex != i) {
      SelectHeaderTab(i);
      CallAction(Action::SelectHeaderTab);
    }
    return;
  }
  if (name == "LeftArrow" && mSelectBannerIndex > 0) return MoveBanner(-1);
  if (name == "RightArrow" && mSelectBannerIndex < static_cast<int>(mPremiumGachaObjList.size()) - 1)
    return MoveBanner(1);
  if (name == "ShowProbability") return CallAction(Action::Probability);
  for (const auto& [button_name, action] : kFooterActions) {
    if (name == button_name) return CallAction(action);
  }
}

}  // namespace hexwatch
