/*
 * Puts the count of deployable units on screen with a caption in the player's language, and wakes
 * the row of panels when a returning unit makes room again.
 */
#include "battle/hud/sortie_view.h"

#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"
#include "battle/hud/unit_panel_holder.h"
#include "data/master_data_manager.h"
#include "engine/core/resources.h"
#include "engine/render/sprite_atlas.h"
#include "engine/ui/image.h"

namespace hexwatch {

void SortieView::OnCreate() {
  BattleInstances::Claim(this);
  if (const auto atlas = Resources::Load<SpriteAtlas>(SPRITEATLAS_BATTLEUI)) {
    mImageText->SetSprite(atlas->GetSprite(MasterDataManager::ReplaceLCString(IMG_MOVESLEFT_LC)));
  }
  UpdateManager::RegisterUpdateMethod({this, &SortieView::updateMethod});
}

void SortieView::UnitReturn() {
  // Tests the count before it grows: 0 to 1 makes room and the row must hear of it, while 2 to 3
  // changes nothing for the panels.
  const bool was_full = mLeftUnits++ == 0;
  if (UnitPanelHolder* panels = UnitPanelHolder::instance(); panels && was_full) panels->NotifyUpdatePanel();
}

void SortieView::updateMethod(float) {
  NumberAtlas::instance()->SetValueToArrayImage(mImageSortieNum, mLeftUnits, false);
}

}  // namespace hexwatch
