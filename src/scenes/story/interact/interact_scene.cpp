/*
 * Drives the interaction as a state machine in updateScene. SELECT shows the list while an inner
 * machine brings up the story overlay, LOADING_INTERACT waits for asset downloads, and INTERACT
 * takes presents and stills. Panels report by name to the listeners, which start a server call, a
 * scenario jump or a change of mode; mMainModeToNext asks for a change and the next update carries
 * it out. SelectIntractCharacter sets the group, the picked character and the reaction row, which
 * the present, reaction and still code rely on. Scenario jumps need initFolio to have succeeded,
 * since it supplies the story controller.
 */
#include "scenes/story/interact/interact_scene.h"

#include <fmt/format.h>
#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/master/reaction_masters.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/core/random.h"
#include "engine/novel/novel_engine.h"
#include "engine/novel/novel_widgets.h"
#include "engine/platform/input.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/confirm_dialog.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "net/api/responses.h"
#include "net/connect_manager.h"
#include "scenes/shared/fav_shared_system.h"
#include "scenes/shared/ui_stamina_recovery.h"
#include "scenes/story/folio_scene.h"
#include "scenes/story/interact/interact_panels.h"
#include "scenes/story/interact/ui_interact_character_select.h"
#include "scenes/story/story_engine_controller.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;

constexpr int kAlreadyFullTextNo = 30000;
constexpr int kPresentTextNo = 30001;
constexpr int kOpensThirdStill = 3;
// The still's own number, used unshifted as the bit to test in the server's mask; its panel has
// index 3.
constexpr int kStillFromServer = 4;

template <class Name, std::size_t N>
int PositionOf(const std::array<Name, N>& names, std::string_view name) {
  // The names are C strings, but against a string_view they are compared by their characters, not
  // by address. A name that is not found gives -1, so callers test for >= 0.
  const auto found = std::ranges::find(names, name);
  return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

void PlaySound(const char* name) { SAudio::PlaySE(name, 1, 0, 1, false); }

}  // namespace

std::string LayoutCharPosScale::ToString() const { return fmt::format("Pos(({}, {})) Scale({})", pos.x, pos.y, scale); }

LayoutCharPosScale InteractCharacterPositionScale::GetPosScale(UnitID charID) const {
  const auto found = Dict.find(static_cast<int>(charID));
  // A missing entry reads as position zero and scale 1, the same as a real entry could. A caller
  // that has its own defaults must ask IsDataExist first.
  return found == Dict.end() ? LayoutCharPosScale{} : found->second;
}

// --- Start

void InteractScene::awakeScene() {
  // Read once here, so LineOf keeps to this language for as long as the scene lives.
  mLangID = static_cast<int>(UserDataManager::GetSettingData().language);
  // The answer fills mDictExStill later. Until then the map is empty and unlockStill treats the
  // fourth still as closed; it looks at the map only when it runs.
  ConnectManager::ConnectGetExStill({this, &InteractScene::onCompleteGetExStill});
  mMainMode = MAIN_MODE::SELECT;
  mFolioMode = FOLIO_MODE::NOT_LOADED;
  mMainModeToNext = false;
  setCharacterPanels();
  mStillScenarioName.clear();
  mSceneSubShop.Bind(*this, *mUIHeader, *mUIStaminaRecovery, {});
  mHideButton->on_click.Add({this, &InteractScene::HideButtonListener});
  mHideButton->object().SetActive(false);
  FadeManager::Off();
}

void InteractScene::setCharacterPanels() {
  std::vector<UnitID> ids;
  std::vector<int> levels;
  std::vector<int> favs;
  for (const UnitID id : UserDataManager::GetCharacterPossessionList()) {
    const UserCharacterData* owned = UserDataManager::GetCharacterData(id);
    // A character without a record is skipped before any of the three lists grows, because the
    // list panel pairs them by index.
    if (!owned) continue;
    ids.push_back(id);
    levels.push_back(CharacterDataCalcurator::GetCharacterLv(id, owned->Exp, owned->PromotionNum, 0));
    favs.push_back(FavSharedSystem::GetGroupCharacterList(id).like);
  }
  mUIInteractCharacterSelect->SetCharacterPanels(ids, levels, favs);
}

