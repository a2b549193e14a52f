// The map of one story: its fields on a background, and for the field that the player taps, its chapters with their
// information. From here the player sorties through the party scene, skips a three-starred chapter with a ticket, reads
// a chapter that is only story, replays a chapter's episodes, and opens the stamina window, the shop and the event
// exchange. Everything it needs comes from the common scene's hand-over records, so it takes no parameters.
//
// A chapter that is only story, and a skip, are finished here (select_stage_result.cpp): the scene sends the quest's
// start and finish itself, shows what was won, and then lets the map reveal what the clear has opened.
#pragma once

#include <optional>
#include <vector>

#include "data/master/story_masters.h"
#include "data/unit_id.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/overlay_visit.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UIChapterList;
class UIHeader;
class UISelectStage;
class UISimpleItemInfo;
class UIStaminaRecovery;
struct ApiConnect;
struct ApiResponseMasterEvent;

class SelectStageScene : public SceneBase {
 public:
  // The steps of the post-battle sequence.
  enum class ResultStep {
    WAIT_BATTLE_RESULT = 0,
    START_QUEST = 100,
    WAIT_QUEST_START = 101,
    FINISH_QUEST = 102,
    WAIT_QUEST_FINISH = 103,
    WAIT_ITEM_GET = 104,
    HAND_OVER_UNITS = 105,
    SHOW_UNITS = 106,
    WAIT_UNITS = 107,
    RELEASE_UNITS = 108,
    CLOSING = 200,
  };
  enum class ReadyStep { GatherFields = 0, RequestPictures = 1, AwaitPictures = 2, AwaitEventPictures = 3, Done = 100 };
  enum class MapImageStep { Request = 0, AwaitDownload = 1 };

  // Whether the tutorial's battle has been won; the header's buttons wait for it.
  static bool checkTutorialStoryClear();
  static bool CheckNeedStamina(int chapter_id);
  static bool IsGuestParty(int chapter_id);

  bool isBattleResult() const { return is_battle_result; }
  bool IsLoadMapImage() const { return is_load_map_image; }
  bool IsConnectStaminaRecovery() const { return flow_.IsConnectStaminaRecovery(); }

  void ShowExchange();
  void StartShop();
  void StartExchangeScene();
  void StartLoadMapImage(int chapter_id);
  void startConnectStaminaRecovery(int use_item, int use_count);

  // The post-battle sequence.
  void startBattleResult(bool battle_nothing, int star_num, bool is_skip_ticket);

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UISelectStage> ui_select_stage;
  Handle<UIChapterList> ui_chapter_list;
  Handle<UISimpleItemInfo> ui_simple_item_info;
  FIELDS(ui_header, ui_stamina_recovery, ui_select_stage, ui_chapter_list, ui_simple_item_info)

 private:
  void awakeScene() override;
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  std::string getBgmName() override { return "SELECT_STAGE_BGM"; }

  bool UpdateResourceReady();
  // Whether the panels' actions must wait.
  bool IsBusy() const;
  void ApplyHeaderButtons();
  const ApiResponseMasterEvent* FindEvent() const;
  const StoryChapterData* SelectedChapter() const;

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISelectStageActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIChapterListActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UISimpleItemInfoActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialog_Star4_ActionListener(UIBase& panel, std::string_view action, const Params& params);

  void SelectChapter(int chapter_id);
  void ReplayEpisode(std::string StoryChapterData::*label);
  void Sortie(bool is_star4);
  void HandOverToParty(bool is_star4);
  void GoToParty();
  void Skip();

  void UpdateLoadMapImage();

  // select_stage_result.cpp
  void updateBattleResult();
  void connectBattleStartCallback(ApiConnect& connect);
  void connectBattleClearCallback(ApiConnect& connect);
  void UnitGetCallback();
  void UIDialogActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialogErrorActionListener(UIBase& panel, std::string_view action, const Params& params);
  void StoryChapterStartCallback(ApiConnect& connect);
  void ShowQuestRefused();
  void CloseBattleResult();

  int param_story_id = 0;
  int param_event_id = 0;
  std::optional<StoryCategoryData> param_story_category_data;
  std::optional<StoryData> param_story_data;
  int param_clear_chapter_id = 0;
  int select_field_id = 0;
  bool is_resource_ready = true;
  ReadyStep resource_ready_state = ReadyStep::GatherFields;
  bool is_battle_result = false;
  ResultStep battle_result_seq = ResultStep::WAIT_BATTLE_RESULT;
  std::optional<std::vector<UnitID>> battle_result_get_unit_list;
  bool is_load_map_image = false;
  MapImageStep load_map_image_state = MapImageStep::Request;
  int load_map_chapter_id = -1;
  ShopStaminaFlow flow_;
  OverlayVisit exchange_visit_;
};

}  // namespace hexwatch
