/*
 * Main follows the shop through its whole life in one routine on the owner: cover the screen, add
 * the shop, wait for its start, hook the buttons, wait for its close, uncover and report.
 */
#include "scenes/gacha_shop/shop/scene_sub_shop.h"

#include "framework/scene/fade_manager.h"
#include "framework/scene/scene_base.h"
#include "framework/scene/scene_manager.h"
#include "scenes/gacha_shop/shop/shop_scene.h"

namespace hexwatch {

void SceneSubShop::Start() {
  if (!mOwner) return;
  mIsEnable = true;
  mOwner->StartRoutine(Main());
}

Routine SceneSubShop::Main() {
  FadeManager::Out();
  co_await WaitWhile([] { return FadeManager::IsOut(); });
  SceneManager::AddScene(scene_name::kShop, {{"EXE_SCENE", mOwner->GetName()}, {"TAB_INDEX", "1"}});
  co_await WaitUntil([] { return SceneManager::IsActiveScene(scene_name::kShop); });
  co_await NextFrame();
  // Only once it has started, since its start clears the callbacks.
  ShopScene* shop = nullptr;
  co_await WaitUntil([&] {
    shop = dynamic_cast<ShopScene*>(SceneManager::GetSceneBase(scene_name::kShop));
    return shop && shop->IsStarted();
  });
  // A callback that was not set leaves the shop's own one empty.
  if (mOnPushHomeButton) shop->mOnPushHomeButton = {this, &SceneSubShop::PushHome};
  if (mOnPushBackButton) shop->mOnPushBackButton = {this, &SceneSubShop::PushBack};
  co_await WaitWhile([] { return SceneManager::IsActiveScene(scene_name::kShop); });
  FadeManager::In();
  // The finish callback runs before the flag drops, so IsEnable still answers true inside it.
  mOnFinish();
  mIsEnable = false;
}

}  // namespace hexwatch
