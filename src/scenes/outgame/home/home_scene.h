// The hub outside battle. It routes every menu choice and banner to another scene or overlay, runs the shop and
// stamina flows of its header, refetches announcements and mail for the badges once they are ten minutes old, logs in
// again when the game day changes (04:00 on the game's clock) to show that day's bonus, and saves the home picture's
// layout and background that the side menu edits.
#pragma once

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class RichText;
class UIHeader;
class UIHome;
class UILoginBonus;
class UIScrollBanner;
class UISideMenu;
class UIStaminaRecovery;
struct ApiConnect;
struct ApiResponseMasterHomeBanner;

class HomeScene : public SceneBase {
 public:
  enum class FetchStatus { Idle = 0, Due = 1, Queued = 2 };
  enum class LoadStep { Request = 0, AwaitDownloads = 1, Draw = 100 };

  static constexpr int kBadgeRefetchSeconds = 600;

  // Whether the game day of a log-in at `login_time` has ended by `server_now`; both are UTC.
  static bool IsDayChanged(DateTime login_time, DateTime server_now);
  // The address that a web-page banner opens in the player's language; empty unless it is a web address.
  static std::string BannerPageAddress(const ApiResponseMasterHomeBanner& banner);

  void StartShop(int init_tab) { flow_.StartShop(init_tab); }
  void BannerTapAction(int banner_id);
  void StartLoginBonusCheck();
  void CheckStartConnection();
  bool IsConnectStaminaRecovery() const { return flow_.IsConnectStaminaRecovery(); }
  void ShowDebugWindowButton();

  Handle<RichText> app_version_text;
  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UIHome> ui_home;
  Handle<UIScrollBanner> ui_scroll_banner;
  Handle<UILoginBonus> ui_login_bonus;
  Handle<UISideMenu> ui_side_menu;
  Handle<GameObject> debug_object;
  FIELDS(app_version_text, ui_header, ui_stamina_recovery, ui_home, ui_scroll_banner, ui_login_bonus, ui_side_menu,
         debug_object)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "HOME_BGM"; }

  bool Ignores(std::string_view action) const;
  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIHomeActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIScrollBannerActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UILoginBonusActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISideMenuActionListener(UIBase& panel, std::string_view action, const Params& params);

  void UpdateLoadResource();
  bool UpdateConnectAnnounce();
  bool UpdateConnectMail();
  bool StepFetch(FetchStatus& status, void (*load)(), void (HomeScene::*update_badge)());
  void UpdateAnnounceNew();
  void UpdateMailNew();
  bool CheckChangeDate();
  void ConnectLoginComplete(ApiConnect& connect);
  void LoginBonusInfoReceive(ApiConnect& connect);
  void HideDebugObject();
  void OpenStory();
  void ChangeRank(int rank);
  void SaveProfile();

  Routine LoginBonusCheck();
  Routine ChangeCharacterImage(UnitID unit_id, int rank_num, int pattern);
  // Waits until the overlay has come and gone; then refreshes the badges, unless it only came from a banner, and
  // brings the music back.
  Routine WatchOverlay(std::string scene, bool is_mail, bool refresh_badges = true);
  Routine ShowPickedBackground(int item_id);

  ShopStaminaFlow flow_;
  bool is_load_resource = false;
  LoadStep load_resource_seq = LoadStep::Request;
  FetchStatus connect_announce_status = FetchStatus::Idle;
  FetchStatus connect_mail_status = FetchStatus::Idle;
  RoutineHandle change_character_image_col;
  Vec2 before_character_pos{};
  float before_character_scale = 1;
  bool is_relogin = false;
  bool is_loginbonus_check = false;
};

}  // namespace hexwatch
