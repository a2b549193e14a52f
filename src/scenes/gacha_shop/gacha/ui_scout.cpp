/*
 * Fills the gacha panel from master and inventory data and turns clicks into actions for the
 * listener. A tab click goes through SelectHeaderTab, which swaps the carousel and footer for a
 * ticket list built by TicketsOf. Arrow clicks go through MoveBanner, which changes the selected
 * index at once and leaves the sliding to uiUpdate. The footer, the arrows and
 * GetSelectPremiumGachaObject read that same index, so it must stay in step with the sorted banner
 * list that makePremiumObject builds in Init. Ticket entries report to the panel first, which
 * stores the chosen ticket and then passes the action on.
 */
#include "scenes/gacha_shop/gacha/ui_scout.h"

#include <algorithm>
#include <cmath>

#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/clock.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "framework/localized_text.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"

namespace hexwatch {
namespace {

// A name's position here is its tab index: uiButtonClick hands it to SelectHeaderTab, and
// TicketsOf picks its list by it. Reordering the names therefore means reordering the header
// buttons and the branches of TicketsOf too.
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

namespace {

constexpr int kUseText = 32059;
constexpr int kNominationCategory = 1;
constexpr int kNominationMiddleCategory = 8;
// Ticket items that their lists leave out.
constexpr int kHiddenRecommendTickets[] = {20020, 20027};
constexpr int kHiddenNominationTickets[] = {20030, 20037};

// Slots count from 1 like the columns, so slot 8 reads items[7]. There is no range check; callers
// must pass 1 to 8.
int SlotItem(const ApiResponseMasterGachaHousingData& row, int slot) {
  const int items[] = {row.item_id_1, row.item_id_2, row.item_id_3, row.item_id_4,
                       row.item_id_5, row.item_id_6, row.item_id_7, row.item_id_8};
  return items[slot - 1];
}

int SlotCost(const ApiResponseMasterGachaHousingData& row, int slot) {
  const int costs[] = {row.item_cost_1, row.item_cost_2, row.item_cost_3, row.item_cost_4,
                       row.item_cost_5, row.item_cost_6, row.item_cost_7, row.item_cost_8};
  return costs[slot - 1];
}

int ParamOf(int item_id) {
  const auto* item = MasterDataManager::GetItemData(item_id);
  return item ? item->param : 0;
}

}  // namespace

// Affordability is a whole-number division of the held count by the price. With 29 held and a cost
// of 3, one use gives 29 / 3 = 9 and is enabled, while ten uses cost 30, give 29 / 30 = 0 and are
// disabled.
void UIUseTicketContent::Init(const UseTicketEntry& data) {
  const auto* item = MasterDataManager::GetItemData(data.item_id);
  const int held = UserDataManager::GetInventoryNum(data.item_id);
  if (icon_image) icon_image->SetSprite(ResourceManager::Instance().GetItemIcon(data.item_id));
  if (item_num_text) item_num_text->SetText(std::to_string(held));
  if (text_label) text_label->SetText(item ? item->Name() : std::string());
  if (text_description) text_description->SetText(item ? item->InfoText() : std::string());
  // Zero stands for "no tenfold use": it hides the button below and also keeps the division by
  // tenfold from running.
  const int tenfold = data.enable_x10 ? data.cost * 10 : 0;
  if (btn_x1_text) btn_x1_text->SetText(UiText(kUseText, data.cost));
  if (btn_x10_text) btn_x10_text->SetText(UiText(kUseText, tenfold));
  btn_x1->SetInteractable(data.cost != 0 && held / data.cost > 0);
  btn_x10->object().SetActive(tenfold > 0);
  if (tenfold > 0) btn_x10->SetInteractable(held / tenfold > 0);
}

void UIUseTicketContent::uiButtonClick(Button& button) { CallAction(&button == btn_x10.get() ? "Use10" : "Use1"); }

void UIScout::PremiumGachaObject::SetupBanner(int index, std::shared_ptr<Sprite> picture) {
  if (!img) return;
  img->SetSprite(std::move(picture));
  Transform& place = img->transform();
  place.SetAnchoredPosition({BANNER_DISTANCE * static_cast<float>(index), place.AnchoredPosition().y});
}

// No banners exist yet at this point, so UpdateFooterInfo shows its fallback prices of 1, 10, 4
// and 40 and the carousel starts at index 0, position 0.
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

// The chosen tab's button is disabled and its marker shown. A ticket list is rebuilt on each call,
// even for the tab already open, which is how RefleshDisp picks up changed ticket counts.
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
  if (!premium) makeUseTicketList(index);
  mSelectHeaderIndex = index;
}

std::vector<UIScout::UseTicketData> UIScout::TicketsOf(int tab_index) {
  using KIND = UseTicketData::KIND;
  std::vector<UseTicketData> tickets;
  if (tab_index == 1) {
    // Sorted in place: the table keeps this order afterwards.
    auto& rows = MasterDataManager::EditAllGachaHousingData();
    std::ranges::stable_sort(rows, {}, &ApiResponseMasterGachaHousingData::sort_id);
    for (const auto& row : rows) {
      if (row.gacha_type != "Recommendation" || std::ranges::count(kHiddenRecommendTickets, row.item_id_1)) continue;
      tickets.push_back({KIND::RECOMMEND, row.housing_id, 1, row.item_id_1, row.item_cost_1, row.item_number_1, true});
    }
  } else if (tab_index == 2) {
    // Nomination tickets come from the inventory rather than from the banner table, so just
    // tickets the player holds are listed, highest item id first. A missing inventory list gives
    // an empty tab.
    auto owned = UserDataManager::GetInventoryPossessionList(std::vector<int>{kNominationCategory});
    if (!owned) return tickets;
    std::ranges::sort(*owned, std::greater{}, &UserInventoryData::item_id);
    for (const UserInventoryData& entry : *owned) {
      const auto* item = MasterDataManager::GetItemData(entry.item_id);
      if (!item || item->middle_category != kNominationMiddleCategory || entry.amount <= 0 ||
          std::ranges::count(kHiddenNominationTickets, entry.item_id))
        continue;
      // No banner row stands behind these entries, hence the empty housing id and slot 0. One use
      // costs one ticket, and the tenfold button stays hidden.
      tickets.push_back({KIND::NOMINATION, "", 0, entry.item_id, 1, item->param, false});
    }
  } else if (tab_index == 3) {
    const auto& rows = MasterDataManager::GetAllGachaHousingData();
    const auto flyer = std::ranges::find(rows, std::string("Flyer"), &ApiResponseMasterGachaHousingData::gacha_type);
    // The first "Flyer" row alone supplies this tab, one entry for each filled slot; without such
    // a row the tab is empty.
    if (flyer == rows.end()) return tickets;
    // The first slot comes last.
    for (const int slot : {2, 3, 4, 5, 6, 7, 8, 1}) {
      const int item = SlotItem(*flyer, slot);
      // An item id of 0 marks an unused slot.
      if (item == 0) continue;
      tickets.push_back({KIND::FLYER, flyer->housing_id, slot, item, SlotCost(*flyer, slot), ParamOf(item), true});
    }
  }
  return tickets;
}

// The entry objects are destroyed before the list is cleared, because the list holds the handles
// needed to reach them.
void UIScout::allReleaseUseTickeList() {
  for (const UseTicketContent& content : mUseTicketContentList) {
    if (content.obj) content.obj->object().Destroy();
  }
  mUseTicketContentList.clear();
}

void UIScout::makeUseTicketList(int tab_index) {
  allReleaseUseTickeList();
  if (!mUseTicketScrollRect) return;
  for (const UseTicketData& data : TicketsOf(tab_index)) {
    auto* entry = mTemplateUseTicketItemObj.Instantiate<UIUseTicketContent>(mUseTicketScrollRect->content.get());
    if (!entry) continue;
    entry->object().SetName("Content_" + std::to_string(data.item_id));
    entry->object().SetActive(true);
    entry->Init(data);
    entry->SetUIActionCallListener({this, &UIScout::UseTicketContentButtonListener});
    mUseTicketContentList.push_back({entry, data});
  }
}

// The sender is matched by address against the entries built last. The ticket is stored before the
// action is reported, so that a listener can read SelectUseTicketData() while handling it.
void UIScout::UseTicketContentButtonListener(UIBase& entry, std::string_view action, const Params&) {
  const auto content =
      std::ranges::find_if(mUseTicketContentList, [&](const auto& known) { return known.obj.get() == &entry; });
  if (content == mUseTicketContentList.end()) return;
  mSelectUseTicketData = content->param_data;
  const Params params{{"is_x10", action == "Use10" ? "True" : "False"}};
  using KIND = UseTicketData::KIND;
  switch (content->param_data.kind) {
    case KIND::RECOMMEND:
      return CallAction(Action::UseRecommendTicket, params);
    case KIND::NOMINATION:
      return CallAction(Action::UseNominationTicket, params);
    case KIND::FLYER:
      return CallAction(Action::UseFlyerTicket, params);
  }
}

// Returns null while there are no banners. The pointer leads into the banner vector, so it must
// not be kept across Init, which rebuilds that vector.
const UIScout::PremiumGachaObject* UIScout::GetSelectPremiumGachaObject() const {
  if (mSelectBannerIndex < 0 || mSelectBannerIndex >= static_cast<int>(mPremiumGachaObjList.size())) return nullptr;
  return &mPremiumGachaObjList[static_cast<std::size_t>(mSelectBannerIndex)];
}

// A banner answers to the id of its single-draw row, or of its tenfold row if it has no single
// one. A picture sent under the tenfold id of a banner with both rows is ignored.
void UIScout::SetupPremiumGachaBanner(const std::string& housing_id, std::shared_ptr<Sprite> picture) {
  for (std::size_t i = 0; i < mPremiumGachaObjList.size(); ++i) {
    if (mPremiumGachaObjList[i].HousingID() == housing_id) return SetupBanner(static_cast<int>(i), std::move(picture));
  }
}

void UIScout::SetupBanner(int index, std::shared_ptr<Sprite> picture) {
  if (index < 0 || index >= static_cast<int>(mPremiumGachaObjList.size())) return;
  mPremiumGachaObjList[static_cast<std::size_t>(index)].SetupBanner(index, std::move(picture));
}

// Rows that share a ratio_url form one banner: pull_type 1 fills the single draw and other values
// the tenfold draw. A later row of the same kind replaces the earlier one. Rows outside their
// start and end dates, by server time, are left out.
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
      // The iterator is taken anew because push_back may have moved the vector's storage. The row
      // is stored right after this, which gives the new banner the ratio_url that later rows are
      // matched against.
      banner = mPremiumGachaObjList.end() - 1;
    }
    (row.pull_type == 1 ? banner->x1_housing_data : banner->x10_housing_data) = row;
  }
  // Sorting comes before placing, so that a banner's index, its place on the strip and
  // mSelectBannerIndex all mean the same thing.
  std::ranges::stable_sort(mPremiumGachaObjList, {}, &PremiumGachaObject::SortID);
  for (std::size_t i = 0; i < mPremiumGachaObjList.size(); ++i) {
    Transform& place = mPremiumGachaObjList[i].obj->transform();
    place.SetAnchoredPosition({BANNER_DISTANCE * static_cast<float>(i), place.AnchoredPosition().y});
  }
}

