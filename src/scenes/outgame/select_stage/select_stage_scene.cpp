/*
 * Runs the stage selection from waking to leaving. awakeScene copies the choices out of the shared
 * hand-over and clears them, readyScene loads the pictures in steps and then connects the panels,
 * and updateScene drives the map picture, the chapter result and the return from the exchange. The
 * panels report actions to the listeners, which write the player's choice back into the hand-over
 * before another scene takes over. The panel listeners drop input while IsBusy holds, so that
 * these sequences don't overlap.
 */
#include "scenes/outgame/select_stage/select_stage_scene.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/master/master_constants.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "framework/common/common_scene.h"
#include "framework/localized_text.h"
#include "framework/panel/ui_header.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/util.h"
#include "net/connect_manager.h"
#include "scenes/characters/shared/ui_simple_item_info.h"
#include "scenes/outgame/select_stage/ui_chapter_list.h"
#include "scenes/outgame/select_stage/ui_select_stage.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

using StageStatus = UserStoryData::StageStatus;

constexpr int kStaminaShortTitle = 52;
constexpr int kStaminaShortText = 53;
constexpr int kNoSkipTicketText = 57;
constexpr int kEpisodeQuestion = 13011;
constexpr int kStar4Question = 13012;
constexpr int kEmptyPartyText = 13016;

using enum SelectStageScene::ReadyStep;

// A chapter without a resource link has no battle: Sortie doesn't send it to the party scene, and
// readyScene finishes it through startBattleResult.
bool IsStoryOnly(const StoryChapterData& chapter) { return chapter.ResourceLinkString.empty(); }

void ShowShortDialog(int title, std::string text) { CommonScene::ShowDialog(UiText(title), std::move(text)); }

}  // namespace

// The last tutorial stage must be past OPEN; merely being open is not enough.
bool SelectStageScene::checkTutorialStoryClear() {
  return UserDataManager::GetStageStatus(MasterConstants::LAST_TUTORIAL_STAGE_ID) > StageStatus::OPEN;
}

// Exactly enough is enough: 10 stamina pass for a chapter that needs 10. A chapter without a row
// counts as costing 0.
bool SelectStageScene::CheckNeedStamina(int chapter_id) {
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id);
  return UserDataManager::GetStamina() >= (chapter ? chapter->NeedStamina : 0);
}

bool SelectStageScene::IsGuestParty(int chapter_id) {
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id);
  return chapter && chapter->GuestPartyID > 0;
}

// Takes over what the previous scene left, then resets it. The reads have to come before the
// resets further down, and the step machine for the pictures is armed last.
void SelectStageScene::awakeScene() {
  HandOver& hand_over = Common();
  param_story_id = hand_over.keepStoryData.story_id;
  if (const StoryData* story = MasterDataManager::GetStoryData(param_story_id)) {
    param_story_data = *story;
    if (const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(story->StoryCategoryID)) {
      param_story_category_data = *category;
    }
  }
  const ApiResponseMasterEvent* event = FindEvent();
  // 0 stands for no event, and UpdateResourceReady then leaves out the event pictures.
  param_event_id = event ? event->id : 0;

  select_field_id = hand_over.keepStoryData.story_field_id;
  // No field was handed over, so the first field of this story whose LinkFieldID is not negative
  // is chosen. If there is none, the id stays below 1.
  if (select_field_id < 1) {
    for (const StoryFieldData& field : MasterDataManager::GetStoryFieldDataArray()) {
      if (field.StoryID == param_story_id && field.LinkFieldID >= 0) {
        select_field_id = field.StoryFieldID;
        break;
      }
    }
  }
  // Kept in a member because the hand-over's copy is zeroed just below; otherwise the next visit
  // would finish the same chapter once more.
  param_clear_chapter_id = hand_over.keepStoryData.clear_chapter_id;

  hand_over.keepStoryData.story_chapter_id = 0;
  hand_over.keepScenarioLabel.clear();
  hand_over.keepStoryData.clear_chapter_id = 0;
  hand_over.keepData.SelectedChapterData.reset();
  hand_over.keepData.SelectedStageData.reset();
  hand_over.keepData.Is4StarChallenge = false;

  MasterDataManager::AllReleaseBattleResouce();
  MasterDataManager::AllReleaseHexChip();
  MasterDataManager::AllReleaseStageData();
  MasterDataManager::AllReleaseVisualMapObject();
  resource_ready_state = GatherFields;
  is_resource_ready = true;
}

