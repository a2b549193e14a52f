/*
 * Runs the asset loader and the web view from buttons, and builds the stage lists for drop-downs.
 * Each of the two test screens binds its buttons by object name on creation. Asset loads finish
 * later in a callback, which records what was loaded; the release methods go by that record, so it
 * must change together with the asset on show. The stage lists share one loading routine, which
 * keeps their order the same.
 */
#include "tools/testbed/asset_test.h"

#include <fmt/format.h>

#include "battle/flow/setup_manager.h"
#include "battle/flow/update_manager.h"
#include "data/battle/stage_data.h"
#include "data/user_data_manager.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/core/string_utils.h"
#include "engine/platform/device.h"
#include "engine/platform/screen.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "framework/common/indicators.h"
#include "framework/web/webview_base.h"
#include "net/api_connect.h"
#include "net/asset_load_connect.h"
#include "net/asset_load_manager.h"
#include "net/connect_manager.h"
#include "net/server_settings.h"
#include "tools/pixel_checker/pixel_checker.h"
#include "tools/wire_by_name.h"

namespace hexwatch {
namespace {

// Used both to list the files and to cut the folder off their paths, so the closing slash must
// stay: "Masterdata/StageData/a.json" becomes "a.json".
constexpr std::string_view kStageFolder = "Masterdata/StageData/";

}  // namespace

// The asset loader's test.

void AssetLoadTest::OnCreate() {
  Device::SetResolution({kReferenceWidth, kReferenceHeight}, false);
  // The names must match the layout's object names exactly. A button whose name is not in this
  // table gets no handler, and nothing reports it.
  WireByName<AssetLoadTest>(*this, buttons,
                            {{"CacheClearButton", &AssetLoadTest::CacheClearButton},
                             {"LoadImageButton", &AssetLoadTest::LoadImageButton},
                             {"ReleaseImageButton", &AssetLoadTest::ReleaseImageButton},
                             {"LoadPrefabButton", &AssetLoadTest::LoadPrefabButton},
                             {"ReleasePrefabButton", &AssetLoadTest::ReleasePrefabButton},
                             {"DownloadButton", &AssetLoadTest::DownloadButton},
                             {"ClearProgressButton", &AssetLoadTest::ClearProgressButton},
                             {"CatalogUpdateButton", &AssetLoadTest::CatalogUpdateButton}});
}

void AssetLoadTest::OnStart() { cache_input->SetText(AssetLoadManager::Instance().GetCachePath()); }

// Polls the counters on each update, so the bar needs no notice from the downloads.
void AssetLoadTest::OnUpdate() {
  std::int64_t value = 0, max_value = 0;
  ConnectManager::GetDownloadProgress(value, max_value);
  progress->SetInfo(static_cast<float>(value), static_cast<float>(max_value));
}

void AssetLoadTest::CacheClearButton() {
  // The instance is destroyed before the cache is cleared, and the emptied handle makes a later
  // ReleasePrefabButton return at once.
  if (obj) {
    obj->Destroy();
    obj = {};
  }
  ConnectManager::CacheClear();
}

// Releases the former picture first, because load_image_path holds only one path. If the new load
// fails, the image therefore stays empty.
void AssetLoadTest::LoadImageButton() {
  ReleaseImageButton();
  const std::string path = image_input->Text();
  // The path is captured by value: the input's text may change before the callback runs, and the
  // release must name the asset that was really loaded.
  ConnectManager::LoadSpriteAsset(path, {this, [this, path](AssetLoadConnect* record) {
                                           if (!record || record->is_error) return;
                                           load_image_path = path;
                                           if (auto sprite = ConnectManager::GetLoadedSpriteAsset(path))
                                             image->SetSprite(std::move(sprite));
                                         }});
}

void AssetLoadTest::ReleaseImageButton() {
  // A non-empty path is the mark of a loaded picture; clearing it below makes a second press do
  // nothing.
  if (load_image_path.empty()) return;
  ConnectManager::ReleaseAsset(load_image_path);
  image->SetSprite(nullptr);
  load_image_path.clear();
}

void AssetLoadTest::LoadPrefabButton() {
  ReleasePrefabButton();
  const std::string path = prefab_input->Text();
  ConnectManager::LoadPrefabAsset(
      path, {this, [this, path](AssetLoadConnect* record) {
               if (!record || record->is_error) return;
               load_obj_path = path;
               const std::shared_ptr<Template> loaded = ConnectManager::GetLoadedPrefabAsset(path);
               // A template that is missing or makes no object leaves obj empty.
               if (GameObject* made = loaded ? loaded->Instantiate(prefab_parent.get()) : nullptr) {
                 made->SetName("prefab_load_obj");
                 obj = made;
               }
             }});
}

void AssetLoadTest::ReleasePrefabButton() {
  // Goes by the instance, not by the path as the picture's release does.
  if (!obj) return;
  ConnectManager::ReleaseAsset(load_obj_path);
  load_obj_path.clear();
  obj->Destroy();
  obj = {};
}

void AssetLoadTest::DownloadButton() { LOG_INFO("Download : {}", download_input->Text()); }

void AssetLoadTest::ClearProgressButton() {
  LOG_INFO("ClearProgress");
  ConnectManager::ClearDownloadProgress();
}

void AssetLoadTest::CatalogUpdateButton() {
  LOG_INFO("CatalogUpdate");
  ConnectManager::UpdateCatalog();
}

// The web view's test.

void WebviewTest::OnCreate() {
  WireByName<WebviewTest>(*this, buttons,
                          {{"OpenButton", &WebviewTest::OnOpenButton},
                           {"CloseButton", &WebviewTest::OnCloseButton},
                           {"BackButton", &WebviewTest::OnBackButton},
                           {"ForwardButton", &WebviewTest::OnForwardButton},
                           {"CookieButton", &WebviewTest::OnCookieButton}});
  // Without an address of its own it shows the terms of the game's site.
  if (url.empty()) url = Shared<ServerSettings>().TermsUrl(UserDataManager::GetSettingData().language);
  WebviewBase* view = WebviewBase::CreateWebviewComponent(*webviewArea);
  // Without a view the buttons stay wired, so the handlers test _webview before they use it.
  if (!view) return;
  _webview = view;
  view->SetFrame(*webviewArea);
  // Both handlers are set before the first OpenURL, so that the first page's events reach them
  // too.
  view->onStarted = {this, &WebviewTest::UpdateButton};
  view->onLoaded = {this, &WebviewTest::UpdateButton};
  view->OpenURL(url);
}

// Serves both page events and ignores their text; only the view's history decides which buttons
// can be pressed.
void WebviewTest::UpdateButton(const std::string&) {
  if (!_webview) return;
  backButton->SetInteractable(_webview->CanGoBack());
  forwardButton->SetInteractable(_webview->CanGoForward());
}

void WebviewTest::OnOpenButton() {
  object().SetActive(true);
  if (!_webview) return;
  _webview->Show();
  // Goes back to the configured address, not to the page that was open when the view was closed.
  _webview->OpenURL(url);
}

void WebviewTest::OnCloseButton() {
  object().SetActive(false);
  if (_webview) _webview->Hide();
}

void WebviewTest::OnBackButton() {
  // Asked again here, as the button's state is only refreshed when a page starts or finishes
  // loading.
  if (_webview && _webview->CanGoBack()) _webview->GoBack();
}

void WebviewTest::OnForwardButton() {
  if (_webview && _webview->CanGoForward()) _webview->GoForward();
}

// Only the names: a cookie's value may be a secret.
void WebviewTest::OnCookieButton() {
  if (!_webview) return;
  std::string names;
  // "id=7; lang=en" is logged as "id; lang". Trim drops the blank after the semicolon, and empty
  // pieces are passed over.
  for (const std::string& cookie : Split(_webview->GetCookies(), ';')) {
    const std::string_view pair = Trim(cookie);
    if (pair.empty()) continue;
    if (!names.empty()) names += "; ";
    names += std::string(pair.substr(0, pair.find('=')));
  }
  LOG_INFO("Cookie : {}", names);
}

// The rest.

ScreenCapture* ScreenCapture::Instance() {
  // Null until OnCreate has filled the shared slot. A ScreenCapture created later takes the slot
  // over.
  const auto* slot = FindShared<Handle<ScreenCapture>>();
  return slot ? slot->get() : nullptr;
}

void ScreenCapture::OnCreate() { Shared<Handle<ScreenCapture>>() = this; }

Routine ScreenCapture::TakeScreenshot(CaptureCallback callback, float waitTime) {
  const std::shared_ptr<Texture> texture = Texture::FromBitmap(Bitmap(1, 1));
  co_await WaitSeconds(waitTime);
  // The texture is lent by reference and the routine lets go of its own share afterwards, so a
  // callback must not keep the reference.
  if (callback) callback(*texture);
}

Routine ImageLoader::LoadImage(std::string) { co_return; }

void PrefabHolder::GetExStill() {
  ConnectManager::ConnectGetExStill();
  LOG_INFO("Get Ex Still");
}

std::vector<AssetResourceUtil::NamedStage> AssetResourceUtil::LoadNamedStages() {
  std::vector<NamedStage> stages;
  for (const std::string& path : Resources::List(kStageFolder, ".json")) {
    // Files that do not load are left out here, for both public lists alike. The value of a
    // drop-down item is thus the index of its stage in LoadStages, as long as the resources stay
    // the same.
    if (std::shared_ptr<StageData> stage = Resources::Load<StageData>(path)) {
      std::string name = path.substr(kStageFolder.size());
      LOG_INFO("{}", name);
      stages.push_back({std::move(name), std::move(stage)});
    }
  }
  return stages;
}

std::vector<std::shared_ptr<StageData>> AssetResourceUtil::LoadStages() {
  std::vector<std::shared_ptr<StageData>> stages;
  for (NamedStage& stage : LoadNamedStages()) stages.push_back(std::move(stage.stage));
  return stages;
}

std::vector<AssetResourceUtil::DropdownItem> AssetResourceUtil::LoadStageIds() {
  std::vector<std::string> names;
  // The stages are loaded in full just for their names, so that a file that fails to load gets no
  // number.
  for (NamedStage& stage : LoadNamedStages()) names.push_back(std::move(stage.name));
  return StageIds(names);
}

std::vector<AssetResourceUtil::DropdownItem> AssetResourceUtil::StageIds(const std::vector<std::string>& names) {
  std::vector<DropdownItem> items;
  for (size_t i = 0; i < names.size(); ++i)
    items.push_back({fmt::format("{:03} {}", i, names[i]), static_cast<int>(i)});
  return items;
}

bool StageEditorScene::readyScene() {
  // Without a SetupManager the scene still counts as ready.
  if (SetupManager* setup = SetupManager::instance()) setup->DoSetup();
  return true;
}

void StageEditorScene::updateScene() {
  if (UpdateManager* update = UpdateManager::instance()) update->UpdateScene();
}

}  // namespace hexwatch
