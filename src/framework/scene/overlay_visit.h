// A visit to a scene that is added over the current one, such as the shop or the exchange: optionally after the
// current scene has faded out, it adds the scene, waits until that has come and gone, and fades back in. The owner
// steps it once a step and does what follows when Update answers true.
//
//   exchange_visit_.Start(scene_name::kExchange, {{"EXE_SCENE", GetName()}, {"EVENT_ID", id}}, /*fade=*/false);
//   if (exchange_visit_.Update()) ShowExchange();
#pragma once

#include <string>

#include "framework/params.h"

namespace hexwatch {

class OverlayVisit {
 public:
  // Does nothing while a visit runs.
  void Start(std::string scene_name, Params params, bool fade);
  bool IsRunning() const { return step_ != Step::NONE; }
  // Answers true once, in the step in which the visit ends.
  bool Update();

 private:
  enum class Step { NONE, WAIT_FADE_OUT, WAIT_ACTIVE, WAIT_GONE };

  Step step_ = Step::NONE;
  std::string scene_name_;
  Params params_;
  bool fade_ = false;
};

}  // namespace hexwatch
