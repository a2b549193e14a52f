// The scene "BattleResult", which closes every attempt at a stage: over the battle, or over the stage selection after a
// skip ticket. It tells the server, presents new units, shows the result, and leads on.
#pragma once

#include <vector>

#include "data/unit_id.h"
#include "framework/scene/scene_base.h"
#include "net/api/responses.h"

namespace hexwatch {

struct ApiConnect;
class UIBase;
class UIBattleResult;

class BattleResultScene : public SceneBase {
 public:
  bool IsConnectStageClear() const { return is_connect_stage_clear; }

  Handle<UIBattleResult> ui_battle_result;
  FIELDS(ui_battle_result)

 private:
  std::string getBgmName() override;
  bool readyScene() override;
  bool endScene() override;

  static UnitID selectCharacter();
  void startConnectBattleClear();
  void connectBattleClearCallback(ApiConnect& connect);
  Routine Present(ApiResponseBattleEnd response);
  Routine PresentNewUnits(std::vector<UnitID> units);
  void UnitGetCallback() { presenting_units_ = false; }

  bool IsBusy() const;
  void UIBattleResultActionListener(UIBase& panel, std::string_view action, const Params& params);
  // Answers whether the question is shown.
  bool OfferToFollowSupporter();
  void UIDialogActionListener(UIBase& dialog, std::string_view action, const Params& params);
  void ConnectPostFriendComplete(ApiConnect& connect);
  void Leave();

  UnitID select_character_id = UnitID::Invalid;
  int select_character_promotion_num = 0;
  std::int64_t param_backup_player_exp = 0;
  bool is_connect_stage_clear = false;
  bool presenting_units_ = false;
};

}  // namespace hexwatch