// The size is cast to int before 1 is taken off, so an empty list gives -1 and hides the right
// arrow instead of wrapping to a huge number.
void UIScout::UpdateMainBannerArrow() {
  ShowObject(mObjLeftArrow, mSelectBannerIndex > 0);
  ShowObject(mObjRightArrow, mSelectBannerIndex < static_cast<int>(mPremiumGachaObjList.size()) - 1);
}

// The caller checks the range. The strip moves opposite to the index: going from banner 1 to
// banner 2 sets the target to minus two banner distances.
void UIScout::MoveBanner(int step) {
  mSelectBannerIndex += step;
  UpdateMainBannerArrow();
  UpdateFooterInfo();
  mBannerMoving = true;
  mBannerXPos = -BANNER_DISTANCE * static_cast<float>(mSelectBannerIndex);
}

// Moves at constant speed and snaps to the target once a frame's step would reach it, so the strip
// cannot overshoot. A frame of 0.02 seconds moves 5000 * 0.02 = 100 units; with 60 left it lands
// exactly and ends the move.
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

// The four columns are single and tenfold by ticket, then single and tenfold by gems. Tickets are
// priced by item_cost_2 and gems by item_cost_1, and the tenfold row stores the price of one draw:
// an item_cost_1 of 4 shows as 40.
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
    // The gem buttons stay enabled even when gems are short, so the click still reaches the scene,
    // which answers with the shortage dialog. Ticket buttons have no such answer and are disabled
    // here.
    const bool affordable = i >= 2 || held >= use[i];
    if (i < mFooterButtons.size() && mFooterButtons[i]) mFooterButtons[i]->SetInteractable(has_row && affordable);
  }
}

void UIScout::uiButtonClick(Button& button) {
  // Clicks are dropped during a slide, so the index cannot change again and the tab cannot be
  // switched by a click until the strip has arrived.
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
