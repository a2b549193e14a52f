/*
 * Runs each transformation as one coroutine that swaps two units on a cell. coreMorph hides the
 * base, creates the form, hands status and skills over and waits frame by frame; then it swaps
 * back or, if the form is lost, destroys the base. What differs per character sits in kShapes as
 * flags and functions. Retreat and ReturnNormal only write an order under the form's id, which the
 * coroutine reads while it waits. Two forms with the same id would therefore share one order.
 */
#include "battle/skills/morph.h"

#include "battle/flow/update_manager.h"
#include "battle/map/logic_map_manager.h"
#include "battle/services.h"
#include "battle/skills/skill_areas.h"

namespace hexwatch {
namespace {

using namespace battle_services;

constexpr float kBarborosSeconds = 30;
constexpr float kBarborosBombFactor = 1.5f;
// Rasho grows stronger on the way in and on the way out of his first few transformations.
constexpr float kRashoGain = 0.05f;
constexpr int kRashoGainingUses = 3;
constexpr float kRashoMostGain = 9.9f;

// What sets one character's transformation apart.
struct Shape {
  UnitID base = UnitID::None;
  bool shares_hp = true;
  bool finishes_animations = false;  // The swaps wait for the end of the skill's animation.
  // Answers how long the form stays; without an answer, until its own skill ends it.
  std::optional<float> (*begin)(UnitEntity& base, UnitEntity& form) = nullptr;
  // Runs after the skills are handed back and before the base returns to the field; a lost form
  // skips it.
  void (*end)(UnitEntity& base) = nullptr;
};

std::optional<float> BeginBarboros(UnitEntity& base, UnitEntity& form) {
  VFXManager::SetVFX(base.GetCenterPosition(), VFXOBJS::VFX_40_NovaLightningYellow);
  // The form's attack counts here, not the base's: 1000 gives 1500.
  SkillBombArea(base, form.ColRow(), BombArea::h18, BaseAttack(form) * kBarborosBombFactor);
  return kBarborosSeconds;
}

std::optional<float> BeginRasho(UnitEntity& base, UnitEntity& form) {
  // The base's correction is raised first, so the value copied to the form includes any gain.
  base.AddCorrectAtk(kRashoGain, kRashoGainingUses, kRashoMostGain);
  form.SetCorrectAtk(base.pCorrectAtk());
  form.SetSkillCounter(base.SkillCounter());
  return std::nullopt;
}

void EndRasho(UnitEntity& base) {
  // The finished use is counted before the second gain is applied.
  base.SetSkillCounter(base.SkillCounter() + 1);
  base.AddCorrectAtk(kRashoGain, kRashoGainingUses, kRashoMostGain);
  Skills().AddNewBuff(base, SkillID::rasho_60119, base.SkillLevel());
}

void EndRougarou(UnitEntity& base) { Skills().AddNewBuff(base, SkillID::rougarouhuman_9602000, base.SkillLevel()); }

std::optional<float> BeginYuno(UnitEntity& base, UnitEntity& form) {
  Skills().RegListBattleParams(form, Skills().GetBattleParamsList(SkillID::yuno_2305m_9604400, base.SkillLevel()));
  return base.SkillRow().generalTimer;
}

constexpr Shape kShapes[] = {
    {.base = UnitID::smallbarboros, .shares_hp = false, .begin = BeginBarboros},
    {.base = UnitID::rasho, .begin = BeginRasho, .end = EndRasho},
    {.base = UnitID::rougarouhuman, .finishes_animations = true, .end = EndRougarou},
    {.base = UnitID::yuno_2305, .begin = BeginYuno},
};

// Any other unit changes back at once.
constexpr Shape kFleetingShape{.begin = [](UnitEntity&, UnitEntity&) { return std::optional(0.0f); }};

// The reference points into static tables, so coreMorph can hold it across its waits.
const Shape& ShapeOf(UnitID id) {
  const auto* shape = std::ranges::find(kShapes, id, &Shape::base);
  return shape == std::end(kShapes) ? kFleetingShape : *shape;
}

bool IsOnField(const UnitEntity* unit) {
  // The map has to agree as well: a unit removed by TakeOffField is alive but no longer on the
  // field.
  return unit && !unit->IsDead() && LogicMapManager::instance()->GetGroundUnit(unit->ColRow()) == unit;
}

// With 2 frames left this still holds, with 1 it does not. A unit off the field answers false, so
// a death during the animation cannot stall the wait.
bool IsMidAnimation(const UnitEntity* unit) { return IsOnField(unit) && unit->Anim()->GetLeftFrames() > 1; }

void TakeOffField(UnitEntity& unit, bool for_good) {
  Units().RemoveFromLiveUnitList(unit);
  LogicMapManager::instance()->UnsetUnitPlacement(unit.ColRow());
  unit.RemoveUnitVFX();
  unit.morphReady(for_good);
  unit.object().SetActive(false);
}

void PutBackOnField(UnitEntity& unit) {
  unit.object().SetActive(true);
  LogicMapManager::instance()->SetUnitPlacement(unit.ColRow(), &unit);
  Units().AddToLiveUnitList(unit);
}

void HandOver(UnitEntity& from, UnitEntity& to) {
  from.CopyStatus(to);
  Skills().TransferSkill(from, to);
}

UnitEntity* CreateForm(const UnitEntity& base) {
  const Cell cell = base.ColRow();
  return Units().CreateUnitEntity(UnitCharDef::GetSpecialUnitID(base.UnitId()), 0, base.Panel(), cell,
                                  LogicMapManager::instance()->GetMapHeight(cell), base.pTargetRange(),
                                  base.UnitDirection(), base.FlipOriginal(), true);
}

// The unit that changes into `form`; none for a unit that is no other's form.
UnitID BaseOf(UnitID form) {
  // Searches the pairs of base and form by their second half; only log lines use the answer.
  const auto morphs = UnitCharDef::GetMorphCharList();
  const auto found = std::ranges::find(morphs, form, &UnitCharDef::IdPair::second);
  return found != morphs.end() ? found->first : UnitID::None;
}

// Why a form is gone before its time, as each kind of transformation tells it.
void LogLoss(const UnitEntity& base, const UnitEntity* form, bool retreated, bool timed) {
  const UnitID id = base.UnitId();
  if (id == UnitID::smallbarboros) {
    if (retreated) {
      LOG_INFO("skl: 7001 : 撤退しました");
    } else {
      LOG_INFO("skl: 7001 : 変身: 死亡で終了");
    }
  } else if (!timed) {
    if (retreated) {
      LOG_INFO("skl: タイマーなし変身型 : 撤退しました {}", ToString(id));
    } else {
      LOG_INFO("skl: タイマーなし変身型 : 変身が死亡で終了{}", ToString(id));
    }
  } else if (retreated) {
    LOG_INFO("撤退します P={}", ToString(id));
  } else {
    LOG_INFO("変身キャラ死亡 C={} :P={}", form ? form->name() : std::string(), base.name());
  }
}

}  // namespace

void Morph::InitMorphDic() {
  // The loop below only logs. GoOn is the enum's zero value, so an id without an entry reads as
  // GoOn.
  orders_.clear();
  for (const auto& [base, form] : UnitCharDef::GetMorphCharList()) LOG_INFO("Init Morph Dic K={}", ToString(base));
}

void Morph::StartMorph(UnitEntity& ue) { host_.StartRoutine(coreMorph(&ue)); }

void Morph::Retreat(const UnitEntity& ue) {
  LOG_INFO(" 変身キャラ退却 P={} :C={}", ToString(BaseOf(ue.UnitId())), ToString(ue.UnitId()));
  orders_[ue.UnitId()] = Order::Retreat;
}

void Morph::ReturnNormal(UnitID uid) {
  LOG_INFO(" 変身解除 U={}", ToString(BaseOf(uid)));
  orders_[uid] = Order::Return;
}

Routine Morph::coreMorph(Handle<UnitEntity> base) {
  const Shape& shape = ShapeOf(base->UnitId());
  LOG_INFO("変身コア :U={}", base->name());
  if (shape.finishes_animations) {
    co_await WaitWhile([&] { return IsMidAnimation(base); });
    LOG_INFO("ルガロゥ スキルアニメーション終了");
  }
  // The base may have died or left during the wait; nothing has been changed yet, so ending is
  // enough.
  if (!IsOnField(base)) co_return;

  TakeOffField(*base, false);
  const Handle<UnitEntity> form = CreateForm(*base);
  if (!form) co_return PutBackOnField(*base);
  if (shape.shares_hp) form->putCurrentHP(base->CurrentHP());
  HandOver(*base, *form);
  const UnitID form_id = form->UnitId();
  // Entries outlast their form, so without this an order left from an earlier transformation could
  // end the new one at once.
  orders_[form_id] = Order::GoOn;

  const auto is_lost = [&] { return !IsOnField(form) || orders_[form_id] == Order::Retreat; };
  // The begin function runs after HandOver, so the copied status cannot overwrite what it sets on
  // the form.
  std::optional<float> time_left = shape.begin ? shape.begin(*base, *form) : std::nullopt;
  if (base->UnitId() == UnitID::yuno_2305 && time_left) LOG_INFO("ユーノ変身時間 :generalTimer={}", *time_left);
  // A timed form stays until its time is used up, whatever ReturnNormal ordered; an untimed one
  // waits for that order. Retreat or loss ends both. With 1 second left and frames of 0.5, two
  // more frames pass.
  while (!is_lost() && (time_left ? *time_left > 0 : orders_[form_id] == Order::GoOn)) {
    if (time_left) *time_left -= UpdateManager::instance()->GetDeltaTime();
    co_await NextFrame();
  }

  if (!is_lost() && time_left && base->UnitId() == UnitID::yuno_2305) LOG_INFO(" 変身終了 U={}", ToString(form_id));
  if (!is_lost() && shape.shares_hp) base->putCurrentHP(form->CurrentHP());
  if (shape.finishes_animations) {
    co_await WaitWhile([&] { return IsMidAnimation(form); });
    if (!is_lost()) LOG_INFO("ルガロゥ 終了スキルアニメーション終了");
  }
  // Asked again because the form can be lost during the wait above. Nothing is handed back in that
  // case, and the base is still hidden when it is destroyed.
  if (is_lost()) {
    LogLoss(*base, form.get(), orders_[form_id] == Order::Retreat, time_left.has_value());
    co_return base->object().Destroy();
  }
  LOG_INFO("変身終了 :U={} :P={}", form->name(), base->name());

  HandOver(*form, *base);
  // The form leaves before the base returns: it was created on the base's cell, and clearing that
  // cell afterwards would wipe the base's placement.
  TakeOffField(*form, true);
  if (shape.end) shape.end(*base);
  PutBackOnField(*base);
}

}  // namespace hexwatch
