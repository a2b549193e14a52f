#include "battle/hud/enemy_kills_view.h"

#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"

namespace hexwatch {
namespace {

// The digits have no sign, so a negative count shows in red.
void Write(NumberAtlas::Images digits, int count) {
  NumberAtlas::instance()->SetValueToArrayImage(digits, count, false, count < 0 ? Color{1, 0, 0} : Color{1, 1, 1});
}

}  // namespace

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

}  // namespace hexwatch
