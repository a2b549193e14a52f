/*
 * Keeps the skill button in step with one chosen unit. Choosing a unit writes what stays fixed for
 * it, the maximum and the icon, and then runs the regular update once by hand, so the panel is
 * right before the next system update. From then on that update reads the unit's points anew and
 * derives the digits, the gauge and its color from them.
 */
#include "battle/hud/skill_panel_manager.h"

#include "assets/resource_manager.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/number_atlas.h"
#include "battle/units/unit_entity.h"
#include "data/character_master.h"
#include "engine/render/sprite_renderer.h"

namespace hexwatch {
namespace {

// The gauge is a thin strip, stretched upwards from the icon's lower edge.
constexpr float kGaugeBottom = -0.64f;
constexpr float kFullGaugeScale = 32;

// Rounds down, so 9.9 points show as 9 and no point appears before it is full.
void Write(std::span<const Handle<SpriteRenderer>> digits, float points) {
  NumberAtlas::instance()->SetValueToArraySpriteRenderer(digits, ToInt(std::floor(points)), false);
}

}  // namespace

void SkillPanelManager::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterSystemUpdateMethod({this, &SkillPanelManager::updateMethod});
}

void SkillPanelManager::SetUnitEntity(UnitEntity& ue) {
  mUnitEntity = &ue;
  Write(mSprSkillPointMax, ue.GetSkillPoints().max);
  const CharacterData* master = CharacterMaster::Instance().GetCharacterData(ue.UnitId());
  const auto icon = master ? ResourceManager::Instance().GetSkillIcon(master->SkillID1) : nullptr;
  mSprSkillIcon->sprite = icon ? icon : mIconFallbackSkill;
  updateMethod(0);
}

void SkillPanelManager::updateMethod(float) {
  if (!mUnitEntity) return;
  const auto [current, max, cost] = mUnitEntity->GetSkillPoints();
  // A maximum of 0 gives an empty gauge that does not count as ready, and avoids dividing by 0.
  setSkillProgress(max > 0 ? current / max : 0, max > 0 && current >= cost);
  Write(mSprSkillPoint, current);
}

void SkillPanelManager::setSkillProgress(float progress, bool ready) {
  mSprProgressArea->color = ready ? ready_color : charging_color;
  Transform& gauge = mSprProgressArea->transform();
  // The offset shrinks as the scale grows, which holds the lower edge still: progress 0.25 gives y
  // -0.48 and scale 8, progress 1 gives y 0 and scale 32.
  gauge.SetPosition({gauge.Position().x, (1 - progress) * kGaugeBottom, gauge.Position().z});
  gauge.SetScale({gauge.Scale().x, progress * kFullGaugeScale, gauge.Scale().z});
}

}  // namespace hexwatch
