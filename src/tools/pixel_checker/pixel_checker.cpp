/*
 * Carries a chosen folder from the file dialog to a playing animation. The selector raises
 * OnDialogueEnded with the path, and the loader reads the sprites, has their names checked, and
 * hands the resulting data to the viewer and the sprites to the thumbnail list. The check's report
 * reaches the log view through the shared log, not by a direct call. The viewer advances frames by
 * its own timer, and the background colour button works independently of the rest.
 */
#include "tools/pixel_checker/pixel_checker.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/instances.h"
#include "engine/core/log.h"
#include "engine/core/string_utils.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/color_picker.h"
#include "engine/ui/image.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "tools/pixel_checker/animation_data_utility.h"

namespace hexwatch {
namespace fs = std::filesystem;

// The log view.

void PixelCheckerLogView::OnCreate() {
  Shared<Log>().written.Add({this, [this](const LogLine& line) {
                               DebugText->SetText(DebugText->Text() + std::string(line.Message()) + "\n");
                               // Each line starts its own delayed scroll, so a burst of lines ends
                               // with the view at the bottom after the last of them.
                               StartRoutine(ScrollDown());
                             }});
}

Routine PixelCheckerLogView::ScrollDown() {
  co_await WaitSeconds(0.1f);
  DebugWindowScrollRect->ScrollToBottom();
}

void PixelCheckerLogView::ClearLog() { DebugText->SetText(""); }

// The selector.

void PixelFileSelector::OnCreate() {
  if (select_button) select_button->on_click.Add({this, &PixelFileSelector::SelectFile});
}

void PixelFileSelector::SelectFile() {
  // The last choice takes precedence over the default path. A relative path is resolved against
  // the content folder.
  Path start = result.empty() ? Path(defaultPath) : Path(result);
  if (start.is_relative()) start = ContentFolder() / start;
  StartRoutine(Select(start.string()));
}

// The path is taken by value because the routine outlives the call, whose argument is a temporary
// string.
Routine PixelFileSelector::Select(std::string path) {
  FileDialog::Request request{.start = path, .max_size = maxSize, .remember = saveLastPath};
  switch (mode) {
    case Mode::OpenFile:
      request.mode = FileDialog::Mode::OpenFile;
      request.extensions = extensions;
      request.title = "OPEN FILE";
      break;
    case Mode::SaveFile:
      request.mode = FileDialog::Mode::SaveFile;
      request.extensions = extensions;
      request.title = "SAVE FILE";
      // Only opening a file passes maxSize on; saving and choosing a folder replace it with -1.
      request.max_size = -1;
      break;
    case Mode::SelectFolder:
      request.mode = FileDialog::Mode::SelectFolder;
      request.title = "フォルダ選択";
      request.max_size = -1;
      break;
  }
  co_await dialog->Run(std::move(request));
  // Without a choice the earlier result stays and no event is raised.
  if (!dialog->Result()) co_return;
  result = *dialog->Result();
  // Clearing has to come before the event, because its listeners write the name check's report
  // into this same log.
  logView->ClearLog();
  LOG_INFO("【{}】フォルダの読み込み開始", result);
  OnDialogueEnded(result);
}

// The sprites.

std::vector<std::shared_ptr<Sprite>> AnimationSpriteCreator::CreateSpriteArrayFromPath(const std::string& folderPath) {
  std::vector<std::shared_ptr<Sprite>> sprites;
  std::error_code error;
  // The error code keeps the walk from throwing: an unreadable folder gives an empty list, and a
  // failed step ends the walk with the sprites found so far.
  for (fs::recursive_directory_iterator it(folderPath, error), end; !error && it != end; it.increment(error)) {
    // The extension is compared in lower case, but the file is read by the name it has.
    if (!it->is_regular_file(error) || ToLower(it->path().extension().string()) != ".png") continue;
    // Files that can't be read or decoded are left out, so the list holds no null sprites. Files
    // of the same name in different subfolders stay in the order they were found.
    if (std::shared_ptr<Sprite> sprite = loadPng2Sprite(it->path().string())) sprites.push_back(std::move(sprite));
  }
  // The same order as an atlas's sprites, which is what the frame numbers of a unit's data count in.
  std::ranges::stable_sort(sprites, {}, &Sprite::name);
  return sprites;
}

std::shared_ptr<Sprite> AnimationSpriteCreator::loadPng2Sprite(const std::string& path) {
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) return nullptr;
  std::shared_ptr<Texture> texture = Texture::FromEncoded(std::move(*bytes));
  if (!texture) {
    LOG_WARNING("not a picture: {}", path);
    return nullptr;
  }
  // Point filtering keeps hard pixel edges when the viewer enlarges the sprite.
  texture->filter = TextureFilter::Point;
  std::shared_ptr<Sprite> sprite = Sprite::Create(texture);
  // The name check compares character names exactly, so without lower case "Mira_idle_0" and
  // "mira_idle_1" would count as two characters.
  sprite->name = ToLower(fs::path(path).stem().string());
  return createSpriteWithCharacterPivot(*sprite);
}

