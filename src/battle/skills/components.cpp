/*
 * Registers the component types for skills, their manager and the trap manager with the given
 * registry.
 */
#include "battle/components.h"

#include "battle/skills/skill.h"
#include "battle/skills/skill_manager.h"
#include "battle/skills/trap_manager.h"

namespace hexwatch {

void RegisterBattleSkillComponents(ComponentRegistry& registry) { registry.Add<Skill, SkillManager, TrapManager>(); }

}  // namespace hexwatch
