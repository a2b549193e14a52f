/*
 * Runs the scene in which one unit is levelled, ranked up, limit-broken or has its skill raised.
 * readyScene sets up the main panel and hides the sub-panels, whose listeners then turn button
 * actions into requests or routines. param_target_id is the unit that they share, and IsBusy drops
 * panel and header actions while something is under way. Replies update the user data first, after
 * which the panels redraw themselves from it. Experience is followed step by step from
 * updateScene, skill and limit break by callback, and rank-up by a coroutine that plays the gacha
 * result scene on top.
 */
#include "scenes/characters/enhance/character_enhance_scene.h"

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "engine/platform/input.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"
#include "scenes/characters/enhance/ui_character_enhance.h"
#include "scenes/characters/enhance/ui_character_level_enhance.h"
#include "scenes/characters/enhance/ui_character_limit_break.h"
#include "scenes/characters/enhance/ui_character_skill_enhance.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

constexpr int kSkillAtTopText = 22008;
constexpr int kSkillRaisedText = 22009;
constexpr int kLimitBreakWonText = 17005;
constexpr int kLimitBreakLostText = 17006;

void PlayDecide() { SAudio::PlaySE("DECIDE"); }
void PlayCancel() { SAudio::PlaySE("CANCEL"); }

}  // namespace

bool CharacterEnhanceScene::readyScene() {
  // Until the panels are ready nothing has been changed yet, so the method can simply be called
  // again.
  if (!ArePanelsReady()) return false;
  if (!recv_param.empty()) {
    if (recv_param.Has("character_list_mode")) param_character_list_mode = recv_param.Get("character_list_mode");
    // The presence of the key counts, not its value; BackToList hands it on in the same way.
    param_is_edit_party = recv_param.Has("EditParty");
  }
  param_use_character_id_array = Common().keep_use_unit_id_array();
  param_target_id = Common().keep_character_list_select_unit_id();

  ui_header->SetUp({.back = true, .home = true, .counters = true},
                   {this, &CharacterEnhanceScene::UIHeaderActionListener});
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {.on_shop_end = {this, &CharacterEnhanceScene::RestoreSwipe}});
  ui_stamina_recovery->SetUIActionCallListener({this, &CharacterEnhanceScene::UIStaminaRecoveryActionListener});
  ui_stamina_recovery->Hide();
  ui_character_enhance->SetUIActionCallListener({this, &CharacterEnhanceScene::UICharacterEnhanceActionListener});
  // The main panel is filled at once, while each sub-panel waits for its Init until it is opened,
  // when the unit is known.
  ui_character_enhance->Init(param_target_id, param_use_character_id_array);
  ui_character_enhance->Show();
  ui_character_level_enhance->SetUIActionCallListener(
      {this, &CharacterEnhanceScene::UICharacterLevelEnhanceActionListener});
  ui_character_level_enhance->Hide();
  ui_character_limit_break->SetUIActionCallListener(
      {this, &CharacterEnhanceScene::UICharacterLimitBreakActionListener});
  ui_character_limit_break->Hide();
  ui_character_skill_enhance->SetUIActionCallListener(
      {this, &CharacterEnhanceScene::UICharacterSkillEnhanceActionListener});
  ui_character_skill_enhance->Hide();
  ui_character_rankup_enhance->SetUIActionCallListener(
      {this, &CharacterEnhanceScene::UICharacterRankUpEnhanceActionListener});
  ui_character_rankup_enhance->Hide();
  ui_character_enhance->CharacterPositionCenter();
  // Fading in comes last, so that the hiding and placing above happens before the picture appears.
  FadeManager::In();
  return true;
}

void CharacterEnhanceScene::updateScene() {
  flow_.Update();
  updateConnectExpUp();
  // Ends the bare view that the "Hide" action starts: a press anywhere brings the panels and the
  // header back.
  if (is_hide && Input::Pointer().pressed) {
    ui_character_enhance->LeftPanelVisible(true);
    ui_character_enhance->RightPanelVisible(true);
    ui_header->Show();
    is_hide = false;
  }
}

