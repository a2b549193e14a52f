// The enhancement screen, "CharacterEnhance": one owned unit at a time, from the list that the character list showed,
// with level-up, limit break, skill level-up and rank-up. The scene sends every request of the screen, plays the
// rank-up presentation through "GachaResult", and goes back to the character list or home.
//
// Swiping pages through the units only while no sub-panel is open; the stamina window and the shop, which the header
// opens over a sub-panel, give back the state they found, so that items always go to the unit that the panel shows.
#pragma once

#include <vector>

#include "data/unit_id.h"
#include "framework/panel/ui_base.h"
#include "framework/scene/scene_base.h"
#include "scenes/shared/shop_stamina_flow.h"

namespace hexwatch {

class UICharacterEnhance;
class UICharacterLevelEnhance;
class UICharacterLimitBreak;
class UICharacterRankUpEnhance;
class UICharacterSkillEnhance;
class UIHeader;
class UIStaminaRecovery;
struct ApiConnect;

class CharacterEnhanceScene : public SceneBase {
 public:
  enum class ExpUpStep { AwaitAnswer = 0, Refresh = 100 };

  bool IsConnectStaminaRecovery() const { return flow_.IsConnectStaminaRecovery(); }
  bool IsConnectExpUp() const { return is_connect_exp_up; }
  bool IsRankupRunning() const { return static_cast<bool>(rankup_routine_) || static_cast<bool>(replay_routine_); }

  void startConnectExpUp(const std::vector<int>& id_array, const std::vector<std::vector<int>>& item_id_array,
                         const std::vector<std::vector<int>>& item_num_array);

  Handle<UIHeader> ui_header;
  Handle<UIStaminaRecovery> ui_stamina_recovery;
  Handle<UICharacterEnhance> ui_character_enhance;
  Handle<UICharacterLevelEnhance> ui_character_level_enhance;
  Handle<UICharacterLimitBreak> ui_character_limit_break;
  Handle<UICharacterSkillEnhance> ui_character_skill_enhance;
  Handle<UICharacterRankUpEnhance> ui_character_rankup_enhance;
  FIELDS(ui_header, ui_stamina_recovery, ui_character_enhance, ui_character_level_enhance, ui_character_limit_break,
         ui_character_skill_enhance, ui_character_rankup_enhance)

 private:
  std::string getBgmName() override { return "HOME_BGM"; }
  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;

  bool IsBusy() const;
  void Zoom();
  void UnZoom();
  void OpenZoomed(UIBase& panel);

  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterEnhanceActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterLevelEnhanceActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterLimitBreakActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterSkillEnhanceActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterRankUpEnhanceActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialog_SkillLevelupActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UIDialog_LimitBreakActionListener(UIBase& panel, std::string_view action, const Params& params);

  void BackToList();
  void SendExpUp(const Params& params);
  void SendSkillLevelup();
  void SendLimitBreak(const Params& params);
  void ConnectSkillLevelupCallback(ApiConnect& connect);
  void DefaultUnitLimitBreakComplete(ApiConnect& connect);
  void updateConnectExpUp();
  void OpenOverPanels(std::string_view action);
  void RestoreSwipe();
  void UIStaminaRecoveryActionListener(UIBase& panel, std::string_view action, const Params& params);

  Routine RankupRoutine(UnitID unit);
  Routine ReplayRoutine(UnitID unit);
  Routine PresentRank(UnitID unit);

  bool param_is_edit_party = false;
  std::optional<std::string> param_character_list_mode;
  std::vector<UnitID> param_use_character_id_array;
  UnitID param_target_id = UnitID::None;
  RoutineHandle rankup_routine_;
  RoutineHandle replay_routine_;
  bool is_hide = false;
  ShopStaminaFlow flow_;
  // Whether swiping was off before the stamina window or the shop opened, as it is under a sub-panel. It stays so
  // when they close, so that items always go to the unit that the open panel shows.
  bool swipe_disabled_before_ = false;
  bool is_connect_exp_up = false;
  ExpUpStep connect_exp_up_seq = ExpUpStep::AwaitAnswer;
};

}  // namespace hexwatch
