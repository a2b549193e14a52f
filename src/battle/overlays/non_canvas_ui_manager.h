// Runs the battle's three full-screen overlays, one at a time: the start banner, the victory and the defeat. They go by
// engine time, whatever the play speed. The battle polls IsUIFinished, which turns true a frame after the overlay is
// done.
#pragma once

#include "battle/battle_instances.h"
#include "engine/scene/component.h"

namespace hexwatch {

class InputEventParams;

class INonCanvasUI : public Component {
 public:
  virtual void ResetUI() = 0;
  virtual void StartUI() = 0;
  bool IsUIFinished() const { return mFinished; }

 protected:
  bool mFinished = false;
};

class NonCanvasUIManager : public Component {
 public:
  enum class MODE { NONE = 0, STARTGAME = 1, WINGAME = 2, LOSEGAME = 3 };

  static NonCanvasUIManager* instance() { return BattleInstances::NonCanvasUIManagerI(); }

  void ResetUI();
  void StartUI(MODE mode);
  bool IsUIFinished() const { return mFinished; }

  // Notes the end of a touch, which the defeat overlay waits for.
  void NonCanvasUIInputProcess(const InputEventParams& event);
  bool pTapped() const { return mTapped; }
  void ClearTapped() { mTapped = false; }

 private:
  void OnCreate() override;
  static INonCanvasUI* OverlayOf(MODE mode);
  Routine Watch(MODE mode);

  bool mFinished = false;
  bool mTapped = false;
};

}  // namespace hexwatch
