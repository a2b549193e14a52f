/*
 * Runs the draw screen from the choice of a banner or ticket to the result scene. A banner draw
 * goes through Confirm, the dialog, startEdgarGacha and the server's answer to the presentation; a
 * ticket from the lists is sent at once and skips dialog and presentation. Both answers pass
 * through commonGachaAPICallbackProc, which updates the player's data, fills
 * Common().keepGachaData for the result scene and raises result_pending_. Every way out of a draw
 * ends in startGachaResult, which uses up that flag. IsBusy holds back input while loading, a
 * request, the shop or the stamina flow is running.
 */
#include "scenes/gacha_shop/gacha/scout_scene.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/scene/world.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/confirm_dialog.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/responses.h"
#include "net/api_connect.h"
#include "net/connect_manager.h"
#include "scenes/gacha_shop/gacha/gacha_constants.h"
#include "scenes/gacha_shop/gacha/gacha_performance.h"
#include "scenes/gacha_shop/gacha/gacha_probability.h"
#include "scenes/gacha_shop/gacha/swl_short_dialog.h"
#include "scenes/gacha_shop/gacha/ui_gacha_controls.h"
#include "scenes/gacha_shop/gacha/ui_scout.h"
#include "scenes/shared/fav_shared_system.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

constexpr int kShortageText = 32039;
constexpr int kTicketQuestionText = 32060;
constexpr int kGemQuestionText = 32061;
constexpr int kHousingMasterGroup = 8001;
constexpr int kHousingMasterLifeSeconds = 600;

// Which cost slot of which row pays for a pending draw, and how much of it is spent.
struct DrawCost {
  std::string_view action;
  bool tenfold;
  int cost_item_no;
  int cost_qty;
};
// The action names double as the keys that Confirm stores in the dialog. TicketScout10, for
// example, takes the ten-draw row, pays from slot 2 and sends a quantity of 10.
constexpr DrawCost kDrawCosts[] = {
    {"TicketScout1", false, 2, 1},
    {"TicketScout10", true, 2, 10},
    {"Scout1", false, 1, 4},
    {"Scout10", true, 1, 40},
};

}  // namespace

void ScoutScene::awakeScene() {
  Common().keepGachaData.IsRankup = false;
  mSceneSubShop.SetOnFinish({this, &ScoutScene::OnShopFinish});
  FadeManager::Off();
  if (ConnectManager::CheckLastApiCallUtcTime(kHousingMasterLifeSeconds, "master/bundle", {kHousingMasterGroup}))
    MasterDataManager::LoadGachaHousingData();
}

bool ScoutScene::readyScene() {
  // Tested before anything is bound, so a false return leaves no half-made setup. It also waits
  // for a request begun in awakeScene.
  if (ConnectManager::IsApiConnecting() || !ArePanelsReady()) return false;
  stamina_flow_.Bind(*this, *mUIHeader, *mUIStaminaRecovery, {});
  mUIHeader->SetUp({.back = true, .home = true, .counters = true}, {this, &ScoutScene::UIHeaderActionListener});
  mUIStaminaRecovery->SetUIActionCallListener(stamina_flow_.StaminaListener());
  mUIScout->SetUIActionCallListener({this, &ScoutScene::UIScoutActionListener});
  // The character list is where UseNominationTicket leads, so coming back from there opens the
  // panel with 2 instead of 0.
  mUIScout->Init(before_change_scene_name == scene_name::kCharacterList ? 2 : 0);
  mGachaProbability->SetUIActionCallListener({this, &ScoutScene::UIScoutActionListener});
  if (mGachaControls) mGachaControls->SetUIActionCallListener({this, &ScoutScene::GachaControlsActionListener});
  mConfirmDialog->SetUIActionCallListener({this, &ScoutScene::ConfirmDialogActionListener});
  mConfirmDialog->Hide();
  mSwlShortDialog->SetUIActionCallListener({this, &ScoutScene::SwlShortDialogActionListener});
  mSwlShortDialog->SetInfoText(UiText(kShortageText));
  mSwlShortDialog->Hide();
  if (mObjGachaCanvas) mObjGachaCanvas->SetActive(false);
  if (mGachaPerformance) mGachaPerformance->FinishCallback = {this, &ScoutScene::edgarPerformanceFinishCallback};
  Common().keepGachaData.ResultSceneCallback = {this, &ScoutScene::ResultEndCallback};
  // Makes IsBusy true, so the listeners ignore input until UpdateLoadResource has put the banners
  // in place.
  is_load_resource = true;
  return true;
}

