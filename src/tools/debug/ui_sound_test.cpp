/*
 * Lets a developer page through two lists of sound names, one for music and one for effects. Each
 * list has its own position, count and label, and InitUI fills all of them from the resource
 * manager. The buttons arrive by object name in uiButtonClick, move a position by one with
 * wrap-around and rewrite the label.
 */
#include "tools/debug/ui_sound_test.h"

#include "assets/resource_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"
#include "framework/s_audio.h"

namespace hexwatch {
namespace {

// The label counts from 1, so index 0 reads "1: " and the name. An empty list returns before
// names[index] is reached.
std::string NameText(int index, const std::vector<std::string>& names) {
  return names.empty() ? "" : std::to_string(index + 1) + ": " + names[index];
}

// C++ keeps the sign of a remainder, so with 5 names -1 % 5 is -1, and adding 5 gives 4, the last
// one. Index 5 wraps to 0, and a count of 0 skips the division.
int Wrapped(int index, int count) { return count == 0 ? 0 : (index % count + count) % count; }

}  // namespace

void UISoundTest::uiAwake() {
  // A missing group leaves its label handle empty, which the label setters check; a group that
  // exists must have a NameText child.
  if (GameObject* bgm = object().Find("BGM")) mTmpBGMNameText = bgm->Find("NameText")->GetComponent<RichText>();
  if (GameObject* se = object().Find("SE")) mTmpSENameText = se->Find("NameText")->GetComponent<RichText>();
  Hide();
}

bool UISoundTest::uiReady() {
  InitUI();
  return true;
}

// Position and count are reset together with each list, so an old position can't point past a
// shorter new list.
void UISoundTest::InitUI() {
  mAudioBGMNames = ResourceManager::Instance().GetAllAudioBGMName();
  mBGMNo = 0;
  mBGMMaxNo = static_cast<int>(mAudioBGMNames.size());
  SetBGMNameText();
  mAudioSENames = ResourceManager::Instance().GetAllAudioSEName();
  mSENo = 0;
  mSEMaxNo = static_cast<int>(mAudioSENames.size());
  SetSENameText();
}

void UISoundTest::SetBGMNameText() {
  if (mTmpBGMNameText) mTmpBGMNameText->SetText(NameText(mBGMNo, mAudioBGMNames));
}

void UISoundTest::SetSENameText() {
  if (mTmpSENameText) mTmpSENameText->SetText(NameText(mSENo, mAudioSENames));
}

void UISoundTest::SetBGMNoPlus() {
  mBGMNo = Wrapped(mBGMNo + 1, mBGMMaxNo);
  SetBGMNameText();
}

void UISoundTest::SetBGMNoMinus() {
  mBGMNo = Wrapped(mBGMNo - 1, mBGMMaxNo);
  SetBGMNameText();
}

void UISoundTest::SetSENoPlus() {
  mSENo = Wrapped(mSENo + 1, mSEMaxNo);
  SetSENameText();
}

void UISoundTest::SetSENoMinus() {
  mSENo = Wrapped(mSENo - 1, mSEMaxNo);
  SetSENameText();
}

void UISoundTest::uiShow() {
  UpdateLanguage();
  SAudio::StopBGM();
}

void UISoundTest::uiButtonClick(Button& button) {
  const std::string& name = button.object().name();
  if (name == "OKButton") {
    SAudio::StopBGM();
    Hide();
  } else if (name == "BGMPlusButton") {
    SetBGMNoPlus();
  } else if (name == "BGMMinusButton") {
    SetBGMNoMinus();
  } else if (name == "BGMPlayButton") {
    PlayBGM();
  } else if (name == "SEPlusButton") {
    SetSENoPlus();
  } else if (name == "SEMinusButton") {
    SetSENoMinus();
  } else if (name == "SEPlayButton") {
    PlaySE();
  }
}

Routine UISoundTest::PlayBGMRoutine() { co_await NextFrame(); }
Routine UISoundTest::PlaySERoutine() { co_await NextFrame(); }

}  // namespace hexwatch