bool InteractScene::readyScene() {
  if (!ArePanelsReady()) return false;
  mUIHeader->SetUp({.back = true, .home = true, .counters = true}, {this, &InteractScene::UIHeaderActionListener});
  mUIStaminaRecovery->SetUIActionCallListener({this, &InteractScene::UIStaminaRecoveryActionListener});
  mUIStaminaRecovery->Hide();
  mUIInteract->SetUIActionCallListener({this, &InteractScene::UIInteractActionListener});
  mUIInteract->Hide();
  // The dialog shares the panel's listener, so its "UseConfirmed" and "UseCancel" arrive in
  // UIInteractActionListener beside the present and still buttons.
  mConfirmDialog->SetUIActionCallListener({this, &InteractScene::UIInteractActionListener});
  mConfirmDialog->Hide();
  mUIInteractCharacterSelect->Show();
  FadeManager::In();
  return true;
}

bool InteractScene::endScene() { return FadeManager::IsOn() || FadeManager::IsOff(); }

// The overlay goes with this scene, whichever way it is left.
void InteractScene::destroyScene() {
  ResourceManager::Instance().ReleaseAllSSP();
  // Leave has already asked for the overlay to end; this check covers the other ways out and
  // avoids ending a scene that is no longer there.
  if (SceneManager::ContainsScene(scene_name::kFolio)) SceneManager::EndScene(scene_name::kFolio);
}

// --- Each step

void InteractScene::updateScene() {
  mSceneSubShop.Update();
  // An inactive hide button is the only sign that the interface was hidden, so no separate flag is
  // kept. The next press anywhere brings the header, the panel and the button back.
  if (mMainMode == MAIN_MODE::INTERACT && !mHideButton->object().IsActive() && Input::Pointer().pressed) {
    mUIHeader->Show();
    mUIInteract->Show();
    mHideButton->object().SetActive(true);
  }
  switch (mMainMode) {
    case MAIN_MODE::LOADING_INTERACT:
      if (!ConnectManager::IsAssetConnect()) {
        FadeManager::In();
        mMainMode = MAIN_MODE::INTERACT;
        mMainModeToNext = false;
        mUIInteractCharacterSelect->Hide();
        mUIInteract->Show();
      }
      break;
    case MAIN_MODE::SELECT:
      switch (mFolioMode) {
        case FOLIO_MODE::NOT_LOADED:
          // The overlay is added only after the list has finished with its pictures. From then on
          // each update moves at most one stage: LOADING waits for the scene to become active,
          // INIT repeats initFolio until it succeeds.
          if (mUIInteractCharacterSelect->IsFinishedSetCharacterPanels()) {
            SceneManager::AddScene(scene_name::kFolio, {{"scenariokey", FolioScene::kInteractLabel}});
            CommonScene::ShowLoading();
            mFolioMode = FOLIO_MODE::LOADING;
          }
          break;
        case FOLIO_MODE::LOADING:
          CommonScene::UpdateLoading(Time::Delta());
          if (SceneManager::IsActiveScene(scene_name::kFolio)) mFolioMode = FOLIO_MODE::INIT;
          break;
        case FOLIO_MODE::INIT:
          CommonScene::UpdateLoading(Time::Delta());
          if (initFolio()) {
            CommonScene::HideLoading();
            mFolioMode = FOLIO_MODE::LOADED;
          }
          break;
        case FOLIO_MODE::LOADED:
          break;
      }
      // SelectIntractCharacter is what raises this flag in SELECT, and it refuses to before the
      // overlay is LOADED, so this never leaves the inner machine half way.
      if (mMainModeToNext) {
        mMainMode = MAIN_MODE::LOADING_INTERACT;
        mMainModeToNext = false;
      }
      break;
    case MAIN_MODE::INTERACT:
      if (mMainModeToNext) {
        mMainMode = MAIN_MODE::SELECT;
        mMainModeToNext = false;
      }
      break;
  }
  // PlayStill sets the counter to 3, so the updates take it to 2, 1 and 0 and the still starts on
  // the third. The first test stops the count at zero, so it fires once.
  if (mWaitStillScenarioStart > 0 && --mWaitStillScenarioStart == 0) {
    setSceneScenario(mStillScenarioName, {this, &InteractScene::onFinishedStillScenario});
    mStillScenarioName.clear();
    interface_root->SetActive(false);
  }
}