// Gives the first event tied to the current story, or null when there is none or the story itself
// has no row. The pointer refers to the master data's own entry, so use it at once and don't store
// it; awakeScene keeps only the id.
const ApiResponseMasterEvent* SelectStageScene::FindEvent() const {
  for (const ApiResponseMasterEvent& event : MasterDataManager::GetEventDataArray()) {
    if (param_story_data && event.story_id == param_story_data->StoryID) return &event;
  }
  return nullptr;
}

// Answers true while it runs.
bool SelectStageScene::UpdateResourceReady() {
  // Each call handles one step. After Done, a further call merely clears the progress again and
  // answers false, so readyScene can go on asking while it waits for the panels.
  HandOver::KeepStoryData& story_data = Common().keepStoryData;
  switch (resource_ready_state) {
    case GatherFields: {
      story_data.use_story_field_data_array.clear();
      story_data.use_story_chapter_data_array.clear();
      const auto& chapters = MasterDataManager::GetStoryChapterDataArray();
      for (const StoryFieldData& field : MasterDataManager::GetStoryFieldDataArray()) {
        if (!param_story_data || field.StoryID != param_story_data->StoryID) continue;
        // One open chapter is enough to keep a field, and then all its chapters are copied, open
        // or not: a field with three chapters of which one is open adds three. A field with no
        // open chapter is left out, and its symbol isn't loaded either.
        const bool any_open = std::ranges::any_of(chapters, [&](const StoryChapterData& chapter) {
          return chapter.StoryFieldID == field.StoryFieldID && Util::IsOpenNow(chapter.open_date, "");
        });
        if (!any_open) continue;
        story_data.use_story_field_data_array.push_back(field);
        for (const StoryChapterData& chapter : chapters) {
          if (chapter.StoryFieldID == field.StoryFieldID) story_data.use_story_chapter_data_array.push_back(chapter);
        }
      }
      resource_ready_state = RequestPictures;
      break;
    }
    case RequestPictures:
      // Old backgrounds and symbols are dropped before the new ones are requested. The symbols
      // come from the field list gathered in the step before, so the two steps can't change
      // places.
      MasterDataManager::AllReleaseFieldBackground();
      if (!MasterDataManager::GetFieldBackground(param_story_id))
        MasterDataManager::LoadFieldBackground(param_story_id);
      MasterDataManager::AllReleaseFieldSymbolObject();
      for (const StoryFieldData& field : story_data.use_story_field_data_array) {
        if (!MasterDataManager::GetFieldSymbolObject(field.StoryFieldID)) {
          MasterDataManager::LoadFieldSymbolObject(field.StoryFieldID);
        }
      }
      resource_ready_state = AwaitPictures;
      break;
    case AwaitPictures:
      if (ConnectManager::IsAssetConnect()) break;
      // Event pictures are requested only once the field pictures are through, and only if the
      // category belongs to an event and an event was found for the story.
      if (!param_story_category_data || param_story_category_data->EventID == 0 || param_event_id == 0) {
        resource_ready_state = Done;
        break;
      }
      MasterDataManager::LoadEventExchangeTopImage(param_event_id);
      MasterDataManager::LoadEventExchangeTokenIcon(param_event_id);
      resource_ready_state = AwaitEventPictures;
      break;
    case AwaitEventPictures:
      if (!ConnectManager::IsAssetConnect()) resource_ready_state = Done;
      break;
    case Done:
      ConnectManager::ClearDownloadProgress();
      is_resource_ready = false;
      break;
  }
  return is_resource_ready;
}

