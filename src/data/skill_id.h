// The ids of the skill table. The same numbers name a row's effect (its skill type), so that one unit's skill can have
// an effect of its own. The server's ids are stored as they come, named here or not.
#pragma once

#include <cstdint>
#include <string>

namespace hexwatch {

enum class SkillID : int32_t {
#define SKILL(name, id) name = (id),
#include "data/skill_ids.inc"
#undef SKILL
};

// The name of the first enumerator with this value, or the number when there is none.
std::string ToString(SkillID id);

}  // namespace hexwatch
