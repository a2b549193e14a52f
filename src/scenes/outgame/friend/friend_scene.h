// The friends: the player's profile, whom they follow and who follows them, and a search by friend code. Every change
// of a follow reloads the list. Pictures of every partner and supporter shown are loaded before a view is drawn, and an
// edited profile message is sent before the scene moves on.
#pragma once

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UIFriend;
class UIHeader;
class UIStaminaRecovery;
struct ApiConnect;

class FriendScene : public SceneBase {
 public:
  enum class AfterLoad { FirstDisplay = 0, ShowSearchResult = 1, Redisplay = 2 };
  enum class LoadStep { Request = 0, AwaitDownloads = 1, Draw = 100 };

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UIFriend> ui_friend;
  FIELDS(ui_header, ui_stamina_recovery, ui_friend)

 private:
  void startScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "FRIEND_BGM"; }

  bool IsBusy() const;
  void StartLoad(AfterLoad after);
  void UpdateLoad();
  void RequestPictures();
  void SendMessageIfEdited();
  void ReloadFriends(AfterLoad after);

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIFriendActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void FriendListComplete(ApiConnect& connect);
  void SearchComplete(ApiConnect& connect);
  void FollowChangeComplete(ApiConnect& connect);

  bool is_load_resource = false;
  LoadStep load_resource_seq = LoadStep::Request;
  AfterLoad after_load_state = AfterLoad::FirstDisplay;
  bool reload_after_list_ = false;
  ShopStaminaFlow flow_;
};

}  // namespace hexwatch
