// The skill button in a selected unit's menu: the skill's icon, the unit's skill points, and a gauge that rises with
// them and turns yellow when they suffice.
#pragma once

#include <array>
#include <memory>

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class SpriteRenderer;
class UnitEntity;
struct Sprite;

class SkillPanelManager : public Component {
 public:
  static SkillPanelManager* instance() { return BattleInstances::SkillPanelManagerI(); }

  void SetUnitEntity(UnitEntity& ue);

  Handle<SpriteRenderer> mSprProgressArea;
  std::array<Handle<SpriteRenderer>, 2> mSprSkillPoint;
  std::array<Handle<SpriteRenderer>, 2> mSprSkillPointMax;
  Handle<SpriteRenderer> mSprSkillIcon;
  std::shared_ptr<Sprite> mIconFallbackSkill;
  Color charging_color{0, 1, 0, 0.5f};
  Color ready_color{1, 1, 0, 0.5f};
  FIELDS(mSprProgressArea, mSprSkillPoint, mSprSkillPointMax, mSprSkillIcon, mIconFallbackSkill, charging_color,
         ready_color)

 private:
  void OnCreate() override;
  void updateMethod(float dt);
  void setSkillProgress(float progress, bool ready);

  Handle<UnitEntity> mUnitEntity;
};

}  // namespace hexwatch