// Puts the header back under the tutorial's rule. It is called again wherever the back button may
// have been enabled on its own, such as when the chapter list closes.
void SelectStageScene::ApplyHeaderButtons() {
  if (checkTutorialStoryClear()) {
    ui_header->ButtonsEnabled();
  } else {
    ui_header->ButtonsDisabled();
  }
}

// Answers false until the pictures and the panels are both ready; the setup below needs both and
// is followed by true. The panels aren't asked about while pictures still load.
bool SelectStageScene::readyScene() {
  if (UpdateResourceReady() || !ArePanelsReady()) return false;

  ui_header->SetUp({.back = true, .home = true, .counters = true}, {this, &SelectStageScene::UIHeaderActionListener});
  ApplyHeaderButtons();
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery, {});
  ui_stamina_recovery->SetUIActionCallListener({this, &SelectStageScene::UIStaminaRecoveryActionListener});
  ui_stamina_recovery->Hide();
  ui_select_stage->SetUIActionCallListener({this, &SelectStageScene::UISelectStageActionListener});
  if (param_story_data) ui_select_stage->Init(*param_story_data, select_field_id);
  ui_select_stage->Show();
  ShowExchange();
  ui_chapter_list->SetUIActionCallListener({this, &SelectStageScene::UIChapterListActionListener});
  ui_chapter_list->Hide();
  ui_simple_item_info->SetUIActionCallListener({this, &SelectStageScene::UISimpleItemInfoActionListener});
  ui_simple_item_info->Hide();

  const StoryChapterData* cleared = MasterDataManager::GetStoryChapterData(param_clear_chapter_id);
  // Reached on the return from the story scene. The 4 sets all the good result flags, and a
  // chapter with a battle starts nothing here.
  if (param_clear_chapter_id > 0 && cleared && IsStoryOnly(*cleared)) startBattleResult(true, 4, false);
  // While a result runs, these updates and the symbol opening wait for CloseBattleResult, as the
  // chapter's new status isn't known yet.
  if (!is_battle_result) {
    CommonScene::UpdateClearOpenStageStatus();
    CommonScene::UpdateFieldStatus();
    ui_select_stage->StartSymbolOpen();
  }
  FadeManager::In();
  return true;
}

// Also serves as a refresh: it is called again after a result and after a visit to the exchange,
// and reads the token count anew. Outside the event's exchange period it leaves the panel
// untouched.
void SelectStageScene::ShowExchange() {
  if (!param_story_category_data || param_story_category_data->EventID == 0) return;
  const ApiResponseMasterEvent* event = FindEvent();
  if (!event || !Util::IsOpenNow(event->exchanging_available_start, event->exchanging_available_end)) return;
  ui_select_stage->ShowExchange();
  ui_select_stage->SetExchangeTokenImage(MasterDataManager::GetEventExchangeTokenIcon());
  ui_select_stage->SetExchangeTokenNum(UserDataManager::GetInventoryNum(event->token_item_id));
}

void SelectStageScene::updateScene() {
  flow_.Update();
  UpdateLoadMapImage();
  updateBattleResult();
  // The exchange may have changed how many tokens are held. Its own back and home buttons stood in for the header's.
  if (exchange_visit_.Update()) {
    ui_header->Show();
    ShowExchange();
  }
}

// Answers false while a fade is still moving, so the pictures aren't released under a screen that
// may still show them.
bool SelectStageScene::endScene() {
  if (!FadeManager::IsOn() && !FadeManager::IsOff()) return false;
  MasterDataManager::AllReleaseStageMapImage();
  MasterDataManager::AllReleaseFieldBackground();
  ResourceManager::Instance().ReleaseAllFULL();
  ResourceManager::Instance().ReleaseAllSSP();
  MasterDataManager::ReleaseEventExchangeTopImage();
  MasterDataManager::ReleaseEventExchangeTokenIcon();
  return true;
}

