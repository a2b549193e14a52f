// The scene "GachaResult", added over another to show units that were obtained: after a draw, a nomination ticket, a
// battle, or a rank-up. It takes them from the common scene's `keepGachaData`, runs the result overlay, passes the
// player's taps on, and when everything is shown releases the unit pictures, calls the opener back and ends behind a
// fade. "EndFadeIn" = "false" keeps the screen covered afterwards, for an opener that changes scene under it.
#pragma once

#include "framework/scene/scene_base.h"

namespace hexwatch {

class GachaResult;
class UIBase;
class UIGachaResult;

class GachaResultScene : public SceneBase {
 public:
  // Called by the overlay once it has shown everything.
  void EndGachaResultScene();

  Handle<GachaResult> mGachaResult;
  Handle<UIGachaResult> mUIGachaResult;
  FIELDS(mGachaResult, mUIGachaResult)

 private:
  bool isControlBGM() override { return false; }
  bool readyScene() override;
  bool endScene() override;

  void UIGachaResultActionListener(UIBase& panel, std::string_view action, const Params& params);

  bool mIsEndFadeIn = true;
  bool end_requested_ = false;
};

}  // namespace hexwatch
