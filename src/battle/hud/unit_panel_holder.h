// The row of unit panels. It keeps them in order (empty and deployed ones first, then from the cheapest up), knows
// which one the player has chosen, and which can be deployed.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "battle/battle_instances.h"
#include "battle/flow/manipulator.h"
#include "data/unit_id.h"
#include "engine/scene/component.h"

namespace hexwatch {

class InputEventParams;
class UnitPanel;
struct Sprite;

class UnitPanelHolder : public Component {
 public:
  // While a tutorial holds the row, the script chooses a panel and the player can only drag that one.
  class ManipulatorClass : public IManipulatedByBattleEvent {
   public:
    void SetForcedTouchUnitID(UnitID unitID) {
      mForcedTouchUnitID = unitID;
      SetManipulate(true);
    }
    UnitID GetForcedTouchUnitID() const { return mForcedTouchUnitID; }
    bool IsFinishedForcedTouchUnitID() const { return mIsFinishedForcedTouchUnitID; }
    void SetFinishedForcedTouchUnitID() { mIsFinishedForcedTouchUnitID = true; }
    // Chooses the forced unit's panel as soon as it can be deployed, and answers whether it has. Without a row there is
    // no panel to choose.
    bool IsAppearedForcedTouchUnitID() const {
      UnitPanelHolder* row = instance();
      return mManipulated && row && row->IsAppearedForcedTouchUnitID(mForcedTouchUnitID);
    }
    void SetManipulate(bool b) override {
      mManipulated = b;
      mIsFinishedForcedTouchUnitID = false;
    }
    bool IsManipulated() const override { return mManipulated; }

   private:
    bool mManipulated = false;
    UnitID mForcedTouchUnitID = UnitID::None;
    bool mIsFinishedForcedTouchUnitID = false;
  };

  static constexpr int kClassCount = 8;

  static UnitPanelHolder* instance() { return BattleInstances::UnitPanelHolderI(); }
  static ManipulatorClass& Manipulator() { return Shared<ManipulatorClass>(); }

  // Destroys the panels and lifts a tutorial's hold.
  static void Cleanup();
  void CreateUnitPanel(UnitID unitID, int promotion_num);
  void SetEmptyUnitPanel();
  void SortUnitPanel();
  void SetUnitPanelIcons();
  const std::vector<Handle<UnitPanel>>& pListUnitPanel() const { return mListUnitPanel; }

  bool isPanelTouched(const InputEventParams& iep) const { return PanelUnder(iep) != nullptr; }
  // Chooses the panel under the touch, or none. Answers whether a deployment is to start or, in a tutorial, to go on.
  bool CheckUnitPanelTouched(const InputEventParams& iep);
  bool IsAppearedForcedTouchUnitID(UnitID unitID);
  UnitPanel* GetSelectedPanel() const { return selected_; }
  void ReleasePanel();

  // The points or the room on the field have changed.
  void NotifyUpdatePanel();
  // The chosen panel's unit has been deployed.
  void NotifySetUnit();

  std::shared_ptr<Sprite> GetUnitClassSprite(UNIT_CLASS classID) const;

  Template panel_template;
  std::array<std::shared_ptr<Sprite>, kClassCount> mArrayIconClass;
  FIELDS(panel_template, mArrayIconClass)

 private:
  void OnCreate() override;
  void OnDestroy() override { Manipulator().SetManipulate(false); }
  void updateMethod(float dt);
  UnitPanel& AddPanel();
  UnitPanel* PanelUnder(const InputEventParams& iep) const;
  void unitPanelTouched(UnitPanel& panel);

  std::vector<Handle<UnitPanel>> mListUnitPanel;
  Handle<UnitPanel> selected_;
};

}  // namespace hexwatch
