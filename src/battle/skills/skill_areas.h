// What skills and traps do to everyone in an area. Where one takes a unit `ue`, that unit is left out; null leaves out
// nobody.
#pragma once

#include <span>

#include "battle/map/vfx_objs.h"
#include "battle/skills/trap_object.h"
#include "data/battle/hex/cell.h"
#include "data/skill_id.h"
#include "data/unit_id.h"

namespace hexwatch {

class EnemyEntity;
class UnitEntity;

// A cell with those one or two steps around it, or the whole field.
enum class BombArea { h6, h18, all };
// The six cells around a cell; the cell and all within two steps; the whole field.
enum class StunArea { Ring6 = 0, Disc18 = 1, Field = 2 };

// The attack that the unit brought into the battle, which bombs and some heals go by.
float BaseAttack(const UnitEntity& unit);

void addSkill2Area(CellSpan range, SkillID skillID, int skillLevel, const UnitEntity* ue);
void addSkill2All(SkillID skillID, int skillLevel, const UnitEntity* ue);

void SkillHealArea(CellSpan range, float healPower, const UnitEntity* ue);
void SkillHealEveryone(float healPower, const UnitEntity* ue, UNIT_CLASS unitClass = UNIT_CLASS::none);

// Bombs ignore defence. An h6 bomb shares its damage among its victims, except Balt's, which hits its centre hardest.
void SkillBombArea(const UnitEntity& owner, Cell colrow, BombArea areaType, float damage,
                   VFXOBJS vfx = VFXOBJS::VFX_BNOVA, TrapObject::Types ttype = TrapObject::Types::NotTrap);
void SkillStunArea(Cell colrow, StunArea areaType, float stuntime);
void SkillSlashHitRange(CellSpan range, float atkPower, VFXOBJS vfx);
// `slipdamage` is a share of each enemy's maximum HP.
void SkillDbfSlipDamageRange(CellSpan range, float slipdamage);

void SkillDbfAttackMoveSlowRange(CellSpan range, float atkSpeed, float moveSpeed, float time);
void SkillDbfMoveSlowRange(CellSpan range, float moveSpeed, float time);
// Without a range, the whole field.
void SkillDbfAttackSlowRange(std::optional<CellSpan> range, float atkSpeed, float time);

}  // namespace hexwatch
