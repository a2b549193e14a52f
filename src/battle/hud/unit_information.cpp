/*
 * Fills the unit panel from one of two sources: a unit's data alone, or a unit on the field
 * together with its data. Both entry points record the mode and the entity first and then share
 * the same code for texts, pictures, skill and range, which adds gains only if an entity is set.
 * The update then hides the group during placement and, for a unit on the field, refreshes its
 * life or ends the selection once it is gone.
 */
#include "battle/hud/unit_information.h"

#include "assets/resource_manager.h"
#include "battle/flow/battle_game_manager.h"
#include "battle/flow/battle_mode.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/unit_panel_holder.h"
#include "battle/services.h"
#include "battle/units/battle_unit_data.h"
#include "data/character_data.h"
#include "engine/core/format.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "framework/localized_text.h"

namespace hexwatch {
namespace {

// The panel's words, in the player's language.
enum PanelText {
  kAttackLabel = 91030,
  kDefenseLabel = 91031,
  kResistanceLabel = 91032,
  kIntervalLabel = 91033,
  kBlockLabel = 91034,
  kSkillLevelText = 91035,  // {0} the level
  kUsesLeftText = 91036,    // {0} the uses left
  kLifeText = 91037,        // {0} of {1}
};

// Serves both for plain values and for differences, so that one member pointer picks a value and
// its gain from two of these.
struct CombatValues {
  float attack = 0, defense = 0, resistance = 0, interval = 0, block = 0;
};

// Attack and defense carry the battle's multipliers here, because the live values that Gains
// subtracts them from are compared with these numbers. Block depends on the rank.
CombatValues BaseValues(const UnitParameters& unit, int rank) {
  return {BattleGameManager::ExPlAttack() * static_cast<float>(unit.Attack),
          BattleGameManager::ExPlDefense() * static_cast<float>(unit.Defense), unit.Resistance, unit.AttackTime,
          static_cast<float>(unit.mCharDat->GetBlock(rank))};
}

// How much better off the unit is now; a shorter interval is a gain.
CombatValues Gains(UnitEntity& ue, const CombatValues& base) {
  constexpr float kPercent = 100;
  const BattleParams buffs = battle_services::Skills().GetBuffedBattleParams(ue);
  // The resistance gain comes from the buffs alone: a factor of 0.2 and a direct 5 give 25. The
  // interval is subtracted the other way round, so 1.5 falling to 1.2 gives +0.3 and shows in
  // green.
  return {ue.GetPmAttack() - base.attack, ue.GetPmDefense() - base.defense,
          buffs.factorMagic * kPercent + buffs.directMagic, base.interval - ue.GetCurrentInterval(),
          static_cast<float>(ue.BlockCapacity()) - base.block};
}

// Builds one line per value. The gain's text is empty for 0, so an unchanged value stands alone.
std::string ParameterText(const CombatValues& base, const CombatValues& gains) {
  const auto line = [&](int label, float CombatValues::*value, std::string_view pattern) {
    return fmt::format("{}<indent=25%>{}{}</indent>", UiText(label), FormatNumber(base.*value, pattern),
                       UnitInformation::getFloatText(gains.*value, pattern));
  };
  return fmt::format("{}\n{}\n{}\n{}\n{}", line(kAttackLabel, &CombatValues::attack, "000"),
                     line(kDefenseLabel, &CombatValues::defense, "000"),
                     line(kResistanceLabel, &CombatValues::resistance, "000"),
                     line(kIntervalLabel, &CombatValues::interval, "F2"), line(kBlockLabel, &CombatValues::block, "0"));
}

std::string LevelText(const UnitParameters& unit) {
  std::string text = fmt::format("LV<br><size=350%><color=white>{}</color></size>", unit.Level);
  if (unit.mBrkLevel >= 1) text += fmt::format("<size=200%><color=yellow> +{}</color></size>", unit.mBrkLevel);
  return text;
}

}  // namespace

// The sign travels with the color name, so the number itself is formatted without one: -12 becomes
// a red minus followed by 12 in brackets.
std::string UnitInformation::getFloatText(float num, std::string_view baseForm) {
  if (num == 0) return {};
  return fmt::format("<color={}({})</color>", num > 0 ? "green>+" : "red>-", FormatNumber(std::abs(num), baseForm));
}

void UnitInformation::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterSystemUpdateMethod({this, &UnitInformation::updateMethod});
}

void UnitInformation::SetObjectActive(bool b) {
  mObjGroup->SetActive(b);
  // Remembers the wish apart from the group's real state, since the update hides the group during
  // placement and has to know whether to bring it back.
  mNowShow = b;
  if (b) return;
  // Without the unit and the mode, the update no longer follows a life or ends a selection for a
  // panel that is closed.
  mUnitEntity = nullptr;
  mMode = MODE::NONE;
}

void UnitInformation::ViewInfoOnPanel(UnitID unitID, int rankupNum) {
  // Must be cleared before setUnitInfo, which would otherwise add the gains of the unit shown
  // before.
  mUnitEntity = nullptr;
  mMode = MODE::UNIT_ONPANEL;
  const UnitParameters* unit = BattleUnitData::instance()->Unit(unitID);
  if (!unit) return;
  setUnitInfo(*unit, rankupNum);
  const int full = ToInt(static_cast<float>(unit->MaxHP) * BattleGameManager::pExPlHP());
  // No entity exists to ask, so full life stands for both numbers and the bar is full.
  setUnitLife(full, full);
}

