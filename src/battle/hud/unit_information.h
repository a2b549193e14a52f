// The panel that tells about the unit in hand. For a unit of the row it shows what that would be on the field; for one
// on the field it adds what buffs and skills change, and follows its life. It steps aside while a unit is placed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/battle_instances.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class Image;
class RichText;
class UnitEntity;
class UnitParameters;
struct Sprite;

class UnitInformation : public Component {
 public:
  enum class MODE { NONE = 0, UNIT_ONPLACED = 1, UNIT_ONPANEL = 2 };

  static constexpr int HP_BAR_SIZE_MAX = 600;

  static UnitInformation* instance() { return BattleInstances::UnitInformationI(); }

  // A gain in green or a loss in red; nothing for 0.
  static std::string getFloatText(float num, std::string_view baseForm);

  void SetObjectActive(bool b);
  void ViewInfoOnPanel(UnitID unitID, int rankupNum);
  void ViewInfoOnPlaced(UnitEntity& ue);

  Handle<GameObject> mObjGroup;
  Handle<GameObject> mObjSkillGroup;
  Handle<RichText> mTmpCharacterName;
  Handle<RichText> mTmpCharacterNameSh;
  Handle<RichText> mTmpCharacterLevel;
  Handle<RichText> mTmpParameter;
  Handle<RichText> mTmpExplanation;
  Handle<RichText> mTmpSkillName;
  Handle<RichText> mTmpSkillTime;
  Handle<RichText> mTmpSkillDetail;
  Handle<RichText> mTmpHPText;
  Handle<Image> mSprCharacterImage;
  Handle<Image> mImgClassImage;
  Handle<Image> mImgSkillIcon;
  Handle<Image> mRankImage;
  Handle<GameObject> mRtfHPGreen;
  std::array<std::shared_ptr<Sprite>, 3> mSprRank;
  std::vector<Handle<GameObject>> mRangeObjects;  // one for each bit of the lower and then the upper range mask
  FIELDS(mObjGroup, mObjSkillGroup, mTmpCharacterName, mTmpCharacterNameSh, mTmpCharacterLevel, mTmpParameter,
         mTmpExplanation, mTmpSkillName, mTmpSkillTime, mTmpSkillDetail, mTmpHPText, mSprCharacterImage, mImgClassImage,
         mImgSkillIcon, mRankImage, mRtfHPGreen, mSprRank, mRangeObjects)

 private:
  void OnCreate() override;
  void updateMethod(float dt);
  void setUnitInfo(const UnitParameters& unit, int rank);
  void ShowSkill(const UnitParameters& unit);
  void setAttackRange(const UnitParameters& unit, int rank);
  void setUnitLife(int hp, int maxhp);
  void ShowLifeOf(const UnitEntity& ue);

  MODE mMode = MODE::NONE;
  Handle<UnitEntity> mUnitEntity;
  bool mNowShow = false;
};

}  // namespace hexwatch