// Any one of these blocks the panel listeners: the shared flow, a map picture on its way, a
// running result or a visit to the exchange. A new sequence that spans several updates belongs in
// this list.
bool SelectStageScene::IsBusy() const {
  return flow_.IsBusy() || is_load_map_image || is_battle_result || exchange_visit_.IsRunning();
}

// Points into the hand-over, so the pointer holds only until SelectedChapterData is reset. It is
// null until SelectChapter has stored a known chapter.
const StoryChapterData* SelectStageScene::SelectedChapter() const {
  const auto& selected = Common().keepData.SelectedChapterData;
  return selected ? &*selected : nullptr;
}

void SelectStageScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  HandOver& hand_over = Common();
  if (action == "Back") {
    // Back peels off one layer at a time: first the info panel, then the chapter list, and only
    // with the list gone does it leave the scene.
    if (ui_chapter_list->IsShow()) {
      if (ui_chapter_list->IsInfoPanelShow()) {
        ui_chapter_list->HideInfoPanel();
      } else {
        ui_chapter_list->Hide();
        ApplyHeaderButtons();
      }
      return;
    }
    const int category_id = hand_over.keepStoryData.story_category_id;
    const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(category_id);
    // The main story, an unknown category and one without a story banner all lead back to the main
    // category at the main story played last. A category with a banner keeps its ids, so the story
    // selection gets them unchanged.
    if (category_id == MasterConstants::MAIN_STORY_CATEGORY_ID || !category || !category->UseStoryBanner) {
      hand_over.keepStoryData.story_category_id = MasterConstants::MAIN_STORY_CATEGORY_ID;
      hand_over.keepStoryData.story_id = UserDataManager::GetLastPlayStageData().main_story_id;
    }
    FadeToScene(scene_name::kSelectStory);
  } else if (action == "Home") {
    FadeToScene(scene_name::kHome);
  } else if (checkTutorialStoryClear()) {
    flow_.OnHeader(action);  // The stamina window and the shop.
  }
}

void SelectStageScene::UISelectStageActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  // The field is stored in the hand-over as well, so awakeScene finds it again when the player
  // comes back from another scene.
  if (action == "SelectField") {
    select_field_id = params.GetInt("FieldID", select_field_id);
    Common().keepStoryData.story_field_id = select_field_id;
    ui_header->BackButtonEnabled();
    ui_select_stage->UpdateStageActive();
    ui_chapter_list->Init(select_field_id, 0);
    ui_chapter_list->Show();
  } else if (action == "SymbolOpen" || action == "ScrollStart") {
    // The list's back button was opened for it alone: with the list gone the tutorial's lock holds again.
    ui_chapter_list->Hide();
    ApplyHeaderButtons();
  } else if (action == "Exchange") {
    StartExchangeScene();
  }
}

// Stores the id and a copy of the chapter's row together. An unknown id empties the copy, so a row
// from an earlier choice can't linger beside the new id.
void SelectStageScene::SelectChapter(int chapter_id) {
  Common().keepStoryData.story_chapter_id = chapter_id;
  const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(chapter_id);
  Common().keepData.SelectedChapterData = chapter ? std::optional(*chapter) : std::nullopt;
}

void SelectStageScene::UIChapterListActionListener(UIBase&, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  // A chapter first loads its map picture, and the info panel opens when that has arrived. An
  // episode needs no map and goes to a yes/no question, answered in UIDialogActionListener.
  if (action == "SelectChapter") {
    const int chapter_id = params.GetInt("ChapterID");
    SelectChapter(chapter_id);
    StartLoadMapImage(chapter_id);
  } else if (action == "SelectEpisode") {
    if (ui_chapter_list->IsInfoPanelShow()) ui_chapter_list->HideInfoPanel();
    SelectChapter(params.GetInt("ChapterID"));
    CommonScene::ShowYesNoDialog(UiText(kNoticeTitleText), UiText(kEpisodeQuestion),
                                 {this, &SelectStageScene::UIDialogActionListener}, false);
  } else if (action == "Episode1") {
    ReplayEpisode(&StoryChapterData::BeforeBattleScenarioLabel);
  } else if (action == "Episode2") {
    ReplayEpisode(&StoryChapterData::ClearBattleScenarioLabel);
  } else if (action == "SelectItemIcon") {
    ui_simple_item_info->Init(params.GetInt("ItemID"));
    ui_simple_item_info->Show();
  } else if (action == "Sortie") {
    Sortie(params.Get("STAR4") == "true");
  } else if (action == "Skip") {
    Skip();
  }
}