bool CharacterEnhanceScene::endScene() {
  // The rank-up routine touches the panels again after its presentation, so the scene must not end
  // under it. The images are released only once the fade has let go as well.
  if (IsRankupRunning() || (!FadeManager::IsIn() && FadeManager::IsOut())) return false;
  ResourceManager::Instance().ReleaseAllFULL();
  ResourceManager::Instance().ReleaseAllEmblemIcon();
  return true;
}

// Asked by the header, stamina and panel listeners before they act. The two dialog listeners do
// without it, so a notice can be closed at any time.
bool CharacterEnhanceScene::IsBusy() const { return flow_.IsBusy() || is_connect_exp_up || IsRankupRunning(); }

void CharacterEnhanceScene::Zoom() {
  ui_character_enhance->SetSwipeDisabled();
  ui_character_enhance->CharacterPositionZoomLeft();
  ui_character_enhance->LeftPanelVisible(false);
  ui_character_enhance->RightPanelVisible(false);
}

void CharacterEnhanceScene::UnZoom() {
  // The counterpart of Zoom. It turns swiping on whatever the state was before, so it belongs
  // where no sub-panel stays open.
  ui_character_enhance->CharacterPositionCenter();
  ui_character_enhance->SetSwipeEnabled();
  ui_character_enhance->LeftPanelVisible(true);
  ui_character_enhance->RightPanelVisible(true);
}

// --- Header

void CharacterEnhanceScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  if (action == "Back") return BackToList();
  if (action == "Home") {
    // While a party is being edited, a false answer from the check cancels the action. Going home
    // and opening the shop are both subject to it; opening the stamina window is not.
    if (Common().EditPartyList && !CommonScene::CheckShowEmptyPartyDialog()) return;
    FadeToScene(scene_name::kHome);
    PlayDecide();
  }
  if (action == "StaminaPlus") return OpenOverPanels(action);
  if (action == "SwlPlus") {
    if (Common().EditPartyList && !CommonScene::CheckShowEmptyPartyDialog()) return;
    OpenOverPanels(action);
  }
}

void CharacterEnhanceScene::BackToList() {
  // These are the panels that OpenZoomed opens, which is why UnZoom undoes them. Back closes the
  // first one found open, and a further Back leaves for the list.
  for (UIBase* panel : std::initializer_list<UIBase*>{
           ui_character_level_enhance.get(), ui_character_skill_enhance.get(), ui_character_rankup_enhance.get()}) {
    if (!panel->IsShow()) continue;
    panel->Hide();
    UnZoom();
    return PlayCancel();
  }
  // The player may have swiped to another unit since arriving, so the list is told the current
  // one.
  Common().set_keep_character_list_select_unit_id(ui_character_enhance->GetSelectCharacterID());
  // The mode goes back as it was received, or as an empty string when none came.
  Params to_list{{"mode", param_character_list_mode.value_or("")}};
  if (param_is_edit_party) to_list.Set("EditParty", "true");
  FadeToScene(scene_name::kCharacterList, to_list);
  PlayCancel();
}

// --- The stamina window and the shop, over whatever is open

void CharacterEnhanceScene::OpenOverPanels(std::string_view action) {
  // Remembers the swipe state, because these windows can open over a sub-panel. With the level
  // panel open swiping is already off, so true is kept and RestoreSwipe leaves it off; over the
  // bare main panel false is kept and swiping returns.
  swipe_disabled_before_ = ui_character_enhance->IsSwipeDisabled();
  ui_character_enhance->SetSwipeDisabled();
  flow_.OnHeader(action);
  PlayDecide();
}

void CharacterEnhanceScene::RestoreSwipe() {
  if (!swipe_disabled_before_) ui_character_enhance->SetSwipeEnabled();
}

void CharacterEnhanceScene::UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action,
                                                            const Params& params) {
  if (IsBusy() || action.empty()) return;
  // The flow handles the action first; this scene adds just the return of swiping on "Close". The
  // end of the shop reaches RestoreSwipe through on_shop_end instead.
  flow_.StaminaListener()(panel, action, params);
  if (action == "Close") RestoreSwipe();
}

// --- The main panel

void CharacterEnhanceScene::OpenZoomed(UIBase& panel) {
  // Callers run the panel's Init beforehand, so it is shown with the right unit. Zoom turns
  // swiping off and hides both side panels to make room.
  Zoom();
  panel.Show();
  PlayDecide();
}

