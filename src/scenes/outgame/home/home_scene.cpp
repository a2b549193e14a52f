/*
 * Runs the home screen from loading to teardown. readyScene holds back until connections and
 * panels are ready and the badge fetches have ended; updateScene then steps UpdateLoadResource
 * until the pictures are drawn, and afterwards the header flow, the day change check and the
 * badges. Panels report taps as action names to listeners, which drop them while flow_ is busy and
 * otherwise change scene, open overlays or save. Longer work runs in routines that poll
 * ConnectManager, while is_relogin and is_loginbonus_check keep the same request from being
 * started twice.
 */
#include "scenes/outgame/home/home_scene.h"

#include <algorithm>

#include "assets/dicing_texture_manager.h"
#include "assets/resource_manager.h"
#include "data/master_data_manager.h"
#include "data/user_data_manager.h"
#include "engine/io/url.h"
#include "engine/platform/input.h"
#include "engine/ui/diced_image.h"
#include "engine/ui/rich_text.h"
#include "framework/common/common_scene.h"
#include "framework/panel/ui_header.h"
#include "framework/s_audio.h"
#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_manager.h"
#include "framework/util/util.h"
#include "net/api/requests.h"
#include "net/connect_manager.h"
#include "scenes/outgame/home/ui_home.h"
#include "scenes/outgame/home/ui_login_bonus.h"
#include "scenes/outgame/home/ui_scroll_banner.h"
#include "scenes/outgame/home/ui_side_menu.h"
#include "scenes/shared/ui_stamina_recovery.h"