// A replay changes no progress.
void SelectStageScene::ReplayEpisode(std::string StoryChapterData::*label) {
  const StoryChapterData* chapter = SelectedChapter();
  if (!chapter || (chapter->*label).empty()) return;
  // Unlike StoryChapterStartCallback this sets no clear_chapter_id, so on the return readyScene
  // has nothing to finish.
  Common().keepScenarioLabel = chapter->*label;
  FadeToScene(scene_name::kFolio, {{"next_scene_name", scene_name::kSelectStage}});
}

// Stamina is checked before anything else, the four-star challenge included. That challenge asks
// first and goes on in UIDialog_Star4_ActionListener; an ordinary sortie goes straight to the
// party scene.
void SelectStageScene::Sortie(bool is_star4) {
  Common().keepData.Is4StarChallenge = is_star4;
  if (!CheckNeedStamina(Common().keepStoryData.story_chapter_id)) {
    ShowShortDialog(kStaminaShortTitle, UiText(kStaminaShortText));
    return;
  }
  const StoryChapterData* chapter = SelectedChapter();
  if (!chapter) return;
  if (is_star4) {
    CommonScene::ShowYesNoDialog(UiText(kNoticeTitleText),
                                 chapter->GetStar4Description() + "\n\n" + UiText(kStar4Question),
                                 {this, &SelectStageScene::UIDialog_Star4_ActionListener});
    return;
  }
  if (IsStoryOnly(*chapter)) return;
  HandOverToParty(false);
  GoToParty();
}

// Prepares the hand-over for the party scene. The result data is replaced as a whole, so nothing
// of an earlier battle stays but the flag given here, and guests of an earlier stage are dropped
// before this chapter's are looked up.
void SelectStageScene::HandOverToParty(bool is_star4) {
  HandOver& hand_over = Common();
  const StoryChapterData* chapter = SelectedChapter();
  if (!chapter) return;
  if (!chapter->BeforeBattleScenarioLabel.empty()) hand_over.keepScenarioLabel = chapter->BeforeBattleScenarioLabel;
  hand_over.keepResultData = {.Is4StarChallenge = is_star4};
  hand_over.keepGuestPartyData.reset();
  if (chapter->GuestPartyID > 0) {
    if (const GuestPartyData* guests = MasterDataManager::GetGuestPartyData(chapter->GuestPartyID)) {
      hand_over.keepGuestPartyData = *guests;
    }
  }
  // A guest party fights alone: a supporter chosen for an earlier stage stays out of it.
  if (hand_over.keepGuestPartyData) hand_over.keepSelectSupporter.reset();
}

void SelectStageScene::GoToParty() {
  Common().keepSceneBackData.party_scene_back_scene_name = scene_name::kSelectStage;
  FadeToScene(scene_name::kParty);
}

// Only "Yes" goes on. The chapter is still the one in the hand-over from before the question.
void SelectStageScene::UIDialog_Star4_ActionListener(UIBase&, std::string_view action, const Params&) {
  if (action != "Yes") return;
  HandOverToParty(true);
  GoToParty();
}