void ScoutScene::updateScene() {
  if (is_load_resource) UpdateLoadResource();
  stamina_flow_.Update();
  // The pictures of the drawn units load while the presentation plays.
  if (clear_download_progress_ && !ConnectManager::IsAssetConnect()) {
    // Lowered at once, so the progress is cleared once per draw and not on every update.
    clear_download_progress_ = false;
    ConnectManager::ClearDownloadProgress();
  }
  if (mUIScout->GetSelectHeaderTabIndex() == 0) mUIScout->UpdateFooterInfo();
}

// Works in two steps over several updates: the first requests every banner picture, the later ones
// wait until no download is running. Only then are the pictures set and the screen faded in, so
// the player does not see empty banners.
void ScoutScene::UpdateLoadResource() {
  ResourceManager& resources = ResourceManager::Instance();
  if (load_resource_seq == LoadStep::Request) {
    for (const UIScout::PremiumGachaObject& banner : mUIScout->GetPremiumGachaObjectArray())
      resources.LoadScoutBanner(banner.HousingID(), UserSettingData::Language::None);
    load_resource_seq = LoadStep::AwaitDownloads;
    return;
  }
  if (ConnectManager::IsAssetConnect()) return;
  const auto& banners = mUIScout->GetPremiumGachaObjectArray();
  for (std::size_t i = 0; i < banners.size(); ++i) {
    // The banner's position in the array is also its index in the panel, so both calls must see
    // the same, unchanged array.
    mUIScout->SetupBanner(static_cast<int>(i),
                          resources.GetScoutBanner(banners[i].HousingID(), UserSettingData::Language::None));
  }
  ConnectManager::ClearDownloadProgress();
  FadeManager::In();
  is_load_resource = false;
}

bool ScoutScene::endScene() { return FadeManager::IsOn() || FadeManager::IsOff(); }

void ScoutScene::destroyScene() {
  ResourceManager::Instance().ReleaseAllScoutBanner();
  ResourceManager::Instance().ReleaseAllSSP();
}

// A running presentation is not counted here, which is why OnSkipButton can use this test and
// still work during one.
bool ScoutScene::IsBusy() const {
  return is_load_resource || ConnectManager::IsApiConnecting() || mSceneSubShop.IsEnable() || stamina_flow_.IsBusy();
}

void ScoutScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  if (action == "Back" || action == "Home") {
    SAudio::PlaySE("CANCEL");
    FadeToScene(scene_name::kHome);
  } else if (action == "SwlPlus") {
    SAudio::PlaySE("DECIDE");
    mSceneSubShop.Start();
  } else if (action == "StaminaPlus") {
    stamina_flow_.OnHeader(action);
  }
}

