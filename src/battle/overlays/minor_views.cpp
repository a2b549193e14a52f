/*
 * Holds the behaviour of three small views: a sprite that is fitted to the camera once at its
 * start, a wave banner that finds its own text, and an enemy icon that turns a button click into
 * an action. They share no state with each other.
 */
#include "battle/overlays/minor_views.h"

#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/rich_text.h"

namespace hexwatch {

void FillScreen::OnStart() {
  const GameObject* viewer = World::Instance().FindWithTag("UICamera");
  const auto* camera = viewer ? viewer->GetComponent<Camera>() : nullptr;
  const auto* picture = GetComponent<SpriteRenderer>();
  if (!camera || !picture || !picture->sprite) {
    LOG_ERROR("{} needs a sprite and a camera tagged UICamera", object().Path());
    return;
  }
  // The orthographic size is half the visible height. A size of 5 on a 1920 by 1080 screen gives a
  // view 10 high and about 17.8 wide.
  const float height = 2 * camera->orthographic_size;
  const Vec2 seen(height * Screen::Size().x / Screen::Size().y, height);
  const Vec2 factor = seen / (picture->sprite->Bounds().Size() * Vec2(transform().WorldScale()));
  const Vec3 scale = transform().Scale();
  if (mHowToFill == FillMode::BothFill) transform().SetScale({factor, scale.z});
  // Takes the width's factor for both axes, whereas ExpandHoizon below changes the width alone and
  // leaves the height as laid out.
  if (mHowToFill == FillMode::Horizontal) transform().SetScale({factor.x, factor.x, scale.z});
  if (mHowToFill == FillMode::ExpandHoizon) transform().SetScale({factor.x, scale.y, scale.z});
}

void WaveInformation::OnCreate() {
  BattleInstances::Claim(this);
  const GameObject* holder = object().Find("Text");
  mTxmText = holder ? holder->GetComponent<RichText>() : nullptr;
  if (!mTxmText) LOG_WARNING("{} has no text named Text", object().Path());
  SetActive(false);
}

void WaveInformation::SetWaveInformation(std::string text) {
  if (mTxmText) mTxmText->SetText(std::move(text));
}

void UIEnemyInfoIcon::SetNewVisible(bool flag) { new_image->object().SetActive(flag); }

void UIEnemyInfoIcon::SetSelectCursorVisible(bool flag) { select_cursor_image->object().SetActive(flag); }

void UIEnemyInfoIcon::uiButtonClick(Button& button) {
  // Clicks are told apart by the button's object name, so renaming it in the layout would silence
  // the icon.
  if (button.name() == "ImageButton") CallAction(Action::Select);
}

}  // namespace hexwatch