// Ticket, stamina and party are checked in this order, each failure with its own message, and only
// then is the hand-over changed. A failed check therefore leaves an earlier choice as it was.
void SelectStageScene::Skip() {
  HandOver& hand_over = Common();
  if (UserDataManager::GetInventoryNum(MasterConstants::SKIP_TICKET_ID) == 0) {
    const ApiResponseMasterItemData* ticket = MasterDataManager::GetItemData(MasterConstants::SKIP_TICKET_ID);
    ShowShortDialog(kNoticeTitleText, UiText(kNoSkipTicketText, ticket ? ticket->Name() : ""));
    return;
  }
  if (!CheckNeedStamina(hand_over.keepStoryData.story_chapter_id)) {
    ShowShortDialog(kStaminaShortTitle, UiText(kStaminaShortText));
    return;
  }
  if (UserDataManager::GetParty(hand_over.keepData.SelectedPartyID).empty()) {
    ShowShortDialog(kNoticeTitleText, UiText(kEmptyPartyText));
    return;
  }
  hand_over.keepGuestPartyData.reset();
  hand_over.keepSelectSupporter.reset();
  hand_over.keepData.Is4StarChallenge = false;
  hand_over.keepResultData = {};
  // Must be set before the result starts: CloseBattleResult uses it to show this chapter's info
  // panel again.
  param_clear_chapter_id = hand_over.keepStoryData.story_chapter_id;
  if (const StoryChapterData* chapter = MasterDataManager::GetStoryChapterData(param_clear_chapter_id);
      chapter && chapter->GuestPartyID > 0) {
    if (const GuestPartyData* guests = MasterDataManager::GetGuestPartyData(chapter->GuestPartyID)) {
      hand_over.keepGuestPartyData = *guests;
    }
  }
  startBattleResult(false, 3, true);
}

// The window itself is the flow's; the scene only adds its own reasons to wait.
void SelectStageScene::UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params) {
  if (IsBusy() || action.empty()) return;
  flow_.StaminaListener()(panel, action, params);
}

void SelectStageScene::UISimpleItemInfoActionListener(UIBase& panel, std::string_view action, const Params&) {
  if (IsBusy() || action.empty()) return;
  if (action == "Mask") panel.Hide();
}

void SelectStageScene::startConnectStaminaRecovery(int use_item, int use_count) {
  flow_.startConnectStaminaRecovery(use_item, use_count);
}

// One picture at a time: a request made during a load is dropped, so load_map_chapter_id can't
// change between the request and the display.
void SelectStageScene::StartLoadMapImage(int chapter_id) {
  if (is_load_map_image) return;
  load_map_chapter_id = chapter_id;
  load_map_image_state = MapImageStep::Request;
  is_load_map_image = true;
}

void SelectStageScene::UpdateLoadMapImage() {
  if (!is_load_map_image) return;
  if (load_map_image_state == MapImageStep::Request) {
    // The earlier map is released before the new one is requested, and the wait begins with the
    // next update.
    MasterDataManager::AllReleaseStageMapImage();
    if (!MasterDataManager::GetStageMapImage(load_map_chapter_id)) {
      MasterDataManager::LoadStageMapImage(load_map_chapter_id);
    }
    load_map_image_state = MapImageStep::AwaitDownload;
  } else if (!ConnectManager::IsAssetConnect()) {
    // The picture is set before the panel is shown. The back button is then enabled even during
    // the tutorial, because the player needs it to close the panel.
    ui_chapter_list->SetMapImage(MasterDataManager::GetStageMapImage(load_map_chapter_id));
    ui_chapter_list->ShowInfoPanel(load_map_chapter_id);
    ui_header->BackButtonEnabled();
    ConnectManager::ClearDownloadProgress();
    is_load_map_image = false;
  }
}

void SelectStageScene::StartShop() { flow_.StartShop(1); }

// From here on IsBusy holds the other panels back until updateScene sees the visit end. The
// exchange gets this scene's name and the event's id as parameters.
void SelectStageScene::StartExchangeScene() {
  if (exchange_visit_.IsRunning()) return;
  ui_header->Hide();
  exchange_visit_.Start(scene_name::kExchange, {{"EXE_SCENE", GetName()}, {"EVENT_ID", param_event_id}}, false);
}

}  // namespace hexwatch
