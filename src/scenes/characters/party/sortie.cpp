/*
 * Turns the selection held in the common scene into server and asset requests, and keeps no state
 * of its own. Loads are only issued here, so TakeStageData and SetMap must wait until the caller
 * has seen the matching loads finish. LoadMap needs both the stage that TakeStageData returns and
 * the visual-map settings that LoadStageData requested.
 */
#include "scenes/characters/party/sortie.h"

#include "assets/battle_resource_manager.h"
#include "data/battle/hex/hex_chip.h"
#include "data/battle/stage_data.h"
#include "framework/common/common_scene.h"
#include "net/connect_manager.h"

namespace hexwatch {

std::string Sortie::StageLink() {
  const auto& chapter = Common().keepData.SelectedChapterData;
  if (!chapter) return {};
  return Common().keepData.Is4StarChallenge ? chapter->Star4ResourceLinkString : chapter->ResourceLinkString;
}

// A guest party takes precedence over the selected party number. A kept supporter without a uuid
// counts as none, so uuid and unit go out either both filled or as empty and 0.
void Sortie::ConnectBattleStart(ApiConnectCallback callback) {
  const CommonScene& common = Common();
  const int chapter_id = common.keepData.SelectedChapterData ? common.keepData.SelectedChapterData->StoryChapterID : 0;
  const int party_num = common.keepGuestPartyData ? ApiBattleStart::kNoParty : common.keepData.SelectedPartyID;
  const bool has_supporter = common.keepSelectSupporter && !common.keepSelectSupporter->uuid.empty();
  const std::string uuid = has_supporter ? common.keepSelectSupporter->uuid : "";
  const UnitID supporter = has_supporter ? common.keepSelectSupporter->supporter.UnitId() : UnitID{0};
  ConnectManager::ConnectBattleStart(chapter_id, party_num, uuid, supporter, common.keepData.Is4StarChallenge,
                                     std::move(callback));
}

void Sortie::LoadStageData(const std::string& link) {
  BattleResourceManager& assets = BattleResourceManager::Instance();
  assets.LoadBattleEventScriptData();
  assets.LoadVisualMapData();
  assets.LoadStageData(link);
}

std::shared_ptr<StageData> Sortie::TakeStageData(const std::string& link) {
  // The assignment also stores a null result, so an earlier stage does not stay behind when this
  // one is missing.
  return Common().keepData.SelectedStageData = BattleResourceManager::Instance().GetStageData(link);
}

void Sortie::LoadMap(const StageData& stage) {
  BattleResourceManager& assets = BattleResourceManager::Instance();
  const std::string scenery = stage.GetVisualMapName();
  if (!scenery.empty()) assets.LoadVisualMapObject(scenery);
  // Releasing has to precede the new requests, or it would drop the chips just asked for.
  assets.AllReleaseHexChip();
  if (!assets.GetVisualMapData()) return;
  for (const std::string& chip : assets.GetVisualMapData()->GetHexChipList(scenery)) assets.LoadHexChip(chip);
}

void Sortie::SetMap() { BattleResourceManager::Instance().SetHexChipObjects(); }

}  // namespace hexwatch