void CharacterEnhanceScene::UICharacterEnhanceActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  UICharacterEnhance& main = *ui_character_enhance;
  if (action == "Level") {
    // Taken afresh from the main panel here, while Skill, Rankup and LimitBreak rely on the value
    // already held. A change of page must therefore be reported through "UpdatePage".
    param_target_id = main.GetSelectCharacterID();
    ui_character_level_enhance->Init(param_target_id);
    return OpenZoomed(*ui_character_level_enhance);
  }
  if (action == "Skill") {
    ui_character_skill_enhance->Init(param_target_id);
    return OpenZoomed(*ui_character_skill_enhance);
  }
  if (action == "Rankup") {
    ui_character_rankup_enhance->Init(param_target_id);
    return OpenZoomed(*ui_character_rankup_enhance);
  }
  if (action == "LimitBreak") {
    // This panel opens without Zoom, so swiping has to be turned off separately and closing it
    // needs no UnZoom.
    main.SetSwipeDisabled();
    ui_character_limit_break->Init(param_target_id);
    ui_character_limit_break->Show();
    return PlayDecide();
  }
  if (action == "UpdatePage") {
    if (!params.Has("CharacterID")) return;
    param_target_id = UnitID{params.GetInt("CharacterID")};
    // An open level panel follows the change of page; the other panels take the new unit when they
    // are next opened.
    if (ui_character_level_enhance->IsShow()) ui_character_level_enhance->Init(param_target_id);
    return;
  }
  if (action == "Hide") {
    main.Show_BG_Character_Only();
    ui_header->Hide();
    is_hide = true;
    return PlayDecide();
  }
  if (action == "RankupView") {
    param_target_id = main.GetSelectCharacterID();
    const UserCharacterData* owned = UserDataManager::GetCharacterData(param_target_id);
    // A unit with a PromotionNum of 0 has had no rank-up, so there is nothing to replay.
    if (!owned || owned->PromotionNum <= 0) return;
    main.SetSwipeDisabled();
    // ReplayRoutine does not fade out itself, and PresentRank waits for the fade, so it has to be
    // started here.
    FadeManager::Out();
    replay_routine_ = StartRoutine(ReplayRoutine(param_target_id));
    PlayDecide();
  }
}

// --- Sub-panels

void CharacterEnhanceScene::UICharacterLevelEnhanceActionListener(UIBase&, std::string_view action,
                                                                  const Params& params) {
  if (IsBusy() || action.empty()) return;
  if (action == "Cancel") {
    ui_character_level_enhance->Hide();
    ui_character_enhance->SetSwipeEnabled();
    UnZoom();
    return PlayCancel();
  }
  if (action == "Levelup") {
    SendExpUp(params);
    PlayDecide();
  }
}

void CharacterEnhanceScene::UICharacterLimitBreakActionListener(UIBase&, std::string_view action,
                                                                const Params& params) {
  if (IsBusy() || action.empty()) return;
  if (action == "Cancel") {
    ui_character_limit_break->Hide();
    ui_character_enhance->SetSwipeEnabled();
    return PlayCancel();
  }
  // No sound here: SendLimitBreak plays it once a request has really gone out.
  if (action == "LimitBreak") SendLimitBreak(params);
}

void CharacterEnhanceScene::UICharacterSkillEnhanceActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  if (action == "Cancel") {
    ui_character_skill_enhance->Hide();
    UnZoom();
    return PlayCancel();
  }
  if (action == "OK") SendSkillLevelup();
}

void CharacterEnhanceScene::UICharacterRankUpEnhanceActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  if (action == "Cancel") {
    ui_character_rankup_enhance->Hide();
    UnZoom();
    return PlayCancel();
  }
  if (action == "OK") {
    // The unit is passed by value, so the routine keeps to it across its waits.
    rankup_routine_ = StartRoutine(RankupRoutine(param_target_id));
    PlayDecide();
  }
}

void CharacterEnhanceScene::UIDialog_SkillLevelupActionListener(UIBase&, std::string_view action, const Params&) {
  if (action == "OK") CommonScene::HideDialog();
}

void CharacterEnhanceScene::UIDialog_LimitBreakActionListener(UIBase&, std::string_view action, const Params&) {
  if (action == "OK") CommonScene::HideDialog();
}

// --- Requests