void ScoutScene::UIScoutActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  const UIScout::PremiumGachaObject* banner = mUIScout->GetSelectPremiumGachaObject();
  const std::int64_t gems = UserDataManager::GetPlayerTotalSWL();
  // Checked before the banner, so a shortage leads to the short dialog and no question is asked.
  // Having exactly the price is enough.
  if ((action == "Scout1" && gems < kSingleGemPrice) || (action == "Scout10" && gems < kTenfoldGemPrice)) {
    SAudio::PlaySE("DECIDE");
    mSwlShortDialog->Show();
    return;
  }
  if (action == "ProbabilityConfirmed") {
    SAudio::PlaySE("CANCEL");
    mGachaProbability->Hide();
    return;
  }
  // Only the exact text "True" means ten draws; a missing or different value draws once.
  if (action == "UseRecommendTicket" || action == "UseFlyerTicket") return UseTicket(params.Get("is_x10") == "True");
  if (action == "UseNominationTicket") return UseNominationTicket();
  // Closing the rate window and using a ticket are handled above because they need no banner;
  // everything below reads from it.
  if (!banner) return;
  if (action == "Probability") {
    SAudio::PlaySE("DECIDE");
    mGachaProbability->Show();
    mGachaProbability->LoadWebView(GachaProbability::RateAddress(banner->RatioURL()));
    return;
  }
  // Either row may be empty, and then its actions do nothing.
  const auto& x1 = banner->x1_housing_data;
  const auto& x10 = banner->x10_housing_data;
  if (action == "TicketScout1" && x1) Confirm(action, x1->item_cost_2, x1->item_number_2, kTicketQuestionText);
  // The ten-draw row holds figures for one draw, so both are multiplied for the question: a cost
  // of 4 and a number of 1 would be shown as 40 and 10. These figures are for display; the
  // quantity sent comes from kDrawCosts.
  if (action == "TicketScout10" && x10)
    Confirm(action, x10->item_cost_2 * 10, x10->item_number_2 * 10, kTicketQuestionText);
  if (action == "Scout1" && x1) Confirm(action, x1->item_cost_1, x1->item_number_1, kGemQuestionText);
  if (action == "Scout10" && x10) Confirm(action, x10->item_cost_1 * 10, x10->item_number_1 * 10, kGemQuestionText);
}

void ScoutScene::Confirm(std::string_view action, int cost, int number, int text) {
  SAudio::PlaySE("DECIDE");
  mConfirmDialog->SetInfoText(UiText(text, cost, number));
  // The dialog carries the pending action; startEdgarGacha reads it back after OK, so the name
  // must match an entry of kDrawCosts.
  mConfirmDialog->SetDataString(std::string(action));
  mConfirmDialog->Show();
}

void ScoutScene::ConfirmDialogActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  mConfirmDialog->Hide();
  if (action == "OKButton") {
    SAudio::PlaySE("DECIDE");
    startEdgarGacha();
  } else {
    SAudio::PlaySE("CANCEL");
  }
}

void ScoutScene::SwlShortDialogActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  SAudio::PlaySE(action == "SwlShortOK" ? "DECIDE" : "CANCEL");
  mSwlShortDialog->Hide();
  if (action == "SwlShortOK") mSceneSubShop.Start();
}

// Looks up the stored action to find row, cost slot and quantity. With no banner selected, an
// unknown action or an empty row, nothing is sent. The banner is read again here, so the draw uses
// the one selected at the moment of OK.
void ScoutScene::startEdgarGacha() {
  const UIScout::PremiumGachaObject* banner = mUIScout->GetSelectPremiumGachaObject();
  const std::string& pending = mConfirmDialog->DataString();
  const auto cost = std::ranges::find(kDrawCosts, pending, &DrawCost::action);
  if (!banner || cost == std::end(kDrawCosts)) return;
  const auto& row = cost->tenfold ? banner->x10_housing_data : banner->x1_housing_data;
  if (!row) return;
  ConnectManager::ConnectExcuteGacha(row->housing_id, cost->cost_item_no, cost->cost_qty,
                                     {this, &ScoutScene::callbackEdgarGacha});
}

// Sends the request without a confirm dialog. The quantity is the ticket's own cost, times ten for
// a tenfold draw: a cost of 3 becomes 30.
void ScoutScene::UseTicket(bool is_x10) {
  const auto& ticket = mUIScout->SelectUseTicketData();
  if (!ticket) return;
  SAudio::PlaySE("DECIDE");
  ConnectManager::ConnectExcuteGacha(ticket->housing_id, ticket->use_item_no, ticket->cost * (is_x10 ? 10 : 1),
                                     {this, &ScoutScene::callbackNormalGacha});
}

