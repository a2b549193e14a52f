// Short ways to the managers of a battle, for the rules of units, enemies and skills. They all exist while an entity
// does.
#pragma once

#include "battle/enemies/enemy_entity.h"
#include "battle/enemies/enemy_entity_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/map/vfx_manager.h"
#include "battle/rules.h"
#include "battle/skills/skill_manager.h"
#include "battle/units/unit_entity.h"
#include "battle/units/unit_entity_manager.h"
#include "engine/core/random.h"

namespace hexwatch::battle_services {

// Traits are defined at this level only.
inline constexpr int kTraitLevel = 1;
// A time that outlasts any battle.
inline constexpr float kForever = 9999;
// As the limit of a correction: however often the skill has been used.
inline constexpr int kAnySkillCount = 9999;
// How long a unit is protected after its ailments were cleansed.
inline constexpr float kCleanseProtection = 3;

inline SkillManager& Skills() { return *SkillManager::instance(); }
inline UnitEntityManager& Units() { return *UnitEntityManager::instance(); }
inline EnemyEntityManager& Enemies() { return *EnemyEntityManager::instance(); }
inline CostView& Cost() { return *CostView::instance(); }

inline bool Roll(float chance) { return Random::Value() < chance; }

// The list must not be empty.
template <class List>
auto PickAny(const List& list) {
  return list[Random::Range(0, static_cast<int>(std::size(list)))];
}

// For a lookup that may find nothing: the record, or one that changes nothing.
inline BattleParams OrNeutral(const BattleParams* record) { return record ? *record : BattleParams{}; }

}  // namespace hexwatch::battle_services