void CharacterEnhanceScene::SendExpUp(const Params& params) {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_target_id);
  // The request takes one row of slots for each unit, and this scene sends a single row. Copying
  // it for the amounts gives both arrays the same shape.
  std::vector<std::vector<int>> item_ids(1, std::vector<int>(UICharacterLevelEnhance::kSlotCount, 0));
  std::vector<std::vector<int>> item_nums = item_ids;
  for (int n = 1; n <= UICharacterLevelEnhance::kSlotCount; ++n) {
    // Parameter names count from 1 and the arrays from 0: "exp_item_id_3" lands in item_ids[0][2].
    item_ids[0][n - 1] = params.GetInt("exp_item_id_" + std::to_string(n));
    item_nums[0][n - 1] = params.GetInt("exp_item_num_" + std::to_string(n));
  }
  // The request names the unit by the server's record, not by the unit's id.
  startConnectExpUp({owned ? owned->Id : 0}, item_ids, item_nums);
}

void CharacterEnhanceScene::startConnectExpUp(const std::vector<int>& id_array,
                                              const std::vector<std::vector<int>>& item_id_array,
                                              const std::vector<std::vector<int>>& item_num_array) {
  // A second request is dropped while one is pending, as is one with an empty list.
  if (is_connect_exp_up || id_array.empty() || item_id_array.empty() || item_num_array.empty()) return;
  ConnectManager::ConnectUnitExpUp(id_array, item_id_array, item_num_array);
  connect_exp_up_seq = ExpUpStep::AwaitAnswer;
  is_connect_exp_up = true;
}

void CharacterEnhanceScene::updateConnectExpUp() {
  if (!is_connect_exp_up) return;
  if (connect_exp_up_seq == ExpUpStep::AwaitAnswer) {
    // The refresh waits for the next update after the connection has gone idle. If that is seen in
    // frame 10, the panels are redrawn in frame 11, and until then is_connect_exp_up keeps IsBusy
    // true.
    if (!ConnectManager::IsApiConnecting()) connect_exp_up_seq = ExpUpStep::Refresh;
    return;
  }
  ui_character_enhance->UpdateParamaterFromMasterData();
  // Runs Init again rather than a mere redraw, so the level panel starts over with the unit's new
  // state.
  ui_character_level_enhance->Init(param_target_id);
  is_connect_exp_up = false;
}

void CharacterEnhanceScene::SendSkillLevelup() {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(param_target_id);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(param_target_id);
  if (!owned || !master) return;
  // The highest level depends on the unit's promotion, so a rank-up can raise it. At a limit of 5,
  // a skill at level 5 brings the notice and no request is sent.
  if (owned->SkillLevels[0] >= CharacterMaster::Instance().GetSkillLevelMax(master->SkillID1, owned->PromotionNum)) {
    return CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kSkillAtTopText),
                                   {this, &CharacterEnhanceScene::UIDialog_SkillLevelupActionListener}, false);
  }
  ConnectManager::ConnectUnitSkillLevelup(param_target_id, 1, 0, 0,
                                          {this, &CharacterEnhanceScene::ConnectSkillLevelupCallback});
  PlayDecide();
}

void CharacterEnhanceScene::ConnectSkillLevelupCallback(ApiConnect& connect) {
  // Goes before the redraws, so that the panels read what the reply has changed.
  ConnectManager::DefaultUnitSkillLevelupComplete(connect);
  ui_character_skill_enhance->UpdateDisplay();
  ui_character_enhance->UpdateParamaterFromMasterData();
  CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(kSkillRaisedText),
                          {this, &CharacterEnhanceScene::UIDialog_SkillLevelupActionListener}, false);
}

void CharacterEnhanceScene::SendLimitBreak(const Params& params) {
  if (params.empty()) return;
  const int item_id = params.GetInt("ItemID");
  // A missing, zero or negative amount ends here without a request or a sound, and so does an item
  // number that is not positive.
  if (!params.Has("ItemNum")) return;
  const int count = params.GetInt("ItemNum");
  if (item_id <= 0 || count <= 0) return;
  ConnectManager::ConnectUnitLimitBreak(param_target_id, item_id, count,
                                        {this, &CharacterEnhanceScene::DefaultUnitLimitBreakComplete});
  PlayDecide();
}