// Answers false until the overlay's story and its character layer are there; it is tried again the next step.
bool InteractScene::initFolio() {
  GameObject* root = World::Instance().FindWithTag(FolioScene::kTag);
  auto* folio = root ? root->GetComponent<FolioScene>() : nullptr;
  // Before it is readied it has no character sheet, and a story jumped to would miss its pictures.
  if (!folio || !folio->IsReadied() || !folio->advController || !folio->advEngine) return false;
  NovelLayer* layer = folio->advEngine->FindLayer(kCharacterLayer);
  if (!layer) return false;
  mStoryEngineController = folio->advController.get();
  mFolioGraphicManager = folio->advEngine.get();
  mRtfInteractCharacter = layer;
  // The interaction names no place.
  if (folio->locText && folio->locText->object().parent()) folio->locText->object().parent()->SetActive(false);
  // Registered after the last early return. Since initFolio is repeated until it answers true,
  // adding the listener any earlier could register it several times.
  layer->on_reset.Add({this, &InteractScene::callbackResetCanvasRectTransform});
  return true;
}

void InteractScene::setSceneScenario(const std::string& label, Callback onComplete) {
  mStoryEngineController->JumpScenario(label, std::move(onComplete));
  mStoryEngineController->SetInputTrigCustom(true);
}

// --- Selection

