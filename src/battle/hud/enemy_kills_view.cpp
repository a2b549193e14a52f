/*
 * Stores two counts and writes both into their digit images on each update, so a change shows
 * without a further call.
 */
#include "battle/hud/enemy_kills_view.h"

#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"

namespace hexwatch {

void EnemyKillsView::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &EnemyKillsView::updateMethod});
}

void EnemyKillsView::Setup() {
  if (EnemyKillsView* self = instance()) self->mKillsCount = self->mEnemyCount = 0;
}

void EnemyKillsView::updateMethod(float) {
  Write(mImageKillsCount, mKillsCount);
  Write(mImageEnemyCount, mEnemyCount);
}

void EnemyKillsView::Write(std::span<const Handle<Image>> digits, int count) const {
  // The colour is passed each time, so a count that rises from negative gets its usual one back.
  NumberAtlas::instance()->SetValueToArrayImage(digits, count, false, count < 0 ? negative_color : count_color);
}

}  // namespace hexwatch
