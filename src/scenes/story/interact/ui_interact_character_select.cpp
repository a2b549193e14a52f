/*
 * Builds the list of owned characters and loads their pictures without holding up the screen.
 * SetCharacterPanels makes one row per character from a template and starts the LoadPictures
 * routine, which asks for one card after another and sets mLoadFinished when all have answered. A
 * tap goes from the row's button through its owner to the scene as a character and group pair. The
 * scene later sends new affection values back through UpdateCharacterFavPanel.
 */
#include "scenes/story/interact/ui_interact_character_select.h"

#include <algorithm>

#include "assets/resource_manager.h"
#include "data/character_master.h"
#include "data/user_data_manager.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "net/asset_load_connect.h"
#include "scenes/shared/fav_shared_system.h"
#include "scenes/story/interact/interact_scene.h"

namespace hexwatch {

// --- FavSelectPanel

void FavSelectPanel::OnCreate() { mBtnPanel->on_click.Add({this, &FavSelectPanel::onClick}); }

void FavSelectPanel::onClick() {
  if (mPanelButton) mPanelButton->OnFavSelectPanelPushed(mCharID, mGroupID);
}

void FavSelectPanel::SetCharID(UnitID charID, UnitID groupID) {
  mCharID = charID;
  mGroupID = groupID;
}

void FavSelectPanel::SetCharacterImage(std::shared_ptr<Sprite> sprite) {
  mImgCharacterImage->SetSprite(std::move(sprite));
}

void FavSelectPanel::SetName(std::string text) { mTmpNameText->SetText(std::move(text)); }

void FavSelectPanel::SetClassImage(int classID) {
  mImgClassImage->SetSprite(ResourceManager::Instance().GetClassIcon(classID));
}

void FavSelectPanel::SetLevel(int level) { mTmpLvText->SetText(std::to_string(level)); }

void FavSelectPanel::SetFavs(int fav) { mTmpFavText->SetText(std::to_string(fav)); }

void FavSelectPanel::SetRarity(int num) {
  // A rarity outside the range is clamped, which also keeps the offset below from turning
  // negative.
  const int count = std::clamp(num, 0, NUM_RARITY_STAR);
  for (int i = 0; i < std::ssize(mObjRarityStar); ++i) {
    if (mObjRarityStar[i]) mObjRarityStar[i]->SetActive(i < count);
  }
  Transform& stars = mRtfRarityStarOffset->transform();
  const float width = stars.Size().x;
  // Moves the row of stars right by half a star's width for each one missing. If there were five
  // stars over a width of 100, showing three would give 100 / 5 * 0.5 * 2 = 20; with all shown the
  // offset is 0.
  stars.SetAnchoredPosition({width / NUM_RARITY_STAR * 0.5f * (NUM_RARITY_STAR - count), stars.AnchoredPosition().y});
}

// --- UIInteractCharacterSelect

void UIInteractCharacterSelect::SetCharacterPanels(const std::vector<UnitID>& charIDs, const std::vector<int>& levels,
                                                   const std::vector<int>& favs) {
  for (const Handle<FavSelectPanel>& row : mFavSelectPanels) {
    if (row) row->object().Destroy();
  }
  mFavSelectPanels.clear();
  for (std::size_t i = 0; i < charIDs.size(); ++i) {
    const CharacterData* master = CharacterMaster::Instance().GetCharacterData(charIDs[i]);
    // Characters without master data get no row, so a row's index may differ from i. The levels
    // and values are read by i and must be as long as charIDs.
    if (!master) continue;
    FavSelectPanel& row = CreateFavSelectPanel();
    row.SetCharID(charIDs[i], master->GroupId());
    row.SetName(master->Name());
    row.SetClassImage(master->ClassID);
    row.SetRarity(master->Rarity);
    row.SetLevel(levels[i]);
    row.SetFavs(favs[i]);
    mFavSelectPanels.emplace_back(&row);
  }
  mLoadFinished = false;
  // A load still running for the old rows is stopped first, so that only one routine counts at a
  // time.
  if (loading_) StopRoutine(loading_);
  loading_ = StartRoutine(LoadPictures());
}

FavSelectPanel& UIInteractCharacterSelect::CreateFavSelectPanel() {
  FavSelectPanel* row = row_template.Instantiate<FavSelectPanel>(mTrfContent.get());
  row->object().SetActive(true);
  row->SetPanelButton(this);
  return *row;
}

// One request a step, and the count looked at as soon as the last has gone; a card already held answers at once.
Routine UIInteractCharacterSelect::LoadPictures() {
  mLoadCount = static_cast<int>(mFavSelectPanels.size());
  bool first = true;
  // Walks a copy, because the routine is suspended between rows and the member list may be changed
  // meanwhile.
  for (const Handle<FavSelectPanel>& row : std::vector(mFavSelectPanels)) {
    if (!row) {
      --mLoadCount;
      continue;
    }
    if (!first) co_await NextFrame();
    first = false;
    const UserCharacterData* owned = UserDataManager::GetCharacterData(row->CharID());
    // Ranks count from 1: an unpromoted character, or one without a record, loads rank 1.
    const int rank = owned ? owned->PromotionNum + 1 : 1;
    ResourceManager::Instance().LoadSSP(row->CharID(), rank, {this, [this, row](AssetLoadConnect* connect) {
                                                                // The lambda holds its own copy of the handle, and
                                                                // the row may be destroyed before the picture
                                                                // arrives, so it is tested again here.
                                                                if (row && connect)
                                                                  row->SetCharacterImage(connect->GetAsset<Sprite>());
                                                                // Counted down even when there is no picture or no
                                                                // row left; otherwise the wait below would never end
                                                                // and the scene would not go on to add the overlay.
                                                                --mLoadCount;
                                                              }});
  }
  while (mLoadCount > 0) co_await NextFrame();
  mLoadFinished = true;
  loading_ = {};
}

void UIInteractCharacterSelect::OnFavSelectPanelPushed(UnitID charID, UnitID groupID) {
  mObjInteractScene->SelectIntractCharacter(charID, groupID);
}

void UIInteractCharacterSelect::UpdateCharacterFavPanel(UnitID oID, int fav) {
  const FavSharedSystem::Group group = FavSharedSystem::GetGroupCharacterList(oID);
  for (const Handle<FavSelectPanel>& row : mFavSelectPanels) {
    // Affection is shared by the group, so the row of each owned member gets the new value, not
    // only the one picked.
    if (row && std::ranges::find(group.owned, row->CharID()) != group.owned.end()) row->SetFavs(fav);
  }
}

void UIInteractCharacterSelect::uiButtonClick(Button& button) { CallAction(button.name()); }

void UIInteractCharacterSelect::uiDestroy() { ResourceManager::Instance().ReleaseAllSSP(); }

}  // namespace hexwatch