void InteractScene::SelectIntractCharacter(UnitID charID, UnitID groupID) {
  // Before LOADED there is no story controller to jump with. The flag test refuses a second tap
  // that comes before the next update has left SELECT, or one made while BackToList is still
  // waiting for its change of mode.
  if (mFolioMode != FOLIO_MODE::LOADED || mMainMode != MAIN_MODE::SELECT || mMainModeToNext) return;
  const FavReactionData* reactions = MasterDataManager::GetFavReactionData(groupID);
  const CharacterData* group_master = CharacterMaster::Instance().GetCharacterData(groupID);
  if (!reactions || !group_master) {
    LOG_ERROR("Interact: the group {} has no reactions", static_cast<int>(groupID));
    return;
  }
  if (!UserDataManager::IsCharacterDataExist(groupID) && !FavSharedSystem::IsShared(groupID)) {
    LOG_ERROR("Interact: the group {} is neither owned nor shared", static_cast<int>(groupID));
    return;
  }
  PlaySound("DECIDE");
  // The flags are only ever set to true below, so those of the group chosen before must be cleared
  // first.
  mStillFlag = {};
  mOriginID = charID;
  mGroupID = groupID;
  for (const UnitID owned : UserDataManager::GetCharacterPossessionList()) {
    const CharacterData* master = CharacterMaster::Instance().GetCharacterData(owned);
    if (!master || master->GroupId() != groupID) continue;
    // Owning the group's own character grants the first two stills. Another owned member of the
    // group grants the third, if its master row says so.
    if (owned == groupID) {
      mStillFlag[0] = mStillFlag[1] = true;
    } else if (master->OpenStill == kOpensThirdStill) {
      mStillFlag[2] = true;
    }
  }
  // These must be set before the entry scenario starts, because callbackResetCanvasRectTransform
  // applies them when the story engine resets the layer. The defaults go in first so that a group
  // without an entry does not keep the last group's placement.
  mCharPos = default_char_pos;
  mCharScale = default_char_scale;
  if (mICP.IsDataExist(groupID)) {
    const LayoutCharPosScale placement = mICP.GetPosScale(groupID);
    mCharPos = placement.pos;
    mCharScale = placement.scale;
  }
  mUIInteract->SetCharacterName(group_master->Name());
  mUIInteract->SetBonusText(group_master->FavBonus30Text(), group_master->FavBonus50Text(),
                            group_master->FavBonus100Text());
  const FavSharedSystem::Group group = FavSharedSystem::GetGroupCharacterList(groupID);
  FavSharedSystem::SetGroupLike(group.owned, group.like);
  mUIInteract->SetFavValue(group.like, false);

  // Must come before unlockStill and setScenarioEnterRandom: the first reads the required
  // characters of stills five and six from it, the second reads its variation count without a null
  // check.
  mFavReactionData = reactions;
  unlockStill(group.like);
  for (int k = 0; k < STILL_PANEL_NUM; ++k) {
    StillPanel& panel = *mStillPanel[k];
    // A short list is padded with empty labels: with four entries, panels 4 and 5 are hidden. The
    // kNotYet marker shows the panel as not available and is not stored as a label, so it is never
    // jumped to as a scenario.
    const std::string label = k < std::ssize(reactions->Stills) ? reactions->Stills[k] : std::string();
    if (label.empty()) {
      panel.Hide();
    } else if (label == kNotYet) {
      panel.SetNotAvailable();
      panel.Show();
    } else {
      panel.SetStillData(label);
      panel.Show();
    }
  }
  setScenarioEnterRandom();
  refreshResources();
  // setReaction steps on before it plays, so the number drawn here is the one before the first
  // reaction: with three variations, a 2 makes the first one 0. The max keeps the range from being
  // empty when the row has no variations.
  mReactionNo = Random::Range(0, std::max(1, reactions->ReactionVariationNum));
  mMainModeToNext = true;
  // The matching In comes in updateScene, once LOADING_INTERACT finds no asset download running.
  FadeManager::Off();
  mHideButton->object().SetActive(true);
}

void InteractScene::unlockStill(int favValue) {
  // An id of 0 never counts as owned, so a row that names no character for still five or six
  // leaves that still locked.
  const auto owns = [](int id) { return id != 0 && UserDataManager::IsCharacterDataExist(static_cast<UnitID>(id)); };
  // One entry per panel, in panel order. The first three need full affection and the flag from the
  // selection, the fourth depends on the server's list alone, and the last two need full affection
  // and a certain character.
  const std::array<bool, STILL_PANEL_NUM> open = {
      favValue == kFullAffection && mStillFlag[0],
      favValue == kFullAffection && mStillFlag[1],
      favValue == kFullAffection && mStillFlag[2],
      isStillExist(kStillFromServer),
      favValue >= kFullAffection && mFavReactionData && owns(mFavReactionData->Still5CharacterID),
      favValue >= kFullAffection && mFavReactionData && owns(mFavReactionData->Still6CharacterID),
  };
  for (int k = 0; k < STILL_PANEL_NUM; ++k) {
    // Every panel is locked first, so a still opened for an earlier group does not stay open.
    // mStillPanel must hold at least STILL_PANEL_NUM handles.
    mStillPanel[k]->Lock();
    if (open[k]) mStillPanel[k]->UnLock();
  }
  if (open[3]) LOG_INFO("スチル４はアンロックされている");
}

bool InteractScene::isStillExist(int stillNum) const {
  const auto found = mDictExStill.find(mGroupID);
  if (found == mDictExStill.end()) {
    LOG_INFO("No Character Data");
    return false;
  }
  // The shift binds tighter than the &, so this tests one bit: a mask of 16 with still 4 gives 16
  // >> 4 = 1, which is open.
  return (found->second >> stillNum & 1) != 0;
}

