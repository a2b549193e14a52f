// Lets a scene open the shop over itself with one call and get control back: it fades out, adds "Shop" on the
// premium-currency tab, passes on Home and Back, waits for the shop to close and fades back in. It runs as a routine
// on its owner, so it ends with the owner.
#pragma once

#include "engine/core/delegate.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace hexwatch {

class SceneBase;

class SceneSubShop : public Trackable {
 public:
  using OnFinish = Callback;
  using OnPushHomeButton = Callback;
  using OnPushBackButton = Callback;

  explicit SceneSubShop(SceneBase& owner) : mOwner(&owner) {}

  void SetOnFinish(OnFinish callback) { mOnFinish = std::move(callback); }
  void SetOnPushHomeButton(OnPushHomeButton callback) { mOnPushHomeButton = std::move(callback); }
  void SetOnPushBackButton(OnPushBackButton callback) { mOnPushBackButton = std::move(callback); }
  void Start();
  bool IsEnable() const { return mIsEnable; }

 private:
  Routine Main();
  void PushHome() { mOnPushHomeButton(); }
  void PushBack() { mOnPushBackButton(); }

  bool mIsEnable = false;
  Handle<SceneBase> mOwner;
  OnFinish mOnFinish;
  OnPushHomeButton mOnPushHomeButton;
  OnPushBackButton mOnPushBackButton;
};

}  // namespace hexwatch
