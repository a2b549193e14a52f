/*
 * Stores the remaining life and writes it into two digit images on each update.
 */
#include "battle/hud/life_view.h"

#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"
#include "engine/motion/animator.h"
#include "framework/s_audio.h"

namespace hexwatch {

void LifeView::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &LifeView::updateMethod});
}

void LifeView::Setup() {
  if (instance()) instance()->mLife = 0;
}

void LifeView::SetLife(int life) {
  constexpr int kMostShown = 99;
  // Compared with the stored value before it is replaced. Setup leaves 0, so a stage's first
  // positive value causes no flinch.
  if (life < mLife) {
    animator->Play("Hurt");
    SAudio::PlaySE("LIFE_LOST");
  }
  mLife = std::clamp(life, 0, kMostShown);
}

void LifeView::updateMethod(float) { NumberAtlas::instance()->SetValueToArrayImage(mImageLife, mLife, true); }

}  // namespace hexwatch