std::optional<std::string> InteractScene::LineOf(const std::vector<std::string>& ja, const std::vector<std::string>& en,
                                                 const std::vector<std::string>& zh, int index) const {
  const std::vector<std::string>* lines = mLangID == static_cast<int>(Language::JP)   ? &ja
                                          : mLangID == static_cast<int>(Language::EN) ? &en
                                          : mLangID == static_cast<int>(Language::CN) ? &zh
                                                                                      : nullptr;
  // No value and an empty text mean different things to the callers: without a known language the
  // message on screen stays as it was, while an index beyond the list clears it.
  if (!lines) return std::nullopt;
  return index >= 0 && index < std::ssize(*lines) ? (*lines)[index] : std::string();
}

void InteractScene::setScenarioEnterRandom() {
  // The same number picks the scenario and the text, so the character's entry and the message
  // belong together.
  const int n = Random::Range(0, std::max(1, mFavReactionData->EnterVariationNum));
  setSceneScenario(fmt::format("Enter_{}_{}", static_cast<int>(mGroupID), n), {});
  const std::optional<std::string> line = LineOf(mFavReactionData->EnterMessage_ja, mFavReactionData->EnterMessage_en,
                                                 mFavReactionData->EnterMessage_zntw, n);
  if (line) mUIInteract->SetMessage(*line);
}

void InteractScene::setReaction() {
  const int count = std::max(1, mFavReactionData->ReactionVariationNum);
  // Steps through the variations in order and starts again: with three of them 0, 1, 2, 0. A count
  // of zero is taken as one, which keeps the number at 0.
  mReactionNo = mReactionNo + 1 >= count ? 0 : mReactionNo + 1;
  setSceneScenario(fmt::format("Reaction_{}_{}", static_cast<int>(mGroupID), mReactionNo), {});
  setCharPosScale(mCharPos, mCharScale);
  const std::optional<std::string> line =
      LineOf(mFavReactionData->ReactionMessage_ja, mFavReactionData->ReactionMessage_en,
             mFavReactionData->ReactionMessage_zntw, mReactionNo);
  if (line) mUIInteract->SetMessage(*line);
}

// Runs whenever the story engine resets the character layer, and puts back the placement chosen
// for the group. It takes the current members, so they must be up to date before a scenario is
// started.
void InteractScene::callbackResetCanvasRectTransform(NovelLayer& layer) {
  layer.transform().SetAnchoredPosition(mCharPos);
  layer.transform().SetScale({mCharScale, mCharScale, 1});
}

void InteractScene::setCharPosScale(Vec2 pos, float scale) {
  if (!mRtfInteractCharacter) return;
  mRtfInteractCharacter->transform().SetAnchoredPosition(pos);
  mRtfInteractCharacter->transform().SetScale({scale, scale, 1});
}

void InteractScene::hideChar() {
  if (mFolioGraphicManager) mFolioGraphicManager->transform().SetScale({0, 0, 0});
}

void InteractScene::showChar() {
  if (mFolioGraphicManager) mFolioGraphicManager->transform().SetScale({1, 1, 1});
}

bool InteractScene::isHideChar() const {
  return mFolioGraphicManager && mFolioGraphicManager->transform().Scale() == Vec3(0, 0, 0);
}

// --- Presents

void InteractScene::refreshResources() {
  for (int i = 0; i < std::ssize(mFavPresentPanel); ++i) {
    // The count goes by position, so panel 4 shows item 30004, while AskPresent uses the panel's
    // own ItemID(). The order of the panels and their ids must therefore agree.
    mFavPresentPanel[i]->SetItemNum(UserDataManager::GetInventoryNum(kFirstPresentItem + i));
  }
}