void ScoutScene::UseNominationTicket() {
  const auto& ticket = mUIScout->SelectUseTicketData();
  if (!ticket || !World::HasScene(scene_name::kCharacterList)) return;
  // Set before the scene change, so that the character list can find its way back here.
  Common().keepSceneBackData.character_list_back_scene_name = scene_name::kScout;
  FadeToScene(scene_name::kCharacterList, {{"mode", "nomination"}, {"ItemID", ticket->item_id}});
  SAudio::PlaySE("SELECT");
}

// A ticket from the lists draws without the presentation, under the panel.
void ScoutScene::callbackNormalGacha(ApiConnect& connect) {
  commonGachaAPICallbackProc(connect);
  closeGachaCanvasAndStartGachaResult();
}

void ScoutScene::callbackEdgarGacha(ApiConnect& connect) {
  // The data is taken over before the presentation starts, so leaving that early loses nothing of
  // the draw.
  const std::vector<UnitID> drawn = commonGachaAPICallbackProc(connect);
  if (mObjScoutCanvas) mObjScoutCanvas->SetActive(false);
  startEdgarGachaPerformance(drawn);
}

void ScoutScene::startEdgarGachaPerformance(const std::vector<UnitID>& units) {
  if (mObjGachaCanvas) mObjGachaCanvas->SetActive(true);
  // The presentation has a single card and a row of ten; any other count goes straight to the result.
  const bool single = units.size() == gacha::Constants::GachaSingleMaxValue;
  const bool tenfold = units.size() == gacha::Constants::GachaMultiMaxValue;
  // The canvas was switched on above; this way out switches it off again through the shared
  // closing step.
  if (!mGachaPerformance || (!single && !tenfold)) return closeGachaCanvasAndStartGachaResult();
  const CardParams cards = getCardParams(units);
  if (single) {
    // getCardParams gives one entry per unit and the count is one here, so index 0 exists in all
    // three lists.
    mGachaPerformance->StartSingleGacha(cards.colors[0], cards.class_ids[0], cards.star_nums[0]);
  } else {
    mGachaPerformance->StartMultiGacha(cards.colors, cards.class_ids, cards.star_nums);
  }
}

// Maps rarity to a tier from 0 to 3, which serves as the star number and picks the paper. The
// mapping does not rise with rarity: 0 ranks with 6 and 7 at the top, while 1, 2 and unlisted
// values give 0. Rarity 5, for instance, becomes tier 2, so silver paper and two stars.
int ScoutScene::CardTier(int rarity) {
  switch (rarity) {
    case 0:
    case 6:
    case 7:
      return 3;
    case 4:
    case 5:
      return 2;
    case 3:
      return 1;
    default:
      return 0;
  }
}

ScoutScene::CardParams ScoutScene::getCardParams(const std::vector<UnitID>& units) const {
  CardParams cards;
  for (const UnitID unit : units) {
    const CharacterData* row = CharacterMaster::Instance().GetCharacterData(unit);
    // A unit without a master row counts as rarity 1: normal paper, class 0, no stars. It still
    // gets its entry, which keeps the three lists as long as the list of units.
    const int rarity = row ? row->Rarity : 1;
    const int tier = CardTier(rarity);
    // Tiers 1 and 0 share the normal paper and differ only in their stars.
    cards.colors.push_back(tier == 3   ? gacha::Constants::ColorGold
                           : tier == 2 ? gacha::Constants::ColorSilver
                                       : gacha::Constants::ColorNormal);
    cards.class_ids.push_back(row ? row->ClassID : 0);
    cards.star_nums.push_back(tier);
  }
  return cards;
}

void ScoutScene::edgarPerformanceFinishCallback() { closeGachaCanvasAndStartGachaResult(); }

void ScoutScene::OnSkipButton() {
  // The canvas is active only between the server's answer and the closing step, so a press at
  // another time does nothing.
  if (IsBusy() || !mObjGachaCanvas || !mObjGachaCanvas->IsActive()) return;
  // Abort does not call FinishCallback, so the result has to be started from here.
  if (mGachaPerformance) mGachaPerformance->Abort();
  closeGachaCanvasAndStartGachaResult();
}

void ScoutScene::GachaControlsActionListener(UIBase&, std::string_view action, const Params&) {
  if (action == "SkipAll") OnSkipButton();
}

