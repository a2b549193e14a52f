// Small developer screens and pieces that the game's own flow never opens: a test of the asset loader, a test of the
// web view, a screenshot routine, an image loader, a holder of templates, a root for a stage editor, and the stage list
// of editor drop-downs. Their buttons are wired by object name in the layouts of the tool scenes.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/references.h"
#include "framework/scene/scene_base.h"

namespace hexwatch {

class Button;
class ConnectProgress;
class Image;
class InputField;
class PixelFileSelector;
class Texture;
class WebviewBase;
class AssetLoadConnect;
struct StageData;

class AssetLoadTest : public Component {
 public:
  void CacheClearButton();
  void LoadImageButton();
  void ReleaseImageButton();
  void LoadPrefabButton();
  void ReleasePrefabButton();
  void DownloadButton();
  void ClearProgressButton();
  void CatalogUpdateButton();

  Handle<InputField> cache_input;
  Handle<InputField> image_input;
  Handle<InputField> prefab_input;
  Handle<InputField> download_input;
  Handle<Image> image;
  std::string load_image_path;
  Handle<GameObject> prefab_parent;
  OptionalHandle<GameObject> obj;
  std::string load_obj_path;
  Handle<ConnectProgress> progress;
  std::vector<Handle<Button>> buttons;  // each wired to the method of its name
  FIELDS(cache_input, image_input, prefab_input, download_input, image, load_image_path, prefab_parent, obj,
         load_obj_path, progress, buttons)

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
};

class WebviewTest : public Component {
 public:
  void UpdateButton(const std::string& msg);
  void OnOpenButton();
  void OnCloseButton();
  void OnBackButton();
  void OnForwardButton();
  void OnCookieButton();

  std::string url;
  Handle<GameObject> webviewArea;
  Handle<Button> backButton;
  Handle<Button> forwardButton;
  std::vector<Handle<Button>> buttons;  // each wired to the method of its name
  FIELDS(url, webviewArea, backButton, forwardButton, buttons)

 protected:
  void OnCreate() override;

 private:
  Handle<WebviewBase> _webview;
};

class ScreenCapture : public Component {
 public:
  using CaptureCallback = std::function<void(Texture& texture)>;

  static ScreenCapture* Instance();
  // Hands a one-pixel texture to the callback after `waitTime` seconds.
  Routine TakeScreenshot(CaptureCallback callback, float waitTime);

  int photoWidth = 0;
  int photoHeight = 0;
  FIELDS(photoWidth, photoHeight)

 protected:
  void OnCreate() override;
};

class ImageLoader : public Component {
 public:
  void OnLoadClick() { StartRoutine(LoadImage("")); }

  OptionalHandle<PixelFileSelector> selector;
  OptionalHandle<Image> img;
  FIELDS(selector, img)

 private:
  Routine LoadImage(std::string path);
};

class PrefabHolder : public Component {
 public:
  void GetExStill();

  std::vector<Template> KeepPrefabs;
  FIELDS(KeepPrefabs)
};

class SerializerTest : public Component {
 public:
  using Grid = std::array<std::array<int, 5>, 5>;
  Grid Test1{};
  Grid Test2{};
  FIELDS(Test1, Test2)
};

// The stage definitions among the built-in resources, for drop-downs of an editor.
class AssetResourceUtil {
 public:
  struct DropdownItem {
    std::string label;
    int value = 0;
  };

  static std::vector<std::shared_ptr<StageData>> LoadStages();
  static std::vector<DropdownItem> LoadStageIds();
  static std::vector<DropdownItem> StageIds(const std::vector<std::string>& names);

 private:
  struct NamedStage {
    std::string name;
    std::shared_ptr<StageData> stage;
  };
  // Each stage with its name, which is logged.
  static std::vector<NamedStage> LoadNamedStages();
};

// The root of a scene in which a stage is edited: it runs the battle's set-up once and its frame dispatcher.
class StageEditorScene : public SceneBase {
 public:
  void ButtonClick() {}

 private:
  bool readyScene() override;
  void updateScene() override;
};

// Places of the engine's editor that hold nothing the game reads.
class compTest : public Component {};
class AssetLoadRegisterTool : public Component {};
class MasterDataCreator : public Component {};
class ModelCustomizer : public Component {};
class FavReactionMasterCreator : public Component {};
class EnemyDataCreator : public Component {};

}  // namespace hexwatch