void InteractScene::AskPresent(int panel_no) {
  const int item_id = mFavPresentPanel[panel_no]->ItemID();
  const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(item_id);
  const std::string text = UiText(kPresentTextNo, item ? item->Name() : std::string());
  // The dialog carries the item id until "UseConfirmed" reads it back, so it is set before either
  // question is shown.
  mConfirmDialog->SetDataInt(item_id);
  // Full affection is tested first, so kAskedPresentItem also gets the longer question then. The
  // other presents are given at once while affection is below full.
  if (FavSharedSystem::GetGroupCharacterList(mOriginID).like >= kFullAffection) {
    mConfirmDialog->SetInfoText(UiText(kAlreadyFullTextNo) + "<br>" + text);
    mConfirmDialog->Show();
  } else if (item_id == kAskedPresentItem) {
    mConfirmDialog->SetInfoText(text);
    mConfirmDialog->Show();
  } else {
    executePresent(mOriginID, item_id, 1);
  }
}

void InteractScene::executePresent(UnitID oID, int itemID, int itemNum) {
  const FavSharedSystem::Group group = FavSharedSystem::GetGroupCharacterList(oID);
  int value = kFullAffection;
  int reward = 0;
  // The new total is worked out here and sent, not the increase. From 95, a present worth 10 gives
  // 105, which is cut to 100 and names the crystalline item as reward. Starting from full, the
  // value stays 100 and the reward stays 0, so the reward is named only by the present that
  // reaches the top.
  if (group.like < kFullAffection) {
    const ApiResponseMasterItemData* item = MasterDataManager::GetItemData(itemID);
    value = group.like + (item ? item->param : 0) * itemNum;
    if (value >= kFullAffection) {
      value = kFullAffection;
      reward = FavSharedSystem::GetCrystallineItemID(oID);
    }
  }
  ConnectManager::ConnectPresent2(group.owned, value, itemID, itemNum, reward, {this, &InteractScene::presentComplete});
}

const UserCharacterData* InteractScene::GetUserCharData(UnitID groupID, UnitID charID) const {
  // The group's own character is preferred when it is owned; otherwise the record of the character
  // picked from the list is used.
  return UserDataManager::IsCharacterDataExist(groupID) ? UserDataManager::GetCharacterData(groupID)
                                                        : UserDataManager::GetCharacterData(charID);
}

void InteractScene::presentComplete(ApiConnect& response) {
  // Goes first: the item counts and the affection below are read from the user data after the
  // response has been handled.
  ConnectManager::DefaultPresentComplete(response);
  refreshResources();
  const UserCharacterData* record = GetUserCharData(mGroupID, mOriginID);
  const int value = std::min(record ? record->Like : 0, kFullAffection);
  mUIInteract->SetFavValue(value, true);
  unlockStill(value);
  setReaction();
  // The list is hidden at this point, but BackToList shows it again without rebuilding it, so its
  // numbers have to be renewed here.
  mUIInteractCharacterSelect->UpdateCharacterFavPanel(mOriginID, value);
  mUIHeader->SetUp({.back = true, .home = true, .counters = true}, {this, &InteractScene::UIHeaderActionListener});
}

// --- Stills

void InteractScene::PlayStill(int panel_no) {
  StillPanel& panel = *mStillPanel[panel_no];
  if (!panel.IsAvailable()) return;
  PlaySound("DECIDE");
  // The character is sent to the empty scenario first, and updateScene starts the still a few
  // steps later. The label is kept in a member for that, and a second tap in the meantime replaces
  // it and restarts the count.
  setSceneScenario(kEmptyLabel, {});
  SAudio::FadeOutBGM();
  mStillScenarioName = panel.GetStillData();
  mWaitStillScenarioStart = kStillStartDelay;
}

// Undoes what the still changed: the interface comes back, a fresh entry scenario replaces the
// still and the music faded out by PlayStill returns.
void InteractScene::onFinishedStillScenario() {
  mStoryEngineController->StopSkip();
  interface_root->SetActive(true);
  setScenarioEnterRandom();
  SAudio::FadeIn(getBgmName());
}

