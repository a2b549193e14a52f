// Something of the battle's input that an event script can take over, so that a tutorial leaves the player one choice.
#pragma once

namespace hexwatch {

class IManipulatedByBattleEvent {
 public:
  virtual ~IManipulatedByBattleEvent() = default;

  virtual void SetManipulate(bool b) = 0;
  virtual bool IsManipulated() const = 0;
};

}  // namespace hexwatch
