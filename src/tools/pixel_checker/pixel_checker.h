// The pixel checker, a tool for artists: choose the folder of one character's sprite files, see the check of their
// names, every sprite as a thumbnail, and each action played in a viewer with zoom, speed, mirroring and a background
// colour of choice. Six components on the scene's objects make it up; the layout wires their controls.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/battle/character_animation_data.h"
#include "engine/core/delegate.h"
#include "engine/core/geometry.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/file_dialog.h"

namespace hexwatch {

class Button;
class ColorPicker;
class Image;
class RichText;
class ScrollView;
class Slider;
class Toggle;
struct Sprite;

class PixelCheckerLogView : public Component {
 public:
  void ClearLog();

  Handle<RichText> DebugText;
  Handle<ScrollView> DebugWindowScrollRect;
  FIELDS(DebugText, DebugWindowScrollRect)

 protected:
  void OnCreate() override;

 private:
  Routine ScrollDown();
};

class PixelFileSelector : public Component {
 public:
  enum class Mode { OpenFile, SaveFile, SelectFolder };

  void SelectFile();

  Handle<PixelCheckerLogView> logView;
  Handle<FileDialog> dialog;
  std::string defaultPath;  // below the content folder when relative
  Mode mode = Mode::SelectFolder;
  std::vector<std::string> extensions;
  int maxSize = -1;
  bool saveLastPath = true;
  OptionalHandle<Button> select_button;
  FIELDS(logView, dialog, defaultPath, mode, extensions, maxSize, saveLastPath, select_button)

  Event<const std::string&> OnDialogueEnded;
  std::string result;

 protected:
  void OnCreate() override;

 private:
  Routine Select(std::string path);
};

// Loose sprite files into sprites that stand where a battle puts its characters.
class AnimationSpriteCreator {
 public:
  // Every PNG file in the folder and below it, named after the file in lower case, in name order.
  static std::vector<std::shared_ptr<Sprite>> CreateSpriteArrayFromPath(const std::string& folderPath);
  // Null when the file is no picture.
  static std::shared_ptr<Sprite> loadPng2Sprite(const std::string& path);
  // Centred, and 50 pixels above the bottom edge.
  static std::shared_ptr<Sprite> createSpriteWithCharacterPivot(const Sprite& sprite);
};

class AnimationViewer : public Component {
 public:
  static constexpr float ANIMATION_INTERVAL = 0.3f;
  static constexpr float ZOOM_BASE = 400;

  void SliderZoomValueChanged(float value);
  void SliderSpeedValueChanged(float value);
  void ButtonAnimationStatusUp();
  void ButtonAnimationStatusDown();
  void ButtonFlip(bool on);
  void SetActionStatus(AnimAction action);
  void SetAnimationData(std::shared_ptr<CharacterAnimationData> data);

  AnimAction ViewerState() const { return viewerState; }
  int CurrentFrame() const { return currentAnimationID; }

  Handle<GameObject> CharacterTransform;
  Handle<RichText> ActionName;
  Handle<Image> spriteRenderer;
  Handle<RichText> AnimationName;
  Handle<GameObject> NoAnimationObject;
  Handle<RichText> ZoomText;
  Handle<RichText> SpeedText;
  OptionalHandle<Slider> zoom_slider;
  OptionalHandle<Slider> speed_slider;
  OptionalHandle<Button> up_button;
  OptionalHandle<Button> down_button;
  OptionalHandle<Toggle> flip_toggle;
  FIELDS(CharacterTransform, ActionName, spriteRenderer, AnimationName, NoAnimationObject, ZoomText, SpeedText,
         zoom_slider, speed_slider, up_button, down_button, flip_toggle)

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  void ShowFrame();

  float timeSpeed = 1;
  float zoomMultiples = 1;
  AnimAction actionState = AnimAction::NONE;
  AnimAction viewerState = AnimAction::NONE;
  std::shared_ptr<CharacterAnimationData> animationData;
  int animationLength = 0;
  int currentAnimationID = 0;
  float animationTimer = 0;
};

class PixelImageLoader : public Component {
 public:
  void OnLoadClick();
  void OpenFolder(const std::string& path);
  void setContentAreaSpriteList(const std::vector<std::shared_ptr<Sprite>>& sprites);

  const std::shared_ptr<CharacterAnimationData>& Data() const { return data_; }

  Handle<PixelFileSelector> selector;
  Handle<GameObject> ContentAreaTransform;
  Handle<GameObject> thumbnail;  // child 0 shows the sprite, child 1 its name
  Handle<AnimationViewer> animationViewer;
  OptionalHandle<Button> load_button;
  FIELDS(selector, ContentAreaTransform, thumbnail, animationViewer, load_button)

 protected:
  void OnCreate() override;

 private:
  std::shared_ptr<CharacterAnimationData> data_;
};

class BGColorButton : public Component {
 public:
  void OnBGColorButtonPressed();
  void ChangingColor(float r, float g, float b, float a);
  void FinishPickingColor(float r, float g, float b, float a);
  void CancelPickingColor();

  Handle<hexwatch::ColorPicker> ColorPicker;
  Handle<Image> AnimationViewer;  // the viewer's background
  Handle<Image> OwnImage;
  OptionalHandle<Button> button;
  FIELDS(ColorPicker, AnimationViewer, OwnImage, button)

 protected:
  void OnCreate() override;

 private:
  void Apply(Color color);

  Color originalColor;
};

}  // namespace hexwatch