void ScoutScene::closeGachaCanvasAndStartGachaResult() {
  if (mObjGachaCanvas) mObjGachaCanvas->SetActive(false);
  startGachaResult();
}

// Takes over the server's answer for both kinds of draw and returns the drawn units in their
// order. The log comes first, then ownership is checked, the lists for the result scene are
// filled, and the units and items from the answer are applied before the panel is refreshed.
std::vector<UnitID> ScoutScene::commonGachaAPICallbackProc(ApiConnect& connect) {
  const ExcuteGachaData ret = connect.GetPayload<ApiResponseExcuteGachaBase>();
  std::vector<std::string> drawn_ids;
  drawn_ids.reserve(ret.Winning_ids.size());
  for (const int id : ret.Winning_ids) drawn_ids.push_back(std::to_string(id));
  std::vector<std::string> units;
  units.reserve(ret.units.size());
  for (const ApiResponseUnitData& unit : ret.units)
    units.push_back(std::to_string(unit.unit_id) + " x" + std::to_string(unit.possession));
  std::vector<std::string> counters;
  counters.reserve(ret.gacha_infos.size());
  for (const GachaHousingInfo& info : ret.gacha_infos)
    counters.push_back(info.gacha_housing_id + ": " + std::to_string(info.count));
  LOG_INFO("gacha: drew [{}], units [{}], counts [{}]", Join(drawn_ids, ", "), Join(units, ", "), Join(counters, ", "));
  std::vector<UnitID> drawn = ret.Winning_unit_ids();
  std::vector<bool> is_new;
  std::vector<UnitID> new_units;
  for (const UnitID unit : drawn) {
    const bool owned = UserDataManager::IsCharacterDataExist(unit);
    if (!owned) {
      // Added inside the loop so that a second copy in the same draw is found as owned: a new unit
      // drawn twice is marked new the first time only, and enters new_units once.
      UserDataManager::AddCharacterData(unit);
      new_units.push_back(unit);
    }
    is_new.push_back(!owned);
  }
  HandOver::KeepGachaData& shown = Common().keepGachaData;
  // The three lists run in parallel, one entry per drawn card with duplicates kept.
  shown.GachaResultList = drawn;
  shown.RankList.assign(drawn.size(), 1);
  shown.IsNewList = is_new;
  // Must stay behind the loop above: once the answer's units are applied, a newly drawn one could
  // already look owned.
  ConnectManager::UpdateUnits(ret.units);
  ConnectManager::UpdateItems(ret.items);
  // After both updates, so the panel shows the counts left after the draw.
  mUIScout->RefleshDisp();
  FavSharedSystem::MatchGroupMaxLike(new_units);
  loadCharacterCutOutResources(drawn);
  // Lets updateScene clear the download progress once the pictures requested above have arrived.
  clear_download_progress_ = true;
  result_pending_ = true;
  return drawn;
}

// Requests each picture once even if a unit was drawn several times: for units A, A, B only A and
// B are loaded. The linear search is enough for lists as short as a draw.
void ScoutScene::loadCharacterCutOutResources(const std::vector<UnitID>& units) {
  std::vector<UnitID> loaded;
  for (const UnitID unit : units) {
    if (std::ranges::count(loaded, unit) != 0) continue;
    loaded.push_back(unit);
    ResourceManager::Instance().LoadFULL(unit, 1);
    ResourceManager::Instance().LoadSSP(unit, 1);
  }
}

// Once per draw, however the presentation ended.
void ScoutScene::startGachaResult() {
  if (!result_pending_) return;
  // Lowered before the scene is added, so a second call for the same draw, such as a skip after
  // the finish, returns above.
  result_pending_ = false;
  SceneManager::AddScene(scene_name::kGachaResult);
  FadeManager::Out();
}

// Brings back the panel that callbackEdgarGacha hid. After a list ticket this class has not hidden
// it, so the call changes nothing then.
void ScoutScene::ResultEndCallback() {
  if (mObjScoutCanvas) mObjScoutCanvas->SetActive(true);
}

}  // namespace hexwatch
