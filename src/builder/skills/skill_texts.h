// Describes a skill with the very numbers that the battle uses, so that text and effect cannot drift apart.
#pragma once

#include "builder/skills/skill_source.h"

namespace hexwatch {

// The texts of the skill's rows at a level. That of an active skill ends with its cost.
Translations DescribeSkill(const SkillBook& book, const SkillSource& skill, int level, bool active);

}  // namespace hexwatch
