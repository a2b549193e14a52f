#include "battle/hud/life_skill_bar.h"

#include <algorithm>

#include "engine/core/numbers.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {
namespace {

constexpr float kDamageShrinkPerSecond = 0.5f;

// A teal that brightens as the bar fills, in whole steps of 1/255: a rule of the bar, so it stays here.
Color ChargingColor(float fill) { return Color::FromBytes(0, 204 + ToInt(50 * fill), 166 + ToInt(89 * fill)); }

void SetFill(SpriteRenderer& bar, float fill) { bar.transform().SetScale({fill, 1, 1}); }

}  // namespace

void LifeSkillBar::OnCreate() { mOrgHPColor = life_bar->color; }

void LifeSkillBar::SetLifeDamageValue(float life, float damage) {
  mLifeValue = life;
  mDamageValue = damage;
  changed_ = true;
}

void LifeSkillBar::SetSkillValue(float skill, bool changecolor) {
  mSkillValue = skill;
  mSkillBarChangeColor = changecolor;
  changed_ = true;
}

void LifeSkillBar::SetHpBarColor(Color color) { life_bar->color = color; }

void LifeSkillBar::UpdateSub(float dt) {
  if (mDamageValue > 0) {
    mDamageValue = std::max(0.0f, mDamageValue - kDamageShrinkPerSecond * dt);
    changed_ = true;
  }
  if (std::exchange(changed_, false)) Redraw();
}

void LifeSkillBar::Redraw() {
  // Maximum HP can fall below the current HP when a bonus ends.
  const float life = Clamp01(mLifeValue);
  SetFill(*life_bar, life);
  SetFill(*damage_bar, std::min(mDamageValue, 1 - life));
  damage_bar->transform().SetPosition(life_bar->transform().Position() + Vec3{life * full_width, 0, 0});
  if (skill_bar) {
    skill_bar->color = mSkillBarChangeColor ? skill_ready_color : ChargingColor(mSkillValue);
    SetFill(*skill_bar, mSkillValue);
  }
}

}  // namespace hexwatch