void UnitInformation::ViewInfoOnPlaced(UnitEntity& ue) {
  // Set before setUnitInfo, which looks at it to decide whether to work out gains.
  mUnitEntity = &ue;
  mMode = MODE::UNIT_ONPLACED;
  const UnitParameters* unit = BattleUnitData::instance()->Unit(ue.UnitId());
  const UnitParameters* base = BattleUnitData::instance()->Unit(UnitCharDef::GetBaseUnitID(ue.UnitId()));
  if (!unit || !base) return;
  // An alternate form has the rank of the unit that it belongs to.
  setUnitInfo(*unit, unit == base ? ue.RankupNum() : base->mAdvRank);
  ShowLifeOf(ue);
}

void UnitInformation::updateMethod(float) {
  BattleMode& hand = *BattleMode::instance();
  // While a position is being picked, the panel gives way only after the hand has left the row;
  // while a direction is being picked, it is hidden throughout.
  const bool placing = hand.GetModeGame() == BATTLE_MODE_GAME::UNIT_DIRECTION ||
                       (hand.GetModeGame() == BATTLE_MODE_GAME::UNIT_POSITION && !hand.IsOnPanel());
  // Skipped for a closed panel, which this line would otherwise open again.
  if (mNowShow) mObjGroup->SetActive(!placing);
  if (mMode != MODE::UNIT_ONPLACED) return;
  // The handle is tested before the unit is asked, so a unit that no longer exists ends the
  // selection just as a dead one does.
  mUnitEntity && !mUnitEntity->IsDead() ? ShowLifeOf(*mUnitEntity) : hand.FinishUnitSelect();
}

void UnitInformation::setUnitInfo(const UnitParameters& unit, int rank) {
  const CharacterData& master = *unit.mCharDat;
  const CombatValues base = BaseValues(unit, rank);
  mTmpParameter->SetText(ParameterText(base, mUnitEntity ? Gains(*mUnitEntity, base) : CombatValues{}));
  mTmpCharacterName->SetText(master.Name());
  mTmpCharacterNameSh->SetText(master.Name());
  mTmpCharacterLevel->SetText(LevelText(unit));
  mTmpExplanation->SetText(master.QualityName(1) + "\n" + master.QualityText(1));
  // The clamp keeps the index inside the array of rank pictures. The portrait below is numbered
  // from 1 instead, so rank 0 asks for 1.
  mRankImage->SetSprite(mSprRank[std::clamp(rank, 0, CharacterData::kRankCount - 1)]);
  mSprCharacterImage->SetSprite(ResourceManager::Instance().GetBDP(unit.UnitId, rank + 1));
  mImgClassImage->SetSprite(UnitPanelHolder::instance()->GetUnitClassSprite(unit.UnitClass()));
  ShowSkill(unit);
  setAttackRange(unit, rank);
}

void UnitInformation::ShowSkill(const UnitParameters& unit) {
  const CharacterData& master = *unit.mCharDat;
  // A unit without a skill of its own, such as a guest guard, shows no skill row rather than a level with no name.
  mObjSkillGroup->SetActive(!UnitCharDef::IsCompanionUnit(unit.UnitId) && master.SkillID1 != 0);
  if (auto icon = ResourceManager::Instance().GetSkillIcon(master.SkillID1)) mImgSkillIcon->SetSprite(std::move(icon));
  const auto [limited, remaining] = BattleGameManager::instance()->CanUseLimitedSkill(unit.UnitId);
  const std::string uses = limited ? fmt::format(" / <color=yellow>{}</color>", UiText(kUsesLeftText, remaining)) : "";
  mTmpSkillName->SetText(
      fmt::format("<size=50%>{}{}</size>\n{}", UiText(kSkillLevelText, unit.SkillLevel()), uses, master.SkillName(1)));
  mTmpSkillTime->SetText("-");
  // A skill without a text clears the field, so the previous unit's text does not stay.
  mTmpSkillDetail->SetText(master.SkillText(1, unit.SkillLevel()).value_or(""));
}

void UnitInformation::setAttackRange(const UnitParameters& unit, int rank) {
  // Made unsigned at 32 bits before widening: a negative lower mask would otherwise fill the upper
  // half with ones.
  const auto lower = static_cast<std::uint32_t>(unit.mCharDat->GetLowerRange(rank));
  const auto upper = static_cast<std::uint32_t>(unit.mCharDat->GetUpperRange(rank));
  std::uint64_t bits = std::uint64_t{upper} << 32 | lower;
  // Cell i lights up if bit i is set, so the order of the list matters. A lower mask of 5 and an
  // upper mask of 1 light cells 0, 2 and 32.
  for (GameObject* cell : mRangeObjects) {
    cell->SetActive((bits & 1) != 0);
    bits >>= 1;
  }
}

void UnitInformation::ShowLifeOf(const UnitEntity& ue) { setUnitLife(ToInt(ue.CurrentHP()), ToInt(ue.MaxHP())); }

void UnitInformation::setUnitLife(int hp, int maxhp) {
  // Multiplies in 64 bits, because life above about 3.5 million times 600 no longer fits an int.
  // 50 of 120 gives a width of 250, and a maximum of 0 gives an empty bar instead of a division by
  // 0.
  const std::int64_t width = maxhp == 0 ? 0 : std::int64_t{hp} * HP_BAR_SIZE_MAX / maxhp;
  Transform& bar = mRtfHPGreen->transform();
  bar.SetSizeDelta({static_cast<float>(width), bar.SizeDelta().y});
  mTmpHPText->SetText(UiText(kLifeText, hp, maxhp));
}

}  // namespace hexwatch
