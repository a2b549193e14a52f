// A developer panel of the title: it steps through the names of all music and all sound effects of the sound list.
// Its play buttons play nothing. The title never shows it; `hexwatch --tool sound` does.
#pragma once

#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "framework/panel/ui_base.h"

namespace hexwatch {

class UISoundTest : public UIBase {
 public:
  static constexpr LogSwitches kLog{};
  static std::string M() { return "UISoundTest:"; }

  void InitUI();
  void SetBGMNoPlus();
  void SetBGMNoMinus();
  void PlayBGM() { StartRoutine(PlayBGMRoutine()); }
  void SetSENoPlus();
  void SetSENoMinus();
  void PlaySE() { StartRoutine(PlaySERoutine()); }
  void SetBGMNameText();
  void SetSENameText();

  bool T = false, V = false, D = false, I = false;
  DERIVED_FIELDS(UIBase, T, V, D, I)

 private:
  void uiAwake() override;
  bool uiReady() override;
  void uiShow() override;
  void uiButtonClick(Button& button) override;
  Routine PlayBGMRoutine();
  Routine PlaySERoutine();

  std::vector<std::string> mAudioBGMNames;
  std::vector<std::string> mAudioSENames;
  int mBGMNo = 0;
  int mBGMMaxNo = 0;
  Handle<RichText> mTmpBGMNameText;
  int mSENo = 0;
  int mSEMaxNo = 0;
  Handle<RichText> mTmpSENameText;
};

}  // namespace hexwatch
