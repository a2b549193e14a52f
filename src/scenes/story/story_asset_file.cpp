/*
 * Serves the scenario player's file requests through the asset loader, and adds single chapters to
 * a running player. The manager's callback answers a request with a StoryAssetFile, whose
 * LoadAsync forks into a bare download or a typed load; Stored then puts the asset into the
 * NovelFile member that fits its type. One flag remembers that the loader delivered something, and
 * Unload releases only under it. The chapter loader waits for its chapter before it measures the
 * player's files.
 */
#include "scenes/story/story_asset_file.h"

#include "assets/dicing_texture_manager.h"
#include "engine/audio/audio_clip.h"
#include "engine/io/asset_delivery.h"
#include "engine/render/sprite_atlas.h"
#include "engine/scene/world.h"
#include "net/asset_load_manager.h"

namespace hexwatch {
namespace {

using Type = NovelFileInfo::Type;

}  // namespace

void StoryAssetFileManager::OnCreate() {
  auto* files = GetComponent<NovelFileManager>();
  if (!files) {
    LOG_ERROR("the story's asset files need the player's file manager on {}", name());
    return;
  }
  files->find_asset_callbacks.push_back({this, &StoryAssetFileManager::FindAsset});
}

std::shared_ptr<NovelFile> StoryAssetFileManager::FindAsset(NovelFileManager&, const NovelFileInfo& info) {
  // The file must be owned by a shared pointer, because its load callback reaches it through
  // weak_from_this().
  return std::make_shared<StoryAssetFile>(*this, info);
}

StoryAssetFile::StoryAssetFile(StoryAssetFileManager& manager, NovelFileInfo info)
    : NovelFile(std::move(info)), root_address_(manager.RootAddress()) {}

void StoryAssetFile::LoadAsync(Callback on_complete, Callback on_failed) {
  // A bare download fills no member and does not set loaded_from_loader_, so it gives Unload
  // nothing to release.
  if (Info().priority == NovelFileInfo::Priority::DownloadOnly) return DownLoadAsync(on_complete, on_failed);
  LoadAsyncNormal(std::move(on_complete), std::move(on_failed));
}

// The loader ends a failed download phase like any other, so what tells is the cache: the download worked when the
// catalogue knows the address and nothing of it is left to fetch.
void StoryAssetFile::DownLoadAsync(Callback on_complete, Callback on_failed) {
  LOG_INFO("DownLoad [ {} ]", GetAdress());
  AssetLoadManager::Instance().DownloadOnly(
      GetAdress(), AssetCallback::Unowned([on_complete = std::move(on_complete),
                                           on_failed = std::move(on_failed)](AssetLoadConnect* record) {
        const AssetDelivery& delivery = AssetLoadManager::Instance().Delivery();
        const bool cached = record && record->IsFinishDownload() && delivery.Locate(record->path) &&
                            delivery.DownloadSize(record->path) == 0;
        cached ? on_complete() : on_failed();
      }));
}

void StoryAssetFile::LoadAsyncNormal(Callback on_complete, Callback on_failed) {
  switch (Info().type) {
    case Type::Text:
      // Text needs no slot: Stored takes the string into `text` and does not read the null
      // pointer.
      return LoadAsyncNormalSub<NovelTextAsset>(std::move(on_complete), std::move(on_failed), nullptr);
    case Type::Texture:
      return LoadAsyncNormalSub<Sprite>(std::move(on_complete), std::move(on_failed), &NovelFile::texture);
    case Type::Sound:
      return LoadAsyncNormalSub<AudioClip>(std::move(on_complete), std::move(on_failed), &NovelFile::sound);
    case Type::Other:
      return LoadAsyncNormalSub<SpriteAtlas>(std::move(on_complete), std::move(on_failed), &NovelFile::other);
  }
  // A type that this file does not know would wait for ever.
  LOG_ERROR("Not Support Type: {}", FileName());
  on_failed();
}

// The file may outlive its request, or the other way round: the callback holds what it needs by value.
template <class T>
void StoryAssetFile::LoadAsyncNormalSub(Callback on_complete, Callback on_failed, std::shared_ptr<T> NovelFile::*slot) {
  const std::string key = GetAdress();
  LOG_INFO("Load {}", key);
  const auto store = [self = weak_from_this(), slot, on_complete = std::move(on_complete),
                      on_failed = std::move(on_failed)](AssetLoadConnect* record) {
    const auto file = std::static_pointer_cast<StoryAssetFile>(self.lock());
    if (!file) return;
    file->Stored<T>(record, slot, on_complete, on_failed);
  };
  AssetLoadManager::Instance().Load<T>(key, AssetCallback::Unowned(store));
}

// The asset, the flag and the load end are all set before on_complete runs, so the callback finds
// a finished file. A null record or asset goes to on_failed and changes none of them.
template <class T>
void StoryAssetFile::Stored(AssetLoadConnect* record, std::shared_ptr<T> NovelFile::*slot, const Callback& on_complete,
                            const Callback& on_failed) {
  {
    std::shared_ptr<T> asset = record ? record->GetAsset<T>() : nullptr;
    if (!asset) return on_failed();
    if constexpr (std::is_same_v<T, NovelTextAsset>) {
      text = asset->text;
    } else {
      this->*slot = std::move(asset);
    }
    loaded_from_loader_ = true;
    SetLoadEnd(true);
    on_complete();
  }
}

bool StoryAssetFile::IsHeldElsewhere() const {
  const std::string prefix = DicingTextureManager::DICING_TEXTURES_ASSET_BASE_PATH;
  const std::string address = GetAdress();
  // The cache is asked by what follows its base path: with a prefix of 8 characters, an address of
  // 14 yields its last 6. The prefix test comes first because substr throws when its start lies
  // past the end.
  return address.starts_with(prefix) &&
         DicingTextureManager::Instance().GetDicingTextures(address.substr(prefix.size())) != nullptr;
}

void StoryAssetFile::Unload() {
  // The flag pairs one release with one delivery, so a second Unload releases nothing.
  if (loaded_from_loader_ && !IsHeldElsewhere()) AssetLoadManager::Release(GetAdress());
  loaded_from_loader_ = false;
  NovelFile::Unload();
}

NovelEngine& StoryChapterLoader::Engine() {
  if (!engine) engine = object().scene().top().GetComponentInChildren<NovelEngine>();
  return *engine;
}

Routine StoryChapterLoader::LoadChaptersAsync(int chapterIndex) {
  if (chapterIndex < 0 || chapterIndex >= std::ssize(chapterKeyList)) {
    LOG_ERROR("there is no story chapter {}", chapterIndex);
    co_return;
  }
  const std::string key = chapterKeyList[chapterIndex];
  if (!Engine().Player().HasChapter(key)) {
    // The flag is shared because the engine's callback may outlive this routine. The wait can use
    // a plain pointer, since `over` stays in the routine's frame meanwhile.
    const auto over = std::make_shared<bool>(false);
    Engine().LoadChapter(key, Callback::Unowned([over] { *over = true; }));
    const bool* done = over.get();
    co_await WaitUntil([done] { return *done; });
  }
  Engine().ResetLayers();
  co_await GetDownloadSizeAync();
}

// The first loop starts the size queries and the second waits for them in turn, so that they can
// overlap. Until the routine ends, DownloadSize() may give a partial sum.
Routine StoryChapterLoader::GetDownloadSizeAync() {
  download_size_ = 0;
  std::vector<std::string> addresses;
  NovelFileManager& files = *Engine().files;
  for (const NovelFileInfo& info : Engine().UsedFiles()) {
    auto* file = dynamic_cast<StoryAssetFile*>(files.GetFile(info).get());
    if (!file) {
      LOG_ERROR("Not Support Type");
      continue;
    }
    addresses.push_back(file->GetAdress());
    AssetLoadManager::Instance().LoadDownloadSize(addresses.back());
  }
  for (const std::string& address : addresses) {
    // `addresses` has stopped growing, so the captured reference stays valid. A missing record
    // ends the wait and adds nothing.
    co_await WaitUntil([&address] {
      const AssetLoadConnect* record = AssetLoadManager::Instance().GetLoadConnectFromPath(address);
      return !record || record->IsFinishFileSize();
    });
    const AssetLoadConnect* record = AssetLoadManager::Instance().GetLoadConnectFromPath(address);
    // A negative size counts as zero: 500, -1 and 300 add up to 800.
    if (record) download_size_ += std::max<std::int64_t>(record->download_size, 0);
  }
}

// Only starts the downloads; no callback is passed, so their end is not reported here.
void StoryChapterLoader::DownloadResources() {
  for (const NovelFileInfo& info : Engine().UsedFiles()) {
    if (auto* file = dynamic_cast<StoryAssetFile*>(Engine().files->GetFile(info).get())) {
      AssetLoadManager::Instance().DownloadOnly(file->GetAdress());
    }
  }
}

}  // namespace hexwatch
