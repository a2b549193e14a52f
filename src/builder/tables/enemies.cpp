/*
 * Checks the enemy rows and publishes each as a resource of its own, named after its NameID.
 * Flying objects and special attacks are compared with the battle's own enum and status lookup, so
 * that a value unknown there is reported by the build.
 */
#include "battle/enemies/enemy_entity.h"
#include "builder/pipeline/records.h"
#include "builder/tables/table_steps.h"
#include "data/battle/enemy_data.h"
#include "data/battle/fly_obj_id.h"
#include "data/battle/stat_attack.h"

namespace hexwatch {
namespace {

void Check(const Row<EnemyData>& enemy, Problems& problems) {
  const auto require = [&](bool holds, const char* message) {
    if (!holds) problems.Report(enemy.where, message);
  };
  require(enemy.MaxHP > 0 && enemy.MoveHexSpeed > 0, "an enemy needs MaxHP and MoveHexSpeed above 0");
  require(enemy.AttackTime > 0 && enemy.ShootInterval > 0, "AttackTime and ShootInterval must be above 0");
  require(enemy.flyObj >= 0 && enemy.flyObj < static_cast<int>(FlyObjID::MAX), "there is no such flyObj");
  require(enemy.Attribute.empty() || enemy.Attribute == "nb" || enemy.Attribute == "h6" || enemy.Attribute == "r6",
          "an Attribute is nb, h6 or r6");
  require(enemy.spAttack.empty() || EnemyEntity::GetStatusType(enemy.spAttack) != StatAttack::none,
          "there is no such spAttack");
  // One value above 0 is enough, so an enemy may be immune to two of the three.
  require(enemy.stunLen > 0 || enemy.poisonLen > 0 || enemy.charmRate > 0,
          "this enemy is immune to everything: set stunLen, poisonLen and charmRate");
}

}  // namespace

void BuildEnemies(Build& build) {
  for (Row<EnemyData>& enemy : ReadRows<EnemyData>(build, "tables/enemies")) {
    // Filled in before the reference and the publishing, so that both see the default: for a
    // NameID of Slime, CharacterAnimationData/Enemy/Slime.
    if (enemy.animationData.empty()) enemy.animationData = "CharacterAnimationData/Enemy/" + enemy.NameID;
    build.Refer("resource", enemy.animationData, enemy.where);
    Check(enemy, build.Errors());
    build.Publish(Destination::Resource("MasterData/EnemyData/" + enemy.NameID), ToJson<EnemyData>(enemy), enemy.where);
  }
}

}  // namespace hexwatch
