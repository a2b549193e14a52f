// The character list, "CharacterList": the player's units, or a nomination ticket's candidates, for one of five modes,
// and the way back with the choice to the scene that opened it. Hearts change the local record at once and reach the
// server, in one request, when the scene is left. The party being edited is the common scene's, so that the party
// editor sees what is changed here; when there is none, the stored parties stand in for it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "data/unit_id.h"
#include "framework/common/hand_over.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class UICharacterList;
class UIHeader;
class UINominationDialog;
class UIBase;

class CharacterListScene : public SceneBase {
 public:
  bool IsNominationEffect() const { return is_nomination_effect; }

  Handle<UIHeader> ui_header;
  Handle<UICharacterList> ui_character_list;
  Handle<UINominationDialog> ui_nomination_dialog;
  FIELDS(ui_header, ui_character_list, ui_nomination_dialog)

 private:
  using Parties = std::array<std::vector<UnitID>, HandOver::kPartyCount>;

  bool readyScene() override;
  void updateScene() override;
  bool endScene() override;
  bool isControlBGM() override { return param_back_scene_name != scene_name::kScout; }
  std::string getBgmName() override { return "CHARACTER_LIST_BGM"; }

  bool Ignores(std::string_view action) const;
  void UIHeaderActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UICharacterListActionListener(UIBase& panel, std::string_view action, const Params& params);
  void UINominationDialogActionListener(UIBase& panel, std::string_view action, const Params& params);

  void BackupCharacterFavorites();
  void ConnectCharacterFavorite();
  void Leave(const std::string& scene, Params params = {}, bool send_favorites = true);
  void OpenEnhance(const Params& params);
  void StoreParty(const Params& params);
  void StorePartner(const Params& params);
  Parties& PartyList();
  Routine StartNominationEffect(int item_id, UnitID unit_id, int rank_num);

  std::string param_list_mode;
  std::string param_back_scene_name = scene_name::kHome;
  std::optional<std::vector<UnitID>> backup_favorite_unit_ids;
  std::optional<std::vector<bool>> backup_favorite_flags;
  int param_use_item_id = 0;
  bool is_nomination_effect = false;
  bool edits_common_parties_ = false;
  Parties party_ids_list;
};

}  // namespace hexwatch