void InteractScene::onCompleteGetExStill(ApiConnect& response) {
  const ApiResponseExStill ret = response.GetPayload<ApiResponseExStillBase>();
  // The answer replaces the whole map, so nothing from an earlier one is left.
  mDictExStill.clear();
  for (const ApiResponseExStillData& row : ret.unit_exstills) {
    // A negative number from the server still lands on one of the 32 bits.
    const int bit = (row.still_no % 32 + 32) % 32;
    // A unit seen for the first time starts from 0 and each row adds its bit: stills 1 and 4 give
    // 2 | 16 = 18. The shift is unsigned so that bit 31 is well defined.
    mDictExStill[static_cast<UnitID>(row.unit_id)] |= static_cast<int>(1u << bit);
    LOG_INFO("{}:    {}", row.unit_id, row.still_no);
  }
}

// --- Leaving

void InteractScene::BackToList() {
  mUIInteractCharacterSelect->Show();
  mUIInteract->Hide();
  mHideButton->object().SetActive(false);
  setSceneScenario(kEmptyLabel, {});
  // The mode is still INTERACT until the next update. Up to then SelectIntractCharacter and the
  // header's back button refuse to act.
  mMainModeToNext = true;
}

void InteractScene::Leave() {
  SceneManager::EndScene(scene_name::kFolio);
  FadeToScene(scene_name::kHome);
}

void InteractScene::HideButtonListener() {
  mUIHeader->Hide();
  mUIInteract->Hide();
  mUIStaminaRecovery->Hide();
  // Besides hiding the button, this is what tells updateScene to restore the interface at the next
  // press. The stamina window is not brought back with it.
  mHideButton->object().SetActive(false);
}

// --- Listeners

bool InteractScene::Ignores(std::string_view action) const {
  // Until the overlay is loaded, the header's back and home are ignored along with the rest.
  return action.empty() || mSceneSubShop.IsBusy() || mFolioMode != FOLIO_MODE::LOADED;
}

void InteractScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (Ignores(action)) return;
  if (action == EnumName(UIHeader::Action::Back)) {
    // Back is refused while a change of mode is under way, since it could not tell which screen to
    // return from. Home has no such test and leaves from any mode.
    if (mMainMode == MAIN_MODE::LOADING_INTERACT || mMainModeToNext) return;
    PlaySound("CANCEL");
    if (mMainMode == MAIN_MODE::INTERACT) return BackToList();
    return Leave();
  }
  if (action == EnumName(UIHeader::Action::Home)) {
    PlaySound("CANCEL");
    return Leave();
  }
  mSceneSubShop.OnHeader(action);
}

void InteractScene::UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params) {
  // Does not go through Ignores: it asks IsShop instead of IsBusy, and an empty action is passed
  // on to the shared flow.
  if (mSceneSubShop.IsShop() || mFolioMode != FOLIO_MODE::LOADED) return;
  mSceneSubShop.StaminaListener()(panel, action, params);
}

void InteractScene::UIInteractActionListener(UIBase&, std::string_view action, const Params&) {
  if (Ignores(action)) return;
  if (action == "UseConfirmed") {
    PlaySound("DECIDE");
    mConfirmDialog->Hide();
    return executePresent(mOriginID, mConfirmDialog->DataInt(), 1);
  }
  if (action == "UseCancel") {
    PlaySound("CANCEL");
    return mConfirmDialog->Hide();
  }
  // The position of the name in its table is also the index of the panel, so the tables and the
  // panel lists must keep the same order.
  if (const int present = PositionOf(sFavPresentPanelName, action); present >= 0) return AskPresent(present);
  if (const int still = PositionOf(sStillPanelName, action); still >= 0) return PlayStill(still);
  LOG_INFO("cannot get panelID");
}

}  // namespace hexwatch
