// What the battle's rules take for granted about the skill table. A row that breaks one of these would not crash
// anything; it would do nothing, or do it every second for ever.
#pragma once

#include "builder/skills/skill_source.h"

namespace hexwatch {

void CheckSkillBook(Build& build, const SkillBook& book);

}  // namespace hexwatch