std::shared_ptr<Sprite> AnimationSpriteCreator::createSpriteWithCharacterPivot(const Sprite& sprite) {
  auto made = std::make_shared<Sprite>(sprite);
  // The pivot is a fraction of the height: 50 pixels of a 200 pixel sprite give 0.25. A height of
  // 0 skips the division.
  made->pivot = {0.5f, sprite.size.y > 0 ? 50 / sprite.size.y : 0};
  return made;
}

// The viewer.

void AnimationViewer::OnCreate() {
  NoAnimationObject->SetActive(true);
  if (zoom_slider) zoom_slider->on_changed.Add({this, &AnimationViewer::SliderZoomValueChanged});
  if (speed_slider) speed_slider->on_changed.Add({this, &AnimationViewer::SliderSpeedValueChanged});
  if (up_button) up_button->on_click.Add({this, &AnimationViewer::ButtonAnimationStatusUp});
  if (down_button) down_button->on_click.Add({this, &AnimationViewer::ButtonAnimationStatusDown});
  if (flip_toggle) flip_toggle->on_changed.Add({this, &AnimationViewer::ButtonFlip});
  // Applies the starting values even without sliders; 0.5 stands for a factor of 1 in both.
  SliderZoomValueChanged(zoom_slider ? zoom_slider->Fraction() : 0.5f);
  SliderSpeedValueChanged(speed_slider ? speed_slider->Fraction() : 0.5f);
}

// Length, frame and playing action still belong to the former data until SetActionStatus runs, so
// call that next, as OpenFolder does.
void AnimationViewer::SetAnimationData(std::shared_ptr<CharacterAnimationData> data) {
  animationData = std::move(data);
}

void AnimationViewer::SetActionStatus(AnimAction action) {
  // actionState keeps the selected action even when it has no animation, so the up and down
  // buttons can step past it. viewerState is the action being played, and NONE stops OnUpdate.
  actionState = action;
  ActionName->SetText(std::string(CHAR_ANIM_DEFINES::ACTION_NAME(action)));
  if (animationData && animationData->HaveAction(action)) {
    viewerState = action;
    NoAnimationObject->SetActive(false);
    animationLength = animationData->GetActionAnimLength(action);
    currentAnimationID = 0;
    animationTimer = 0;
    ShowFrame();
  } else {
    viewerState = AnimAction::NONE;
    NoAnimationObject->SetActive(true);
    spriteRenderer->ClearSprite();
  }
}

void AnimationViewer::ButtonAnimationStatusUp() {
  // With nothing selected this starts at action 0, and the last action wraps to 0.
  const int next =
      actionState == AnimAction::NONE ? 0 : (static_cast<int>(actionState) + 1) % CHAR_ANIM_DEFINES::ACTION_NUM;
  SetActionStatus(static_cast<AnimAction>(next));
}

void AnimationViewer::ButtonAnimationStatusDown() {
  const int current = static_cast<int>(actionState);
  // Both no selection and action 0 lead to the last action, which avoids a negative index.
  const int previous =
      actionState == AnimAction::NONE || current == 0 ? CHAR_ANIM_DEFINES::ACTION_NUM - 1 : current - 1;
  SetActionStatus(static_cast<AnimAction>(previous));
}

void AnimationViewer::OnUpdate() {
  if (viewerState == AnimAction::NONE) return;
  animationTimer += Time::Delta() * timeSpeed;
  if (animationTimer < ANIMATION_INTERVAL) return;
  // Subtracting keeps the remainder: at 0.32 the frame changes and 0.02 counts towards the next.
  // An update moves one frame at most, so after a long pause the following updates catch up.
  animationTimer -= ANIMATION_INTERVAL;
  currentAnimationID = animationLength > 0 ? (currentAnimationID + 1) % animationLength : 0;
  ShowFrame();
}

void AnimationViewer::ShowFrame() {
  // A frame that the check found missing shows nothing.
  const std::shared_ptr<Sprite> sprite = animationData->GetActionAnimSprite(viewerState, currentAnimationID);
  if (!sprite) {
    spriteRenderer->ClearSprite();
    AnimationName->SetText("");
    return;
  }
  spriteRenderer->SetSprite(sprite);
  // Pivot and size are set anew for each frame, since sprites may differ in height and the pivot
  // depends on it. Dividing by pixels_per_unit turns pixels into layout units.
  spriteRenderer->transform().SetPivot(sprite->pivot);
  spriteRenderer->transform().SetSize(sprite->size / sprite->pixels_per_unit);
  AnimationName->SetText(sprite->name);
}