void CharacterEnhanceScene::DefaultUnitLimitBreakComplete(ApiConnect& connect) {
  const auto* envelope = connect.GetResponse<ApiResponseLimitBreakBase>();
  // A reply without a result changes nothing and shows no dialog.
  if (!envelope || !envelope->ret) return;
  const ApiResponseLimitBreak* answer = &*envelope->ret;
  // Units and items are updated whether the attempt was won or lost; `win` merely picks the text
  // of the dialog.
  ConnectManager::UpdateUnits(answer->units);
  ConnectManager::UpdateItems(answer->items);
  ui_character_limit_break->UpdateDisplay();
  ui_character_enhance->UpdateParamaterFromMasterData();
  CommonScene::ShowDialog(UiText(kNoticeTitleText), UiText(answer->win ? kLimitBreakWonText : kLimitBreakLostText),
                          {this, &CharacterEnhanceScene::UIDialog_LimitBreakActionListener}, false);
}

// --- The rank-up presentation

Routine CharacterEnhanceScene::PresentRank(UnitID unit) {
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  // Ranks count from 1 and promotions from 0, so a PromotionNum of 2 is shown as rank 3. After a
  // rank-up the record must already hold the new promotion, which is why RankupRoutine waits for
  // its request first.
  const int rank = owned ? owned->PromotionNum + 1 : 1;
  ResourceManager::Instance().LoadFULL(unit, rank);
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  ConnectManager::ClearDownloadProgress();
  // Both callers have started the fade-out already; the result scene is not added before it is
  // finished.
  co_await WaitUntil([] { return FadeManager::IsOff(); });
  // Filled in before AddScene, so that the data is there when the scene starts. The lists run in
  // parallel and hold one entry each, for this unit.
  Common().keepGachaData = {.GachaResultList = {unit}, .RankList = {rank}, .IsNewList = {true}, .IsRankup = true};
  SceneManager::AddScene(scene_name::kGachaResult);
  // A request that the scene manager turned down is no longer listed, and there is nothing to wait for.
  co_await WaitUntil([] {
    return SceneManager::GetSceneBase(scene_name::kGachaResult) ||
           !SceneManager::IsActiveScene(scene_name::kGachaResult);
  });
  // Ends when the presentation closes, or at once if the request for it was turned down.
  co_await WaitWhile([] { return SceneManager::IsActiveScene(scene_name::kGachaResult); });
}

Routine CharacterEnhanceScene::RankupRoutine(UnitID unit) {
  FadeManager::Out();
  SAudio::StopBGM();
  ConnectManager::ConnectUnitPromote(unit);
  co_await WaitWhile([] { return ConnectManager::IsApiConnecting(); });
  co_await PresentRank(unit);

  // The panel, the zoom and the picture are put right before the fade-in, so the player does not
  // see them change.
  ui_character_rankup_enhance->Hide();
  UnZoom();
  UICharacterEnhance& main = *ui_character_enhance;
  main.UpdateParamaterFromMasterData();
  main.UpdateCharacterImage();
  // Looked up after the waits, since the promotion has changed the record. The scale takes
  // PromotionNum as it is, not the rank that is one higher.
  const UserCharacterData* owned = UserDataManager::GetCharacterData(unit);
  main.SetCharacterPositionScale(unit, owned ? owned->PromotionNum : 0);
  PlayBGM(true);
  FadeManager::In();
  co_await NextFrame();
  // Gives the fade-in up to one more frame to report itself, so the routine does not normally
  // finish before the fade has begun.
  if (!FadeManager::IsIn()) co_await NextFrame();
}

Routine CharacterEnhanceScene::ReplayRoutine(UnitID unit) {
  // Plays the presentation again for a rank already reached: nothing is sent, so neither the
  // rank-up panel nor the unit's figures need refreshing.
  SAudio::StopBGM();
  co_await NextFrame();
  co_await PresentRank(unit);

  // Brings the unit back to the centre and both side panels into view, and gives back the swiping
  // that "RankupView" had turned off.
  UnZoom();
  ui_character_enhance->UpdateCharacterImage();
  PlayBGM(true);
  FadeManager::In();
  co_await NextFrame();
  if (!FadeManager::IsIn()) co_await NextFrame();
  ui_character_enhance->SetSwipeEnabled();
}

}  // namespace hexwatch
