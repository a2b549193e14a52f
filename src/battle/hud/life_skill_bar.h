// The bars over a unit or an enemy: its life, the part of it just lost, which shrinks away, and its skill points. It
// has no frame method of its own; its owner calls UpdateSub.
#pragma once

#include "engine/core/geometry.h"
#include "engine/scene/component.h"

namespace hexwatch {

class SpriteRenderer;

class LifeSkillBar : public Component {
 public:
  // Fractions of the maximum. A new loss replaces the one that is still shrinking.
  void SetLifeDamageValue(float life, float damage);
  void SetSkillValue(float skill, bool changecolor);
  void SetHpBarColor(Color color);
  void UpdateSub(float dt);

  // The life bar's colour as the layout gives it.
  Color pOrgHPColor() const { return mOrgHPColor; }

  // Each sprite hangs from its left edge and is scaled along x.
  Handle<SpriteRenderer> life_bar;
  Handle<SpriteRenderer> damage_bar;
  OptionalHandle<SpriteRenderer> skill_bar;
  float full_width = 0.04f;
  // The skill bar's colour while the skill can be used.
  Color skill_ready_color;
  FIELDS(life_bar, damage_bar, skill_bar, full_width, skill_ready_color)

 protected:
  void OnCreate() override;

 private:
  void Redraw();

  float mLifeValue = 0;
  float mDamageValue = 0;
  float mSkillValue = 0;
  bool mSkillBarChangeColor = false;
  Color mOrgHPColor;
  bool changed_ = true;
};

}  // namespace hexwatch
