/*
 * Turns unit, class and skill ids into readable names. Each ToString hands its own table to
 * NameOf, which falls back to the number itself.
 */
#include <algorithm>
#include <span>

#include "data/skill_id.h"
#include "data/unit_id.h"

namespace hexwatch {
namespace {

struct NamedId {
  const char* name;
  int32_t id;
};

// The list is included with UNIT defined to make one row per entry, the name becoming text through
// the # operator.
constexpr NamedId kUnits[] = {
#define UNIT(name, id) {#name, (id)},
#include "data/unit_ids.inc"
#undef UNIT
};

constexpr NamedId kSkills[] = {
#define SKILL(name, id) {#name, (id)},
#include "data/skill_ids.inc"
#undef SKILL
};

constexpr NamedId kClasses[] = {{"VANGUARD", 0}, {"FIGHTER", 1},   {"GUARD", 2},    {"CASTER", 3}, {"SHOOTER", 4},
                                {"HEALER", 5},   {"SUPPORTER", 6}, {"STRANGER", 7}, {"none", 8}};

// Searches from the front, so the first row wins if an id occurs twice. Class 8 gives "none",
// while 9 has no row and gives "9".
std::string NameOf(std::span<const NamedId> names, int32_t id) {
  const auto found = std::ranges::find(names, id, &NamedId::id);
  return found != names.end() ? found->name : std::to_string(id);
}

}  // namespace

std::string ToString(UnitID id) { return NameOf(kUnits, static_cast<int32_t>(id)); }
std::string ToString(UNIT_CLASS unit_class) { return NameOf(kClasses, static_cast<int32_t>(unit_class)); }
std::string ToString(SkillID id) { return NameOf(kSkills, static_cast<int32_t>(id)); }

}  // namespace hexwatch
