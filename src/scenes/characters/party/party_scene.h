// "Party": the player reviews and edits the four parties, borrows a supporter, and starts a battle. Member changes go
// through the character list and come back here; the edits wait in the common scene until the scene is left by Back,
// Home or the sortie, which send them. The sortie then sends the quest start, loads the stage and its map and changes
// to "Battle", or first to the story scene when the stage has a scenario before it and has not been cleared.
//
// Each wait is a step counter polled once a frame. A refused start (E-5000) or a missing stage shows its error and
// brings the screen back with the parties as they are stored.
#pragma once

#include <string>

#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UICharacterDetail;
class UIHeader;
class UIParty;
class UISupportSelect;
class UITextInput;
struct ApiConnect;

class PartyScene : public SceneBase {
 public:
  enum class SceneEndState {
    NONE,
    CONNECT_BATTLE_START,
    CONNECT_BATTLE_START_WAIT,
    LOAD_STAGE_DATA,
    LOAD_STAGE_DATA_WAIT,
    BATTLE_READY,
    BATTLE_READY_WAIT,
    CONNECT_PARTY,
    END,
  };
  enum class SceneEndNext { BACK, HOME, SORTIE, UNIT_LIST, ALL_FORMATION_UNIT_LIST };
  // The steps of the four loading routines: issue the work, wait for it, then show what it brought.
  enum class RoutineStep { Issue = 0, AwaitWork = 1, Finish = 100 };

  // Whether the first tutorial stage has been cleared.
  static bool checkTutorialStoryClear();
  // Makes the edit parties from the stored ones, without the units that the player no longer owns.
  static void MakeEditParties();

  bool isConnectRecommendedPlayer() const { return is_connect_recommended_player_; }
  bool isLoadSupporterIcon() const { return is_load_supporter_icon_; }
  bool isLoadSupporterFullImage() const { return is_load_supporter_full_image_; }
  bool isLoadResource() const { return is_load_resource_; }
  SceneEndState GetSceneEndState() const { return scene_end_state_; }
  bool IsGuest() const { return param_is_guest_; }

  Handle<UIHeader> ui_header;
  Handle<UIParty> ui_party;
  Handle<UITextInput> ui_text_input;
  Handle<UISupportSelect> ui_support_select;
  Handle<UICharacterDetail> ui_character_detail;
  FIELDS(ui_header, ui_party, ui_text_input, ui_support_select, ui_character_detail)

 private:
  std::string getBgmName() override { return "PARTY_BGM"; }
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;

  void startLoadResource();
  void startConnectRecommendedPlayer();
  void startLoadSupporterIcon();
  void startLoadSupporterFullImage(std::string supporter_uuid);
  void updateLoadResource();
  void updateConnectRecommendedPlayer();
  void updateLoadSupporterIcon();
  void updateLoadSupporterFullImage();
  void sceneEndStart(SceneEndNext next);
  void updateSceneEnd();
  // After a start that could not go on: the error, and the screen back as the parties are stored.
  void RecoverFromFailedSortie(int text_no);

  bool IsBusy() const;
  bool PassesEmptyPartyCheck() const;
  void Redisplay();
  void LeaveScene();

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIPartyActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UITextInputActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISupportSelectActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterDetailActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialogErrorActionListener(UIBase& panel, std::string_view action, const Params& params);
  void GetRecommendedPlayerComplete(ApiConnect& connect);
  void connectBattleStartCallback(ApiConnect& connect);

  SceneEndState scene_end_state_ = SceneEndState::NONE;
  SceneEndNext scene_end_next_ = SceneEndNext::BACK;
  std::string param_back_scene_name_ = scene_name::kHome;
  bool param_is_guest_ = false;
  bool is_party_name_edit_ = false;
  int party_name_edit_party_no_ = 1;
  bool is_load_resource_ = false;
  RoutineStep load_resource_seq_ = RoutineStep::Issue;
  bool is_load_supporter_icon_ = false;
  RoutineStep load_supporter_icon_seq_ = RoutineStep::Issue;
  bool is_load_supporter_full_image_ = false;
  RoutineStep load_supporter_full_image_seq_ = RoutineStep::Issue;
  std::string load_supporter_full_image_supporter_uuid_;
  bool is_connect_recommended_player_ = false;
  RoutineStep connect_recommended_player_seq_ = RoutineStep::Issue;
  std::string stage_link_;
};

}  // namespace hexwatch