namespace hexwatch {
namespace {

using Language = UserSettingData::Language;
using enum HomeScene::LoadStep;

// Banners of this type go to the scrolling panel; those of type 0 go to the fixed buttons of
// UIHome.
constexpr int kRotationBanner = 1;
constexpr std::string_view kHomeSignature = "y";
constexpr int kAnnounceGroup = static_cast<int>(ApiMaster::MASTER_ID::ANNOUNCE);

// A banner's boot_type is cast straight to this enum, so the order is the numbering: 0 is QUEST
// and 4 is WEB_VIEW. A number outside it matches no case in BannerTapAction, and the tap does
// nothing.
enum class BootType { QUEST, SCOUT, SHOP, INFORMATION, WEB_VIEW };

std::string MailListPath() { return ApiMail::GetURL(UserDataManager::GetUUID()); }

// Null when there is no row for this unit and rank; callers test for that before they read ExpID.
const UCharacterData* HomePicture(UnitKey unit, int rank) {
  return DicingTextureManager::Instance().GetUCharacterDataFromSignature(unit, rank, kHomeSignature);
}

std::vector<ApiResponseMasterHomeBanner> OpenBanners(int type) {
  std::vector<ApiResponseMasterHomeBanner> open;
  for (const ApiResponseMasterHomeBanner& banner : MasterDataManager::GetHomeBannerMaster()) {
    if (UIHome::IsShownBanner(banner, type)) open.push_back(banner);
  }
  return open;
}

}  // namespace

// The offset brings the server's UTC time onto the clock that the change time is compared on.
// Equality counts as changed, so a check at the very moment of the change already returns true.
bool HomeScene::IsDayChanged(DateTime login_time, DateTime server_now) {
  return Util::GetGameChangeDate(login_time) <= server_now + Util::kGameClockOffset;
}

// JP reads boot_param1, CN boot_param3 and any other language boot_param2. There is no fallback
// between them: if the chosen one is empty or no web address, the result is empty even when
// another would do.
std::string HomeScene::BannerPageAddress(const ApiResponseMasterHomeBanner& banner) {
  const Language language = UserDataManager::GetSettingData().language;
  const std::string& address = language == Language::JP   ? banner.boot_param1
                               : language == Language::CN ? banner.boot_param3
                                                          : banner.boot_param2;
  // Only what the server names as a web page is opened.
  return ParseWebUrl(address) ? address : std::string();
}

// --- Creation and loading

void HomeScene::awakeScene() {
  app_version_text->SetText(HEXWATCH_VERSION);
  HideDebugObject();
  ResourceManager& resources = ResourceManager::Instance();
  resources.ReleaseAllBSP();
  resources.ReleaseAllBDP();
  resources.ReleaseAllSSP();
  resources.ReleaseAllFS();
  resources.ReleaseAllFULL();
  // Marks stale badge data as due before readyScene starts to step the fetches. Data that is still
  // fresh sets its badge right here.
  CheckStartConnection();
  Common().keepSceneBackData.Clear();
  Common().keep_character_list_select_character_id = -1;
  Common().keep_character_list_target_character_id = -1;
  CommonScene::CheckConnectUpdateParty();
  // The flow gets CheckStartConnection as its shop-end callback, so the badges are brought up to
  // date after a shop visit too.
  flow_.Bind(*this, *ui_header, *ui_stamina_recovery,
             {.pass_exe_scene = false, .header_shop_tab = 1, .on_shop_end = {this, &HomeScene::CheckStartConnection}});
}

void HomeScene::HideDebugObject() {
  if (debug_object->IsActive()) debug_object->SetActive(false);
}

// False means not ready yet. The set-up below the two early returns runs only in the call that
// returns true, so listeners are attached and ui_home is initialised once the badge fetches are
// over.
bool HomeScene::readyScene() {
  if (ConnectManager::IsApiConnecting() || !ArePanelsReady()) return false;
  // Both run, so that both fetches are queued in the same wait.
  const bool announce_busy = UpdateConnectAnnounce();
  const bool mail_busy = UpdateConnectMail();
  if (announce_busy || mail_busy) return false;

  ui_header->SetUp({.player_info = true, .counters = true}, {this, &HomeScene::UIHeaderActionListener});
  ui_stamina_recovery->SetUIActionCallListener(flow_.StaminaListener());
  ui_stamina_recovery->Hide();
  ui_home->SetUIActionCallListener({this, &HomeScene::UIHomeActionListener});
  ui_home->Init(UserDataManager::GetPartnerID(), UserDataManager::GetPartnerRank());
  ui_home->Show();
  ui_scroll_banner->SetUIActionCallListener({this, &HomeScene::UIScrollBannerActionListener});
  ui_login_bonus->SetUIActionCallListener({this, &HomeScene::UILoginBonusActionListener});
  ui_side_menu->SetUIActionCallListener({this, &HomeScene::UISideMenuActionListener});
  ui_side_menu->Hide();
  Common().ClearBattleCompanions();
  Common().keepFriendData.reset();
  // Arms UpdateLoadResource. No home picture has been requested at this point, and updateScene
  // does nothing else until the Draw step clears is_load_resource.
  load_resource_seq = Request;
  is_load_resource = true;
  return true;
}

// Takes one step per call, so loading lasts at least three updates: Request queues the downloads,
// AwaitDownloads passes once no asset connection is left, and Draw fills the panels and fades in.
// The fade comes last so that the screen isn't revealed before its pictures are set.
void HomeScene::UpdateLoadResource() {
  HideDebugObject();
  const UnitID partner = UserDataManager::GetPartnerID();
  const int rank = UserDataManager::GetPartnerRank();
  ResourceManager& resources = ResourceManager::Instance();
  if (load_resource_seq == Request) {
    resources.LoadBackgroundHome(UserDataManager::GetBgImage());
    // A partner number of 0 or less means there is no picture to load. Draw makes the same test,
    // so the two steps have to stay in agreement.
    if (static_cast<int>(partner) > 0) {
      if (const UCharacterData* picture = HomePicture(partner, rank))
        DicingTextureManager::Instance().LoadDicingTextures(partner, rank, picture->ExpID);
    }
    // Open banners of every type are requested in one pass, for the fixed buttons as well as the
    // scrolling panel. BannerImageName supplies the name because the story banner's picture
    // depends on the player's chapter.
    for (const ApiResponseMasterHomeBanner& banner : MasterDataManager::GetHomeBannerMaster()) {
      if (banner.valid != 0 && Util::IsOpenNow(banner.available_start, banner.available_end))
        resources.LoadHomeBanner(UIHome::BannerImageName(banner));
    }
    load_resource_seq = AwaitDownloads;
  } else if (load_resource_seq == AwaitDownloads) {
    if (!ConnectManager::IsAssetConnect()) load_resource_seq = Draw;
  } else {
    ui_home->SetBackground(resources.GetBackgroundHome(UserDataManager::GetBgImage()));
    if (static_cast<int>(partner) > 0) {
      if (const UCharacterData* picture = HomePicture(partner, rank))
        ui_home->SetCharacterImage(partner, rank, picture->ExpID);
      // The last argument prefers the layout the player saved over the one in the master data.
      ui_home->SetCharacterPositionScale(partner, rank, true);
    }
    ui_home->UpdateMainBannerImage(MasterDataManager::GetHomeBannerMaster());
    ui_home->Show();
    if (!MasterDataManager::GetHomeBannerMaster().empty()) {
      for (const ApiResponseMasterHomeBanner& banner : OpenBanners(kRotationBanner))
        ui_scroll_banner->AddBanner(banner.id, resources.GetHomeBanner(banner.img));
      ui_scroll_banner->Show();
    } else {
      ui_scroll_banner->Hide();
    }
    if (ui_login_bonus->Init()) ui_login_bonus->Show();
    ConnectManager::ClearDownloadProgress();
    FadeManager::In();
    is_load_resource = false;
  }
}

// While pictures load, nothing else is stepped, so neither a new log-in nor a badge fetch can
// start. Later, when CheckChangeDate has just sent a log-in, the badge steps are left out of that
// update.
void HomeScene::updateScene() {
  if (is_load_resource) {
    UpdateLoadResource();
    return;
  }
  flow_.Update();
  if (CheckChangeDate()) return;
  UpdateConnectAnnounce();
  UpdateConnectMail();
}

// False while a fade is neither fully on nor fully off; nothing is released until it has settled.
bool HomeScene::endScene() {
  if (!FadeManager::IsOn() && !FadeManager::IsOff()) return false;
  // Stopped before the releases: a partner change still waiting for its download would otherwise
  // go on to load and draw textures after they had been freed.
  StopRoutine(change_character_image_col);
  change_character_image_col = {};
  // SetCharacterImage hides the picture before it looks for textures, and detaches the old ones
  // when it finds none, so this has to come before the dicing textures are released.
  ui_home->SetCharacterImage(0, 0, 0);
  ResourceManager& resources = ResourceManager::Instance();
  resources.ReleaseAllFULL();
  resources.ReleaseAllHomeBanner();
  DicingTextureManager::Instance().AllReleaseDicingTextures();
  resources.ReleaseAllBackgroundHome();
  resources.ReleaseAllBackgroundHomeThumb();
  return true;
}

// --- Badges

void HomeScene::CheckStartConnection() {
  // The two lists are judged separately. If the announcements were last fetched 700 seconds ago
  // and the mail 100 seconds ago, the first becomes Due and waits for StepFetch, while the mail
  // badge is recomputed at once from the data already held.
  if (ConnectManager::CheckLastApiCallUtcTime(kBadgeRefetchSeconds, ApiMaster::URL, {kAnnounceGroup})) {
    connect_announce_status = FetchStatus::Due;
  } else {
    UpdateAnnounceNew();
  }
  if (ConnectManager::CheckLastApiCallUtcTime(kBadgeRefetchSeconds, MailListPath())) {
    connect_mail_status = FetchStatus::Due;
  } else {
    UpdateMailNew();
  }
}

bool HomeScene::UpdateConnectAnnounce() {
  return StepFetch(connect_announce_status, &MasterDataManager::LoadAnnounceMaster, &HomeScene::UpdateAnnounceNew);
}

bool HomeScene::UpdateConnectMail() {
  return StepFetch(connect_mail_status, &MasterDataManager::LoadMailMaster, &HomeScene::UpdateMailNew);
}

// Busy while the fetch is due or queued, and for the step in which its badge is recomputed.
bool HomeScene::StepFetch(FetchStatus& status, void (*load)(), void (HomeScene::*update_badge)()) {
  // Tested before the connection, so that an idle badge doesn't report busy because of some other
  // call.
  if (status == FetchStatus::Idle) return false;
  // Any API call counts here, not just this fetch. Due waits for a free connection; Queued takes
  // the absence of calls as the sign that its own has ended. A full run is Due, then Queued with
  // load() started, true while the connection lasts, one more true as the badge is recomputed, and
  // false from then on.
  if (ConnectManager::IsApiConnecting()) return true;
  if (status == FetchStatus::Due) {
    status = FetchStatus::Queued;
    load();
    return true;
  }
  (this->*update_badge)();
  // The outcome of the fetch isn't examined: the badge shows whatever the master data now holds,
  // and the next attempt needs another CheckStartConnection.
  status = FetchStatus::Idle;
  return true;
}

void HomeScene::UpdateAnnounceNew() {
  // Validity is judged by the server's time, so the device's clock has no say in which rows count.
  const DateTime now = ConnectManager::GetServerTimeAtDateTime_UTC();
  bool unread = false;
  for (const ApiResponseMasterAnnounce& row : MasterDataManager::GetAnnounceMaster()) {
    // A row needs both: it is valid now, and the player's log reports it as updated. The update
    // date is passed with the id, so the check can tell a changed row from one already read.
    if (Util::CheckBetweenTime(now, row.valid_period_start, row.valid_period_end) &&
        UserDataManager::CheckUpdateAnnounceLog(row.id, row.update_date)) {
      unread = true;
      break;
    }
  }
  ui_home->SetAnnounceNewVisible(unread);
}

void HomeScene::UpdateMailNew() {
  // With no mail data the badge stays off. A mail counts as unread as long as its received_date is
  // empty.
  const ApiResponseMail* mail = MasterDataManager::GetMailMaster();
  const bool unread = mail && std::ranges::any_of(mail->mails, [](const ApiResponseMailData& row) {
                        return row.received_date.empty();
                      });
  ui_home->SetMailNewVisible(unread);
}

// --- The day change

bool HomeScene::CheckChangeDate() {
  // Also held back while the shop or a bonus window is open: the new day's bonus waits until they have closed.
  if (is_load_resource || ui_login_bonus->IsGetEffect() || ConnectManager::IsApiConnecting() || is_relogin ||
      flow_.IsShop() || is_loginbonus_check)
    return false;
  if (!IsDayChanged(Common().login_time, ConnectManager::GetServerTimeAtDateTime_UTC())) return false;
  // The return value makes updateScene skip the badge steps, and is_relogin keeps later updates
  // from sending another log-in until ConnectLoginComplete clears it.
  ConnectManager::ConnectLogin({this, &HomeScene::ConnectLoginComplete});
  is_relogin = true;
  return true;
}

// The default handling runs before the bonus window and the header are refreshed. is_relogin is
// cleared last, so CheckChangeDate stays off until all of that is done.
void HomeScene::ConnectLoginComplete(ApiConnect& connect) {
  ConnectManager::DefaultLoginComplete(connect);
  if (ui_login_bonus->Init()) ui_login_bonus->Show();
  ui_header->UpdatePlayerInfo();
  is_relogin = false;
}

// --- Listeners

bool HomeScene::Ignores(std::string_view action) const { return action.empty() || flow_.IsBusy(); }

void HomeScene::UIHeaderActionListener(UIBase&, std::string_view action, const Params&) {
  if (Ignores(action)) return;
  flow_.OnHeader(action);
}

void HomeScene::UILoginBonusActionListener(UIBase&, std::string_view action, const Params&) {
  if (Ignores(action)) return;
  if (action == EnumName(UILoginBonus::Action::End)) ui_login_bonus->Hide();
}

void HomeScene::UIScrollBannerActionListener(UIBase&, std::string_view action, const Params& params) {
  if (Ignores(action)) return;
  if (action == EnumName(UIScrollBanner::Action::Banner)) BannerTapAction(params.GetInt("BannerID"));
}

// Points the story hand-over at the category and story played last; the zeros wipe a field or
// chapter left by an earlier visit. BannerTapAction calls this first and then overwrites category
// and story if the banner names its own.
void HomeScene::OpenStory() {
  const UserLastPlayStageData& last = UserDataManager::GetLastPlayStageData();
  HandOver::KeepStoryData& story = Common().keepStoryData;
  story.story_category_id = last.main_category_id;
  story.story_id = last.main_story_id;
  story.story_field_id = 0;
  story.story_chapter_id = 0;
}

void HomeScene::UIHomeActionListener(UIBase&, std::string_view action_name, const Params& params) {
  if (Ignores(action_name)) return;
  // The names that UIHome sends must equal the enumerators, because a name that doesn't parse ends
  // here without a sound or a message.
  const std::optional<UIHome::Action> action = ParseEnum<UIHome::Action>(action_name);
  if (!action) return;
  using enum UIHome::Action;
  const UnitID partner = UserDataManager::GetPartnerID();
  bool select_sound = true;
  switch (*action) {
    case Story:
      OpenStory();
      FadeToScene(scene_name::kSelectStory);
      break;
    case Party:
      // Has to be set on the way out: awakeScene clears keepSceneBackData each time the home scene
      // starts.
      Common().keepSceneBackData.party_scene_back_scene_name = scene_name::kHome;
      FadeToScene(scene_name::kParty);
      break;
    case Communication:
      FadeToScene(scene_name::kInteract);
      break;
    case Enforcement:
      Common().keepSceneBackData.character_list_back_scene_name = scene_name::kHome;
      FadeToScene(scene_name::kCharacterList, {{"mode", "list"}});
      break;
    case Scout:
      FadeToScene(scene_name::kScout);
      break;
    case News:
      // The overlay is added on top while this scene lives on, so a routine watches for its end to
      // refresh the badges.
      SceneManager::AddScene(scene_name::kAnnounce);
      StartRoutine(WatchOverlay(scene_name::kAnnounce, false));
      break;
    case Mail:
      SceneManager::AddScene(scene_name::kMail);
      StartRoutine(WatchOverlay(scene_name::kMail, true));
      break;
    case PartnerChange:
      Common().set_keep_character_list_target_unit_id(partner);
      Common().set_keep_character_list_select_unit_id(partner);
      Common().keepSceneBackData.character_list_back_scene_name = scene_name::kHome;
      FadeToScene(scene_name::kCharacterList, {{"mode", "partner"}});
      break;
    case HomeCharSetting: {
      // Remembers the layout before the side menu changes it, for Cancel to restore. The x scale
      // is enough because SetCharacterPositionScale gives x and y the same value.
      const Transform& picture = ui_home->GetCharacterImage().object().transform();
      before_character_pos = picture.AnchoredPosition();
      before_character_scale = picture.Scale().x;
      ui_side_menu->Init(ui_home->GetCharacterImage().object());
      ui_side_menu->Show();
      select_sound = false;
      break;
    }
    case Mission:
      FadeToScene(scene_name::kMission);
      break;
    case Shop:
      StartShop(0);
      break;
    case Storage:
      FadeToScene(scene_name::kWareHouse);
      break;
    case Friend:
      FadeToScene(scene_name::kFriend);
      break;
    case Setting:
      FadeToScene(scene_name::kSetting);
      break;
    case LoginBonus:
      StartLoginBonusCheck();
      break;
    case Banner:
      BannerTapAction(params.GetInt("BannerID"));
      break;
    // UIHome has stored the new rank before it sends the action, so one call that reads it back
    // serves all three buttons.
    case Rank1:
    case Rank2:
    case Rank3:
      ChangeRank(ui_home->GetPartnerRank());
      select_sound = false;
      break;
  }
  if (select_sound) SAudio::PlaySE("SELECT");
}

void HomeScene::ChangeRank(int rank) {
  const UnitID partner = UserDataManager::GetPartnerID();
  const UCharacterData* picture = HomePicture(partner, rank);
  if (!picture) {
    LOG_DEBUG("マスターにデータがありません。");
    return;
  }
  // The handle is kept so that endScene can stop the change midway.
  change_character_image_col = StartRoutine(ChangeCharacterImage(partner, rank, picture->ExpID));
}

void HomeScene::SaveProfile() { ConnectManager::ConnectUpdatePlayerInfo(); }

// SetPartner has to come first, since SaveProfile takes no arguments and can only send what
// UserDataManager holds. The picture is loaded after the API call has ended, and the swap starts
// once the download has too.
Routine HomeScene::ChangeCharacterImage(UnitID unit_id, int rank_num, int pattern) {
  UserDataManager::SetPartner(unit_id, rank_num);
  co_await NextFrame();
  SaveProfile();
  co_await WaitWhile([] { return ConnectManager::IsApiConnecting(); });
  DicingTextureManager::Instance().LoadDicingTextures(unit_id, rank_num, pattern);
  co_await NextFrame();
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  ui_home->ChangeCharacterImage(unit_id, rank_num, pattern);
  change_character_image_col = {};
}

void HomeScene::UISideMenuActionListener(UIBase&, std::string_view action_name, const Params&) {
  // Taps during a download are dropped, not kept for later. Without this, a Cancel could be
  // followed by ShowPickedBackground drawing the background that was just given up.
  if (Ignores(action_name) || ConnectManager::IsAssetConnect()) return;
  const std::optional<UISideMenu::Action> action = ParseEnum<UISideMenu::Action>(action_name);
  if (!action) return;
  const UnitID partner = UserDataManager::GetPartnerID();
  const int rank = UserDataManager::GetPartnerRank();
  const Transform& picture = ui_home->GetCharacterImage().object().transform();
  switch (*action) {
    case UISideMenu::Action::Cancel:
      // Until OK is pressed, GetBgImage still names the background in use before the menu opened,
      // so it is enough to draw that one again.
      ui_home->SetBackground(ResourceManager::Instance().GetBackgroundHome(UserDataManager::GetBgImage()));
      ui_side_menu->SetCharacterPos(before_character_pos);
      ui_side_menu->SetCharacterScale(before_character_scale);
      ui_side_menu->Hide();
      break;
    case UISideMenu::Action::OK:
      // The layout is stored on every OK, under the partner and rank it belongs to; the profile is
      // sent only if the background differs from the current one.
      UserDataManager::UpdateHomeCharPosScale(partner, rank, picture.AnchoredPosition(), picture.Scale().x);
      if (ui_side_menu->GetSelectId() != UserDataManager::GetBgImage()) {
        UserDataManager::SetBgImage(ui_side_menu->GetSelectId());
        SaveProfile();
      }
      ui_side_menu->Hide();
      break;
    case UISideMenu::Action::Reset:
      // Passing false skips the player's saved layout and takes the master's or the default one.
      // Nothing is stored yet: that still needs OK, and Cancel goes back to the layout from before
      // the menu.
      ui_home->SetCharacterPositionScale(partner, rank, false);
      // picture refers to the live transform, so these reads already see the layout that was just
      // reset, and the side menu goes on from there.
      ui_side_menu->SetCharacterPos(picture.AnchoredPosition());
      ui_side_menu->SetCharacterScale(picture.Scale().x);
      break;
    case UISideMenu::Action::SelectBG:
      // A preview only: the user data keeps its background until OK.
      StartRoutine(ShowPickedBackground(ui_side_menu->GetSelectId()));
      break;
  }
}

Routine HomeScene::ShowPickedBackground(int item_id) {
  ResourceManager::Instance().LoadBackgroundHome(item_id);
  co_await WaitWhile([] { return ConnectManager::IsAssetConnect(); });
  ui_home->SetBackground(ResourceManager::Instance().GetBackgroundHome(item_id));
}

// --- Banners and overlays

void HomeScene::BannerTapAction(int banner_id) {
  // Ids of 0 or less, and ids no longer in the table, are ignored silently.
  if (banner_id <= 0) return;
  const auto& banners = MasterDataManager::GetHomeBannerMaster();
  const auto banner = std::ranges::find(banners, banner_id, &ApiResponseMasterHomeBanner::id);
  if (banner == banners.end()) return;
  switch (static_cast<BootType>(banner->boot_type)) {
    case BootType::QUEST: {
      // An empty boot_param1 keeps the story played last and opens the story selection. With "12"
      // and "3" the hand-over gets category 12 and story 3, and the stage selection opens if
      // category 12 exists and either its event has data or it doesn't use the story banner. Text
      // that is no number becomes 0, and category 0 leads to the story selection.
      OpenStory();
      std::string next = scene_name::kSelectStory;
      if (!banner->boot_param1.empty()) {
        const int category_id = ParseInt(banner->boot_param1).value_or(0);
        Common().keepStoryData.story_category_id = category_id;
        Common().keepStoryData.story_id = ParseInt(banner->boot_param2).value_or(0);
        const StoryCategoryData* category = MasterDataManager::GetStoryCategoryData(category_id);
        if (category_id > 0 && category &&
            (MasterDataManager::GetEventData(category->EventID) || !category->UseStoryBanner))
          next = scene_name::kSelectStage;
      }
      FadeToScene(next);
      return;
    }
    case BootType::SCOUT:
      FadeToScene(scene_name::kScout);
      return;
    case BootType::SHOP:
      StartShop(0);
      return;
    case BootType::INFORMATION:
      SceneManager::AddScene(scene_name::kAnnounce, {{"ANNOUNCE_ID", banner->boot_param1}});
      StartRoutine(WatchOverlay(scene_name::kAnnounce, false, false));
      return;
    case BootType::WEB_VIEW:
      if (const std::string address = BannerPageAddress(*banner); !address.empty()) {
        SceneManager::AddScene(scene_name::kWebView, {{"URL", address}});
      } else {
        LOG_WARNING("The banner {} names no web page", banner_id);
      }
      return;
  }
}

// The name is taken by value so that the routine owns it: the lambdas refer to it across the
// waits, long after the caller's string may be gone.
Routine HomeScene::WatchOverlay(std::string scene, bool is_mail, bool refresh_badges) {
  // A request that the build could not serve is dropped, and then there is nothing to watch.
  co_await WaitUntil(
      [&scene] { return SceneManager::GetSceneBase(scene) != nullptr || !SceneManager::IsActiveScene(scene); });
  co_await WaitWhile([&scene] { return SceneManager::GetSceneBase(scene) != nullptr; });
  // Done at once from the mails held, because CheckStartConnection may only mark a fetch as due
  // and leave the badge as it was until that ends.
  if (is_mail) UpdateMailNew();
  if (refresh_badges) CheckStartConnection();
  // An overlay may have played its own music.
  PlayBGM(true);
}

// The flag ignores repeated taps and also holds back CheckChangeDate until LoginBonusCheck has
// finished.
void HomeScene::StartLoginBonusCheck() {
  if (is_loginbonus_check) return;
  is_loginbonus_check = true;
  StartRoutine(LoginBonusCheck());
}

Routine HomeScene::LoginBonusCheck() {
  ConnectManager::ConnectGetLoginBonusInfo({this, &HomeScene::LoginBonusInfoReceive});
  co_await WaitWhile([] { return ConnectManager::IsApiConnecting(); });
  // The first press after the answer closes the window, wherever it lands. The press is awaited
  // even if LoginBonusInfoReceive had nothing to show, and the flag stays set until then.
  co_await WaitUntil([] { return Input::Pointer().pressed; });
  ui_login_bonus->Hide();
  is_loginbonus_check = false;
}

// Opens the window only when the response carries a result, and hands that record to Init; the
// calls at start and after a log-in pass none and let Init's return value decide.
void HomeScene::LoginBonusInfoReceive(ApiConnect& connect) {
  const auto* response = connect.GetResponse<ApiResponseLoginBonusBase>();
  if (!response || !response->ret) return;
  ui_login_bonus->Init(&*response->ret);
  ui_login_bonus->Show();
}

void HomeScene::ShowDebugWindowButton() { CommonScene::ShowDebugWindow(); }

}  // namespace hexwatch
