/*
 * Owns the cards of the deployment row and turns touches on them into a chosen unit. A touch is
 * matched to a card, checked against a tutorial's demand, and then passed on to the battle mode
 * and the placement code. Changes in points or room come in through NotifyUpdatePanel, which
 * refreshes the flags and costs of the cards. At most one card is chosen at a time, and
 * ReleasePanel is where it is let go.
 */
#include "battle/hud/unit_panel_holder.h"

#include "battle/flow/battle_mode.h"
#include "battle/flow/update_manager.h"
#include "battle/hud/cost_view.h"
#include "battle/hud/sortie_view.h"
#include "battle/hud/unit_panel.h"
#include "battle/input/place_position.h"
#include "engine/core/log.h"
#include "engine/ui/hit_test.h"
#include "framework/input/input_manager.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

// False for every card while no tutorial holds the row.
bool IsRuledOutByTutorial(const UnitPanel& panel) {
  const auto& tutorial = UnitPanelHolder::Manipulator();
  return tutorial.IsManipulated() && panel.pUnitId() != tutorial.GetForcedTouchUnitID();
}

}  // namespace

void UnitPanelHolder::OnCreate() {
  BattleInstances::Claim(this);
  // Works through instance(), so the claim has to come first.
  Cleanup();
  UpdateManager::RegisterUpdateMethod({this, &UnitPanelHolder::updateMethod});
}

void UnitPanelHolder::Cleanup() {
  UnitPanelHolder* self = instance();
  if (!self) return;
  // Empties the list before destroying its panels, so that nothing reached from here walks over
  // destroyed ones.
  for (UnitPanel* panel : std::exchange(self->mListUnitPanel, {})) panel->object().Destroy();
  self->selected_ = nullptr;
  Manipulator().SetManipulate(false);
}

UnitPanel& UnitPanelHolder::AddPanel() {
  return *mListUnitPanel.emplace_back(panel_template.Instantiate<UnitPanel>(&object()));
}

void UnitPanelHolder::CreateUnitPanel(UnitID unitID, int promotion_num) { AddPanel().InitPanel(unitID, promotion_num); }

void UnitPanelHolder::SetEmptyUnitPanel() { AddPanel().SetEmptyPanel(); }

void UnitPanelHolder::SortUnitPanel() {
  // Stable, so cards of equal order keep their places instead of swapping at each sort.
  std::ranges::stable_sort(mListUnitPanel, {}, [](const UnitPanel* panel) { return panel->SortOrder(); });
  // Moving each to the end in turn leaves the scene's siblings in the order of the list.
  for (UnitPanel* panel : mListUnitPanel) panel->object().SetAsLastSibling();
}

void UnitPanelHolder::SetUnitPanelIcons() {
  for (UnitPanel* panel : mListUnitPanel) panel->SetUnitIcon();
}

void UnitPanelHolder::updateMethod(float dt) {
  for (UnitPanel* panel : mListUnitPanel) panel->UpdateSub(dt);
}

UnitPanel* UnitPanelHolder::PanelUnder(const InputEventParams& iep) const {
  // A point that cannot be converted stays empty and hits no card.
  const std::optional<Vec2> point = ScreenToLocal(object(), iep.PosScreen());
  for (UnitPanel* panel : mListUnitPanel) {
    if (point && panel->IsPosInnerPanel(*point)) return panel;
  }
  return nullptr;
}

bool UnitPanelHolder::CheckUnitPanelTouched(const InputEventParams& iep) {
  const bool forced = Manipulator().IsManipulated();
  // In a tutorial, touches do nothing until the script's own choice has taken the battle out of
  // its normal mode.
  if (forced && BattleMode::instance()->GetModeGame() == BATTLE_MODE_GAME::GAME) return false;
  if (UnitPanel* panel = PanelUnder(iep); panel && !IsRuledOutByTutorial(*panel)) {
    SAudio::PlaySE(panel->IsAvailable() ? se_name::kSelect : "DENIED");
    unitPanelTouched(*panel);
    // A card that cannot be deployed is still chosen, so that its unit can be looked at, but no
    // deployment starts.
    return panel->IsAvailable();
  }
  // A touch beside the cards drops the choice, except in a tutorial, where the forced card stays
  // chosen and the answer is true.
  if (!forced) ReleasePanel();
  return forced;
}

bool UnitPanelHolder::IsAppearedForcedTouchUnitID(UnitID unitID) {
  for (UnitPanel* panel : mListUnitPanel) {
    // Empty slots need their own test, as IsAvailable does not look at that flag.
    if (panel->pUnitId() != unitID || !panel->IsAvailable() || panel->TestState(UnitPanel::STATE::EMPTY)) continue;
    unitPanelTouched(*panel);
    return true;
  }
  return false;
}

void UnitPanelHolder::unitPanelTouched(UnitPanel& panel) {
  const auto number = std::ranges::find_if(mListUnitPanel, [&](const UnitPanel* each) { return each == &panel; }) -
                      mListUnitPanel.begin();
  // Returns before the release below, which would drop the card and lift it again.
  if (selected_ == &panel) {
    LOG_INFO("Touch same panel no: {}", number);
    return;
  }
  if (panel.pUnitId() == UnitID::Invalid) {
    LOG_INFO("Touch invalid panel no");
    return;
  }
  if (Manipulator().IsManipulated()) {
    LOG_ERROR("Forced touch: touched {} forced {}", ToString(panel.pUnitId()),
              ToString(Manipulator().GetForcedTouchUnitID()));
    if (IsRuledOutByTutorial(panel)) return;
    // Reached only by the forced unit's card; this is what IsFinishedForcedTouchUnitID reports.
    Manipulator().SetFinishedForcedTouchUnitID();
  }
  // Lets the old card down before the new one is stored, so that two are not lifted at once.
  ReleasePanel();
  selected_ = &panel;
  panel.SetSelected(true);
  BattleMode::instance()->SetSelectedUnit(panel.pUnitId(), panel.RankupNum());
  PlacePosition::instance()->SetUnit(panel.pUnitId());
}

void UnitPanelHolder::ReleasePanel() {
  if (UnitPanel* panel = std::exchange(selected_, nullptr)) panel->SetSelected(false);
}

void UnitPanelHolder::NotifyUpdatePanel() {
  // A tutorial does not mind how full the field is.
  const bool room = Manipulator().IsManipulated() || SortieView::instance()->IsUnitAvailable();
  for (UnitPanel* panel : mListUnitPanel) {
    const bool offered = room && !IsRuledOutByTutorial(*panel);
    panel->SetAvailable(offered);
    // Cards that are not offered keep the cost they last had.
    if (offered) panel->SetCost(CostView::instance()->GetCost());
  }
}

void UnitPanelHolder::NotifySetUnit() {
  if (!selected_) return;
  // Marks the card before releasing it, since the release forgets which one it was. Sorting comes
  // last, because the mark has changed the card's order.
  selected_->SetInBattle(true);
  ReleasePanel();
  SortUnitPanel();
}

std::shared_ptr<Sprite> UnitPanelHolder::GetUnitClassSprite(UNIT_CLASS classID) const {
  const auto index = static_cast<std::size_t>(classID);
  // A negative class turns into a huge index and fails this test too, giving no sprite.
  return index < mArrayIconClass.size() ? mArrayIconClass[index] : nullptr;
}

}  // namespace hexwatch
