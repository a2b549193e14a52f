/*
 * Keeps the list of live skill records and drives them. Rows of the skill table enter through
 * Register as fresh copies, with or without an owner. Once a second updateMethod runs the owned
 * ones through Skill::UpdateSub, while those with a positive counter wait until
 * ProcessCounteredBattleParams or ConsumeMySkill uses them up. Records end through
 * ProcessEndSkill, or through RemoveMe when their unit leaves. They hold plain pointers to their
 * owners, so RemoveMe must run before a unit is destroyed.
 */
#include "battle/skills/skill_manager.h"

#include "battle/flow/update_manager.h"
#include "battle/services.h"
#include "battle/skills/skill.h"
#include "battle/skills/trap_manager.h"

namespace hexwatch {
namespace {

using namespace battle_services;

// What a timed record leaves to undo on its owner, by its id.
constexpr Rule<SkillID, void(UnitEntity&)> kResets[] = {
    {SkillID::ragnar_1704, [](UnitEntity& owner) { owner.resetBlockCapacity(); }},
    {SkillID::rashooni_qv_603500,
     [](UnitEntity& owner) {
       LOG_INFO(" 覚醒ラショウ スーパーブロック終了");
       owner.ResetBlockAdd();
     }},
    {SkillID::dward_502090, [](UnitEntity& owner) { owner.ResetBlockAdd(); }},
    {SkillID::dyne_qv_603300, [](UnitEntity& owner) { owner.ResetBlockAdd(); }},
    {SkillID::nitro_vl_603893, [](UnitEntity& owner) { owner.ResetBlockAdd(); }},
    {SkillID::nitro_vl_603892, [](UnitEntity& owner) { owner.SetTimerHP(0); }},
};

bool Matches(const BattleParams& record, SkillID id, int level) {
  return record.id == id && (level <= SkillManager::kAnyLevel || record.level == level);
}

std::vector<BattleParams> TableRows(SkillID id, int level) {
  std::vector<BattleParams> rows;
  for (const BattleParams& row : BattleParamsArray::GetBattleParamsList()) {
    if (Matches(row, id, level)) rows.push_back(row);
  }
  return rows;
}

// A positive counter marks a record that waits to be used up by count, so the hooks for deployment
// and retreat pass it over.
bool IsRunning(const BattleParams& record) { return record.u && record.counter <= 0; }

// Trait types that act as the battle begins, for every member of the party: some add to the cost, some register their
// record for the whole battle.
constexpr SkillID kAddCostAtStart[] = {SkillID::seals_901};
// These are registered without an owner, so updateMethod passes them over and their time does not
// run down.
constexpr SkillID kRegisterAtStart[] = {SkillID::factoradd_guard_902, SkillID::saturn_604190};

}  // namespace

void SkillManager::OnCreate() {
  BattleInstances::Claim(this);
  UpdateManager::RegisterUpdateMethod({this, &SkillManager::updateMethod});
}

void SkillManager::InitSkillEnvironment(std::span<const UnitID> party) {
  LOG_INFO("skl: InitSkillEnvironment: {} units", party.size());
  Skill::instance()->InitEnvironment();
  for (const UnitID id : party) {
    const UnitChar* unit = UnitCharDef::Find(id);
    if (!unit) {
      LOG_ERROR("skl: UnitCharDefで定義されてない {}", ToString(id));
      continue;
    }
    if (unit->dbgCh1 == SkillID::None) continue;
    const std::vector<BattleParams> trait = GetBattleParamsList(unit->dbgCh1, kAnyLevel);
    if (trait.empty()) {
      LOG_ERROR(" skl: 配置NULL ERROR ID={} Ch1={}", ToString(id), ToString(unit->dbgCh1));
      continue;
    }
    const BattleParams& row = trait.front();
    if (Listed(kAddCostAtStart, row.skillType)) {
      Cost().AddCost(row.givenCost);
      LOG_INFO(" skl: 配置系素質: ID={} : cost {}", ToString(id), row.givenCost);
    }
    if (Listed(kRegisterAtStart, row.skillType)) {
      LOG_INFO(" skl: 配置系素質: ID={} :", ToString(id));
      Register(row, nullptr);
    }
  }
}

std::vector<BattleParams> SkillManager::GetBattleParamsList(SkillID skillID, int skillLevel) const {
  std::vector<BattleParams> rows = TableRows(skillID, skillLevel);
  // Falls back to rows of whatever level, so a skill with rows for levels 1 and 2 answers both
  // sets when asked for level 3. An empty answer means that the table does not know the id.
  if (rows.empty()) rows = TableRows(skillID, kAnyLevel);
  if (rows.empty()) LOG_ERROR("skl: ID={}/ LV={} Lv1も含めスキル定義リストにない", ToString(skillID), skillLevel);
  return rows;
}

void SkillManager::Register(const BattleParams& row, UnitEntity* owner) {
  // Changes that effects make to the copy do not reach the table. The shared_ptr keeps the
  // record's address fixed as the list grows, so a pointer from FindRecord stays good until the
  // record ends.
  mListRegistedBattleParams.emplace_back(std::make_shared<BattleParams>(row.FreshCopy()))->u = owner;
}

// Answers the summed time of the rows it registered, so rows of 10 and 5 seconds give 15, and 0 if
// it added none. A level without rows falls back to kTraitLevel, not to whatever level exists as
// in GetBattleParamsList.
float SkillManager::AddNewBuff(UnitEntity& ue, SkillID skillID, int skillLevel) {
  if (skillID <= SkillID::None) return 0;
  std::vector<BattleParams> rows = TableRows(skillID, std::max(skillLevel, kTraitLevel));
  if (rows.empty()) {
    rows = TableRows(skillID, kTraitLevel);
    if (!rows.empty())
      LOG_INFO("skl: {} が追加する ID={}/ LV={} のレベルデータがない", ue.name(), ToString(skillID), skillLevel);
  }
  if (rows.empty()) {
    LOG_INFO("skl: {} が追加する ID={}/ LV={} Lv1も含めスキル定義リストにない", ue.name(), ToString(skillID),
             skillLevel);
    return 0;
  }
  if (IsFormationType(rows.front().skillType)) {
    LOG_INFO("skl: reject UE:{} : {} {}", ue.name(), ToString(skillID), ToString(rows.front().skillType));
    return 0;
  }
  float total_time = 0;
  for (const BattleParams& row : rows) {
    Register(row, &ue);
    total_time += row.time;
  }
  return total_time;
}

void SkillManager::AddSkill2Person(UnitEntity& ue, SkillID skillID, int skillLevel) {
  LOG_INFO(" スキル追加 :T={} : {} : LV={}", ue.name(), ToString(skillID), skillLevel);
  const float time = AddNewBuff(ue, skillID, skillLevel);
  if (time > 0 && time < kPermanent) ue.AddUnitVFX(VFXOBJS::VFX_SKILLKEEP);
}

bool SkillManager::RegListBattleParams(UnitEntity& ue, std::span<const BattleParams> lbp) {
  float lasting = 0;
  for (const BattleParams& row : lbp) {
    LOG_INFO("skl: Add ID={} : {} : Time={} : Ctr={}", ue.name(), ToString(row.id), row.time, row.counter);
    Register(row, &ue);
    lasting += row.time + static_cast<float>(row.counter);
  }
  // A row with time 0 and counter 3 adds 3, so a skill that goes purely by count is lasting too.
  return lasting > 0;
}

// Answers the first match in the order of the list, or null.
BattleParams* SkillManager::FindRecord(auto matches) const {
  for (const auto& record : mListRegistedBattleParams) {
    if (matches(*record)) return record.get();
  }
  return nullptr;
}

BattleParams* SkillManager::GetBattleParams(const UnitEntity& ue, SkillID skillType) {
  return FindRecord([&](const BattleParams& record) { return record.skillType == skillType && record.u == &ue; });
}

BattleParams* SkillManager::GetBattleParamsBySkillID(SkillID skillID, int skillLevel) {
  return FindRecord([&](const BattleParams& record) { return Matches(record, skillID, skillLevel); });
}

std::vector<BattleParams*> SkillManager::GetBattleParamsByUnitID(UnitID uid) {
  std::vector<BattleParams*> found;
  for (const auto& record : mListRegistedBattleParams) {
    if (record->u && record->u->UnitId() == uid) found.push_back(record.get());
  }
  return found;
}

bool SkillManager::IsExistMySkill(const UnitEntity& ue, SkillID skillID) const {
  return TrapManager::instance()->GetMyTrapCount(ue) > 0 ||
         FindRecord([&](const BattleParams& record) { return record.id == skillID && record.u == &ue; });
}

void SkillManager::ProcessCounteredBattleParams(UnitEntity& ue) {
  for (const auto& record : Records(mListRegistedBattleParams)) {
    // A counter of 3 goes to 2, 1 and 0, and the record ends at 0. Records already at 0 run by
    // time and must not be touched, hence the check before the decrement. The loop goes through
    // Records() because ProcessEndSkill erases from the list.
    if (record->u == &ue && record->counter > 0 && --record->counter == 0) ProcessEndSkill(*record);
  }
}

void SkillManager::ConsumeMySkill(UnitEntity& ue, SkillID skillID) {
  for (const auto& record : Records(mListRegistedBattleParams)) {
    // The tests for owner and skill come first so that the counters of other records stay as they
    // are. A counter of 0 drops to -1, so a record without a count ends at its first use.
    if (record->u != &ue || record->id != skillID || --record->counter > 0) continue;
    LOG_INFO("skl: 削除するよ {} : {}", ue.name(), ToString(skillID));
    ProcessEndSkill(*record);
  }
}

void SkillManager::ProcessEndSkill(BattleParams& bp) {
  LOG_INFO("skl: remove{}", ToString(bp.id));
  if (bp.u) bp.u->RemoveUnitVFX();
  // The record may be destroyed here, so a caller must not read `bp` afterwards unless it holds
  // the record too.
  std::erase_if(mListRegistedBattleParams, [&](const auto& record) { return record.get() == &bp; });
}

bool SkillManager::TransferSkill(const UnitEntity& aUeSource, UnitEntity& aUeTarget) {
  bool any = false;
  for (const auto& record : mListRegistedBattleParams) {
    if (record->u != &aUeSource) continue;
    // Time and counter go over unchanged, so the target carries on where the source stopped.
    record->u = &aUeTarget;
    any = true;
  }
  return any;
}

void SkillManager::ExecSkillWhenUnitDeployed(UnitEntity& ue) {
  for (const auto& record : Records(mListRegistedBattleParams)) {
    if (IsRunning(*record)) Skill::WhenUnitDeployed(*record, ue);
  }
}

int SkillManager::ExecSkillWhenUnitRetreated(UnitEntity& ue) {
  Skill::instance()->MORPH.Retreat(ue);
  LOG_INFO("退却スペシャル");
  int seconds = 0;
  for (const auto& record : mListRegistedBattleParams) {
    if (IsRunning(*record)) seconds += Skill::WhenUnitRetreated(*record);
  }
  return seconds;
}

void SkillManager::RemoveMe(UnitEntity& ue) {
  RemoveExclusionHeal(ue);
  std::erase_if(mListRegistedBattleParams, [&](const auto& record) {
    if (record->u != &ue) return false;
    LOG_INFO("skl: 退場時 {}", ue.name());
    return true;
  });
}

void SkillManager::AddExclusionHeal(UnitEntity& ue) { mListUnitExclusionHeal.emplace_back(&ue); }

void SkillManager::RemoveExclusionHeal(UnitEntity& ue) { std::erase(mListUnitExclusionHeal, &ue); }

bool SkillManager::IsInExclusionHeal(const UnitEntity& ue) const {
  // Compares unit ids, not entities, so another entity of the same unit counts as excluded too.
  return std::ranges::any_of(mListUnitExclusionHeal,
                             [&](const UnitEntity* unit) { return unit && unit->UnitId() == ue.UnitId(); });
}

void SkillManager::updateMethod(float dt) {
  TrapManager::instance()->UpdateSub(dt);
  mTimerWakeup += dt;
  const bool tick = mTimerWakeup >= 1;
  // Keeps the remainder, so 0.99 plus 0.03 gives a tick and leaves 0.02 for the next one.
  if (tick) mTimerWakeup -= 1;

  for (const auto& record : Records(mListRegistedBattleParams)) {
    if (!record->u) continue;
    if (record->time < kPermanent) record->time -= dt;
    // A record runs on the tick and also, off the tick, in the frame where its time runs out; one
    // registered with time 0 and no counter thus runs once and ends. A positive counter holds it
    // back.
    if (record->counter > 0 || (!tick && record->time > 0)) continue;
    Skill::instance()->UpdateSub(*record);
    if (record->time > 0) continue;
    LOG_INFO(" 時間スキル/素質 終了: U={} S={}", record->u->name(), ToString(record->id));
    // The reset comes after the last run, which may have set the block or the timer HP once more,
    // and before ProcessEndSkill, which drops the record that names the owner.
    ApplyRule(kResets, record->id, *record->u);
    ProcessEndSkill(*record);
  }
}

}  // namespace hexwatch