void AnimationViewer::SliderZoomValueChanged(float value) {
  // Two straight pieces that meet at 1 in the middle: 0 gives 0.2, 0.5 gives 1 and 1 gives 5. This
  // leaves half of the slider for shrinking and half for enlarging.
  zoomMultiples = value <= 0.5f ? 1.6f * value + 0.2f : 8 * (value - 0.5f) + 1;
  CharacterTransform->transform().SetScale({ZOOM_BASE * zoomMultiples, ZOOM_BASE * zoomMultiples, 1});
  ZoomText->SetText(fmt::format("Zoom x {:.2f}", zoomMultiples));
}

void AnimationViewer::SliderSpeedValueChanged(float value) {
  // Built like the zoom: 0 gives 0.1, 0.5 gives 1 and 1 gives 4.
  timeSpeed = value <= 0.5f ? 1.8f * value + 0.1f : 6 * (value - 0.5f) + 1;
  SpeedText->SetText(fmt::format("Speed x {:.2f}", timeSpeed));
}

void AnimationViewer::ButtonFlip(bool on) {
  Vec3 scale = spriteRenderer->transform().Scale();
  // Sets x to exactly 1 or -1, so the sprite must not share its transform with CharacterTransform,
  // or mirroring would discard the zoom.
  scale.x = on ? -1.0f : 1.0f;
  spriteRenderer->transform().SetScale(scale);
}

// The loader.

void PixelImageLoader::OnCreate() {
  thumbnail->SetActive(false);
  selector->OnDialogueEnded.Add({this, &PixelImageLoader::OpenFolder});
  if (load_button) load_button->on_click.Add({this, &PixelImageLoader::OnLoadClick});
}

void PixelImageLoader::OnLoadClick() {
  // Reads the last chosen folder again without a dialog, which picks up changed files; before a
  // first choice it does nothing.
  if (!selector->result.empty()) OpenFolder(selector->result);
}

// Starts with fresh data on each load, so no frames of the previous folder remain. The same sprite
// list must go to the name check and to the data, because the frame tables hold indices into it.
void PixelImageLoader::OpenFolder(const std::string& path) {
  data_ = std::make_shared<CharacterAnimationData>();
  const std::vector<std::shared_ptr<Sprite>> sprites = AnimationSpriteCreator::CreateSpriteArrayFromPath(path);
  data_->name = AnimationDataUtility::SetupCharacterAnimationData(*data_, sprites);
  data_->SetSpriteArrayForTool(sprites);
  animationViewer->SetAnimationData(data_);
  animationViewer->SetActionStatus(AnimAction::IDLE);
  setContentAreaSpriteList(sprites);
}

void PixelImageLoader::setContentAreaSpriteList(const std::vector<std::shared_ptr<Sprite>>& sprites) {
  for (const auto& child : ContentAreaTransform->children()) {
    // The template may be among the children, and it is spared because the new entries are cloned
    // from it.
    if (child.get() != thumbnail.get()) child->Destroy();
  }
  for (const std::shared_ptr<Sprite>& sprite : sprites) {
    GameObject& copy = thumbnail->Clone(ContentAreaTransform.get());
    copy.SetActive(true);
    copy.children()[0]->GetComponent<Image>()->SetSprite(sprite);
    copy.children()[1]->GetComponent<RichText>()->SetText(sprite->name);
  }
}

// The background colour.

void BGColorButton::OnCreate() {
  // originalColor is the last confirmed colour, and it starts as whatever the viewer's background
  // has.
  originalColor = AnimationViewer->GetColor();
  OwnImage->SetColor(originalColor);
  if (button) button->on_click.Add({this, &BGColorButton::OnBGColorButtonPressed});
}

void BGColorButton::OnBGColorButtonPressed() {
  ColorPicker->Open(originalColor, {this, &BGColorButton::ChangingColor}, {this, &BGColorButton::FinishPickingColor},
                    {this, &BGColorButton::CancelPickingColor});
}

void BGColorButton::Apply(Color color) {
  AnimationViewer->SetColor(color);
  OwnImage->SetColor(color);
}

// A preview only: originalColor stays as it is, so that cancelling can return to it.
void BGColorButton::ChangingColor(float r, float g, float b, float a) { Apply({r, g, b, a}); }

void BGColorButton::FinishPickingColor(float r, float g, float b, float a) {
  // Confirming makes this the colour that the next opening starts from and a later cancel
  // restores.
  originalColor = {r, g, b, a};
  Apply(originalColor);
}

void BGColorButton::CancelPickingColor() { Apply(originalColor); }

}  // namespace hexwatch
